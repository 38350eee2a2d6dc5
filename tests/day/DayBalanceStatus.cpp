#include "BusinessDay.h"
#include "DayBooks.h"
#include "DayUser.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

// The accountant opens the accounts with a balance from the menu and shows
// them: the cash box owes what the books hold for it.
void BusinessDay::readTheBalanceStatus()
{
    m_user.beginStep(u"the balance status of the accounts"_s);
    const QString account = u"صندوق فروشگاه"_s;
    m_user.menu(mainForm(), u"N_Up_4020700"_s);
    QWidget *report = numberedWindow(u"Form_RemainStatusAcc"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
    m_user.clickButton(report, u"Bit_Show"_s);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the accounts with a balance"_s);
    const qint64 shown = m_user.look([grid, account] {
        MemoryTable *rows = grid->table();
        for (int pos = 0; pos < rows->RecordCount(); ++pos)
            if (rows->valueAt(pos, rows->fieldIndex(u"NameAcc"_s)).toString() == account)
                return MemoryTable::wholeNumberOf(rows->valueAt(pos, rows->fieldIndex(u"Bed_Status"_s)))
                       - MemoryTable::wholeNumberOf(rows->valueAt(pos, rows->fieldIndex(u"Bes_Status"_s)));
        return qint64(-1);
    });
    const qint64 balance = DayBooks(m_folder, u"0001"_s).balanceOf(account);
    if (shown != balance)
        m_user.fail(u"the balance status shows %1 for the cash box, the books hold %2"_s.arg(shown).arg(balance));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}
