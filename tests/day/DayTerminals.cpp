#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

// The card-terminal settings, opened from the menu: one row for each bank
// account of the users' automatic accounts, a test that finds no terminal
// bound and leaves its memo empty, and F5 that keeps the books as they were.
void BusinessDay::lookAtTheCardTerminals()
{
    m_user.beginStep(u"the card-terminal settings"_s);
    m_user.menu(mainForm(), u"N_Up_2090000"_s);
    QWidget *form = m_user.window(u"Form_PcPos2Acc"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    DayBooks books(m_folder, kCompanyId);
    const qint64 banks = books.number(u"SELECT COUNT(DISTINCT Id_Acc) FROM AccAuto WHERE Id_Acc > 0 "
                                      "AND Id_Unit BETWEEN 1151 AND 1153"_s);
    const int rows = m_user.look([grid] { return grid->model()->rowCount(); });
    if (rows != banks)
        m_user.fail(u"the terminal settings list %1 bank accounts of %2"_s.arg(rows).arg(banks));
    if (m_user.look([grid] { return grid->columnOf(u"PosPort"_s); }) < 0)
        m_user.fail(u"the terminal settings show no port column"_s);
    m_user.clickButton(form, u"Bit_Test"_s);
    auto *memo = m_user.child<QPlainTextEdit>(form, u"Memo4_Result"_s);
    if (!m_user.look([memo] { return memo->toPlainText(); }).isEmpty())
        m_user.fail(u"the terminal test wrote into its memo without a terminal"_s);
    m_user.press(Qt::Key_F5);
    m_user.waitIdle();
    if (books.number(u"SELECT COUNT(*) FROM PcPos2Acc"_s) != 0)
        m_user.fail(u"saving the untouched terminal settings wrote a binding"_s);
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}
