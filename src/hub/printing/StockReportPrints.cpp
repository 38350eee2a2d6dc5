/*
 * Prints four stock reports through one path. Each public routine chooses a binding component, a
 * template and a design right, and supplies a callback that fills that report's memos. printRows()
 * turns these into a CallerRowsReport call, which does the binding, loading and output. The
 * callbacks capture the routines' arguments and locals by reference, so they are valid only while
 * printRows() is running and must not be stored.
 */
#include "hub/printing/StockReportPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/CallerRowsReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"
#include "shared/TAppDetail.h"

namespace {

// All three names are in ReportBindings::names(), whose bind() throws on a name outside its list.
// kRemainRows serves both the stock on hand and the stock-taking sheet, so the two differ by
// template and memos, not by data source.
const QString kKardexRows = QStringLiteral("frxDB_KardexStuff");
const QString kStoreKardexRows = QStringLiteral("frxDB_AV_KardexStore");
const QString kRemainRows = QStringLiteral("frxDB_RemainStuffInStore");

} // namespace

QString StockReportPrints::kardexTemplateOf(int TypeOFPrint)
{
    // Another kind is not rejected here: 3 gives an empty name, which PRO_PrintKardexStuff passes
    // on as it is. Kind 0 from the kardex form does not get this far, since printKardexForm()
    // sends it to the store kardex.
    switch (TypeOFPrint) {
    case 1: return QStringLiteral("KardexStuff_Count.fr3");
    case 2: return QStringLiteral("KardexStuff_Price.fr3");
    default: return {};
    }
}

QString StockReportPrints::stockTakingTemplateOf(int LVUnit_4Prit)
{
    // The unit count selects a whole template, not a column setting: 2 gives
    // RemainStor_4Store_2U.fr3, and 0 or 3 an empty name.
    switch (LVUnit_4Prit) {
    case 1: return QStringLiteral("RemainStor_4Store_1U.fr3");
    case 2: return QStringLiteral("RemainStor_4Store_2U.fr3");
    default: return {};
    }
}

void StockReportPrints::printRows(const ReportTable &rows, const Output &output,
                                  const std::function<void(Report &)> &memos)
{
    // The design flag goes in through the initializer and the preview flag is set after it; both
    // reach print() together, next to the fixed PreviewOrPrint output.
    CallerRowsReport::Request request{output.design};
    request.preview = output.preview;
    // Guard::None is what lets a table without rows through to the template. The location text is
    // the public routine's own name, so each caller must pass its own.
    CallerRowsReport(m_routine).print(rows,
                                      {output.component, output.templateName, CallerRowsReport::Guard::None,
                                       CallerRowsReport::Header::Refreshed, output.right, output.location},
                                      CallerRowsReport::Output::PreviewOrPrint, request, memos);
}

void StockReportPrints::PRO_PrintKardexStuff(const ReportTable &DataSP_PrintKardex, const QString &StuffName,
                                             const QString &StrDateRang, const QString &AVGFeeType, bool ShowPreview,
                                             qint16 TypeOFPrint, bool TS4_Desing)
{
    const TAppDetail &app = m_routine.environment().details();
    // Output is filled by position, and its design flag comes before its preview flag, the reverse
    // of this routine's parameters. Both are bool, so swapping them would still compile and
    // exchange designer and preview.
    printRows(DataSP_PrintKardex,
              {kKardexRows, kardexTemplateOf(TypeOFPrint), PrintRoutine::DesignRight::UserManager, TS4_Desing,
               ShowPreview, QStringLiteral("PRO_PrintKardexStuff")},
              [&](Report &report) {
                  // The caption is joined to the caller's text here, so callers pass the bare
                  // goods name; an empty name leaves the caption alone.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_StuffName"),
                                         QStringLiteral("گزارش کاردکس کالا:  ") + StuffName);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRang"), StrDateRang);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_AVGFee"),
                                         QStringLiteral("  نمایش بهای میانگین با تاثیر:  ") + AVGFeeType);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"), app.Tarikh_Main);
                  // The whole start date is shown here, whereas the store kardex cuts the same
                  // text to its first four characters.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo4_YearsPreiod"),
                                         QStringLiteral("دوره مالی: ") + app.Date4_StartThisYears);
              });
}

void StockReportPrints::PRO_PrintStoreKardex(const ReportTable &DataSP4_PrintKardex, const QString &StoreName,
                                             const QString &StrDateRang, bool ShowPreview, bool TS4_Desing)
{
    const TAppDetail &app = m_routine.environment().details();
    // There is no kind to choose, so the template name is fixed and cannot come out empty.
    printRows(DataSP4_PrintKardex,
              {kStoreKardexRows, storeKardexTemplate(), PrintRoutine::DesignRight::UserManager, TS4_Desing,
               ShowPreview, QStringLiteral("PRO_PrintStoreKardex")},
              [&](Report &report) {
                  // Memos are addressed by name, so this spelling has to stay the same as the one
                  // in the template.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_StorefName"),
                                         QStringLiteral("گزارش گردش انبار:  ") + StoreName);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRang"), StrDateRang);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_CreateDate"), app.Tarikh_Main);
                  // left(4) keeps the year of a date text that begins with it: 1403/01/01 gives
                  // 1403. A text shorter than four characters is kept whole.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo4_YearsPreiod"),
                                         QStringLiteral("دوره مالی: ") + app.Date4_StartThisYears.left(4));
              });
}

void StockReportPrints::PRO_PrintRemainStoreStuff(const ReportTable &DataSet_In, const QString &StartDate,
                                                  const QString &EndDate, const QString &Remain_4StoreStuff,
                                                  const QString &AVGFee_Type, const QString &RemainStuffType,
                                                  bool ShowPreview, bool TS4_Desing)
{
    const TAppDetail &app = m_routine.environment().details();
    printRows(DataSet_In,
              {kRemainRows, remainTemplate(), PrintRoutine::DesignRight::UserManager, TS4_Desing, ShowPreview,
               QStringLiteral("PRO_PrintRemainStoreStuff")},
              [&](Report &report) {
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"), QStringLiteral("گزارش موجودی کالاها"));
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_StoreStuff"), Remain_4StoreStuff);
                  // The range is plain joined text, start first: 1403/01/01 and 1403/06/31 appear
                  // with the word between them. Nothing checks the order, and with both dates
                  // empty the word still prints.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_DateRange"),
                                         StartDate + QStringLiteral("  تا  ") + EndDate);
                  // Unlike the goods kardex, no caption is added here, so the caller's text must
                  // be complete in itself.
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_AVGFee"), AVGFee_Type);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_RemainType"), RemainStuffType);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), app.Tarikh_Main);
              });
}

void StockReportPrints::PRO_PrintRemainStor_4Store(quint16 LVUnit_4Prit, const ReportTable &DataSet_In,
                                                   const QString &StartDate, const QString &EndDate,
                                                   const QString &Remain_4StoreStuff,
                                                   const QString &RemainStuffType, bool ShowPreview,
                                                   bool TS4_Go2DesignWork)
{
    // The sheet has no memo for a date range or a stock type; it fills only the title, the store
    // text and the work date.
    Q_UNUSED(StartDate)
    Q_UNUSED(EndDate)
    Q_UNUSED(RemainStuffType)
    const TAppDetail &app = m_routine.environment().details();
    // DesignRight::None opens the designer without the user-manager right that the other three
    // reports ask for.
    printRows(DataSet_In,
              {kRemainRows, stockTakingTemplateOf(LVUnit_4Prit), PrintRoutine::DesignRight::None, TS4_Go2DesignWork,
               ShowPreview, QStringLiteral("PRO_PrintRemainStor_4Store")},
              [&](Report &report) {
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_Title"), QStringLiteral("برگه انبار گردانی"));
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_StoreStuff"), Remain_4StoreStuff);
                  PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), app.Tarikh_Main);
              });
}

void StockReportPrints::printKardexForm(const ReportTable &rows, const QString &name, const QString &dates,
                                        const QString &costType, int printKind, bool design)
{
    // Kind 0 drops costType, as the store kardex has no memo for it. Any other kind goes on as the
    // template choice: 2 ends in KardexStuff_Price.fr3. The literal true is the preview flag,
    // which precedes either the kind or the design flag.
    if (printKind == 0)
        PRO_PrintStoreKardex(rows, name, dates, true, design);
    else
        PRO_PrintKardexStuff(rows, name, dates, costType, true, qint16(printKind), design);
}
