#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QLineEdit>
#include <cmath>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The report of the menu item, over the whole year.
QWidget *BusinessDay::openForTheYear(const QString &menuItem, const QString &window)
{
    m_user.menu(mainForm(), menuItem);
    QWidget *report = numberedWindow(window);
    auto *from = m_user.child<QLineEdit>(report, u"MaskDate01"_s);
    auto *to = m_user.child<QLineEdit>(report, u"MaskDate02"_s);
    const QString year = m_user.look([to] { return to->text().left(4); });
    m_user.typeInto(from, year + u"/01/01"_s);
    m_user.typeInto(to, year + u"/12/29"_s);
    return report;
}

// The seller reads the year's sales per goods item in the aggregate of
// purchase and sale, and the manager each user's invoices by kind.
void BusinessDay::readTheTradeTotals()
{
    readTheSalesPerGoodsItem();
    readTheSalesPerUser();
}

// The part-unit quantities of all items add up to the goods the day's sale
// invoices carry.
void BusinessDay::readTheSalesPerGoodsItem()
{
    m_user.beginStep(u"the aggregate of the sales per goods item"_s);
    DayBooks books(m_folder, kCompanyId);
    const double sold = books
                            .value(u"SELECT COALESCE(SUM(r.ValueUnit01), 0) FROM RowWorkOnStuff r JOIN MainWorkOnStuff m "
                                   "ON m.id = r.Id_Main WHERE m.ID_Input = 6 AND r.Id_Stuff > 0 AND r.Id_Stuff < 1000000000"_s)
                            .toDouble();

    QWidget *report = openForTheYear(u"N_Up_4060600"_s, u"Form_ReportAggregation_WorkStuff"_s);
    m_user.click(m_user.child<QRadioButton>(report, u"RzRadio_TSale"_s));
    m_user.press(Qt::Key_F5);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() >= 1; }, u"the goods items of the year's sales"_s);
    const QString shown = m_user.look([grid] { return grid->dataModel()->footerText(u"Unit01_SumValues"_s).remove(u','); });
    if (std::abs(shown.toDouble() - sold) > 1e-6)
        m_user.fail(u"the items' quantities total %1, not the %2 the sale invoices carry"_s.arg(shown).arg(sold));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}

// The sales column of the users' totals adds up to the payable amounts of
// the day's sale invoices.
void BusinessDay::readTheSalesPerUser()
{
    m_user.beginStep(u"the invoices of the users by kind"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 sold = books.number(u"SELECT COALESCE(SUM(FeePayable), 0) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);

    QWidget *report = openForTheYear(u"N_Up_4100100"_s, u"Form_ReportUserWork_4WorkStuff"_s);
    m_user.press(Qt::Key_F5);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() >= 1; }, u"the users' rows"_s);
    const qint64 shown = m_user.look([grid] {
        qint64 sum = 0;
        MemoryTable *rows = grid->table();
        for (int i = 0; i < rows->RecordCount(); ++i)
            sum += rows->recordWhole(i, rows->fieldIndex(u"SumFee_Sale"_s));
        return sum;
    });
    if (shown != sold)
        m_user.fail(u"the users' sales total %1, not the %2 the sale invoices are payable"_s.arg(shown).arg(sold));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}
