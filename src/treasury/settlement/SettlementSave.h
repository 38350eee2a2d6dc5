#pragma once

#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/SettlementModel.h"
#include "treasury/settlement/SettlementVoucherTexts.h"

#include <QString>
#include <functional>

class SettlementDocumentWriter;
class SolarDateProcedures;
struct DocumentEngineContext;

// The save of an invoice's settlement (F5): checks and tidies the lines,
// then, in one transaction, runs the invoice's own final save (as a
// savepoint) and stores one settlement document per means with its lines,
// one per paid cheque, the installment plan, the voucher pairs of every line
// in the invoice's voucher and the leaves of the paid cheques. A check that
// fails stops before anything is written; a stage that fails rolls all back
// with a message, and the invoice form is not told of a save.
class SettlementSave
{
public:
    enum class Outcome { Saved, Stopped, Failed };

    struct Hooks
    {
        // The user's automatic account of a unit (PRO_GetAccAuto), 0 none.
        std::function<qint64(int unit)> accAuto;
        // The credit-limit question of the account (PRO_Ts4GoToNextWork_WithRemainAcc);
        // unset lets every save go on.
        std::function<bool(qint64 account, int invoiceKind, qint64 fee4ThisWork, qint64 feeGet4WithDoc,
                           qint64 feeGet4Chek)>
            creditCheck;
        // The invoice settings' SaveDoc4Work (10: no accounting documents).
        int SaveDoc4Work = 0;
        // Called as each stage of storing begins with the level it reaches
        // (100 the invoice's voucher, 200 cash, 300 card or bank, 400
        // cheques, 500 other accounts, 600 installments, 1000 voucher rows);
        // a test makes a stage fail by throwing from here.
        std::function<void(int level)> stageHook;
    };

    SettlementSave(DocumentEngineContext &ctx, SolarDateProcedures &dates, Hooks hooks);

    // Bit_SavePayClick. On Saved the hand-over's TS4_SaveWork_OnThisForm is
    // true and the model holds the header and line ids written.
    Outcome save(SettlementModel &model);
    // TS4_LVInSave_Payment: the last stage the save reached.
    int level() const { return m_level; }

private:
    void PRO_Save_CashRowDoc(SettlementModel &m);
    void readInvoice(const SettlementModel &m);
    void storeNumberedParts(SettlementModel &m);
    void storeMeans(SettlementModel &m, QList<SettlementLine> &lines, int kind, qint64 &headerId,
                    SettlementVoucherTexts::Means means, int level);
    void storeCheques(SettlementModel &m);
    void storePaidCheques(SettlementModel &m);
    void storeReceivedCheques(SettlementModel &m);
    void storeInstallments(SettlementModel &m);
    void removeLines(SettlementModel &m);
    qint64 writeHeader(const SettlementModel &m, qint64 id, int kind, qint64 account, const QString &accountDesc,
                       const QString &explanation, double profit = 0);
    void writeLine(SettlementLine &line);
    void writePair(SettlementVoucherTexts::Means means, int kind, const SettlementModel &m, const SettlementLine &line,
                   qint64 notesAccount);
    void recordLeaves(qint64 bank, qint64 header);
    void deleteDocument(qint64 &headerId);
    SettlementDocumentWriter writer();
    void fail(const QString &text) const;

    DocumentEngineContext &m_ctx;
    SolarDateProcedures &m_dates;
    Hooks m_hooks;
    int m_level = 0;
    qint64 m_voucher = 0;
    qint64 m_invoice = 0;
    SettlementVoucherTexts::Invoice m_invoiceRecord;
    SettlementVoucherTexts::References m_refs;
    // The voucher pairs of the lines stored, written once the invoice's
    // number is known.
    struct PendingPair
    {
        SettlementVoucherTexts::Means means;
        int kind = 0;
        SettlementLine line;
        qint64 notesAccount = 0;
    };
    QList<PendingPair> m_pairs;
};
