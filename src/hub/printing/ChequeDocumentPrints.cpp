/*
 * Prints the papers of one document from the lines of a single catalogue data set. Each print
 * opens and binds those lines, loads the user's settings for a kind into the shared settings
 * object, takes a template name from it and runs the report with its memos filled. The leaf print
 * runs one report per cheque, while the receipt sheet and the slip share printSheet and differ
 * only in the Sheet values passed to it.
 */
#include "hub/printing/ChequeDocumentPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/ChequeSheetLine.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "hub/printing/ReportBindings.h"

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QObject>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLeafComponent = u"frxDB_PaperInpOutChek"_s;
const QString kWordsIndent = u"   "_s;

} // namespace

// Kinds 2 and 3 carry a paper title alone; the cash and bank kinds also name both sides. An
// unknown kind gives nullopt, so fillTitles touches no memo at all.
std::optional<ChequeDocumentPrints::Titles> ChequeDocumentPrints::titlesOf(int kind)
{
    switch (kind) {
    case 2: return Titles{u"برگه رسید پرداخت چک"_s, {}, {}};
    case 3: return Titles{u"برگه رسید دریافت چک"_s, {}, {}};
    case 1101: return Titles{u"دریافت نقدی"_s, u"واریزی به:"_s, u"پرداخت کننده"_s};
    case 1102: return Titles{u"پرداخت نقدی"_s, u"پرداختی از:"_s, u"دریافت کننده"_s};
    case 1151: return Titles{u"حواله دریافتی بانک"_s, u"واریزی به:"_s, u"پرداخت کننده"_s};
    case 1152: return Titles{u"حواله پرداختی بانک"_s, u"پرداختی از:"_s, u"دریافت کننده"_s};
    default: return std::nullopt;
    }
}

// The cheques of a document (row 0) or the one cheque a row id names, each
// on its own leaf; the designer opens on the bare template.
void ChequeDocumentPrints::PRO_PrintChekSayadLv01(int IdMain4_Chek, int IDRow4_In, bool TS4_Go2DesignWork)
{
    // One id is enough: a row id picks one cheque, a document id with row 0 picks them all. Only
    // when both are zero is there nothing to read.
    if (IdMain4_Chek == 0 && IDRow4_In == 0)
        return;
    HubEnvironment &env = m_routine.environment();
    // Owns the data set created below, so it has to live until the last leaf has run.
    QObject owner;
    DataSet *lines = DataSetCatalogue(env).create(&owner, kChequeLinesCode);
    if (!lines || !m_routine.open(*lines, {IDRow4_In, IdMain4_Chek}))
        return;
    m_routine.bindings().bind(kLeafComponent, *lines);
    // This fills the shared m_settings, which another print may have loaded for a different kind,
    // so the template name must be read after it.
    m_loader.PRO_GetSettingWorkDoc(kPaidCheques, int(env.details().UserID), m_settings);
    const QString path = m_routine.templatePath(m_settings.PrintFileNameA5);
    if (path.isEmpty())
        return;
    if (TS4_Go2DesignWork) {
        Report report;
        m_routine.run(report, path, u"PRO_PrintChekSayadLv01"_s, [&] { m_routine.design(report); });
        return;
    }
    printLeaves(path);
}

// One preview a cheque: the bound lines with that cheque current, so the
// leaf's texts read it. A document without cheques answers with its header
// alone, which is no leaf. A leaf that fails is reported and the next one
// runs.
void ChequeDocumentPrints::printLeaves(const QString &path)
{
    ReportBindings &bindings = m_routine.bindings();
    // A local table taken from the binding. The loop moves its current row and hands it back
    // through bind.
    ReportTable lines = bindings.rows(kLeafComponent);
    const int line = lines.columnIndex(u"IDRow"_s);
    const int date = lines.columnIndex(u"WorkDate"_s);
    const int fee = lines.columnIndex(u"Fee"_s);
    TForm_Pro &pro = m_routine.environment().pro();
    for (int row = 0; row < lines.rowCount(); ++row) {
        if (lines.value(row, line).isNull())
            continue;
        // The row must be made current before the bind: the leaf's own texts read the bound table,
        // while the two memos below take the same row by its index.
        lines.setCurrentRow(row);
        bindings.bind(kLeafComponent, lines);
        Report report;
        m_routine.run(report, path, u"PRO_PrintChekSayadLv01"_s, [&] {
            PrintRoutine::fillMemo(report, u"Memo_DateAlpha"_s,
                                   kWordsIndent + pro.PRO_Data4Alpha(lines.value(row, date).toString()));
            PrintRoutine::fillMemo(report, u"Memo_AlphaNum"_s,
                                   kWordsIndent
                                       + TextNumberProcedures::Pro_ConvertToAlpha(lines.value(row, fee).toLongLong()));
            m_routine.preview(report);
        });
    }
}

void ChequeDocumentPrints::PRO_PrintOneChekLv01(int IdMain_Chek, bool Ts_NoQues4Print, qint16 ShowPreview,
                                                qint16 PrintCount, qint16 IDWorkInput_4DesignWork,
                                                bool TS4_Go2DesignWork)
{
    // With slip false the sheet still runs when its lines cannot be read, and only the paper title
    // is filled.
    printSheet({"frxDB_PaperInpOutChek", ChequeSheetLine::chequeUnit(), false, "PRO_PrintOneChekLv01"},
               {IdMain_Chek, Ts_NoQues4Print, ShowPreview, PrintCount, IDWorkInput_4DesignWork, TS4_Go2DesignWork});
}

void ChequeDocumentPrints::PRO_PrintCashBankInpOut(int IdMain_CashBank, bool Ts_NoQues4Print, qint16 ShowPreview,
                                                   qint16 PrintCount, qint16 IDWorkInput_4DesignWork,
                                                   bool TS4_Go2DesignWork)
{
    // With slip true unread lines end the print, and the account and grid titles are filled as
    // well.
    printSheet({"frxDB_CashBankInpOut", ChequeSheetLine::rowUnit(), true, "PRO_PrintCashBankInpOut"},
               {IdMain_CashBank, Ts_NoQues4Print, ShowPreview, PrintCount, IDWorkInput_4DesignWork, TS4_Go2DesignWork});
}

// The request is taken by value because a design replaces its id without touching the caller's
// values.
void ChequeDocumentPrints::printSheet(const Sheet &sheet, Request request)
{
    // This test comes before the design branch sets -1, so a design call must also pass an id
    // other than zero.
    if (request.id == 0)
        return;
    // A design puts nothing on paper by itself, so the question is asked only for a real print.
    if (!request.design && !m_routine.printQuestion(request.noQuestion))
        return;
    if (request.design)
        request.id = -1;   // the bare template: no document has this id
    HubEnvironment &env = m_routine.environment();
    QObject owner;
    DataSet *lines = DataSetCatalogue(env).create(&owner, kChequeLinesCode);
    const bool read = lines && m_routine.open(*lines, {0, request.id});
    if (!read && sheet.slip)
        return;
    // The kind comes from the first line and is 0 when the lines are unread or empty. A design has
    // no lines to ask, so the caller's kind replaces it: designKind 1101 loads the settings and
    // titles of 1101.
    int kind = read && !lines->IsEmpty() ? lines->value(u"ID_Input"_s).toInt() : 0;
    if (request.design)
        kind = request.designKind;
    const QString component = QString::fromLatin1(sheet.component);
    if (lines)
        m_routine.bindings().bind(component, *lines);
    m_routine.bindCompanyHeader();
    // The line is built before the run. If counting fails it holds just its opening word, and the
    // sheet still goes on.
    const QString countLine = ChequeSheetLine::counted(env, u"AV_CountSumChekLv01"_s, request.id, sheet.unit);
    // The kind must be settled by now, since it selects the settings and through them the A4
    // template.
    m_loader.PRO_GetSettingWorkDoc(kind, int(env.details().UserID), m_settings);
    const QString path = m_routine.templatePath(m_settings.PrintFileNameA4);
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, QString::fromLatin1(sheet.location), [&] {
        PrintRoutine::fillMemo(report, u"Memo_WorkDate"_s, env.details().Tarikh_Main);
        PrintRoutine::fillMemo(report, u"Memo_StrFee"_s, countLine);
        fillTitles(report, kind, sheet.slip);
        output(report, request);
    });
}

// For kind 1102 a slip gets all three memos, while the receipt sheet gets Memo_CaptPaper alone.
// Kind 0 leaves the template's own texts.
void ChequeDocumentPrints::fillTitles(Report &report, int kind, bool slip) const
{
    const std::optional<Titles> titles = titlesOf(kind);
    if (!titles)
        return;
    PrintRoutine::fillMemo(report, u"Memo_CaptPaper"_s, titles->paper);
    if (!slip)
        return;
    if (!titles->accountSide.isEmpty())
        PrintRoutine::fillMemo(report, u"MemoCaptAccMain"_s, titles->accountSide);
    if (!titles->gridSide.isEmpty())
        PrintRoutine::fillMemo(report, u"Memo_CaptGrid"_s, titles->gridSide);
}

// Design wins over preview, and preview ignores the number of copies.
void ChequeDocumentPrints::output(Report &report, const Request &request) const
{
    if (request.design) {
        m_routine.design(report);
        return;
    }
    if (request.showPreview == kPreview) {
        m_routine.preview(report);
        return;
    }
    // Each copy is a print job of its own: copies = 2 calls printCopy twice, and 0 or a negative
    // number prints nothing.
    for (int copy = 0; copy < request.copies; ++copy)
        m_routine.printCopy(report, m_routine.defaultPrinter());
}
