#include "BusinessDay.h"

#include "DayBooks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

int rowsOf(DayUser &user, QWidget *window, const QString &grid)
{
    auto *view = user.child<QAbstractItemView>(window, grid);
    return user.look([view] { return view->model()->rowCount(); });
}

QString textOf(DayUser &user, QWidget *window, const QString &edit)
{
    auto *box = user.child<QLineEdit>(window, edit);
    return user.look([box] { return box->text(); });
}

} // namespace

// The work lists over the day's invoices, each from its menu item: the sale
// invoices of the range listed for printing, all users' and then only the
// invoices the clerk entered.
void BusinessDay::workThroughTheInvoices()
{
    DayBooks books(m_folder, kCompanyId);
    m_user.beginStep(u"the invoices of each user to print"_s);
    m_user.menu(mainForm(), u"N_Up_4100300"_s);
    QWidget *list = numberedWindow(u"Form_ReportPrintGroupUserWorkStuff"_s);
    m_user.clickButton(list, u"Bit_View"_s);
    const QString range = u"ID_Input = 6 AND DocDate >= '%1' AND DocDate <= '%2'"_s.arg(
        textOf(m_user, list, u"MaskDate_01"_s), textOf(m_user, list, u"MaskDate02"_s));
    const qint64 sales = books.number(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE "_s + range);
    if (sales < 1 || rowsOf(m_user, list, u"DBGrid_Work"_s) != sales)
        m_user.fail(u"the per-user print list does not show the %1 sale invoices"_s.arg(sales));
    const qint64 clerk = books.number(u"SELECT MIN(Id_CreateUser) FROM MainWorkOnStuff WHERE "_s + range);
    auto *users = m_user.child<QComboBox>(list, u"RzCombo_User"_s);
    const int index = m_user.look([users, clerk] { return users->findData(clerk); });
    if (index < 1)
        m_user.fail(u"the user list does not offer the clerk who entered the sales"_s);
    m_user.act([users, index] { users->setCurrentIndex(index); });
    m_user.clickButton(list, u"Bit_View"_s);
    const qint64 clerks = books.number(
        u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE Id_CreateUser = %1 AND "_s.arg(clerk) + range);
    if (rowsOf(m_user, list, u"DBGrid_Work"_s) != clerks)
        m_user.fail(u"the per-user print list does not narrow to the clerk's %1 invoices"_s.arg(clerks));
    closeWindow(list, u"Bit_Exit"_s);
    m_user.endStep();
}
