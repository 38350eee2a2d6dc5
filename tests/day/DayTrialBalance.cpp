#include "BusinessDay.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

using namespace Qt::Literals::StringLiterals;

// The accountant shows the trial balance of the first level from the
// menu: the day's accounts are listed and the closing debits equal the
// closing credits.
void BusinessDay::readTheTrialBalance()
{
    m_user.beginStep(u"the trial balance"_s);
    m_user.menu(mainForm(), u"N_Up_4110100"_s);
    QWidget *report = numberedWindow(u"Form_BalanceAccLv_"_s);
    auto *grid = m_user.child<DBGridEh>(report, u"DBGridEh_View"_s);
    m_user.act([grid] { grid->setFocus(); });
    m_user.press(Qt::Key_F5);
    m_user.waitUntil([grid] { return grid->model()->rowCount() > 0; }, u"the rows of the trial balance"_s);
    const auto footer = [this, grid](const QString &field) {
        return m_user.look([grid, field] { return grid->dataModel()->footerText(field); });
    };
    const QString debit = footer(u"RemainAllBed"_s);
    const QString credit = footer(u"RemainAllBes"_s);
    if (debit.isEmpty() || debit == u"0"_s)
        m_user.fail(u"the trial balance shows no closing debit"_s);
    if (debit != credit)
        m_user.fail(u"the trial balance closes at %1 debit against %2 credit"_s.arg(debit, credit));
    closeWindow(report, u"Bit_Close"_s);
    m_user.endStep();
}
