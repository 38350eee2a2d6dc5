#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayChart.h"
#include "DayChartPath.h"

#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
// Every cash or bank sheet window is named so, with its number after it.
const QString kSheetWindow = u"Form_InpOut4CashOrBank"_s;

QString accountOf(const QString &name)
{
    return u"(SELECT id FROM MainAcc WHERE nameacc = '%1')"_s.arg(name);
}

} // namespace

// ---------------------------------------------------------------- cash and bank

QWidget *BusinessDay::cashSheet()
{
    return numberedWindow(kSheetWindow);
}

// Picks the account in the account picker the sheet has opened: its name
// typed into the search, its row clicked and chosen.
void BusinessDay::pickAccount(const QString &name)
{
    QWidget *picker = m_user.window(u"Form_1GridAcc"_s);
    m_user.typeInto(m_user.child(picker, u"Ed_Name"_s), name);
    auto *rows = m_user.child<QAbstractItemView>(picker, u"DBGridEh_View"_s);
    m_user.clickRow(rows, name);
    m_user.clickButton(picker, u"Bit_Select"_s);
    m_user.waitUntil([picker] { return !picker->isVisible(); },
                     u"the account picker to close after choosing «%1»"_s.arg(name));
}

// The plain sheet takes a cash box or bank only with an index of its own,
// and an account made in the tree has none: the user gives it one there.
// The nodes above it are opened with «+» down to it: those of the path
// given, or for an account of the day's chart its group and ledger.
void BusinessDay::giveAccountAnIndex(const QString &name, int index, const QStringList &path)
{
    QWidget *chart = openChart();
    auto *grid = m_user.child<QAbstractItemView>(chart, u"DBGrid_Main"_s);
    openChartDownTo(m_user, grid, name, path);
    m_user.clickRow(grid, name);
    m_user.clickButton(chart, u"Bit_Edit"_s);
    QWidget *editor = m_user.window(u"Form_CreateEditAcc"_s);
    m_user.typeInto(m_user.child(editor, u"Ed_CreatAccAll_ShakhesLv02"_s), QString::number(index));
    m_user.clickButton(editor, u"Bit_Save"_s);
    const QString question = m_user.answerMessage(u"بله"_s);
    if (!question.contains(u"ویرایش شود"_s))
        m_user.fail(u"saving the index of «%1» asked «%2»"_s.arg(name, question));
    m_user.waitUntil([editor] { return !editor->isVisible(); },
                     u"the account editor to close after giving «%1» its index"_s.arg(name));
    closeWindow(chart, u"Bit_Close"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT shakhes FROM MainAcc WHERE nameacc = '%1'"_s.arg(name)) != index)
        m_user.fail(u"the books do not hold the index %1 of «%2»"_s.arg(index).arg(name));
}

// A new sheet: the cash box or bank of its header and one line of a
// counter-account with its amount, saved with F5's button.
void BusinessDay::enterCashSheet(QWidget *sheet, const QString &header, const QString &line, qint64 amount)
{
    auto *save = m_user.look([sheet] { return sheet->findChild<QPushButton *>(u"Bit_Save"_s); });
    if (!m_user.look([save] { return save->isEnabled(); }))
        m_user.clickButton(sheet, u"Bit_New"_s);
    auto *headerName = m_user.child<QLineEdit>(sheet, u"Ed_Name"_s);
    if (m_user.look([headerName] { return headerName->text(); }) != header) {
        m_user.click(headerName);
        pickAccount(header);
        m_user.waitUntil([headerName, header] { return headerName->text() == header; },
                         u"the sheet's header to show «%1»"_s.arg(header));
    }
    auto *grid = m_user.child<DBGridEh>(sheet, u"DBGrid_CashBank"_s);
    // The first line's account cell, clicked; Enter on it opens the picker.
    m_user.bringToFront(sheet);
    m_user.act([grid] {
        const QModelIndex cell = grid->model()->index(0, grid->columnOf(u"Shakhes"_s));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
    });
    m_user.waitUntil([grid] { return grid->hasFocus() && grid->currentFieldName() == u"Shakhes"_s; },
                     u"the first line's account cell"_s);
    m_user.press(Qt::Key_Return);
    pickAccount(line);
    m_user.bringToFront(sheet);
    m_user.waitUntil([grid] { return grid->hasFocus() && grid->currentFieldName() == u"Fee"_s; },
                     u"the amount cell of the line"_s);
    m_user.type(QString::number(amount));
    m_user.press(Qt::Key_Return);
    m_user.clickButton(sheet, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the sheet to save"_s);
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(u"saving the sheet said: %1"_s.arg(message));
}

// The last sheet of the kind has a voucher of its own that balances and
// moves the amount from the credited account to the debited one.
void BusinessDay::checkSheetVoucher(int kind, const QString &debited, const QString &credited, qint64 amount)
{
    DayBooks books(m_folder, kCompanyId);
    const qint64 voucher =
        books.number(u"SELECT ID_Doc FROM MainChek WHERE ID_Input = %1 ORDER BY id DESC LIMIT 1"_s.arg(kind));
    if (voucher <= 0 || books.number(u"SELECT COUNT(*) FROM MainDoc WHERE id = %1"_s.arg(voucher)) != 1)
        m_user.fail(u"the books hold no voucher of the sheet of kind %1"_s.arg(kind));
    const auto sum = [&books, voucher](const QString &column, const QString &account) {
        return books.number(u"SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = %2%3"_s.arg(column)
                                .arg(voucher)
                                .arg(account.isEmpty() ? QString() : u" AND Id_Acc = "_s + accountOf(account)));
    };
    const qint64 debits = sum(u"RialBed"_s, QString());
    const qint64 credits = sum(u"RialBes"_s, QString());
    if (debits != credits || debits != amount)
        m_user.fail(u"the voucher %1 debits %2 and credits %3, not %4 each"_s.arg(voucher).arg(debits).arg(credits).arg(amount));
    if (sum(u"RialBed"_s, debited) != amount)
        m_user.fail(u"the voucher %1 does not debit «%2» with %3"_s.arg(voucher).arg(debited).arg(amount));
    if (sum(u"RialBes"_s, credited) != amount)
        m_user.fail(u"the voucher %1 does not credit «%2» with %3"_s.arg(voucher).arg(credited).arg(amount));
}

// Closes a window with its button; a window that disposes of itself once
// closed is watched through a guard, never through a pointer left dangling.
void BusinessDay::closeWindow(QWidget *window, const QString &button)
{
    const QString name = m_user.look([window] { return window->objectName(); });
    m_user.watch(window);
    m_user.clickButton(window, button);
    m_user.waitClosed(window, u"the window %1 to close"_s.arg(name));
}

void BusinessDay::receiveCapitalInCash()
{
    m_user.beginStep(u"the owner's capital received in cash"_s);
    constexpr qint64 kCapital = 500'000'000;
    giveAccountAnIndex(u"صندوق فروشگاه"_s, 101);
    m_user.menu(mainForm(), u"N_Up_1020300"_s);
    QWidget *sheet = cashSheet();
    enterCashSheet(sheet, u"صندوق فروشگاه"_s, u"سرمایه شریک اول"_s, kCapital);
    checkSheetVoucher(1101, u"صندوق فروشگاه"_s, u"سرمایه شریک اول"_s, kCapital);
    closeWindow(sheet, u"Bit_Exit"_s);
    // Alt+D on the main form opens the same sheet.
    m_user.bringToFront(mainForm());
    m_user.press(Qt::Key_D, Qt::AltModifier);
    sheet = cashSheet();
    const QString title = m_user.look([sheet] { return sheet->windowTitle(); });
    if (!title.startsWith(u"دریافت نقدی از"_s))
        m_user.fail(u"Alt+D opened «%1» instead of a cash receipt"_s.arg(title));
    closeWindow(sheet, u"Bit_Exit"_s);
    m_user.endStep();
}

void BusinessDay::payRentFromTheBank()
{
    m_user.beginStep(u"the shop's rent paid from the bank"_s);
    constexpr qint64 kRent = 120'000'000;
    giveAccountAnIndex(u"بانک ملت جاری"_s, 102);
    m_user.menu(mainForm(), u"N_Up_1020700"_s);
    QWidget *sheet = cashSheet();
    enterCashSheet(sheet, u"بانک ملت جاری"_s, u"اجاره فروشگاه"_s, kRent);
    checkSheetVoucher(1152, u"اجاره فروشگاه"_s, u"بانک ملت جاری"_s, kRent);
    closeWindow(sheet, u"Bit_Exit"_s);
    m_user.endStep();
}

void BusinessDay::findNoUnbalancedVoucher()
{
    m_user.beginStep(u"no voucher out of balance"_s);
    m_user.menu(mainForm(), u"N_Up_4010200"_s);
    QWidget *list = m_user.window(u"Form_DocNoBalance"_s);
    auto *grid = m_user.child<QAbstractItemView>(list, u"DBGrid_Main"_s);
    if (m_user.look([grid] { return grid->horizontalScrollBar()->maximum(); }) > 0)
        m_user.fail(u"the list of vouchers out of balance is too narrow for its columns"_s);
    const int rows = m_user.look([grid] { return grid->model()->rowCount(); });
    if (rows != 0)
        m_user.fail(u"the list of vouchers out of balance shows %1 rows"_s.arg(rows));
    DayBooks books(m_folder, kCompanyId);
    const qint64 vouchers = books.number(u"SELECT COUNT(*) FROM MainDoc"_s);
    const qint64 unbalanced = books.number(
        u"SELECT COUNT(*) FROM (SELECT Id_Main FROM RowDoc GROUP BY Id_Main HAVING SUM(RialBed) <> SUM(RialBes))"_s);
    if (vouchers < 2 || unbalanced != 0)
        m_user.fail(u"of %1 vouchers in the books %2 are out of balance"_s.arg(vouchers).arg(unbalanced));
    m_user.endStep();
    m_user.clickButton(list, u"Bit_Exit"_s);
}
