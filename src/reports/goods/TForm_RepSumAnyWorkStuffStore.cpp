/*
 * Describes the goods movement report, plain or net of returns, as a Member value for
 * StoreSummaryForm. Both variants show the same columns; the netted flag changes the menu number,
 * the layout topic, the procedure and the object name.
 */
#include "reports/goods/TForm_RepSumAnyWorkStuffStore.h"

#include "reports/goods/StoreSummaryColumns.h"
#include "reports/goods/TForm_RepSumAnyWorkStuffStorePure.h"

using namespace Qt::Literals::StringLiterals;

namespace {

StoreSummaryForm::Member movement(bool netted)
{
    StoreSummaryForm::Member m;
    m.formNUpMenu = netted ? TForm_RepSumAnyWorkStuffStorePure::kFormNUpMenu
                           : TForm_RepSumAnyWorkStuffStore::kFormNUpMenu;
    // The plain report uses the layout topic of StoreSummaryForm, while the netted one uses its
    // own menu number, 4071700, and so keeps a separate layout.
    m.layoutTopic = netted ? TForm_RepSumAnyWorkStuffStorePure::kFormNUpMenu : StoreSummaryForm::kLayoutTopic;
    if (netted)
        m.procedure = u"AV_RepSumAnyValuedFeeInWorkStorePure"_s;
    m.columns = StoreSummaryColumns::movement();
    m.ticking = false;
    m.totals = {{u"name"_s, u"جمع"_s}};
    return m;
}

} // namespace

TForm_RepSumAnyWorkStuffStore::TForm_RepSumAnyWorkStuffStore(StockReportServices services, bool netted,
                                                             QWidget *parent)
    : StoreSummaryForm(std::move(services), movement(netted), parent)
{
    setObjectName(netted ? u"Form_RepSumAnyWorkStuffStorePure"_s : u"Form_RepSumAnyWorkStuffStore"_s);
    setWindowTitle(u"گزارش گردش عملیات کالا در انبار"_s);
}
