#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayUser.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCashBox = u"صندوق فروشگاه"_s;

// Debit less credit of the row of a loaded report whose field holds the text.
qint64 netOfRow(const MemoryTable &rows, const QString &field, const QString &text, const QString &debit,
                const QString &credit)
{
    for (int pos = rows.RecordCount() - 1; pos >= 0; --pos)
        if (text.isEmpty() || rows.valueAt(pos, rows.fieldIndex(field)).toString() == text)
            return MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(debit)))
                   - MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(credit)));
    return -1;
}

} // namespace

// The balance of each account and the cash box's days.
void BusinessDay::readTheBalanceStatus()
{
    readTheAccountsWithABalance();
    readTheDailyTurnover();
}

// The accountant opens the accounts with a balance from the menu and shows
// them: the cash box owes what the books hold for it.
void BusinessDay::readTheAccountsWithABalance()
{
    m_user.beginStep(u"the balance status of the accounts"_s);
    const QString account = kCashBox;
    m_user.menu(mainForm(), u"N_Up_4020700"_s);
    QWidget *report = numberedWindow(u"Form_RemainStatusAcc"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
    m_user.clickButton(report, u"Bit_Show"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the accounts with a balance"_s);
    const qint64 shown = m_user.look([grid, account] {
        return netOfRow(*grid->table(), u"NameAcc"_s, account, u"Bed_Status"_s, u"Bes_Status"_s);
    });
    const qint64 balance = DayBooks(m_folder, u"0001"_s).balanceOf(account);
    if (shown != balance)
        m_user.fail(u"the balance status shows %1 for the cash box, the books hold %2"_s.arg(shown).arg(balance));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}

// The accountant opens the daily turnover from the menu and picks the cash
// box: the balance at the end of its last day is the one the books hold.
void BusinessDay::readTheDailyTurnover()
{
    m_user.beginStep(u"the daily turnover of the cash box"_s);
    m_user.menu(mainForm(), u"N_Up_4020800"_s);
    QWidget *report = numberedWindow(u"Form_PeriodAcc_InDate"_s);
    m_user.act([report] { report->findChild<QLineEdit *>(u"MaskEdit_01"_s)->setText(u"1300/01/01"_s); });
    m_user.click(m_user.child<QLineEdit>(report, u"Ed_Name"_s));
    pickAccount(kCashBox);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the days of the cash box"_s);
    const qint64 shown =
        m_user.look([grid] { return netOfRow(*grid->table(), QString(), QString(), u"RemainBed"_s, u"RemainBes"_s); });
    const qint64 balance = DayBooks(m_folder, u"0001"_s).balanceOf(kCashBox);
    if (shown != balance)
        m_user.fail(u"the daily turnover ends at %1 for the cash box, the books hold %2"_s.arg(shown).arg(balance));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}
