/*
 * Shows a transfer between stores in the designer or as a series of previews. The order matters:
 * settings are loaded first because previewSizes() reads them, then the rows are bound, then the
 * company header, and only then is a report run. If the rows cannot be read, the routine ends
 * before the header is bound or a template is opened.
 */
#include "hub/printing/StoreTransferPrint.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "hub/printing/TSettingWorkStuff.h"
#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

#include <QObject>

namespace {

constexpr int kDetailAccountMode = 11;
constexpr int kTransferReport = 12;

} // namespace

void StoreTransferPrint::PRO_PrintStoreInpOut(int WorkID4_Print, int IDInputWork_In, bool TS4_Go2DesignWork,
                                              bool Ts4_GetSettingWorkStuff, const QString &PrintFileName4Pr)
{
    // The load needs both the caller's wish and a loader. Without it, the previews go by whatever
    // the settings record already holds.
    Q_UNUSED(IDInputWork_In)
    if (Ts4_GetSettingWorkStuff && m_loadSettings)
        m_loadSettings(kTransferKind, m_routine.environment().details().UserID);
    if (!bindRows(WorkID4_Print))
        return;
    m_routine.bindCompanyHeader();
    if (TS4_Go2DesignWork)
        design(PrintFileName4Pr);
    else
        previewSizes();
}

bool StoreTransferPrint::bindRows(int idMain)
{
    HubEnvironment &env = m_routine.environment();
    const TAppDetail &app = env.details();
    // Mode 11 reads through 1060600, any other mode through 607706. The settings are loaded for
    // 607706 in both cases.
    const int code = app.Employer2_Ts4UseTafsili == kDetailAccountMode ? kDetailTransferRows : kTransferKind;
    // The data set is created against this local owner, so its rows have to be bound before the
    // function returns.
    QObject owner;
    DataSet *rows = DataSetCatalogue(env).create(&owner, code);
    if (!rows || !m_routine.open(*rows, {idMain, 0, QString(), QString(), 0, QString(), kTransferReport,
                                         int(app.YearsID)}))
        return false;
    // The same rows go under both names, so a template may read either one.
    m_routine.bindings().bind(QStringLiteral("frxDB_AV_Report_Store_InpOutStuff"), *rows);
    m_routine.bindings().bind(QStringLiteral("frxDB_AV_Report_StoreNew_InpOutStuff"), *rows);
    return true;
}

void StoreTransferPrint::design(const QString &fileName)
{
    const QString path = m_routine.templatePath(fileName);
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, QStringLiteral("PRO_PrintStoreInpOut"), [&] { m_routine.design(report); });
}

void StoreTransferPrint::previewSizes()
{
    // The list order is the order of the previews, and each template is paired with the printer of
    // its own size.
    const QList<std::pair<QString, QString>> sizes{{m_settings.PrintFileNameA4, m_settings.PrinterFileNameA4},
                                                   {m_settings.PrintFileNameA5, m_settings.PrinterFileNameA5},
                                                   {m_settings.PrintFileNameA6, m_settings.PrinterFileNameA6},
                                                   {m_settings.PrintFileNameLegal, m_settings.PrinterFileNameLegal}};
    const QString today = m_routine.environment().details().Tarikh_Main;
    for (const auto &[fileName, printer] : sizes) {
        // A printer name of spaces alone counts as none, and only this size is skipped.
        if (printer.trimmed().isEmpty())
            continue;
        const QString path = m_routine.templatePath(fileName);
        // An empty path ends the whole series: if it happens at A5, A4 has been shown and A6 and
        // Legal are not tried.
        if (path.isEmpty())
            return;
        Report report;
        m_routine.run(report, path, QStringLiteral("PRO_PrintStoreInpOut"), [&] {
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"), title());
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), today);
            m_routine.preview(report);
        });
    }
}
