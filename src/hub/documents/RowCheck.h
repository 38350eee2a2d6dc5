#pragma once

#include "shared/ServicePrompts.h"

#include <QtGlobal>
#include <functional>

class MemoryTable;
struct DocumentEngineContext;

// PRO_RowUpdate_SaveDoc: the walk over a document's rows before it is saved
// (check mode: drop empty rows, test each row by its kind, stamp the rows that
// pass) and during the save (stamping mode: every row gets the header id).
class RowCheck
{
public:
    struct Settings
    {
        int UserID = 0;
        int Employer2_Ts4UseTafsili = 0;
        int IdGroup7_Ts4ForceUseInAccDoc = 0;   // cost centres mandatory (11)
        int IdGroup6_Ts4ForceUseInAccDoc = 0;   // projects mandatory (11)
    };

    RowCheck(Settings settings, ServicePrompts prompts) : m_settings(settings), m_prompts(std::move(prompts)) {}
    // The logged-in user, the company's detail-account switch and the hub's
    // account settings (Setting4_Acc, read for the user at login); a context
    // without the account side takes the settings' own defaults.
    explicit RowCheck(const DocumentEngineContext &ctx);
    static Settings settingsOf(const DocumentEngineContext &ctx);

    // focusGrid runs when the check fails, to put the user on the rows.
    bool PRO_RowUpdate_SaveDoc(MemoryTable *MemTable_Doc, qint64 IDDoc_4Work,
                               const std::function<bool(bool)> &PRO_4OtherWork, int ID_Input, bool NoFinal,
                               bool Show_Er, const std::function<void()> &focusGrid = {});

    // Stamping mode alone: every row gets Id_Main.
    static void stampHeaderId(MemoryTable &table, qint64 IDDoc_4Work);

private:
    enum class Outcome { Passed, Failed, Deleted };

    Outcome testRow(MemoryTable &t, qint64 headerId, const std::function<bool(bool)> &calc, int kind,
                    bool showError);
    // voucher: the cost-centre, project and detail-account tests of voucher
    // rows apply too; other kinds test description and amount only.
    Outcome testVoucherRow(MemoryTable &t, qint64 headerId, bool voucher);
    Outcome testChequeRow(MemoryTable &t, bool showError);
    Outcome testGoodsRow(MemoryTable &t, const std::function<bool(bool)> &calc, bool showError);
    Outcome testProductionRow(MemoryTable &t, const std::function<bool(bool)> &calc, bool showError);
    Outcome testAdjustmentRow(MemoryTable &t, const std::function<bool(bool)> &calc);
    QString voucherRefusal(const MemoryTable &t) const;
    bool tafsiliMissing(const MemoryTable &t) const;
    void stampPassingRow(MemoryTable &t, qint64 headerId) const;
    bool dropsBlankRows() const { return m_settings.Employer2_Ts4UseTafsili > 0; }
    void error(const QString &text) const;

    Settings m_settings;
    ServicePrompts m_prompts;
};
