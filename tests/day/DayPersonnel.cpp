/*
 * Drives the personnel forms as a user would, then checks in the database what they stored. The
 * account comes first because the employee is picked from it by name, and the employee comes
 * before the form that shows his copy of the salary item. Forms that take a single record go
 * through one local helper, while the employee editor and the two forms that are only read are
 * driven step by step. The closing queries have no filter, so they count on each table holding
 * just what was entered here.
 */
#include "BusinessDay.h"

#include "DayBooks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kEmployee = u"رضا کارگر"_s;

// Works for windows whose grid is named DBGrid_Main. The account picker names its grid
// differently, so it is looked up there directly.
QAbstractItemView *gridOf(DayUser &user, QWidget *window)
{
    return user.child<QAbstractItemView>(window, u"DBGrid_Main"_s);
}

} // namespace

// The company's first employee and the personnel tables of the year: his
// account made in the chart and made an employee in the employee editor,
// a salary item of the year and his copy of it, the hourly rates, the
// months' working days, the attendance device and a work group, each
// reached through its menu item.
void BusinessDay::keepThePersonnel()
{
    m_user.beginStep(u"the first employee"_s);
    createCounterparty({u"هزینه ها"_s, u"هزینه های اداری"_s, u"حقوق و دستمزد"_s}, kEmployee);
    m_user.menu(mainForm(), u"N_Up_8020100"_s);
    QWidget *list = numberedWindow(u"Form_Ed_IOPersonal"_s);
    m_user.clickButton(list, u"Bit_New"_s);
    QWidget *editor = m_user.window(u"Form_CreateEditIOPersonal"_s);
    m_user.click(m_user.child(editor, u"Ed_NameAcc"_s));
    QWidget *picker = m_user.window(u"Form_1GridAcc"_s);
    m_user.typeInto(m_user.child(picker, u"Ed_Name"_s), kEmployee);
    auto *accounts = m_user.child<QAbstractItemView>(picker, u"DBGridEh_View"_s);
    // Return is pressed only once the name is among the rows, since the typed text may not have
    // reached the grid yet. The lambda needs no capture for kEmployee, which has static storage.
    m_user.waitUntil([accounts] { return DayUser::hasRow(accounts, kEmployee); },
                     u"«%1» in the account picker"_s.arg(kEmployee));
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, u"the account picker to close"_s);
    m_user.typeInto(m_user.child(editor, u"Ed_PersonalNum"_s), u"1001"_s);
    m_user.typeInto(m_user.child(editor, u"Ed_InsuranceNum"_s), u"123456789012345"_s);
    m_user.clickButton(editor, u"Bit_Save"_s);
    m_user.waitClosed(editor, u"the employee editor to close"_s);
    QAbstractItemView *employees = gridOf(m_user, list);
    m_user.waitUntil([employees] { return DayUser::hasRow(employees, kEmployee); }, u"the employee in the list"_s);
    closeWindow(list, u"Bit_Exit"_s);
    m_user.endStep();

    // One record of a list form: its menu item, New, the fields typed and
    // the save, then the list holds it.
    const auto enterOne = [this](const QString &item, const QString &window, const QString &newButton,
                                 const QList<std::pair<QString, QString>> &fields, const QString &saveButton) {
        m_user.menu(mainForm(), item);
        QWidget *form = numberedWindow(window);
        m_user.clickButton(form, newButton);
        for (const auto &[field, text] : fields)
            m_user.typeInto(m_user.child(form, field), text);
        m_user.clickButton(form, saveButton);
        QAbstractItemView *rows = gridOf(m_user, form);
        // Exactly one row is expected, so the helper fits only a form whose list holds a single
        // record after the save. A second record entered through the same form would make two rows
        // and the wait would not be met.
        m_user.waitUntil([rows] { return rows->model()->rowCount() == 1; }, u"the new row in %1"_s.arg(window));
        closeWindow(form, u"Bit_Exit"_s);
    };

    m_user.beginStep(u"a salary item of the year and the employee's copy"_s);
    enterOne(u"N_Up_8010300"_s, u"Form_IOMinusPlusSalary_P"_s, u"Bit_New"_s,
             {{u"Ed_WorkCaption"_s, u"حقوق پایه"_s}, {u"Ed_Fee"_s, u"150000000"_s}}, u"Bit_SaveItem"_s);
    // Nothing is typed or saved in this form: choosing the employee must be enough to show the
    // item entered just before under the same caption.
    m_user.menu(mainForm(), u"N_Up_8020400"_s);
    QWidget *own = numberedWindow(u"Form_IOMnPlSalary4Person_P"_s);
    chooseInList(m_user.child<QComboBox>(own, u"RzCombo_Person"_s), kEmployee);
    QAbstractItemView *copies = gridOf(m_user, own);
    m_user.waitUntil([copies] { return DayUser::hasRow(copies, u"حقوق پایه"_s); },
                     u"the employee's copy of the salary item"_s);
    closeWindow(own, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the hourly rates and the months of the year"_s);
    enterOne(u"N_Up_8010500"_s, u"Form_IOMinusPlusHours"_s, u"Bit_Edit"_s,
             {{u"Ed_NormalHours"_s, u"250000"_s}, {u"Ed_LeaveWorkHours"_s, u"120"_s}}, u"Bit_SaveItem"_s);
    m_user.menu(mainForm(), u"N_Up_8050400"_s);
    QWidget *months = numberedWindow(u"Form_AV_IOMonthStausWork"_s);
    QAbstractItemView *monthRows = gridOf(m_user, months);
    const int shown = m_user.look([monthRows] { return monthRows->model()->rowCount(); });
    // No month is entered beforehand, so the form has to show the full year by itself.
    if (shown != 12)
        m_user.fail(u"the month status shows %1 months"_s.arg(shown));
    closeWindow(months, u"Bit_Exit"_s);
    m_user.endStep();

    m_user.beginStep(u"the attendance device and a work group"_s);
    enterOne(u"N_Up_8020200"_s, u"Form_IODeviceSetting"_s, u"Bit_New"_s,
             {{u"Ed_DevID"_s, u"1"_s}, {u"Ed_DevNAME"_s, u"ساعت ورود"_s}}, u"Bit_Save"_s);
    enterOne(u"N_Up_8010100"_s, u"FormIO_GroupWork"_s, u"Bit_New"_s, {{u"Ed_Name"_s, u"فروش"_s}}, u"Bit_Save"_s);

    DayBooks books(m_folder, kCompanyId);
    const struct
    {
        const char *what;
        QString sql;
        // Must be 64 bits wide: the insurance number 123456789012345 is far above 2147483647, the
        // largest 32-bit value.
        qint64 expected;
    } stored[] = {
        {"employee", u"SELECT InsuranceNum FROM IOPersonal"_s, 123456789012345},
        {"salary item", u"SELECT Fee FROM IOMinusPlusSalary"_s, 150000000},
        {"employee's copy", u"SELECT Fee FROM IOMinusPlusSalary4Person"_s, 150000000},
        {"hourly rate", u"SELECT NormalHours FROM IOMinusPlusHours"_s, 250000},
        {"devices", u"SELECT COUNT(*) FROM IODeviceSetting"_s, 1},
        {"work groups", u"SELECT COUNT(*) FROM IOWorkGroup"_s, 1},
    };
    // The fee 150000000 is typed once but expected in two tables, which proves that the copy
    // carries the amount and not just the caption the grid showed.
    for (const auto &s : stored)
        if (books.number(s.sql) != s.expected)
            m_user.fail(u"the %1 holds %2 instead of %3"_s.arg(QString::fromLatin1(s.what)).arg(books.number(s.sql)).arg(s.expected));
    m_user.endStep();
}
