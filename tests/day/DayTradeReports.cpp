/*
 * Works out two totals from the sale invoices in the books and compares them with the footers of
 * the payment report over the year. It relies on the cash sale having the lowest invoice id and
 * the instalment sale the highest.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
// Must equal the down payment the instalment sale was entered with, as it moves both totals. With
// payables of 500,000 and 1,200,000, the cash total is 800,000 and the remainder 900,000.
constexpr qint64 kDownPayment = 300'000;

qint64 amountOf(const QString &text)
{
    // toLongLong does not accept grouping commas, so "1,250,000" is stripped to 1250000 first. An
    // empty or non-numeric text gives 0.
    QString digits = text;
    digits.remove(u',');
    return digits.toLongLong();
}

} // namespace

// The seller reads how the day's sales were paid: the sale settled in cash
// and the instalment sale's down payment are the cash column's total, and
// what the instalment plan still owes is the remaining column's.
void BusinessDay::readHowTheSalesWerePaid()
{
    m_user.beginStep(u"the payments of the sale invoices"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 cashSale = books.number(u"SELECT MIN(id) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
    const qint64 planSale = books.number(u"SELECT MAX(id) FROM MainWorkOnStuff WHERE ID_Input = 6"_s);
    const auto payableOf = [&books](qint64 id) {
        return books.number(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = %1"_s.arg(id));
    };
    const qint64 cashPaid = payableOf(cashSale) + kDownPayment;
    const qint64 owed = payableOf(planSale) - kDownPayment;

    m_user.menu(mainForm(), u"N_Up_4061100"_s);
    QWidget *report = numberedWindow(u"Form_ReportPayment4WorkStuff"_s);
    auto *from = m_user.child<QLineEdit>(report, u"MaskDate01"_s);
    auto *to = m_user.child<QLineEdit>(report, u"MaskDate02"_s);
    // The year comes from the report's own end date, read before either field is retyped:
    // "1403/05/20" gives 1403.
    const QString year = m_user.look([to] { return to->text().left(4); });
    m_user.typeInto(from, year + u"/01/01"_s);
    m_user.typeInto(to, year + u"/12/29"_s);
    m_user.press(Qt::Key_F5);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
    // Two rows stand for the two sales, and the footers are read only after both are there.
    m_user.waitUntil([grid] { return grid->model()->rowCount() >= 2; }, u"the rows of the sale invoices"_s);
    const auto footer = [this, grid](const QString &field) {
        return amountOf(m_user.look([grid, field] { return grid->dataModel()->footerText(field); }));
    };
    if (footer(u"AllSum4Cash"_s) != cashPaid)
        m_user.fail(u"the cash column totals %1, not the %2 paid in cash"_s.arg(footer(u"AllSum4Cash"_s)).arg(cashPaid));
    if (footer(u"RemainPayment"_s) != owed)
        m_user.fail(u"the remaining column totals %1, not the %2 the plan owes"_s.arg(footer(u"RemainPayment"_s)).arg(owed));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}
