/*
 * Prints one voucher through a report template, or opens that template for design. Both public
 * methods let select() load the user's settings and settle the two numbers that identify the
 * voucher, then give print() a template name and the data sets to bind. print() opens the data,
 * and writeOutput() runs as the print routine's callback to choose between design, preview and
 * copies. The settings object is held by reference, so the template name must be read after
 * select() has returned.
 */
#include "VoucherPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/PrintSettingsLoader.h"

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QObject>
#include <memory>

namespace {

constexpr int kVoucherKind = 1;

} // namespace

void VoucherPrints::PRO_PrintOneDoc(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                                    qint16 PrintCount, bool TS4_Go2DesignWork)
{
    Selection selection;
    if (!select(DecisiveNum, IdMain_Doc, TS4_AnswerDecisiveNum, TS4_Go2DesignWork, selection))
        return;
    print(selection, m_settings.PrintFileNameA4, {{102, "frxDB_DocDecisive"}},
          {ShowPreview, PrintCount, TS4_Go2DesignWork, false, {}}, QStringLiteral("PRO_PrintOneDoc"));
}

void VoucherPrints::PRO_PrintOneDocMulti(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview,
                                         bool TS4_AnswerDecisiveNum, qint16 PrintCount, bool TS4_Go2DesignWork,
                                         bool Ts4Export2PDF, const QString &Folder4PDFExport)
{
    Selection selection;
    if (!select(DecisiveNum, IdMain_Doc, TS4_AnswerDecisiveNum, TS4_Go2DesignWork, selection))
        return;
    print(selection, m_settings.PrintFileNameA6,
          {{111, "frxDB_AV_PrintMultiMainDoc"}, {103, "frxDB_AV_PrintMultiRowDoc"}, {102, "frxDB_DocDecisive"}},
          {ShowPreview, PrintCount, TS4_Go2DesignWork, Ts4Export2PDF, Folder4PDFExport},
          QStringLiteral("PRO_PrintOneDocMulti"));
}

bool VoucherPrints::select(int decisive, int idMain, bool byDecisive, bool design, Selection &selection)
{
    // Either number is enough to find a voucher; with both 0 the call ends here, before settings
    // are loaded or a message is shown.
    if (decisive == 0 && idMain == 0)
        return false;
    m_loader.PRO_GetSettingWorkDoc(kVoucherKind, m_routine.environment().details().UserID, m_settings);
    selection = {idMain, decisive};
    if (design) {
        // Design replaces both numbers with -1, whatever the caller passed, and skips the check on
        // the decisive number.
        selection = {-1, -1};
    } else if (byDecisive) {
        // With idMain 40 and decisive 12 the selection becomes {0, 12}, so the data sets are asked
        // by decisive number alone. With decisive 0 the user is told, and the selection stays {40,
        // 0}.
        if (decisive != 0)
            selection.idMain = 0;
        else
            m_routine.tell(QStringLiteral("این سند هنوز قطعی نشده است"), QStringLiteral("هشدار"),
                           QStringLiteral("تاييد"), mtWarning);
    }
    return true;
}

void VoucherPrints::print(const Selection &selection, const QString &templateName, const QList<Source> &sources,
                          const Output &output, const QString &location)
{
    const QString path = m_routine.templatePath(templateName);
    if (path.isEmpty())
        return;
    HubEnvironment &env = m_routine.environment();
    // Declared before the report, so it is destroyed after it: the bound data sets outlive the
    // report that reads them.
    QObject owner;   // the call's own data sets go with it
    for (const Source &source : sources) {
        DataSet *data = DataSetCatalogue(env).create(&owner, source.code);
        // A code for which no data set is created is passed over, and the remaining sources are
        // still bound.
        if (!data)
            continue;
        m_routine.openAndBind(*data, {selection.idMain, selection.decisive, int(env.details().YearsID)},
                              QString::fromLatin1(source.component));
    }
    m_routine.bindCompanyHeader();
    Report report;
    m_routine.run(report, path, location, [&] { writeOutput(report, selection, output); });
}

void VoucherPrints::writeOutput(Report &report, const Selection &selection, const Output &output)
{
    // The order of the tests sets the priority: design wins over preview, and preview wins over
    // PDF and copies. Design writes no log row.
    if (output.design) {
        m_routine.design(report);
        return;
    }
    if (output.showPreview == kPreview) {
        m_routine.preview(report);
        logPrint(selection);
        return;
    }
    const QString pdfPath = output.toPdf
        ? m_routine.pdfFileName(output.pdfFolder, QStringLiteral(" -Doc ") + QString::number(selection.decisive))
        : QString();
    // A count of 0 or less gives no output and no log row. Nothing here catches an exception, so a
    // copy that throws also ends the copies after it.
    for (int copy = 0; copy < output.copies; ++copy) {
        if (output.toPdf)
            m_routine.exportPdf(report, pdfPath, QStringLiteral("Definitive Document"));
        else
            m_routine.printCopy(report, m_routine.defaultPrinter());
        logPrint(selection);
    }
}

void VoucherPrints::logPrint(const Selection &selection)
{
    HubEnvironment &env = m_routine.environment();
    const TAppDetail &app = env.details();
    // The voucher has already been shown or printed at this point, so a failed log entry is
    // reported here and does not break off the copies still to come.
    try {
        DataSet log;
        log.setProcedure(QStringLiteral("AU_UpDatePrint4MainDoc"));
        log.setCaller(&env.connection());
        log.setCommandTimeout(DataSetCatalogue::kCommandTimeoutSeconds);
        log.Parameters()
            .add(QStringLiteral("@Date4Print_In"), app.Tarikh_Main.left(16))
            .add(QStringLiteral("@IDUser4Print_In"), app.UserID)
            .add(QStringLiteral("@IDMain_In"), selection.idMain)
            .add(QStringLiteral("@DecisiveNum_In"), selection.decisive)
            .add(QStringLiteral("@IDWork"), kPrintLogWork)
            .add(QStringLiteral("@YearsID_In"), int(app.YearsID));
        log.Open();
    } catch (const std::exception &error) {
        env.reportError(&error, true, QStringLiteral("Cannot record the print of voucher %1").arg(selection.idMain),
                        QStringLiteral("AU_UpDatePrint4MainDoc"));
    }
}
