/*
 * Sets up the shared cost-based pricing grid for the average purchase price: the basis column, the
 * percentage columns and the two bulk percentage commands come from a PriceGridSetup, and
 * CostPriceForm does the rest.
 */
#include "invoices/pricing/TForm_Fee4Stuff2AvgBuy.h"

using namespace Qt::Literals::StringLiterals;

namespace {

PriceGridSetup averageSetup()
{
    PriceGridSetup s;
    s.objectName = u"Form_Fee4Stuff2AvgBuy"_s;
    // The same number as kFormCode in the header; the two have to change together.
    s.formCode = 29001;
    s.caption = u"قیمت گذاری کالاها برپایه میانگین خرید"_s;
    s.operation = 200;
    s.basisField = u"AVGFee_Float"_s;
    s.basisTitle = u"میانگین.خ"_s;
    // The %1 is a QString::arg place left unfilled here, so it must stay in the name.
    s.percentField = u"CentFee%1_2AVG"_s;
    s.basisUpName = u"N_CentPluss4LastWork2AllRow"_s;
    s.basisUpCaption = u"درصد افزایش یکسان براساس میانگین خرید"_s;
    s.basisDownName = u"N_CentMinuss4LastWork2AllRow"_s;
    s.basisDownCaption = u"درصد کاهش یکسان براساس میانگین خرید"_s;
    s.sheetName = u"Fee4Stuff2AvgBuy"_s;
    return s;
}

} // namespace

TForm_Fee4Stuff2AvgBuy::TForm_Fee4Stuff2AvgBuy(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                               StockServices *stock, QWidget *parent)
    : CostPriceForm(averageSetup(), hub, records, pickers, stock, parent)
{
}

// The store goes first: its name is used whenever there is one, and the goods group only when the
// store name is empty.
QString TForm_Fee4Stuff2AvgBuy::exportLine1() const
{
    return storeName().isEmpty() ? u"سرگروه کالا: "_s + groupName() : u"انبار: "_s + storeName();
}
