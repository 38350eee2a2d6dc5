/*
 * Drives the card-terminal settings by menu, mouse and keys, then compares what the grids show
 * with what SQL finds in the company's books. The first step expects PcPos2Acc to be empty even
 * after F5, while the second leaves a binding there. On the same books the untouched look must
 * therefore come before the binding.
 */
#include "BusinessDay.h"
#include "DayBooks.h"
#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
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
    // DISTINCT matches the one row per account in the grid: two AccAuto rows with the same Id_Acc
    // count once. Rows whose Id_Acc is zero or null are left out.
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
    // Counts the whole table, so a binding left by an earlier step fails this check as well as one
    // written by the F5 above.
    if (books.number(u"SELECT COUNT(*) FROM PcPos2Acc"_s) != 0)
        m_user.fail(u"saving the untouched terminal settings wrote a binding"_s);
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}

namespace {

const QString kCardBank = u"بانک ملت جاری"_s;
// Kept in parentheses as a scalar subquery, so it can be appended directly after "Id_Acc = " in
// both queries below. The name inside must stay the same as kCardBank, which is what the grids are
// searched for.
const QString kCardBankId = u"(SELECT id FROM MainAcc WHERE nameacc = 'بانک ملت جاری')"_s;
const QString kUserInvoiceAccounts = u"حساب های کاربردی در فاکتورها"_s;

} // namespace

// The user's card-reader bank is chosen in the user manager; the terminal
// settings then list it, and the user binds it to a Parsian terminal: the
// provider from the list over its cell, the address and port typed in, F5.
void BusinessDay::bindTheBankToATerminal()
{
    m_user.beginStep(u"a bank bound to a card terminal"_s);
    m_user.menu(mainForm(), u"N_Up_1150100"_s);
    QWidget *users = m_user.window(u"TForm26K"_s);
    m_user.clickRow(m_user.child<QAbstractItemView>(users, u"DBGridEh_View"_s), m_firstUser);
    m_user.clickButton(users, u"Bit_Edit"_s);
    auto *pages = m_user.child<QTabWidget>(users, u"RzPage_User"_s);
    // The tab is found by its caption, so reordering the pages does no harm. If no caption
    // matches, nothing is clicked and the current page stays.
    m_user.act([pages] {
        QTabBar *bar = pages->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == kUserInvoiceAccounts)
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
    });
    auto *banks = m_user.child<DBGridEh>(users, u"DBGridEh_Pos"_s);
    m_user.click(banks);
    m_user.press(Qt::Key_Return);
    pickAccount(kCardBank);
    // The picked bank has to be in the grid before Bit_Save is clicked, or the save could run
    // without it.
    m_user.waitUntil([banks] { return DayUser::hasRow(banks, kCardBank); }, u"the card-reader bank listed"_s);
    m_user.clickButton(users, u"Bit_Save"_s);
    m_user.waitIdle();
    DayBooks books(m_folder, kCompanyId);
    // At least one row is enough, because the query does not name the user and another user may
    // hold the same bank. Unit 1153 lies in the range from 1151 to 1153 that the terminal
    // settings' rows are counted by.
    if (books.number(u"SELECT COUNT(*) FROM AccAuto WHERE Id_Unit = 1153 AND Id_Acc = "_s + kCardBankId) < 1)
        m_user.fail(u"the user manager kept no card-reader bank: %1"_s.arg(m_user.messageText()));
    closeWindow(users, u"Bit_Exit"_s);

    m_user.menu(mainForm(), u"N_Up_2090000"_s);
    QWidget *form = m_user.window(u"Form_PcPos2Acc"_s);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    m_user.waitUntil([grid] { return DayUser::hasRow(grid, kCardBank); }, u"the bank in the terminal settings"_s);
    // The row number is found once and used for all three cells, so the grid's order must hold
    // until F5. The wait above has already seen the bank, which keeps -1 from being the usual
    // outcome.
    const int row = m_user.look([grid] {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, grid->columnOf(u"AccNameAcc"_s)).data().toString() == kCardBank)
                return r;
        return -1;
    });
    clickCell(grid, row, u"PosTypeName"_s);
    m_user.press(Qt::Key_P);
    auto *providers = m_user.child<QComboBox>(form, u"RzCombo_PosType"_s);
    const QString parsian = u"پارسیان"_s;
    // The count bounds the key presses, so a list without the provider ends the loop instead of
    // running forever. With the provider third in the list, the first two entries fail the
    // comparison, Down is pressed twice, and the third check stops the loop.
    const int items = m_user.look([providers] { return providers->count(); });
    m_user.press(Qt::Key_Home);
    for (int i = 0; i < items && m_user.look([providers] { return providers->currentText(); }) != parsian; ++i)
        m_user.press(Qt::Key_Down);
    m_user.press(Qt::Key_Return);
    // The list lies over the grid's cell, so the next cell is clicked only once it is hidden.
    m_user.waitUntil([providers] { return !providers->isVisible(); }, u"the provider list closed"_s);
    const std::pair<QString, QString> typed[] = {{u"PosIP"_s, u"192.168.1.50"_s}, {u"PosPort"_s, u"8888"_s}};
    for (const auto &[field, text] : typed) {
        clickCell(grid, row, field);
        m_user.type(text);
        m_user.press(Qt::Key_Tab);
    }
    m_user.press(Qt::Key_F5);
    m_user.waitIdle();
    // All the values must meet in one row: a wrong port or address gives 0, and a second identical
    // binding gives 2, and both fail. The provider is checked by its number as well as by its
    // name.
    const qint64 bound = books.number(u"SELECT COUNT(*) FROM PcPos2Acc WHERE IDPosType = 6 AND PosTypeName = 'پارسیان' "
                                      "AND PosIP = '192.168.1.50' AND PosPort = 8888 AND Id_Acc = "_s + kCardBankId);
    if (bound != 1)
        m_user.fail(u"the terminal settings did not bind the bank to its Parsian terminal: %1"_s.arg(
            m_user.messageText()));
    m_user.endStep();
    closeWindow(form, u"Bit_Close"_s);
}
