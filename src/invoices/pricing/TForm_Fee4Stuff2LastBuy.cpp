/*
 * Sets up the same cost-based grid as the average form, but with the last purchase price as its
 * basis. It differs through the setup values alone and keeps the export lines of its base class.
 */
#include "invoices/pricing/TForm_Fee4Stuff2LastBuy.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Returned by value from a free function because the base constructor needs it before this
// object's own part exists.
PriceGridSetup lastBuySetup()
{
    PriceGridSetup s;
    s.objectName = u"Form_Fee4Stuff2LastBuy"_s;
    // Repeats kFormCode of the header, so a change belongs in both places.
    s.formCode = 29004;
    s.caption = u"قیمت گذاری کالاها برپایه آخرین خرید"_s;
    s.operation = 300;
    s.basisField = u"LastFeeBuy_Float"_s;
    s.basisTitle = u"آخرین.خ"_s;
    s.percentField = u"CentFee%1_2Buy"_s;
    s.basisUpName = u"N_CentPluss4LastWork2AllRow"_s;
    s.basisUpCaption = u"درصد افزایش یکسان براساس آخرین خرید"_s;
    s.basisDownName = u"N_CentMisuss4LastWork2AllRow"_s;
    s.basisDownCaption = u"درصد کاهش یکسان براساس آخرین خرید"_s;
    s.sheetName = u"Fee4Stuff2LastBuy"_s;
    return s;
}

} // namespace

TForm_Fee4Stuff2LastBuy::TForm_Fee4Stuff2LastBuy(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                                 StockServices *stock, QWidget *parent)
    : CostPriceForm(lastBuySetup(), hub, records, pickers, stock, parent)
{
}
