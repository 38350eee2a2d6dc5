/*
 * Checks three report grids against sums taken from the books by SQL. The expected figures of one
 * made item are read first, then each report is opened from its menu, its row for that item is
 * looked up, and any difference fails the step. A production must already be in the books, as
 * makeMixedNuts leaves one, since the item is taken from the latest of them.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

// A figure of the grid's row whose field holds the value; NaN without one.
double figureOf(const DataGridModel *model, const QString &keyField, const QVariant &key, const QString &field)
{
    // Keys are compared as text, so a numeric code of 12 matches a cell reading "12" whatever type
    // either variant holds; the first matching row wins.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->value(r, model->columnOf(keyField)).toString() == key.toString())
            return model->value(r, model->columnOf(field)).toDouble();
    // NaN is unequal to every number, so a missing row fails the callers' != checks, even where
    // the books hold 0.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// The storekeeper lists the goods details from the menu and the accountant
// the made goods and their costs: the day's mixed nuts stand at the stock
// and the production their books hold.
void BusinessDay::readTheProductionReports()
{
    m_user.beginStep(u"the goods details and the made goods"_s);
    qint64 code = 0, cost = 0;
    QString name;
    double made = 0, held = 0;
    {
        // The block ends this DayBooks before the first report is opened.
        DayBooks books(m_folder, kCompanyId);
        const QString last = u"(SELECT MAX(id) FROM MainMadeStuff WHERE ID_Input = 67002)"_s;
        // MAX settles on a single item should the production have several rows.
        const qint64 goods = books.number(u"SELECT MAX(Id_Stuff) FROM RowMadeStuff WHERE Id_Main = %1"_s.arg(last));
        code = books.number(u"SELECT code FROM MainStuff WHERE id = %1"_s.arg(goods));
        name = books.value(u"SELECT name FROM MainStuff WHERE id = %1"_s.arg(goods)).toString();
        // Sums the item's rows over all productions, not just the latest one that chose it.
        made = books.value(u"SELECT SUM(ValueUnit01) FROM RowMadeStuff WHERE Id_Stuff = %1"_s.arg(goods)).toDouble();
        // Halves go to the even number in the default rounding mode: 2.5 becomes 2, 3.5 becomes 4.
        cost = qint64(std::nearbyint(
            books.value(u"SELECT SUM(Fee4Row) FROM RowMadeStuff WHERE Id_Stuff = %1"_s.arg(goods)).toDouble()));
        held = books.value(u"SELECT NowStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = %1"_s.arg(goods))
                   .toDouble();
    }

    m_user.menu(mainForm(), u"N_Up_4070600"_s);
    QWidget *details = windowOfClass("TForm_ReportStuffDetails");
    auto *tree = m_user.child<DBGridEh>(details, u"DBGridEh_Tree"_s);
    m_user.waitUntil([tree] { return tree->model()->rowCount() > 0; }, u"every goods item"_s);
    // This grid is searched by name, the made-goods reports by code.
    const double shown =
        m_user.look([tree, name] { return figureOf(tree->dataModel(), u"FullName"_s, name, u"NowStoreUnit01"_s); });
    if (shown != held)
        m_user.fail(u"the goods details show %1 of «%2», its books hold %3"_s.arg(shown).arg(name).arg(held));
    closeWindow(details, u"Bit_Close"_s);

    // The two made-goods reports run on F5 over their default range.
    const auto madeFigure = [this, code](const QString &item, const char *form, const QString &field) {
        m_user.menu(mainForm(), item);
        QWidget *report = windowOfClass(form);
        m_user.clickButton(report, u"Bit_F5"_s);
        auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
        m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the made goods of the range"_s);
        const double figure =
            m_user.look([grid, code, field] { return figureOf(grid->dataModel(), u"CodeStuff"_s, code, field); });
        // The figure is already copied out of the grid, so the window can close before it is
        // compared.
        closeWindow(report, u"Bit_Exit"_s);
        return figure;
    };
    const double quantity = madeFigure(u"N_Up_4071200"_s, "TForm_ReportMadeStuff", u"ValueUnit01"_s);
    if (quantity != made)
        m_user.fail(u"the made goods show %1 of goods %2 made, its books %3"_s.arg(quantity).arg(code).arg(made));
    const double materials = madeFigure(u"N_Up_4080500"_s, "TForm_ReportMadeStuffGroup", u"SumFeeMade"_s);
    if (materials != double(cost))
        m_user.fail(u"the made goods' costs show materials of %1 for goods %2, its books %3"_s.arg(materials).arg(code).arg(cost));
    m_user.endStep();
}
