#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
constexpr qint64 kDownPayment = 300'000;

qint64 amountOf(const QString &text)
{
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
    const QString year = m_user.look([to] { return to->text().left(4); });
    m_user.typeInto(from, year + u"/01/01"_s);
    m_user.typeInto(to, year + u"/12/29"_s);
    m_user.press(Qt::Key_F5);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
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

// The seller lists the rows of the year's sale invoices: one grid row for
// every goods row the sales hold, their totals summed in the footer.
void BusinessDay::readTheSaleRows()
{
    m_user.beginStep(u"the rows of the sale invoices"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 rows = books.number(u"SELECT COUNT(*) FROM RowWorkOnStuff r JOIN MainWorkOnStuff m "
                                     "ON m.id = r.Id_Main WHERE m.ID_Input = 6"_s);
    m_user.menu(mainForm(), u"N_Up_4060100"_s);
    QWidget *report = numberedWindow(u"Form_ReportWorkStuff"_s);
    auto *from = m_user.child<QLineEdit>(report, u"MaskDate01"_s);
    auto *to = m_user.child<QLineEdit>(report, u"MaskDate02"_s);
    const QString year = m_user.look([to] { return to->text().left(4); });
    m_user.typeInto(from, year + u"/01/01"_s);
    m_user.typeInto(to, year + u"/12/29"_s);
    auto *sale = m_user.child<QCheckBox>(report, u"Check_TSale"_s);
    m_user.act([sale] { sale->setChecked(true); });
    m_user.clickButton(report, u"Bit_F5"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Work"_s);
    m_user.waitUntil([grid, rows] { return grid->model()->rowCount() == rows; }, u"one row a sold goods row"_s);
    const qint64 total = amountOf(m_user.look([grid] { return grid->dataModel()->footerText(u"FinalFeeRow"_s); }));
    if (rows <= 0 || total <= 0)
        m_user.fail(u"the sale rows are %1, totalling %2"_s.arg(rows).arg(total));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}
