/*
 * Prints the cheque reports of the treasury along three paths. The cheque book and the cheque
 * lists only describe themselves in a RowReport, and printRows hands that to CallerRowsReport. The
 * opening sheet reads its own data set by kind, and the averaging sheet checks rows its caller
 * holds; both then bind the company header, look up a template and fill their memos inside the
 * run.
 */
#include "hub/printing/ChequeReportPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/CallerRowsReport.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"

#include <QObject>

// An unknown unit gives an empty name, which stands for a list without a template.
QString ChequeReportPrints::listTemplateOf(int IDInputUnit)
{
    switch (IDInputUnit) {
    case 2: return QStringLiteral("ReportOutChek.fr3");
    case 3: return QStringLiteral("ReportInpChek.fr3");
    default: return {};
    }
}

// The keys are the same kinds that openingCaptionOf and the catalogue use, so a new kind must be
// added to both switches and be known to the catalogue.
QString ChequeReportPrints::openingTemplateOf(int IDInput_In)
{
    switch (IDInput_In) {
    case kOpeningPaid: return QStringLiteral("PaperFirstCheckOut.fr3");
    case kOpeningReceived: return QStringLiteral("PaperFirstCheckInp.fr3");
    default: return {};
    }
}

QString ChequeReportPrints::openingCaptionOf(int IDInput_In)
{
    switch (IDInput_In) {
    case kOpeningPaid: return QStringLiteral("برگه چک های پرداختی اول دوره");
    case kOpeningReceived: return QStringLiteral("برگه چک های دریافتی اول دوره");
    default: return {};
    }
}

// The layout is filled by position and must follow the field order of CallerRowsReport::Layout.
// The single value r.design becomes a whole Request through its constructor, so the other fields
// keep their defaults.
void ChequeReportPrints::printRows(const ReportTable &rows, const RowReport &r)
{
    CallerRowsReport(m_routine).print(
        rows,
        {r.component, r.templateName, CallerRowsReport::Guard::Silent, CallerRowsReport::Header::Refreshed,
         PrintRoutine::DesignRight::Administrator, r.location},
        CallerRowsReport::Output::Preview, {r.design}, [&](Report &report) {
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_Capt"), r.caption);
            // No range leaves the template's text as it is, whereas an empty string counts as a
            // range and is written.
            if (r.range)
                PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRang"), *r.range);
            PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"),
                                   m_routine.environment().details().Tarikh_Main);
        });
}

void ChequeReportPrints::PRO_PrintReportCheckBook(const ReportTable &DataSP4_PrintReportCheckBook,
                                                  const QString &StrCapt, bool TS4_Desing)
{
    // A cheque book has no date range, so nullopt keeps Memo_DateRang untouched.
    printRows(DataSP4_PrintReportCheckBook, {QStringLiteral("frxDB_ReportCheckBook"), checkBookTemplate(), StrCapt,
                                             std::nullopt, TS4_Desing, QStringLiteral("PRO_PrintReportCheckBook")});
}

void ChequeReportPrints::PRO_PrintReportInpOutchek(int IDInputUnit, const ReportTable &DataSP_PrintReportChek,
                                                   const QString &StrCapt, const QString &StrDateRang, bool TS4_Desing)
{
    // Both lists are bound under the same component name, whichever side they show; only the
    // template differs, for example ReportOutChek.fr3 for unit 2.
    printRows(DataSP_PrintReportChek, {QStringLiteral("frxDB_ReportInpChek"), listTemplateOf(IDInputUnit), StrCapt,
                                       StrDateRang, TS4_Desing, QStringLiteral("PRO_PrintReportInpOutchek")});
}

void ChequeReportPrints::PRO_PrintFirstCheckInp(int IDInput_In, bool Ts4_NoQues4Print, int ShowPreview,
                                                int PrintCount, bool TS4_Go2DesignWork)
{
    Q_UNUSED(PrintCount)
    if (!TS4_Go2DesignWork && !m_routine.printQuestion(Ts4_NoQues4Print))
        return;
    HubEnvironment &env = m_routine.environment();
    QObject owner;   // the sheet's data set goes with the call
    // The kind serves three times: as the catalogue code, as the first parameter, and later as the
    // key of template and caption. With 200201 the set of that code is opened for the current year
    // and printed on PaperFirstCheckOut.fr3. If the catalogue has no such set, the sheet goes on
    // without binding rows.
    if (DataSet *cheques = DataSetCatalogue(env).create(&owner, IDInput_In))
        m_routine.openAndBind(*cheques, {IDInput_In, int(env.details().YearsID)},
                              QStringLiteral("frxDB_AC_ConfigFirstCheck"));
    // Bound even when no cheques were, since the sheet carries the company header either way.
    m_routine.bindCompanyHeader();
    const QString path = m_routine.templatePath(openingTemplateOf(IDInput_In));
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, QStringLiteral("PRO_PrintFirstCheckInp"), [&] {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_CaptPaper"), openingCaptionOf(IDInput_In));
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), env.details().Tarikh_Main);
        // The design request is tested first, so it wins even when ShowPreview is 11. A value
        // other than 11 prints a single copy.
        if (TS4_Go2DesignWork)
            m_routine.design(report);
        else if (ShowPreview == kPreview)
            m_routine.preview(report);
        else
            m_routine.printCopy(report, m_routine.defaultPrinter());
    });
}

void ChequeReportPrints::PRO_PrintCheckRais(const ReportTable &MemTb_4PrintChekRais, const QString &BasicDate_In,
                                            const QString &FinalDate_In, qint64 FinalFee_In,
                                            const QString &AccName_In, bool TS4_Go2DesignWork)
{
    // The guard gets the design request so that it can treat empty rows differently for a design;
    // false ends the call before the header is read.
    if (!m_routine.guardRows(MemTb_4PrintChekRais, QStringLiteral("frxDB_AC_ConfigRais01"), TS4_Go2DesignWork))
        return;
    m_routine.bindCompanyHeader();
    const QString path = m_routine.templatePath(QStringLiteral("CheckRais_Inp.fr3"));
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, QStringLiteral("PRO_PrintCheckRais"), [&] {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_AccName"), AccName_In);
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_BasicDate"), BasicDate_In);
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_FinalDate"), FinalDate_In);
        // One total goes out twice. For 1500000 this memo passes the text "1500000" to
        // PRO_Bakhsh_Text, and the next one passes the number itself to be put in words.
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_FinalFee"),
                               TextNumberProcedures::PRO_Bakhsh_Text(QString::number(FinalFee_In)));
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_FinalFeeAlpha"),
                               TextNumberProcedures::Pro_ConvertToAlpha(FinalFee_In));
        if (TS4_Go2DesignWork)
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}
