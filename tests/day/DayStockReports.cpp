#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayGoods.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kStore = u"انبار مرکزی"_s;

} // namespace

// The storekeeper shows the stock on hand of the central store from the
// menu: the first goods item of the day stands at the stock its books hold.
void BusinessDay::readTheStockOnHand()
{
    m_user.beginStep(u"the stock on hand of the central store"_s);
    const DayGoods item = dayGoods().at(0).goods.at(0);
    double held = 0;
    {
        DayBooks books(m_folder, kCompanyId);
        held = unitsHeld(books, item.name, books.number(u"SELECT KeyNum FROM Store WHERE name = '%1'"_s.arg(kStore)));
    }
    m_user.menu(mainForm(), u"N_Up_4070200"_s);
    QWidget *report = numberedWindow(u"Form_ReportRemainStorStuff_"_s);
    m_user.click(m_user.child(report, u"Ed_Store"_s));
    pickInPicker(kStore);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_Work"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the goods of the central store"_s);
    const double shown = m_user.look([grid, &item] {
        const DataGridModel *model = grid->dataModel();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->value(r, model->columnOf(u"name"_s)).toString() == item.name)
                return model->value(r, model->columnOf(u"ValuesUnit01_InDate"_s)).toDouble();
        return -1.0e9;
    });
    if (shown != held)
        m_user.fail(u"the stock on hand shows %1 of «%2», its books hold %3"_s.arg(shown).arg(item.name).arg(held));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}

// The accountant shows the cost of goods sold of the central store from
// the menu: what was available for sale less the closing stock is the cost
// of what went out.
void BusinessDay::readTheCostOfGoodsSold()
{
    m_user.beginStep(u"the cost of goods sold of the central store"_s);
    m_user.menu(mainForm(), u"N_Up_4080600"_s);
    QWidget *report = numberedWindow(u"Form_RepFinalFeeStuff4Sale"_s);
    m_user.click(m_user.child(report, u"Ed_Store"_s));
    pickInPicker(kStore);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_Work"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the goods of the central store"_s);
    const auto sum = [this, grid](const QString &field) {
        return m_user.look([grid, field] {
            const DataGridModel *model = grid->dataModel();
            const int column = model->columnOf(field);
            qint64 total = 0;
            for (int r = 0; r < model->rowCount(); ++r)
                total += model->value(r, column).toLongLong();
            return total;
        });
    };
    const qint64 available = sum(u"SumAllFeeInp"_s), closing = sum(u"SumFeeRemain"_s);
    const qint64 sold = sum(u"FinalFeeStuff4Sale"_s);
    if (available <= 0 || sold != available - closing)
        m_user.fail(u"the cost of goods sold is %1 of %2 available and %3 in stock"_s.arg(sold).arg(available).arg(closing));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}
