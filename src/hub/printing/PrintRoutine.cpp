/*
 * Carries the steps the document prints share, from checking rows to handing a report to a device.
 * Rows are collected in the shared ReportBindings under component names; run() loads the template,
 * gives it those sources and calls the caller's steps, which fill memos and choose an output. The
 * output methods pass the bindings to the report once more just before using it. Errors thrown
 * inside open() and run() are reported and come back as false, so a caller has to act on the
 * return value.
 */
#include "PrintRoutine.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintPrompts.h"
#include "hub/printing/ReportBindings.h"
#include "hub/users/RightsSource.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/report/PrinterList.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QFileInfo>

namespace {

constexpr int kEmployerCode = 10002;
constexpr quint16 kAllFiveRights = 6;
constexpr quint16 kCreateRight = 1;

// Columns of the company profile a template never gets to print.
const QStringList &secretEmployerColumns()
{
    static const QStringList columns{QStringLiteral("TaxPrivateKey"), QStringLiteral("SmsPass")};
    return columns;
}

// Remembers the positions of the columns it keeps and copies each row by them, so headings and
// cells stay aligned. With columns Name, SmsPass, Tel and SmsPass dropped, kept holds 0 and 2, and
// every row is rebuilt from those two cells. Names are compared without regard to case.
ReportTable withoutColumns(const DataSet &data, const QStringList &dropped)
{
    const ReportTable all = ReportTable::fromDataSet(data);
    QStringList columns;
    QList<int> kept;
    for (int i = 0; i < all.columns().size(); ++i)
        if (!dropped.contains(all.columns().at(i), Qt::CaseInsensitive)) {
            columns << all.columns().at(i);
            kept << i;
        }
    QVector<QVariantList> rows;
    for (int row = 0; row < all.rowCount(); ++row) {
        QVariantList values;
        for (int column : kept)
            values << all.value(row, column);
        rows << values;
    }
    return ReportTable(columns, rows);
}

} // namespace

PrintRoutine::PrintRoutine(HubEnvironment &env, ReportBindings &bindings, RightsSource &rights,
                           const PrintDevices &devices)
    : m_env(env), m_bindings(bindings), m_rights(rights), m_devices(devices)
{
}

bool PrintRoutine::guardRows(const DataSet *rows, const QString &component, bool design, bool silent)
{
    // A null set counts as zero rows and binds nothing, so the component is left as it was; an
    // empty set is still bound.
    const int count = rows ? rows->RecordCount() : 0;
    if (rows)
        m_bindings.bind(component, *rows);
    return rowsGoOn(count, design, silent);
}

bool PrintRoutine::guardRows(const ReportTable &rows, const QString &component, bool design, bool silent)
{
    m_bindings.bind(component, rows);
    return rowsGoOn(rows.rowCount(), design, silent);
}

bool PrintRoutine::rowsGoOn(int count, bool design, bool silent) const
{
    // A design request passes with zero rows, so a template can be edited without data. Silent
    // drops only the message; the answer is still false.
    if (count > 0 || design)
        return true;
    if (!silent)
        tell(notFoundText(), QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
    return false;
}

bool PrintRoutine::openAndBind(DataSet &data, const QVariantList &parameters, const QString &component)
{
    const bool opened = open(data, parameters);
    // The binding is made whether or not the opening worked, and the result tells the caller which
    // it was.
    m_bindings.bind(component, data);
    return opened;
}

bool PrintRoutine::open(DataSet &data, const QVariantList &parameters)
{
    try {
        // A data set may come here from an earlier use. Its old filter would hide rows of the new
        // result, and it is closed before its parameters change.
        data.clearFilter();
        data.Close();
        const auto &items = data.Parameters().items();
        // Values are matched to parameters by position, not by name, so the order of the list
        // matters. Surplus values are ignored, and parameters beyond the end of the list keep what
        // they had.
        for (int i = 0; i < parameters.size() && i < items.size(); ++i)
            data.Parameters().set(items.at(i).first, parameters.at(i));
        data.Open();
        data.First();
        return true;
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QStringLiteral("Cannot open %1").arg(data.procedure()),
                          QStringLiteral("PrintRoutine::open"));
        return false;
    }
}

void PrintRoutine::bindCompanyHeader()
{
    DataSet employer;
    try {
        if (DataSetCatalogue(m_env).configure(kEmployerCode, employer)) {
            employer.Parameters().set(QStringLiteral("@Id_In"), 0);
            employer.Parameters().set(QStringLiteral("@EconomicCode_In"), QStringLiteral("0"));
            employer.Open();
        }
    } catch (const std::exception &error) {
        m_env.reportError(&error, true, QStringLiteral("Cannot open the company profile"),
                          QStringLiteral("PrintRoutine::bindCompanyHeader"));
    }
    // Reached after a failure too, so a print goes on with whatever the profile holds, possibly
    // nothing. The secret columns are removed before binding because a template can name any
    // column of a bound table.
    m_bindings.bind(QStringLiteral("frxDB_Employer"), withoutColumns(employer, secretEmployerColumns()));
}

bool PrintRoutine::bindPrintDescriptions(int kind)
{
    constexpr int kPrintDescCode = 64442;
    if (!m_env.registry().contains(QStringLiteral("AV_PrintDesc"))) {
        // An empty table is bound rather than nothing, so the component name still exists for a
        // template that refers to it.
        m_bindings.bind(QStringLiteral("frxDB_AV_PrintDesc"), ReportTable());
        return true;
    }
    DataSet descriptions;
    // The kind goes into the second parameter, between two zeros. If the catalogue cannot
    // configure the set, the second half is not run and nothing is bound.
    const bool read = DataSetCatalogue(m_env).configure(kPrintDescCode, descriptions)
        && openAndBind(descriptions, {0, kind, 0}, QStringLiteral("frxDB_AV_PrintDesc"));
    return read;
}

QString PrintRoutine::templatePath(const QString &fileName)
{
    // The folder and the name are joined as they stand, so PrintFolder has to end with a
    // separator.
    const QString path = m_env.details().PrintFolder + fileName;
    if (!fileName.isEmpty() && QFileInfo(path).isFile())
        return path;
    tell(templateMissingText(), QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
    return {};
}

void PrintRoutine::fillMemo(Report &report, const QString &name, const QString &text)
{
    if (ReportObject *memo = report.findText(name)) {
        memo->text = text;
        // The data field is cleared along with setting the text, so that the memo no longer refers
        // to a column and the given text is what it holds.
        memo->dataField.clear();
    }
}

// Some values are written under two names, such as the range in Memo_DateRang and
// Memo_DateOrNumRang, and a template may have either. Arguments left out are empty strings and are
// still written, which blanks those memos; a routine with its own text for one of them must fill
// it after this call.
void PrintRoutine::fillSharedMemos(Report &report, const QString &title, const QString &range,
                                   const QString &accountLine, const QString &caption) const
{
    const TAppDetail &app = m_env.details();
    fillMemo(report, QStringLiteral("Memo_CreateDate"), app.Tarikh_Main);
    fillMemo(report, QStringLiteral("Memo_WorkDate"), app.Tarikh_Main);
    fillMemo(report, QStringLiteral("Memo_DateRang"), range);
    fillMemo(report, QStringLiteral("Memo_DateOrNumRang"), range);
    // Keeps the first four characters of the start date, so 1403/01/01 shows as 1403.
    fillMemo(report, QStringLiteral("Memo4_YearsPreiod"), QStringLiteral("دوره مالی: ") + app.Date4_StartThisYears.left(4));
    fillMemo(report, QStringLiteral("Memo_Title"), title);
    fillMemo(report, QStringLiteral("Memo_AccName"), accountLine);
    fillMemo(report, QStringLiteral("Memo_Capt"), caption);
}

// Only a status of exactly 1 grants the designer. None asks the rights source nothing, and a value
// outside the enum falls through to false.
bool PrintRoutine::mayDesign(DesignRight right) const
{
    const int user = m_env.details().UserID;
    switch (right) {
    case DesignRight::None:
        return true;
    case DesignRight::Administrator:
        return m_rights.PRO_GetStatusOneCol_OfTableK(user, QStringLiteral("StrAdminStatus"), kAllFiveRights) == 1;
    case DesignRight::UserManager:
        return m_rights.PRO_GetStatusOneCol_OfTableK(user, QStringLiteral("StrUserManeger"), kAllFiveRights) == 1;
    case DesignRight::GoodsCreate:
        return m_rights.PRO_GetStatusOneCol_OfTableK(user, QStringLiteral("StrWorkStuff"), kCreateRight) == 1;
    }
    return false;
}

bool PrintRoutine::run(Report &report, const QString &path, const QString &location,
                       const std::function<void()> &steps, bool showDialog)
{
    try {
        report.loadFromFile(path);
        // The sources are set after loading and before the steps, so the steps work on a report
        // that already has its data. An exception from the steps, including one from a preview or
        // print they start, ends in the handler below.
        report.setSources(m_bindings.sources());
        steps();
        return true;
    } catch (const std::exception &error) {
        m_env.reportError(&error, showDialog, QStringLiteral("Report template %1").arg(path), location);
        return false;
    }
}

void PrintRoutine::preview(Report &report) const
{
    // The steps may have bound further rows since run() set the sources, so they are taken afresh
    // here, as in the other output methods.
    report.setSources(m_bindings.sources());
    m_devices.output->preview(report, m_devices.dialogParent);
}

void PrintRoutine::printCopy(Report &report, const QString &printerName) const
{
    report.setSources(m_bindings.sources());
    m_devices.output->print(report, printerName, false, m_devices.dialogParent);
}

void PrintRoutine::exportPdf(Report &report, const QString &path, const QString &subject) const
{
    report.setSources(m_bindings.sources());
    ReportPdfInfo info = frxPDFExport01();
    // The title is the template's name without its last suffix: Fee4StuffAll.fr3 gives
    // Fee4StuffAll. The given subject replaces the standing one even when it is empty.
    info.title = QFileInfo(report.fileName()).completeBaseName();
    info.subject = subject;
    m_devices.output->exportPdf(report, path, info);
}

void PrintRoutine::design(Report &report) const
{
    report.setSources(m_bindings.sources());
    m_devices.output->design(report, m_devices.dialogParent);
}

// Static because PrintHub needs these settings for its preview device before its PrintRoutine has
// been constructed.
ReportPdfInfo PrintRoutine::frxPDFExport01()
{
    ReportPdfInfo info;
    info.author = pdfAuthor();
    info.subject = QStringLiteral("گزارش با ساختار PDF");
    info.creator = QStringLiteral("Varda Acc");
    info.producer = QStringLiteral("Varda Acc");
    return info;
}

QString PrintRoutine::defaultPrinter() const
{
    const QStringList installed = m_devices.printers->names();
    // The index is checked against the list as it is now. With three printers installed, 2 picks
    // the third, while 3 or -1 gives the default.
    if (PrinterIndex >= 0 && PrinterIndex < installed.size())
        return installed.at(PrinterIndex);
    return m_devices.printers->defaultName();
}

bool PrintRoutine::printQuestion(bool noQuestion, const QString &question) const
{
    return noQuestion
        || m_devices.prompts->ask(question, QStringLiteral("چاپ"), QStringLiteral("بله"), QStringLiteral("خير"));
}

QString PrintRoutine::installedOrDefault(const QString &name) const
{
    // The whole name must match, including case; an empty or unknown name gives the current
    // printer.
    return m_devices.printers->names().contains(name) ? name : defaultPrinter();
}

QString PrintRoutine::pdfFileName(const QString &folder, const QString &routinePart) const
{
    const TAppDetail &app = m_env.details();
    const QString target = folder.size() < 4 ? app.Folder4Export : folder;
    // A part may carry a caller's code: a separator in it never names another folder.
    QString part = routinePart;
    // Only the routine's part is changed, since the folder needs its separators. With company id
    // 7, period 1403 and part /12 the name becomes DB7 -Financial Period 1403_12.pdf.
    part.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return target + QStringLiteral("DB") + m_env.sqlDetails().IDUnit_Co + QStringLiteral(" -Financial Period ")
        + QString::number(app.YearsShowingID) + part + QStringLiteral(".pdf");
}

void PrintRoutine::tell(const QString &text, const QString &caption, const QString &button, int msgType) const
{
    m_devices.prompts->tell(text, caption, button, msgType);
}
