#pragma once

#include "hub/printing/PrintDevices.h"
#include "platform/report/ReportPdfInfo.h"

#include <QString>
#include <QVariantList>
#include <functional>

class DataSet;
class HubEnvironment;
class Report;
class ReportBindings;
class ReportTable;
class RightsSource;

// The steps every print routine shares, in the order a routine takes them:
// the row guard, its own data sets, the company header, the template and
// its named texts, the design request and its right, then preview, direct
// print or PDF, with every failure of the output going to the error
// reporter (naming the template file) and ending the call.
class PrintRoutine
{
public:
    enum class DesignRight { None, Administrator, UserManager, GoodsCreate };

    static QString notFoundText() { return QStringLiteral("پيدا نشد"); }
    static QString templateMissingText() { return QStringLiteral("فایل چاپ پيدا نشد"); }
    static QString pdfAuthor() { return QStringLiteral("گزارش ساز وردا حسابگر"); }
    static QString printQuestionText() { return QStringLiteral("برگه چاپ شود"); }
    // The standing settings of the PDF export (author and subject); the
    // export step puts in the title, the routine's subject and the creator.
    static ReportPdfInfo frxPDFExport01();

    // The current printer, as a position in the installed list; -1 (the
    // start) follows the workstation's default printer. Routines that print
    // on the default printer set it back to -1 first where their steps say.
    int PrinterIndex = -1;

    PrintRoutine(HubEnvironment &env, ReportBindings &bindings, RightsSource &rights, const PrintDevices &devices);

    HubEnvironment &environment() const { return m_env; }
    ReportBindings &bindings() const { return m_bindings; }
    const PrintDevices &devices() const { return m_devices; }

    // Step 1: binds the caller's rows; false (with "پيدا نشد" unless silent)
    // when there are none and no design was asked for.
    bool guardRows(const DataSet *rows, const QString &component, bool design, bool silent = false);
    // The same for rows the caller holds as a grid's copy.
    bool guardRows(const ReportTable &rows, const QString &component, bool design, bool silent = false);
    // Step 3: opens one of the routine's data sets with its parameters in
    // order and binds it. A failure is reported with its dialog and the
    // routine goes on with what the set holds.
    bool openAndBind(DataSet &data, const QVariantList &parameters, const QString &component);
    // The opening alone, for routines that bind only what opened.
    bool open(DataSet &data, const QVariantList &parameters);
    // Step 4: the company's profile, without its secrets, under frxDB_Employer.
    void bindCompanyHeader();
    // The closing text the print options keep for a kind (AV_PrintDesc)
    // under frxDB_AV_PrintDesc; false when it could not be read. An
    // installation without the print options has no such texts: the
    // binding stays empty and nothing is reported.
    bool bindPrintDescriptions(int kind);
    // Step 5: the template's full path, or empty (after the message) when
    // there is no such file.
    QString templatePath(const QString &fileName);
    // Step 6: writes the text into the named text object; a name the
    // template lacks is passed over.
    static void fillMemo(Report &report, const QString &name, const QString &text);
    // The memos many routines share: dates, range, period, title, account
    // line and caption.
    void fillSharedMemos(Report &report, const QString &title, const QString &range = {},
                         const QString &accountLine = {}, const QString &caption = {}) const;
    // Step 7: whether the logged-in user may open the designer.
    bool mayDesign(DesignRight right) const;
    // Steps 5 to 11 around the caller's work: loads the template into the
    // report, then runs the steps; false when anything failed (reported
    // with a dialog unless told otherwise, naming the template).
    bool run(Report &report, const QString &path, const QString &location, const std::function<void()> &steps,
             bool showDialog = true);
    // Steps 8 to 10.
    void preview(Report &report) const;
    void printCopy(Report &report, const QString &printerName) const;
    void exportPdf(Report &report, const QString &path, const QString &subject) const;
    void design(Report &report) const;

    // Printer choice: the current printer (PrinterIndex, else the default),
    // or a named one when installed.
    QString defaultPrinter() const;
    QString installedOrDefault(const QString &name) const;
    // The PDF file of a routine: folder (the export folder when the given one
    // has 3 characters or fewer), "DB", company id, " -Financial Period ",
    // the period shown, the routine's part (a path separator in it becomes
    // "_") and ".pdf".
    QString pdfFileName(const QString &folder, const QString &routinePart) const;
    void tell(const QString &text, const QString &caption, const QString &button, int msgType) const;
    // The print question of the slips and sheets ("برگه چاپ شود" unless the
    // routine has its own), caption "چاپ", yes focused. A no-question switch
    // (Ts_NoQues4Print, Ts4_NoQues4Print, Ts4_NoQuesInPrint,
    // TS4_PrintNoAnswer) skips it; true when the print goes on.
    bool printQuestion(bool noQuestion, const QString &question = printQuestionText()) const;

private:
    // The guard's answer for the rows counted; "پيدا نشد" unless silent.
    bool rowsGoOn(int count, bool design, bool silent) const;

    HubEnvironment &m_env;
    ReportBindings &m_bindings;
    RightsSource &m_rights;
    PrintDevices m_devices;
};
