/*
 * Checks three store reports against each other and against the books for one goods item. The
 * units held are read from the books first; the goods movement must close at that figure, the
 * movement by operation must take in the same total as the goods movement, and the stock-taking
 * list must name the item. Two local helpers serve all three reports: one opens a report for the
 * central store, the other reads the item's figures from its grid.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayGoods.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kStore = u"انبار مرکزی"_s;

// The figure of the row whose name is given; NaN without one.
double figureOf(const DataGridModel *model, const QString &name, const QString &field)
{
    // Only the first row with the name counts. The NaN for a missing row is unequal to everything,
    // so the != checks below fail on it without a test of their own.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->value(r, model->columnOf(u"name"_s)).toString() == name)
            return model->value(r, model->columnOf(field)).toDouble();
    return qQNaN();
}

} // namespace

// The storekeeper reads the central store's goods movement, then its
// movement by operation, from the menu, and lists the goods to count: the
// first goods item of the day opens, moves and closes at the stock its
// books hold, each side's total the sum of its operations.
void BusinessDay::readTheGoodsMovement()
{
    m_user.beginStep(u"the goods movement of the central store"_s);
    const DayGoods item = dayGoods().at(0).goods.at(0);
    double held = 0;
    {
        DayBooks books(m_folder, kCompanyId);
        held = unitsHeld(books, item.name, books.number(u"SELECT KeyNum FROM Store WHERE name = '%1'"_s.arg(kStore)));
    }
    // The grid is handed back only once it has rows, as picking the store is what fills it.
    const auto openFor = [this](const QString &menuItem, const QString &window) {
        m_user.menu(mainForm(), menuItem);
        QWidget *report = numberedWindow(window);
        m_user.click(m_user.child(report, u"Ed_Store"_s));
        pickInPicker(kStore);
        auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_Work"_s);
        m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the goods of the central store"_s);
        return std::make_pair(report, grid);
    };
    // The figures come back in the order of the field names, and the checks below pick them by
    // that position.
    const auto figures = [this, &item](DBGridEh *grid, const QStringList &fields) {
        return m_user.look([grid, &item, fields] {
            QList<double> out;
            for (const QString &field : fields)
                out << figureOf(grid->dataModel(), item.name, field);
            return out;
        });
    };

    auto [movement, movementGrid] = openFor(u"N_Up_4070900"_s, u"Form_RepSumAnyWorkStuffStore"_s);
    // In order: opening, taken in, given out, closing. An item opening at 0 that takes in 24 and
    // gives out 6 has to close at 18, and the books have to hold 18 too.
    const QList<double> m = figures(movementGrid, {u"FirstStore"_s, u"SumInpUnit"_s, u"SumOutUnit"_s,
                                                   u"RemainUnit01"_s});
    if (m.at(3) != held || m.at(0) + m.at(1) - m.at(2) != m.at(3))
        m_user.fail(u"the goods movement of «%1» opens at %2, takes in %3, gives out %4 and closes at %5; its books "
                    "hold %6"_s.arg(item.name).arg(m.at(0)).arg(m.at(1)).arg(m.at(2)).arg(m.at(3)).arg(held));
    closeWindow(movement, u"Bit_Close"_s);

    auto [operations, operationsGrid] = openFor(u"N_Up_4071400"_s, u"Form_RepSumAnyValuedFeeInWorkStore"_s);
    // The total goes first and the kinds of operation after it, so the sum below starts at index
    // 1.
    QStringList incoming{u"SumInpUnit"_s};
    for (const char *kind : {"Buy", "ReSale", "Made", "Seprate", "InpMinPlusStore", "InpOutStoreInp", "InpStore"})
        incoming << u"Count"_s + QLatin1String(kind);
    const QList<double> in = figures(operationsGrid, incoming);
    double kinds = 0;
    for (qsizetype i = 1; i < in.size(); ++i)
        kinds += in.at(i);
    // The kinds are added up as doubles, so their sum may differ from the total by a rounding
    // error; the two totals read from the reports must match exactly.
    if (in.at(0) != m.at(1) || qAbs(kinds - in.at(0)) > 1e-9)
        m_user.fail(u"the movement by operation takes in %1 of «%2» in its kinds, %3 in all; the goods movement %4"_s
                        .arg(kinds)
                        .arg(item.name)
                        .arg(in.at(0))
                        .arg(m.at(1)));
    closeWindow(operations, u"Bit_Close"_s);

    auto [count, countGrid] = openFor(u"N_Up_4070300"_s, u"Form_ReportStor_4Store"_s);
    const QList<double> counted = figures(countGrid, {u"Val01"_s});
    // Only the item's presence is asked for here; its figure is not compared.
    if (qIsNaN(counted.at(0)))
        m_user.fail(u"the stock-taking list of the central store lacks «%1»"_s.arg(item.name));
    closeWindow(count, u"Bit_Close"_s);
    m_user.endStep();
}
