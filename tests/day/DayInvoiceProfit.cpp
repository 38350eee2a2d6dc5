/*
 * Opens four sales reports one after another and asks two things of each: that its grid reaches an
 * expected number of rows, and that the footer of one money column comes to more than zero. Three
 * lambdas share the work: one opens a report and types the year into its dates, one runs it and
 * waits for the rows, and one turns a footer into a number. The calls are nested, so a footer is
 * read only after the rows have arrived. Each report is a step of its own and is closed before the
 * next opens.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

// Drops the thousands separators, which toLongLong would not accept here: "1,250,000" becomes
// 1250000. Empty or unreadable text gives 0, which the callers' tests for a positive sum then
// report as a failure.
qint64 amountOf(const QString &text)
{
    QString digits = text;
    digits.remove(u',');
    return digits.toLongLong();
}

} // namespace

// The manager reads the year's sales from the invoice reports' menu items:
// the rows of the sale invoices, one grid row a sold goods row, their totals
// summed; the profit of each sale invoice, one row a sale; the profit of
// each goods item sold; and the sales by their due dates, settled or not.
void BusinessDay::readTheInvoiceReports()
{
    DayBooks books(m_folder, kCompanyId);
    const auto openOverTheYear = [this](const QString &item, const QString &form) {
        m_user.menu(mainForm(), item);
        QWidget *report = numberedWindow(form);
        auto *from = m_user.child<QLineEdit>(report, u"MaskDate01"_s);
        auto *to = m_user.child<QLineEdit>(report, u"MaskDate02"_s);
        // The year is the first four characters of the end date the window proposes, so it has to
        // be read before that box is typed over.
        const QString year = m_user.look([to] { return to->text().left(4); });
        m_user.typeInto(from, year + u"/01/01"_s);
        m_user.typeInto(to, year + u"/12/29"_s);
        return report;
    };
    // The grid holds the rows, or at least them when others may stand beside.
    const auto listed = [this](QWidget *report, qint64 rows, const QString &what, bool exactly = true) {
        m_user.clickButton(report, u"Bit_F5"_s);
        auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
        m_user.waitUntil(
            [grid, rows, exactly] {
                const qint64 shown = grid->model()->rowCount();
                // A count of zero can never end the wait, so empty books do not pass as an empty
                // grid. With 3 rows expected, the exact form accepts only 3, the other form 3 or
                // more.
                return rows > 0 && (exactly ? shown == rows : shown >= rows);
            },
            what);
        return grid;
    };
    const auto footer = [this](DBGridEh *grid, const QString &field) {
        return amountOf(m_user.look([grid, field] { return grid->dataModel()->footerText(field); }));
    };

    m_user.beginStep(u"the rows of the sale invoices"_s);
    // Counts goods rows, not invoices: a sale with three rows adds three.
    const qint64 saleRows = books.number(u"SELECT COUNT(*) FROM RowWorkOnStuff r JOIN MainWorkOnStuff m "
                                         "ON m.id = r.Id_Main WHERE m.ID_Input = 6"_s);
    QWidget *rows = openOverTheYear(u"N_Up_4060100"_s, u"Form_ReportWorkStuff"_s);
    auto *sale = m_user.child<QCheckBox>(rows, u"Check_TSale"_s);
    m_user.act([sale] { sale->setChecked(true); });
    if (footer(listed(rows, saleRows, u"one row a sold goods row"_s), u"FinalFeeRow"_s) <= 0)
        m_user.fail(u"the %1 sale rows total nothing"_s.arg(saleRows));
    closeWindow(rows, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the profit of each sale invoice"_s);
    const qint64 sales = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
    QWidget *profits = openOverTheYear(u"N_Up_4080200"_s, u"Form_ReportProfitLossesMainWorkStuff"_s);
    if (footer(listed(profits, sales, u"one row a sale invoice"_s), u"FeePure"_s) <= 0)
        m_user.fail(u"the %1 sales' payable amounts sum to nothing"_s.arg(sales));
    closeWindow(profits, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the profit of the goods sold"_s);
    // DISTINCT because the report has a row per goods item: one sold on two invoices counts once.
    const qint64 sold = books.number(u"SELECT COUNT(DISTINCT r.Id_Stuff) FROM RowWorkOnStuff r JOIN MainWorkOnStuff m "
                                     "ON m.id = r.Id_Main WHERE m.ID_Input = 6"_s);
    QWidget *goods = openOverTheYear(u"N_Up_4080100"_s, u"Form_ReportStuff_ProfitLoss"_s);
    if (footer(listed(goods, sold, u"a row for every goods item sold"_s, false), u"SumFee_Sale"_s) <= 0)
        m_user.fail(u"the %1 goods items sold sum to no sale"_s.arg(sold));
    closeWindow(goods, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the sale invoices by their due dates"_s);
    QWidget *due = openOverTheYear(u"N_Up_4060300"_s, u"Form_ReportWorkStuffOnDay"_s);
    auto *dueFrom = m_user.child<QLineEdit>(due, u"MaskEdit_Payment01"_s);
    auto *dueTo = m_user.child<QLineEdit>(due, u"MaskEdit_Payment02"_s);
    const QString year = m_user.look([dueTo] { return dueTo->text().left(4); });
    // The due dates start long before the year, so that a sale due earlier is still within the
    // range.
    m_user.typeInto(dueFrom, u"1300/01/01"_s);
    m_user.typeInto(dueTo, year + u"/12/29"_s);
    // Both buttons have to end up checked, which works only while they belong to separate groups;
    // within one exclusive group the second would clear the first.
    for (const QString &name : {u"Radio_TSale"_s, u"Radio_PassAll"_s}) {
        auto *radio = m_user.child<QRadioButton>(due, name);
        m_user.act([radio] { radio->setChecked(true); });
    }
    // Here the wait asks for one row or more, not for a count from the books; the number of sales
    // serves only the failure message.
    if (footer(listed(due, 1, u"the sale invoices, settled or not"_s, false), u"FeePure"_s) <= 0)
        m_user.fail(u"the %1 sales falling due sum to nothing"_s.arg(sales));
    closeWindow(due, u"Bit_Exit"_s);
    m_user.endStep();
}
