/*
 * Adds a second grid with goods lines to the account turnover window and switches between it and
 * the plain grid. chooseView records the choice in m_goodsView; the visible grid, the template
 * slot and the sheet name are all derived from that flag, so they follow the last show. In the
 * goods view, the visibility of one quantity column further decides which template applies.
 */
#include "reports/financial/TForm_ReportAccWithWorkStuff.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/financial/TurnoverGridColumns.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPlainSlot = 1;
constexpr int kGoodsSlot = 2;
constexpr int kGoodsWithMainUnitSlot = 3;

} // namespace

// Runs while the delegating constructor's arguments are built, before any base or member exists,
// so it must not touch object state. Fields not set here keep the base defaults, such as
// finalNumberColumn = true.
TForm_ReportAcc::Variant TForm_ReportAccWithWorkStuff::variant()
{
    Variant v;
    v.formNUpMenu = kFormNUpMenu;
    v.procedure = u"AV_ReportDoc4Acc"_s;
    v.detailsKind = kRowsWithGoods;
    v.size = QSize(1428, 831);
    v.sheetPrefix = u"ReportDoc4Acc_"_s;
    v.detailsCaption = u"نمايش جزئياتF6"_s;
    v.editCaption = u"ويرايش F2"_s;
    v.exitCaption = u"بستن "_s;
    v.digitsOnlyIndex = false;
    return v;
}

TForm_ReportAccWithWorkStuff::TForm_ReportAccWithWorkStuff(TurnoverServices services, QWidget *parent)
    : TForm_ReportAccWithWorkStuff(std::move(services), variant(), parent)
{
}

TForm_ReportAccWithWorkStuff::TForm_ReportAccWithWorkStuff(TurnoverServices services, const Variant &variant,
                                                           QWidget *parent)
    : TForm_ReportAcc(std::move(services), variant, parent)
{
    setObjectName(u"Form_ReportAccWithWorkStuff"_s);
    DBGrid_ReportAcc4WithWorkStuff = addReportGrid("DBGrid_ReportAcc4WithWorkStuff",
                                                   TurnoverGridColumns::withGoods(variant.finalNumberColumn));
    // Placed right after the plain grid with stretch 1; a hidden widget takes no layout space, so
    // the two swap in place.
    reportLayout()->insertWidget(reportLayout()->indexOf(DBGrid_Report) + 1, DBGrid_ReportAcc4WithWorkStuff, 1);
    addGridMenu(DBGrid_ReportAcc4WithWorkStuff);
    DBGrid_ReportAcc4WithWorkStuff->hide();
}

TForm_ReportAccWithWorkStuff::~TForm_ReportAccWithWorkStuff() = default;

DBGridEh *TForm_ReportAccWithWorkStuff::shownGrid() const
{
    return m_goodsView ? DBGrid_ReportAcc4WithWorkStuff : DBGrid_Report;
}

bool TForm_ReportAccWithWorkStuff::mainQuantityShown() const
{
    const int column = DBGrid_ReportAcc4WithWorkStuff->columnOf(u"WorkStuff2ValueUnit02"_s);
    // A negative index means the column is absent and must not reach isColumnHidden.
    return column >= 0 && !DBGrid_ReportAcc4WithWorkStuff->isColumnHidden(column);
}

// The view is chosen whether or not the query runs; the template follows it.
void TForm_ReportAccWithWorkStuff::chooseView(bool details)
{
    // Set first, because shownGrid() below reads it.
    m_goodsView = details;
    DBGrid_ReportAcc4WithWorkStuff->setVisible(details);
    DBGrid_Report->setVisible(!details);
    shownGrid()->raise();
    if (!details)
        useTemplateIfPresent(settings().PrintReport01);
    else if (mainQuantityShown())
        useTemplateIfPresent(settings().PrintReport03);
    else
        useTemplateIfPresent(settings().PrintReport02);
}

int TForm_ReportAccWithWorkStuff::templateSlot() const
{
    if (!m_goodsView)
        return kPlainSlot;
    // Mirrors the template choice in chooseView, so change both together: plain gives 1, goods
    // gives 3 with the WorkStuff2ValueUnit02 column visible and 2 without.
    return mainQuantityShown() ? kGoodsWithMainUnitSlot : kGoodsSlot;
}

QString TForm_ReportAccWithWorkStuff::sheetName() const
{
    return (m_goodsView ? u"ReportDocStuffAcc_"_s : u"ReportDoc4Acc_"_s) + indexText();
}
