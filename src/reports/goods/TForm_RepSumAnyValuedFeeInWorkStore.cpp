/*
 * Describes the store movement report by kind of operation, plain or net of returns, as a Member
 * value for StoreSummaryForm. One netted flag, passed down by the constructors, picks the menu
 * number, the procedure, the columns and the object name, so both reports share this code.
 */
#include "reports/goods/TForm_RepSumAnyValuedFeeInWorkStore.h"

#include "reports/goods/StoreSummaryColumns.h"
#include "reports/goods/TForm_RepSumAnyValuedFeeInWorkStorePure.h"

using namespace Qt::Literals::StringLiterals;

namespace {

StoreSummaryForm::Member byOperation(bool netted)
{
    StoreSummaryForm::Member m;
    m.formNUpMenu = netted ? TForm_RepSumAnyValuedFeeInWorkStorePure::kFormNUpMenu
                           : TForm_RepSumAnyValuedFeeInWorkStore::kFormNUpMenu;
    // The layout follows the menu number, 4071400 plain and 4071800 netted, so neither report
    // overwrites the other's layout.
    m.layoutTopic = m.formNUpMenu;
    // The plain report keeps the procedure that Member holds by default.
    if (netted)
        m.procedure = u"AV_RepSumAnyValuedFeeInWorkStorePure"_s;
    m.sheet = u"RepSumAnyValuedWorkStuffStore_"_s;
    m.columns = StoreSummaryColumns::byOperation(netted);
    m.ticking = false;
    m.least = QSize(1005, 300);
    m.totals = {{u"shakhes"_s, u"----"_s}, {u"name"_s, u"جمع"_s}};
    m.selection = {{u"name"_s, u"انتخاب شده"_s}};
    return m;
}

} // namespace

TForm_RepSumAnyValuedFeeInWorkStore::TForm_RepSumAnyValuedFeeInWorkStore(StockReportServices services, bool netted,
                                                                         QWidget *parent)
    : StoreSummaryForm(std::move(services), byOperation(netted), parent)
{
    setObjectName(netted ? u"Form_RepSumAnyValuedFeeInWorkStorePure"_s : u"Form_RepSumAnyValuedFeeInWorkStore"_s);
    setWindowTitle(u"گزارش گردش مقداری / ریالی عملیات انبار"_s);
}
