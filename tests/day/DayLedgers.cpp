#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The accountant opens the turnover of cost centres and projects from the
// menu: it starts on cost centres with no centre chosen, its dates end on
// the day's last voucher, and turning to projects and back drops nothing
// it has not got.
void BusinessDay::readTheCentreTurnover()
{
    m_user.beginStep(u"the turnover of cost centres and projects"_s);
    m_user.menu(mainForm(), u"N_Up_4030100"_s);
    QWidget *report = numberedWindow(u"Form_RepDoc4CostProject"_s);
    auto *costs = m_user.child<QRadioButton>(report, u"Radio_CostCentral"_s);
    if (!m_user.look([costs] { return costs->isChecked(); }))
        m_user.fail(u"the centre turnover does not start on cost centres"_s);
    DayBooks books(m_folder, kCompanyId);
    const QString last =
        books.value(u"SELECT MAX(DocDate) FROM MainDoc WHERE Ts4StatusDoc = 11"_s).toString().trimmed();
    auto *end = m_user.child<QLineEdit>(report, u"MaskEdit_02"_s);
    const QString shown = m_user.look([end] { return end->text().trimmed(); });
    if (shown != last)
        m_user.fail(u"the centre turnover ends on %1, the day's last voucher is of %2"_s.arg(shown, last));
    m_user.click(m_user.child<QRadioButton>(report, u"Radio_ProjectCentral"_s));
    m_user.click(costs);
    auto *name = m_user.child<QLineEdit>(report, u"Ed_Name"_s);
    if (!m_user.look([name, costs] { return costs->isChecked() && name->text().isEmpty(); }))
        m_user.fail(u"the centre turnover keeps a centre after the kind was changed"_s);
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}

// The accountant opens the balances of cost centres from the menu and
// shows them: the day's documents name no centre, so the first level
// lists no centre with an amount.
void BusinessDay::readTheCentreBalances()
{
    m_user.beginStep(u"the balances of cost centres and projects"_s);
    m_user.menu(mainForm(), u"N_Up_4030400"_s);
    QWidget *report = numberedWindow(u"Form_BalanceCostProjectFinal_"_s);
    auto *costs = m_user.child<QRadioButton>(report, u"Radio_CostCentral"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
    m_user.act([grid] { grid->setFocus(); });
    m_user.press(Qt::Key_F5);
    m_user.waitIdle();
    const QString closing = m_user.look([grid] { return grid->dataModel()->footerText(u"RemainAllBed"_s); });
    if (!m_user.look([costs] { return costs->isChecked(); }) || (!closing.isEmpty() && closing != u"0"_s))
        m_user.fail(u"the centre balances show %1 where the day's documents name no centre"_s.arg(closing));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}

// The accountant shows the general-ledger book of all ledger accounts from
// the menu: its debit total is the debit of the day's live vouchers.
void BusinessDay::readTheLedgerBook()
{
    m_user.beginStep(u"the general-ledger book"_s);
    m_user.menu(mainForm(), u"N_Up_4010400"_s);
    QWidget *report = numberedWindow(u"Form_BasicReportTotalAccKol_"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.clickButton(report, u"Bit_F5"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the general-ledger book"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 debit = books.number(
        u"SELECT COALESCE(SUM(r.RialBed), 0) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
        "WHERE m.Ts4StatusDoc = 11"_s);
    const QString shown = m_user.look([grid] { return grid->dataModel()->footerText(u"SumBed"_s); });
    if (shown != DisplayFormat::groupThousands(debit))
        m_user.fail(u"the general-ledger book sums %1 debit, the books hold %2"_s.arg(shown).arg(debit));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}

// The accountant shows the aggregated journal from the menu: each day of it
// balances, so its debit total equals its credit total.
void BusinessDay::readTheJournal()
{
    m_user.beginStep(u"the aggregated journal"_s);
    m_user.menu(mainForm(), u"N_Up_4010100"_s);
    QWidget *report = numberedWindow(u"Form_Doc4DaySum"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGrid_Report"_s);
    m_user.clickButton(report, u"Bit_F5"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the aggregated journal"_s);
    const auto footer = [this, grid](const QString &field) {
        return m_user.look([grid, field] { return grid->dataModel()->footerText(field); });
    };
    const QString debit = footer(u"SumBed"_s);
    const QString credit = footer(u"SumBes"_s);
    if (debit.isEmpty() || debit == u"0"_s || debit != credit)
        m_user.fail(u"the aggregated journal sums %1 debit against %2 credit"_s.arg(debit, credit));
    closeWindow(report, u"Bit_Exit"_s);
    m_user.endStep();
}
