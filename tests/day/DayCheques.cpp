#include "BusinessDay.h"

#include "DayBooks.h"

#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;

// The customer the day sells to, made under its ledger's subsidiary.
const QString kCustomer = u"خانم احمدی"_s;
const QStringList kCustomerPath = {u"دارایی های جاری"_s, u"حساب های دریافتنی"_s, u"مشتریان نقدی"_s};
// The supplier the day buys from, made under its ledger's subsidiary.
const QString kSupplier = u"پخش البرز"_s;
const QString kBank = u"بانک ملت جاری"_s;
const QString kReceivedNotes = u"اسناد دریافتنی"_s;
const QString kPaidNotes = u"اسناد پرداختنی"_s;
const QString kInCollection = u"اسناد در جریان وصول"_s;
const QString kBounced = u"اسناد برگشتی"_s;

// The two cheques the customer hands over: the first is collected, the
// second bounces.
struct DayCheque
{
    QString number;
    QString bank;
    qint64 amount;
};
const DayCheque kCollected{u"100201"_s, u"ملت"_s, 85'000'000};
const DayCheque kBouncing{u"100202"_s, u"تجارت"_s, 42'000'000};

// The bank's first cheque book, and the cheque paid to the supplier from it.
const QString kFirstLeaf = u"700001"_s;
constexpr int kLeaves = 10;
constexpr qint64 kPaidAmount = 60'000'000;

// Cheque states as the books keep them.
constexpr int kAtTheCashBox = 1;
constexpr int kInCollectionState = 2;
constexpr int kCollectedState = 4;
constexpr int kBouncedState = 5;

// Document kinds of the cheques and their operations.
constexpr int kPaidCheques = 2;
constexpr int kReceivedCheques = 3;
constexpr int kSentForCollection = 32;
constexpr int kCollection = 34;
constexpr int kBounce = 35;
constexpr int kPassed = 24;

QString accountOf(const QString &name)
{
    return u"(SELECT id FROM MainAcc WHERE nameacc = '%1')"_s.arg(name);
}

// The grid row that shows text in one of its cells; -1 when none does.
int rowShowing(QAbstractItemView *grid, const QString &text)
{
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->index(r, c).data(Qt::DisplayRole).toString().trimmed() == text)
                return r;
    return -1;
}

} // namespace

// ---------------------------------------------------------------- cheques

// A window the program numbers as it opens it (a cheque document), the
// first visible one whose name starts so.
QWidget *BusinessDay::numberedWindow(const QString &prefix)
{
    QWidget *found = nullptr;
    m_user.waitUntil(
        [&found, prefix] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName().startsWith(prefix)) {
                    found = w;
                    return true;
                }
            return false;
        },
        u"a window %1"_s.arg(prefix));
    m_user.watch(found);
    m_user.waitIdle();
    return found;
}

// A click on the cell of a grid row in the column of field.
void BusinessDay::clickCell(DBGridEh *grid, int row, const QString &field)
{
    m_user.bringToFront(m_user.look([grid] { return grid->window(); }));
    m_user.act([grid, row, field] {
        const QModelIndex cell = grid->model()->index(row, grid->columnOf(field));
        static_cast<QAbstractItemView *>(grid)->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
    });
    m_user.waitUntil([grid, row, field] {
        return grid->currentIndex().row() == row && grid->currentFieldName() == field;
    }, u"the cell %1 of row %2 in %3"_s.arg(field).arg(row + 1).arg(grid->objectName()));
}

// The balance of an account in the books: its debits less its credits.
qint64 BusinessDay::balanceOf(const QString &account)
{
    DayBooks books(m_folder, kCompanyId);
    return books.number(u"SELECT COALESCE(SUM(RialBed) - SUM(RialBes), 0) FROM RowDoc WHERE Id_Acc = %1"_s.arg(
        accountOf(account)));
}

// The cheque of that number in the books: its state and the account that
// holds it.
void BusinessDay::checkCheque(const QString &number, int status, const QString &holder)
{
    DayBooks books(m_folder, kCompanyId);
    const QString cheque = u"FROM RowChekLv01 WHERE ChekNumber = '%1'"_s.arg(number);
    if (books.number(u"SELECT COUNT(*) "_s + cheque) != 1)
        m_user.fail(u"the books do not hold the cheque %1 once"_s.arg(number));
    const qint64 stored = books.number(u"SELECT Id_Status "_s + cheque);
    if (stored != status)
        m_user.fail(u"the cheque %1 is in state %2, not %3"_s.arg(number).arg(stored).arg(status));
    const QString held = books.value(u"SELECT (SELECT nameacc FROM MainAcc WHERE id = Id_AccLast) "_s + cheque).toString();
    if (held != holder)
        m_user.fail(u"the cheque %1 is held by «%2», not «%3»"_s.arg(number, held, holder));
}

// Binds a role of the automatic vouchers to an account, in the settings
// form: the role's account cell clicked, Enter opens the account picker.
void BusinessDay::bindRole(QWidget *settings, const QString &role, const QString &account)
{
    auto *grid = m_user.child<DBGridEh>(settings, u"DBGrid_Work"_s);
    m_user.waitUntil([grid, role] { return DayUser::hasRow(grid, role); }, u"the role «%1»"_s.arg(role));
    const int row = m_user.look([grid, role] { return rowShowing(grid, role); });
    clickCell(grid, row, u"NameAcc"_s);
    m_user.press(Qt::Key_Return);
    pickAccount(account);
    m_user.waitUntil([grid, row, account] {
        return grid->model()->index(row, grid->columnOf(u"NameAcc"_s)).data().toString() == account;
    }, u"«%1» bound to «%2»"_s.arg(account, role));
}

// The accounts the cheques move through: two new ones in the chart, and the
// notes, collection and bounced-cheque roles bound to theirs.
void BusinessDay::setUpChequeAccounts()
{
    QWidget *chart = openChart();
    auto *tree = m_user.child<QAbstractItemView>(chart, u"DBGrid_Main"_s);
    for (const QString &node : {u"دارایی های جاری"_s, u"حساب های دریافتنی"_s}) {
        m_user.clickRow(tree, node);
        m_user.press(Qt::Key_Plus);
    }
    for (const QString &name : {kInCollection, kBounced})
        createAccount(chart, u"حساب های دریافتنی"_s, name);
    closeWindow(chart, u"Bit_Close"_s);

    m_user.menu(mainForm(), u"N_Up_2050100"_s);
    QWidget *settings = m_user.window(u"Form_SettingAccAuto"_s);
    const QList<std::pair<QString, QString>> roles = {{u"اسناد دریافتنی"_s, kReceivedNotes},
                                                      {u"چک های در جریان وصول"_s, kInCollection},
                                                      {u"چک های برگشتی"_s, kBounced},
                                                      {u"اسناد پرداختنی"_s, kPaidNotes}};
    for (const auto &[role, account] : roles)
        bindRole(settings, role, account);
    m_user.clickButton(settings, u"Bit_Save"_s);
    const QString question = m_user.answerMessage(u"بله"_s);
    if (!question.contains(u"ذخیره شود"_s))
        m_user.fail(u"saving the automatic accounts asked «%1»"_s.arg(question));
    DayBooks books(m_folder, kCompanyId);
    for (const auto &[role, account] : roles)
        if (books.number(u"SELECT COUNT(*) FROM AccAuto a JOIN AccAutoUnit u ON u.Id_Unit = a.Id_Unit "
                         "WHERE u.UnitName = '%1' AND a.Id_Acc = %2"_s.arg(role, accountOf(account))) < 1)
            m_user.fail(u"the books do not bind «%1» to «%2»"_s.arg(role, account));
    closeWindow(settings, u"Bit_Exit"_s);
}

// A new received-cheque document of the customer with one cheque, typed
// row cell by cell, saved with its button.
void BusinessDay::enterReceivedCheque(const QString &number, const QString &bank, qint64 amount)
{
    m_user.menu(mainForm(), u"N_Up_1030500"_s);
    QWidget *entry = numberedWindow(u"Form_InpChek"_s);
    auto *save = m_user.look([entry] { return entry->findChild<QPushButton *>(u"Bit_Save"_s); });
    if (!m_user.look([save] { return save->isEnabled(); }))
        m_user.clickButton(entry, u"Bit_New"_s);
    auto *payer = m_user.child<QLineEdit>(entry, u"Ed_Name"_s);
    m_user.click(payer);
    pickAccount(kCustomer);
    m_user.waitUntil([payer] { return payer->text() == kCustomer; }, u"the payer «%1» in the entry"_s.arg(kCustomer));
    const QString date = m_user.look([entry] { return entry->findChild<QLineEdit *>(u"MaskDate"_s)->text(); });
    auto *grid = m_user.child<DBGridEh>(entry, u"DBGrid_Work"_s);
    clickCell(grid, 0, u"WorkDate"_s);
    // Enter walks the row: the due date, the bank, the number, the account
    // number left empty, the amount, the Sayad number and the comment.
    for (const QString &typed : {date, bank, number, QString(), QString::number(amount),
                                 QString(), QString()}) {
        if (!typed.isEmpty())
            m_user.type(typed);
        m_user.press(Qt::Key_Return);
    }
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(u"the cheque's row said: %1"_s.arg(message));
    m_user.clickButton(entry, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the received cheque to save"_s);
    if (const QString said = m_user.messageText(); !said.isEmpty())
        m_user.fail(u"saving the received cheque said: %1"_s.arg(said));
    closeWindow(entry, u"Bit_Exit"_s);
}

// The cheque picked in the cheque picker that the operation's grid opened.
void BusinessDay::pickCheque(const QString &number)
{
    QWidget *picker = m_user.window(u"Form_1GridChek_Lv01"_s);
    auto *list = m_user.child<QAbstractItemView>(picker, u"DBGridEh_View"_s);
    m_user.clickRow(list, number);
    m_user.clickButton(picker, u"Bit_Select"_s);
    m_user.waitClosed(picker, u"the cheque picker to close after choosing %1"_s.arg(number));
}

// One operation on one cheque: the operation chosen, its account picked
// (when it takes one), the cheque picked from the grid's first row, an
// explanation, and the save; the print it offers is declined.
void BusinessDay::operateOnCheque(const QString &menuItem, const QString &window, const QString &radio,
                                  const QString &account, const QString &number)
{
    m_user.menu(mainForm(), menuItem);
    QWidget *form = m_user.window(window);
    m_user.click(m_user.child<QRadioButton>(form, radio));
    m_user.waitUntil([form, radio] { return form->findChild<QRadioButton *>(radio)->isChecked(); },
                     u"the operation %1 chosen"_s.arg(radio));
    if (!account.isEmpty()) {
        auto *name = m_user.child<QLineEdit>(form, u"Ed_Name"_s);
        m_user.click(name);
        pickAccount(account);
        m_user.waitUntil([name, account] { return name->text() == account; },
                         u"the operation's account «%1»"_s.arg(account));
    }
    auto *grid = m_user.look([form] {
        for (DBGridEh *g : form->findChildren<DBGridEh *>())
            if (g->isVisible() && g->objectName().startsWith(u"DBGrid_Work"_s))
                return g;
        return static_cast<DBGridEh *>(nullptr);
    });
    if (!grid)
        m_user.fail(u"the operation form shows no grid of cheques"_s);
    // Enter on the empty number of the grid's row opens the cheque picker.
    clickCell(grid, 0, u"ChekNumber"_s);
    m_user.press(Qt::Key_Return);
    pickCheque(number);
    m_user.waitUntil([grid, number] { return DayUser::hasRow(grid, number); },
                     u"the cheque %1 in the operation's grid"_s.arg(number));
    m_user.typeInto(m_user.child(form, u"Ed_Explan"_s), u"عملیات روز"_s);
    m_user.clickButton(form, u"Bit_Save"_s);
    // A stored operation offers its print first and then starts the next.
    m_user.waitUntil([grid, number] { return QApplication::activeModalWidget() || !DayUser::hasRow(grid, number); },
                     u"the operation on %1 to save"_s.arg(number));
    if (const QString said = m_user.messageText(); !said.isEmpty()) {
        if (!said.contains(u"چاپ"_s))
            m_user.fail(u"saving the operation on %1 said: %2"_s.arg(number, said));
        // Its «no» is written with either yeh.
        m_user.answerMessage(u"خ"_s);
    }
    m_user.waitUntil([grid, number] { return !DayUser::hasRow(grid, number); },
                     u"the operation form to start the next after %1"_s.arg(number));
    closeWindow(form, u"Bit_Exit"_s);
}

void BusinessDay::receiveChequeFromCustomer()
{
    m_user.beginStep(u"a cheque received from a customer"_s);
    setUpChequeAccounts();
    // The entry takes a payer only with an index of its own.
    giveAccountAnIndex(kCustomer, 103, kCustomerPath);
    // What the customer owed before, after the day's sales.
    const qint64 owedBefore = balanceOf(kCustomer);
    enterReceivedCheque(kCollected.number, kCollected.bank, kCollected.amount);
    checkCheque(kCollected.number, kAtTheCashBox, kReceivedNotes);
    checkSheetVoucher(kReceivedCheques, kReceivedNotes, kCustomer, kCollected.amount);
    if (balanceOf(kCustomer) != owedBefore - kCollected.amount)
        m_user.fail(u"the customer is not credited with the cheque's %1"_s.arg(kCollected.amount));
    m_user.endStep();
}

void BusinessDay::collectTheChequeThroughTheBank()
{
    m_user.beginStep(u"the cheque collected through the bank"_s);
    const qint64 bankBefore = balanceOf(kBank);
    operateOnCheque(u"N_Up_1030700"_s, u"Form_WorkInpChek"_s, u"Radio_ToWork"_s, kBank, kCollected.number);
    checkCheque(kCollected.number, kInCollectionState, kBank);
    checkSheetVoucher(kSentForCollection, kInCollection, kReceivedNotes, kCollected.amount);
    if (balanceOf(kBank) != bankBefore)
        m_user.fail(u"sending the cheque for collection moved the bank's balance"_s);
    operateOnCheque(u"N_Up_1030700"_s, u"Form_WorkInpChek"_s, u"Radio_CashWorked"_s, kBank, kCollected.number);
    checkCheque(kCollected.number, kCollectedState, kBank);
    checkSheetVoucher(kCollection, kBank, kInCollection, kCollected.amount);
    if (balanceOf(kBank) != bankBefore + kCollected.amount)
        m_user.fail(u"the bank's balance is not up by the collected %1"_s.arg(kCollected.amount));
    m_user.endStep();
}

void BusinessDay::bounceASecondCheque()
{
    m_user.beginStep(u"a second cheque deposited and bounced"_s);
    const qint64 owedBefore = balanceOf(kCustomer) + balanceOf(kBounced);
    enterReceivedCheque(kBouncing.number, kBouncing.bank, kBouncing.amount);
    checkSheetVoucher(kReceivedCheques, kReceivedNotes, kCustomer, kBouncing.amount);
    operateOnCheque(u"N_Up_1030700"_s, u"Form_WorkInpChek"_s, u"Radio_ToWork"_s, kBank, kBouncing.number);
    checkCheque(kBouncing.number, kInCollectionState, kBank);
    operateOnCheque(u"N_Up_1030700"_s, u"Form_WorkInpChek"_s, u"Radio_Return"_s, QString(), kBouncing.number);
    checkCheque(kBouncing.number, kBouncedState, kBounced);
    checkSheetVoucher(kBounce, kBounced, kInCollection, kBouncing.amount);
    // The customer owes the bounced amount again, now as a bounced cheque;
    // nothing is left in collection.
    if (balanceOf(kBounced) != kBouncing.amount)
        m_user.fail(u"the bounced cheques do not stand at %1"_s.arg(kBouncing.amount));
    if (balanceOf(kInCollection) != 0)
        m_user.fail(u"cheques in collection stand at %1 after the bounce"_s.arg(balanceOf(kInCollection)));
    if (balanceOf(kCustomer) + balanceOf(kBounced) != owedBefore)
        m_user.fail(u"the customer's debt does not count the bounced cheque"_s);
    m_user.endStep();
}

// The bank's cheque book: the bank picked, a book of leaves made from its
// first serial.
void BusinessDay::defineChequeBook()
{
    m_user.menu(mainForm(), u"N_Up_1031000"_s);
    QWidget *form = m_user.window(u"Form_CheckBook"_s);
    auto *bank = m_user.child<QLineEdit>(form, u"Ed_Name"_s);
    m_user.click(bank);
    pickAccount(kBank);
    m_user.waitUntil([bank] { return bank->text() == kBank; }, u"the bank in the cheque book"_s);
    m_user.clickButton(form, u"Bit_NewCheckBook"_s);
    m_user.typeInto(m_user.child(form, u"Ed_CheckSerial01"_s), kFirstLeaf);
    m_user.typeInto(m_user.child(form, u"Ed_Counter4CheckBook"_s), QString::number(kLeaves));
    m_user.clickButton(form, u"Bit_Save"_s);
    const QString question = m_user.answerMessage(u"ایجاد"_s);
    if (!question.contains(u"ایجاد شود"_s))
        m_user.fail(u"making the cheque book asked «%1»"_s.arg(question));
    auto *list = m_user.child<QAbstractItemView>(form, u"DBGrid_View"_s);
    m_user.waitUntil([list] { return DayUser::hasRow(list, kFirstLeaf); }, u"the first leaf in the cheque book"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM CheckBook WHERE CheckBookStatus = 11 AND Id_Acc = %1"_s.arg(accountOf(kBank)))
        != kLeaves)
        m_user.fail(u"the books do not hold the %1 leaves of the bank"_s.arg(kLeaves));
    closeWindow(form, u"Bit_Exit"_s);
}

// A paid cheque on the first leaf: the bank picked fills the grid with its
// leaves; the first row gets its due date, the supplier and the amount.
void BusinessDay::issueChequeToSupplier()
{
    m_user.menu(mainForm(), u"N_Up_1030100"_s);
    QWidget *entry = numberedWindow(u"Form_OutChek"_s);
    auto *save = m_user.look([entry] { return entry->findChild<QPushButton *>(u"Bit_Save"_s); });
    if (!m_user.look([save] { return save->isEnabled(); }))
        m_user.clickButton(entry, u"Bit_New"_s);
    auto *bank = m_user.child<QLineEdit>(entry, u"Ed_Name"_s);
    m_user.click(bank);
    pickAccount(kBank);
    auto *grid = m_user.child<DBGridEh>(entry, u"DBGrid_Work"_s);
    m_user.waitUntil([grid] { return DayUser::hasRow(grid, kFirstLeaf); }, u"the bank's leaves in the paid cheque"_s);
    const QString date = m_user.look([entry] { return entry->findChild<QLineEdit *>(u"MaskDate"_s)->text(); });
    clickCell(grid, m_user.look([grid] { return rowShowing(grid, kFirstLeaf); }), u"WorkDate"_s);
    m_user.type(date);
    // Enter on the due date of a row without a receiver opens the picker.
    m_user.press(Qt::Key_Return);
    pickAccount(kSupplier);
    m_user.waitUntil([grid] { return grid->currentFieldName() == u"Fee"_s; }, u"the amount of the paid cheque"_s);
    // After the picker no window has the keyboard: the user clicks into
    // the amount before typing it.
    clickCell(grid, m_user.look([grid] { return rowShowing(grid, kFirstLeaf); }), u"Fee"_s);
    m_user.type(QString::number(kPaidAmount));
    m_user.press(Qt::Key_Return);
    m_user.clickButton(entry, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the paid cheque to save"_s);
    if (const QString said = m_user.messageText(); !said.isEmpty())
        m_user.fail(u"saving the paid cheque said: %1"_s.arg(said));
    closeWindow(entry, u"Bit_Exit"_s);
}

void BusinessDay::payASupplierByCheque()
{
    m_user.beginStep(u"a paid cheque from the cheque book"_s);
    defineChequeBook();
    const qint64 bankBefore = balanceOf(kBank);
    issueChequeToSupplier();
    checkCheque(kFirstLeaf, kAtTheCashBox, kPaidNotes);
    checkSheetVoucher(kPaidCheques, kSupplier, kPaidNotes, kPaidAmount);
    if (balanceOf(kBank) != bankBefore)
        m_user.fail(u"issuing the cheque moved the bank's balance"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM CheckBook WHERE SerialCheck = '%1' AND IdMain4MainCheck > 0"_s.arg(kFirstLeaf))
        != 1)
        m_user.fail(u"the leaf %1 is not recorded as used"_s.arg(kFirstLeaf));
    if (books.number(u"SELECT COUNT(*) FROM CheckBook WHERE IdMain4MainCheck > 0"_s) != 1)
        m_user.fail(u"more leaves than the one written are recorded as used"_s);
    operateOnCheque(u"N_Up_1030300"_s, u"Form_WorkOutChek"_s, u"Radio_Cash"_s, kBank, kFirstLeaf);
    checkCheque(kFirstLeaf, kCollectedState, kBank);
    checkSheetVoucher(kPassed, kPaidNotes, kBank, kPaidAmount);
    if (balanceOf(kBank) != bankBefore - kPaidAmount)
        m_user.fail(u"the bank is not credited once with the passed %1"_s.arg(kPaidAmount));
    m_user.endStep();
}
