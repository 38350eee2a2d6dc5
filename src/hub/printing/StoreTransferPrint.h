#pragma once

#include <QString>
#include <functional>

class PrintRoutine;
struct TSettingWorkStuff;

// The transfer between stores (PRO_PrintStoreInpOut): the transfer's rows
// (through the detail-account procedure when the company keeps floating
// detail accounts) under both transfer components, the company header,
// then the designer on the named template, or one preview for each paper
// size (A4, A5, A6, Legal) whose printer the user's transfer settings
// name, on that size's template. The printer only decides whether the size
// is shown; nothing prints by itself and nothing is logged.
class StoreTransferPrint
{
public:
    static constexpr int kTransferKind = 607706;
    static constexpr int kDetailTransferRows = 1060600;
    static QString title() { return QStringLiteral("جابه جایی بین انبار"); }

    // loadSettings(kind, user): the hub's load into the settings record.
    StoreTransferPrint(PrintRoutine &routine, const TSettingWorkStuff &settings,
                       std::function<void(int kind, int user)> loadSettings)
        : m_routine(routine), m_settings(settings), m_loadSettings(std::move(loadSettings))
    {
    }

    // IDInputWork_In is taken for the callers' sake.
    void PRO_PrintStoreInpOut(int WorkID4_Print, int IDInputWork_In, bool TS4_Go2DesignWork,
                              bool Ts4_GetSettingWorkStuff, const QString &PrintFileName4Pr);

private:
    // Opens and binds the rows; false (reported) when they cannot be read.
    bool bindRows(int idMain);
    void design(const QString &fileName);
    void previewSizes();

    PrintRoutine &m_routine;
    const TSettingWorkStuff &m_settings;
    std::function<void(int kind, int user)> m_loadSettings;
};
