/*
 * Ranks counterparties' trade in a date range by showing each one's invoice count, quantities and
 * invoice total, with its share of the whole. design() configures the base form and the
 * constructor adds the columns, menu entries and keys. A click on an invoice kind is remembered in
 * WorkStuff_ID, which parameters() sends along with the filters' ids and the dates. After the rows
 * are displayed, shown() replaces the footers of the share columns.
 */
#include "reports/goods/TForm_ReportWorkStuff_AccMinMax.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/goods/TradePartyFilter.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// Field names here are tied to other code: design() filters rows on FactoreCount, and shown() sets
// the footers of the two _Cent columns by name. The quantity columns have no footer, unlike the
// count and price columns.
QList<GridColumn> columns()
{
    return {readOnlyColumn(u"shakhesAcc"_s, u"حساب|شاخص"_s, 70, {}, F::Count),
            readOnlyColumn(u"NameAcc"_s, u"حساب|نام"_s, 180),
            readOnlyColumn(u"CodeAcc"_s, u"حساب|کد"_s, 80, {}, F::Count),
            readOnlyColumn(u"FactoreCount"_s, u"تعداد فاکتور ها|جمع"_s, 80, {}, F::Sum),
            readOnlyColumn(u"FactoreCount_Cent"_s, u"تعداد فاکتور ها|درصد از همه"_s, 80, {}, F::Sum),
            readOnlyColumn(u"ValueUnit01_Sum"_s, u"مقدار کالا در فاکتورها|جمع واحد جزء"_s, 90),
            readOnlyColumn(u"ValueUnit02_Sum"_s, u"مقدار کالا در فاکتورها|جمع واحد کل"_s, 90),
            readOnlyColumn(u"SumFeePure"_s, u"جمع بهای فاکتور|جمع کل بها"_s, 120, u"###,"_s, F::Sum),
            readOnlyColumn(u"SumFeePure_Cent"_s, u"جمع بهای فاکتور|درصد از همه"_s, 80, {}, F::Sum)};
}

// Evaluated as an argument to the base constructor, before the form exists, so it is a free
// function that uses only literals and the class's static constants.
TradeReportForm::Variant design()
{
    TradeReportForm::Variant v;
    v.objectName = "Form_ReportWorkStuff_AccMinMax";
    v.caption = u"کم گردش و پر گردش ترین طرف حساب ها"_s;
    v.formNUpMenu = TForm_ReportWorkStuff_AccMinMax::kFormNUpMenu;
    v.layoutTopic = TForm_ReportWorkStuff_AccMinMax::kLayoutTopic;
    v.procedure = u"AV_WorkStuff_AccMinMax"_s;
    v.accountTitle = u"گروه حساب"_s;
    v.accountChosen = u"گروه خاص"_s;
    v.accountSubLevel = 1;
    v.accountPickerOfKind = false;
    v.marketerTitle = u"بازاریاب"_s;
    // The three radios narrow the rows by the value of FactoreCount, so the field name has to
    // match the one in columns().
    v.rowFilter = {u"جمع تعداد فاکتور"_s,
                   {"Radio_CountAll", "Radio_CountPositive", "Radio_CountZero"},
                   u"FactoreCount"_s,
                   true};
    return v;
}

} // namespace

TForm_ReportWorkStuff_AccMinMax::TForm_ReportWorkStuff_AccMinMax(TradeReportServices services, QWidget *parent)
    : TradeReportForm(std::move(services), design(), parent)
{
    build(columns());
    // The shortcut in a menu caption is only text; the key itself is bound by the addKey() calls
    // below. Changing a shortcut therefore means editing both, or the menu will announce a key
    // that does something else.
    addGridMenu("N_SearchF4Acc", u"جستجو F4"_s, [this] { columnSearch(); });
    addGridMenu("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addGridMenu("N_ReportAcc", u"گردش این حساب Ctrl+F5"_s, [this] { accountReport(); });
    addMenuSeparator(grid());
    addSelectionMenu();
    addGridMenu("N_ExportEhGrid_2Excel", u"خروجی جدول به اکسل"_s, [this] { exportSheet(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { columnSearch(); });
    addKey(Qt::Key_F2, Qt::ControlModifier, [this] { editAccount(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { accountReport(); });
}

void TForm_ReportWorkStuff_AccMinMax::resetFilters()
{
    for (TradePartyFilter *f : {goodsFilter(), accountFilter(), marketerFilter()})
        f->chooseAll();
    // Order matters: where a tick reaches kindClicked(), the later call decides WorkStuff_ID,
    // leaving 6 and not 7.
    tickKind(7);
    tickKind(6);
}

void TForm_ReportWorkStuff_AccMinMax::kindClicked(const TradeKinds::Kind &kind)
{
    // takeSideAccount() runs while WorkStuff_ID still holds the previous kind; the new one is
    // stored afterwards for the next call of parameters().
    takeSideAccount(kind.kind);
    WorkStuff_ID = kind.kind;
}

ProcParams TForm_ReportWorkStuff_AccMinMax::parameters(qint64 goods, qint64 account, qint64 marketer) const
{
    // One kind is sent as a single number, so the report covers the last kind stored by
    // kindClicked() and not a list of kinds.
    return {{u"@IDStuff_In"_s, goods},     {u"@IDAcc_In"_s, account}, {u"@IDInput_In"_s, WorkStuff_ID},
            {u"@IDSaller_In"_s, marketer}, {u"@Date01_In"_s, from()}, {u"@Date02_In"_s, to()},
            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
}

// The share columns read "100" once the report shows a counterparty.
void TForm_ReportWorkStuff_AccMinMax::shown()
{
    // Depends on the rows already being in reportTable(), as the text is worked out from them.
    // Both share columns get the same text in place of the Sum declared in columns(); adding up
    // rounded shares could miss the whole, as three times 33.3 gives 99.9.
    const QString whole = TradeRowFilter::percentFooter(reportTable(), u"Id_Acc"_s);
    for (const QString &field : {u"FactoreCount_Cent"_s, u"SumFeePure_Cent"_s})
        grid()->dataModel()->setFooterTextOf(field, whole);
}

QString TForm_ReportWorkStuff_AccMinMax::printTitle() const
{
    // The kind's text is read at the time of the call, so the title names the kind chosen then,
    // which can differ from the one the displayed rows were read with.
    return titleWith(windowTitle() + u"  "_s + kindPrintText());
}

TradeReportForm::ExportTexts TForm_ReportWorkStuff_AccMinMax::exportTexts() const
{
    return {u"WorkStuff_AccMinMax_"_s, QString(), rangeText()};
}
