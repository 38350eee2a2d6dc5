#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemModel>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

} // namespace

void BusinessDay::useTheMessagingForms()
{
    watchTheCallerDisplay();
    readTheRingLog();
    blockANumber();
    keepAContact();
}

// The caller display, opened at start and again from the menu: a new
// installation has no device settings, so the user switches it to the
// network, which is kept in "CallerIDSetting.ini" and opens no port.
void BusinessDay::watchTheCallerDisplay()
{
    m_user.beginStep(u"the caller display"_s);
    m_user.menu(mainForm(), u"N_Up_5020200"_s);
    QWidget *form = m_user.window(u"Form_PhoneCallerID"_s);
    auto *status = m_user.child<QLabel>(form, u"Label_Status"_s);
    const QString first = m_user.look([status] { return status->text(); });
    if (!first.endsWith(u"دستگاه شناسایی نشد"_s))
        m_user.fail(u"the caller display without settings says «%1»"_s.arg(first));
    auto *ports = m_user.child<QComboBox>(form, u"RzComboBox_Port"_s);
    if (m_user.look([ports] { return ports->itemText(0); }) != u"شبکه"_s)
        m_user.fail(u"the caller display's first port is not the network"_s);
    // The list opens on a click; the user goes to its first entry and takes it.
    m_user.click(ports);
    m_user.press(Qt::Key_Home);
    m_user.press(Qt::Key_Return);
    m_user.waitUntil([status] { return status->text() == u"ارتباط شبکه انجام شد"_s; },
                     u"the caller display to switch to the network"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM PhoneRings"_s) != 0)
        m_user.fail(u"switching the caller display to the network logged a call"_s);
    m_user.endStep();
    m_user.act([form] { form->close(); });
    m_user.waitClosed(form, u"the caller display to close"_s);
}

// The report of the calls: no call rang today, so its list is empty.
void BusinessDay::readTheRingLog()
{
    m_user.beginStep(u"the report of the calls"_s);
    m_user.menu(mainForm(), u"N_Up_5020300"_s);
    QWidget *form = m_user.window(u"Form_PhoneCallerIDViewer"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Calls"_s);
    m_user.clickButton(form, u"Bit_View"_s);
    if (m_user.look([grid] { return grid->model()->rowCount(); }) != 0)
        m_user.fail(u"the report of the calls lists calls nobody made"_s);
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}

// A number typed into the blocked list is kept once the user saves.
void BusinessDay::blockANumber()
{
    m_user.beginStep(u"a blocked number"_s);
    m_user.menu(mainForm(), u"N_Up_5020400"_s);
    QWidget *form = m_user.window(u"Form_PhoneNumBlock"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Block"_s);
    clickCell(grid, 0, u"PhoneNumber"_s);
    m_user.type(u"2155667788"_s);
    m_user.press(Qt::Key_Return);
    m_user.clickButton(form, u"Bit_Save"_s);
    auto *status = m_user.child<QLabel>(form, u"Label_Status"_s);
    m_user.waitUntil([status] { return status->text() == u"ذخیره شد"_s; }, u"the blocked list to be saved"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM PhoneNumBlock WHERE PhoneNumber = '2155667788'"_s) != 1)
        m_user.fail(u"the blocked number typed is not kept"_s);
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}

// A contact made in the phone book through the contact card: a last name,
// a mobile of ten digits and the sale group, saved with F5.
void BusinessDay::keepAContact()
{
    m_user.beginStep(u"a contact of the phone book"_s);
    m_user.menu(mainForm(), u"N_Up_5020100"_s);
    QWidget *list = m_user.window(u"Form_PhoneBook"_s);
    m_user.clickButton(list, u"Bit_New"_s);
    QWidget *card = m_user.window(u"Form_PhoneBookAdd"_s);
    m_user.typeInto(m_user.child<QLineEdit>(card, u"Ed_Mobile01"_s), u"9123334455"_s);
    m_user.typeInto(m_user.child<QLineEdit>(card, u"Ed_LName"_s), u"مشتری باشگاه"_s);
    auto *groups = m_user.child<QListWidget>(card, u"CheckListBox_Group"_s);
    m_user.clickRow(groups, u"فاکتور فروش"_s);
    m_user.press(Qt::Key_Space);
    m_user.press(Qt::Key_F5);
    m_user.waitClosed(card, u"the contact card to close after its save"_s);
    auto *grid = m_user.child<DBGridEh>(list, u"DBGrid_Main"_s);
    if (!m_user.showsRow(grid, u"مشتری باشگاه"_s))
        m_user.fail(u"the phone book does not list the contact just saved"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM PhoneBook WHERE Mobile01 = '9123334455' AND IDGroup = '6, '"_s) != 1)
        m_user.fail(u"the contact saved is not in the phone book with its sale group"_s);
    m_user.endStep();
    closeWindow(list, u"Bit_Close"_s);
}
