/*
 * Plays a working day in the program through its own windows: a DayUser clicks, types and waits as
 * a person would, and run() puts the steps in order. Steps build on each other, so the company,
 * login, accounts, stores and goods come before the trade, reports and documents that use them.
 * Most steps sit between beginStep() and endStep() and end by checking what the screen shows, what
 * the books hold (read through DayBooks), or both. The day closes with a restart of the program
 * and a second login that looks for the goods again.
 */
#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayChart.h"
#include "DayGoods.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

namespace {

// DayBooks finds the books by the program folder and this id, so it has to be the id of the
// company that createCompany() makes.
const QString kCompanyId = QStringLiteral("0001");
// The order matters: goods groups are made under the first store, and the user is given the first
// store and then the second.
const QStringList kStores = {QStringLiteral("انبار مرکزی"), QStringLiteral("انبار فروشگاه")};

} // namespace

// The company name is kept because it is needed several times: typed at creation, searched for in
// the company list at each login, and expected in the main form's title.
BusinessDay::BusinessDay(DayUser &user, const QString &programFolder)
    : m_user(user), m_folder(programFolder), m_companyName(QStringLiteral("فروشگاه روز نخست"))
{
}

// The order of the calls is part of the test. For example, createCompany() notes the password that
// logIn() types, buildChart() leaves its window open for openEveryNodeOfTheChart(), and
// createGoods() needs the stores from createStores(). A step that is moved has to keep what it
// builds on ahead of it.
void BusinessDay::run()
{
    createCompany();
    logIn();
    findTheTaxWorkForm();
    buildChart();
    openEveryNodeOfTheChart();
    createStores();
    createGoods();
    giveTheUserTheStores();
    giveTheUserTheInvoiceAccounts();
    buyGoods();
    sellForCash();
    takeBackASaleLine();
    sellInInstallments();
    readTheKardex();
    receiveCapitalInCash();
    payRentFromTheBank();
    readTheCashTurnover();
    payAnInstallmentInTheGroupPayment();
    // cheques
    receiveChequeFromCustomer();
    collectTheChequeThroughTheBank();
    bounceASecondCheque();
    payASupplierByCheque();
    lookAtTheCardTerminals();
    bindTheBankToATerminal();
    findNoUnbalancedVoucher();
    readTheTrialBalance();
    readHowTheSalesWerePaid();
    readTheInvoiceReports();
    readTheTradeTotals();
    listTheDaysInvoices();
    readTheStatements();
    readTheBalanceStatus();
    readTheCentreTurnover();
    readTheCentreBalances();
    readTheLedgerBook();
    readTheJournal();
    readTheIndexLedger();
    // stock documents, after the balance check: the opening stock posts only
    // its debit into the opening voucher, whose other side nothing enters yet.
    enterOpeningStock();
    moveGoodsToTheShop();
    countTheCentralStore();
    makeMixedNuts();
    readTheStockOnHand();
    readTheCostOfGoodsSold();
    readTheGoodsMovement();
    readTheProductionReports();
    backUpTheCompany();
    lookAtTheUpgradeWindow();
    lookAfterThePeriodsAndTheDatabase();
    copyTheDaysRowsToTheBranch();
    copyADaysSaleToTheBranch();
    keepThePersonnel();
    useTheMessagingForms();
    readTheCustomerClub();
    printTheDaysLists();
    workThroughTheInvoices();
    importFromSpreadsheets();
    // The restart comes after all the other work, so that the last step can look for data that was
    // stored before the program closed.
    closeProgram();
    findEverythingAfterRestart();
    // Set only once all the steps above have returned.
    m_over = true;
}

QWidget *BusinessDay::mainForm()
{
    // Looked up on each call and not kept, because closeProgram() makes the program start again
    // and a stored pointer would belong to the old form.
    return m_user.window(QStringLiteral("Form1"));
}

// ---------------------------------------------------------------- the first start

void BusinessDay::createCompany()
{
    m_user.beginStep(QStringLiteral("a new company"));
    QWidget *companies = m_user.window(QStringLiteral("Form_SelCo_Fr_Grid"));
    m_user.clickButton(companies, QStringLiteral("Bit_CreateCo"));
    QWidget *panel = m_user.child(companies, QStringLiteral("Panel_CreateCompany"));
    m_user.typeInto(m_user.child(panel, QStringLiteral("Ed_CrCompanyName")), m_companyName);
    // The panel tells the first user's password; the user notes it down.
    m_firstPassword = m_user.look([panel] {
        // Takes everything after the first colon, so a password that has a colon itself stays
        // whole: "x: ab:c" gives "ab:c". Without a colon the result is empty, which the check
        // below reports.
        return panel->findChild<QLabel *>(QStringLiteral("Label_FirstUserPass"))->text().section(u':', 1).trimmed();
    });
    if (m_firstPassword.isEmpty())
        m_user.fail(QStringLiteral("the creation panel names no password for the first user"));
    m_user.clickButton(panel, QStringLiteral("BitBtn_CrCoRun"));
    auto *grid = m_user.child<QTableWidget>(companies, QStringLiteral("DBGridEh1"));
    m_user.waitUntil(
        [grid, this] {
            // A table cell without an item returns null, so the item is tested before its text is
            // read. The column is not assumed, and the whole table is searched for the name.
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (grid->item(r, c) && grid->item(r, c)->text() == m_companyName)
                        return true;
            return false;
        },
        QStringLiteral("the new company in the company list"));
    m_user.endStep();
}

// Runs twice, once after the company is made and again after the restart. It needs the company
// name and the first user's password, and it leaves the main form enabled with no dialog open.
void BusinessDay::logIn()
{
    m_user.beginStep(QStringLiteral("the first login"));
    QWidget *companies = m_user.window(QStringLiteral("Form_SelCo_Fr_Grid"));
    auto *grid = m_user.child<QTableWidget>(companies, QStringLiteral("DBGridEh1"));
    const int row = m_user.look([grid, this] {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c) && grid->item(r, c)->text() == m_companyName)
                    return r;
        return -1;
    });
    // The enter button is clicked with this row current, so the company has to be selected first.
    m_user.act([grid, row] { grid->setCurrentCell(row, 0); });
    m_user.clickButton(companies, QStringLiteral("Bit_Enter"));
    QWidget *login = m_user.window(QStringLiteral("Form25_K"));
    m_firstUser = QStringLiteral("مدیر");
    m_user.typeInto(m_user.child(login, QStringLiteral("Edit1")), m_firstUser);
    m_user.typeInto(m_user.child(login, QStringLiteral("Edit2")), m_firstPassword);
    m_user.clickButton(login, QStringLiteral("BitBtn2"));
    // The terms of use come first on a new installation: read and accepted.
    QWidget *main = mainForm();
    // The wait can end in two ways: the terms window is open, or the main form is free with no
    // modal window over it. The second covers a login where the terms are not shown, and waiting
    // for the terms alone would hang there.
    m_user.waitUntil(
        [main] {
            if (QWidget *terms = QApplication::activeModalWidget();
                terms && terms->objectName() == QLatin1String("Form_Contract"))
                return true;
            return main->isEnabled() && !QApplication::activeModalWidget();
        },
        QStringLiteral("the main form after the login"));
    // Looks again to learn which of the two states ended the wait, and accepts the terms only if
    // they are on screen.
    if (m_user.look([] {
            QWidget *m = QApplication::activeModalWidget();
            return m && m->objectName() == QLatin1String("Form_Contract");
        })) {
        QWidget *terms = m_user.window(QStringLiteral("Form_Contract"));
        m_user.click(m_user.child(terms, QStringLiteral("RzCheckBox1")));
        m_user.clickButton(terms, QStringLiteral("Bit_Close"));
    }
    // After the terms are closed the main form may need a moment to become free. If no terms were
    // shown, this holds at once.
    m_user.waitUntil([main] { return main->isEnabled() && !QApplication::activeModalWidget(); },
                     QStringLiteral("the main form, enabled"));
    const QString title = m_user.look([main] { return main->windowTitle(); });
    if (!title.contains(m_companyName))
        m_user.fail(QStringLiteral("the main form's title «%1» does not name the company").arg(title));
    m_user.endStep();
}

// ---------------------------------------------------------------- the chart of accounts

QWidget *BusinessDay::openChart()
{
    // The window is reached through the main form's menu, so no modal dialog should be open when
    // this is called.
    m_user.menu(mainForm(), QStringLiteral("N_Up_2010100"));
    return m_user.window(QStringLiteral("Form_CreateAcc_Tree"));
}

// Makes one account below the row named parent. That row must already be shown in the chart,
// because it is found by its text, and the new account is added with the keyboard from there.
void BusinessDay::createAccount(QWidget *chart, const QString &parent, const QString &name)
{
    auto *grid = m_user.child<QAbstractItemView>(chart, QStringLiteral("DBGrid_Main"));
    m_user.clickRow(grid, parent);
    m_user.press(Qt::Key_Insert, Qt::ShiftModifier);
    QWidget *editor = m_user.window(QStringLiteral("Form_CreateEditAcc"));
    // A ledger account has a page of its own; every lower level shares one.
    const QString field = m_user.look([editor] {
        // Both name fields may exist in the editor at once, so it is the visible one that decides
        // where the name is typed.
        auto *ledger = editor->findChild<QWidget *>(QStringLiteral("Ed_CreatAccNameLv01"));
        return ledger && ledger->isVisible() ? QStringLiteral("Ed_CreatAccNameLv01")
                                             : QStringLiteral("Ed_CreatAccAll_NameLv02");
    });
    m_user.typeInto(m_user.child(editor, field), name);
    m_user.clickButton(editor, QStringLiteral("Bit_Save"));
    // The chart is read only after the editor has closed, since the new row is not expected before
    // the save is done.
    m_user.waitClosed(editor,
                     QStringLiteral("the account editor to close after saving «%1»").arg(name));
    if (!m_user.showsRow(grid, name))
        m_user.fail(QStringLiteral("the chart does not show the new account «%1»").arg(name));
}

void BusinessDay::buildChart()
{
    m_user.beginStep(QStringLiteral("the chart of accounts"));
    QWidget *chart = openChart();
    int made = 0;
    // A ledger is made before its subsidiaries because they are added under its row. The groups
    // are not made here: each ledger's group has to be in the chart already.
    for (const DayLedger &ledger : dayChart()) {
        createAccount(chart, ledger.group, ledger.name);
        ++made;
        for (const QString &subsidiary : ledger.subsidiaries) {
            createAccount(chart, ledger.name, subsidiary);
            ++made;
        }
    }
    DayBooks books(m_folder, kCompanyId);
    const qint64 stored = books.number(QStringLiteral("SELECT COUNT(*) FROM MainAcc"));
    // Compares with "less than" so that accounts the company already has do not fail the step.
    // Only a shortfall means that something typed was not stored.
    if (stored < made)
        m_user.fail(QStringLiteral("%1 accounts were made, the books hold %2").arg(made).arg(stored));
    m_user.endStep();
}

// Opens every closed node of a tree grid with the arrow that points into
// the tree (left, right to left), one by one from the top.
void BusinessDay::openEveryNode(DBGridEh *grid)
{
    // The row count is read again on each pass because opening a node puts its children right
    // below it. With rows A and B, opening A with two children gives four rows, and the next pass
    // looks at A's first child. Nested nodes are reached this way without recursion.
    for (int row = 0; row < m_user.look([grid] { return grid->dataModel()->rowCount(); }); ++row) {
        // A row without children has nothing to open, and a row already open is left alone.
        const bool closedNode = m_user.look([grid, row] {
            return grid->dataModel()->hasChildren(row) && !grid->dataModel()->isExpanded(row);
        });
        if (!closedNode)
            continue;
        m_user.act([grid, row] {
            // The node's name, in the tree's own column.
            QModelIndex cell = grid->model()->index(row, 0);
            // The tree may be drawn in any column, and the one that has a tree level is the one to
            // click. If no column has it, the first column chosen above stays.
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->model()->index(row, c).data(DataGridModel::TreeLevelRole).isValid())
                    cell = grid->model()->index(row, c);
            // The click goes to a position inside the viewport, so the row has to be scrolled into
            // view before its rectangle is taken.
            static_cast<QAbstractItemView *>(grid)->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
        });
        m_user.press(Qt::Key_Left);
        // The next pass depends on the new rows, so the loop waits here until the node is really
        // open.
        m_user.waitUntil([grid, row] { return grid->dataModel()->isExpanded(row); },
                         QStringLiteral("the left arrow to open the node of row %1").arg(row + 1));
    }
}

// The chart opened again shows its groups; every node is opened with the
// keyboard, one by one, down to the last account.
void BusinessDay::openEveryNodeOfTheChart()
{
    m_user.beginStep(QStringLiteral("every node of the chart opened"));
    QWidget *chart = m_user.window(QStringLiteral("Form_CreateAcc_Tree"));
    // buildChart() left this window open. It is closed and opened again so that the tree is read
    // afresh, and not as it stood while the accounts were being made.
    m_user.clickButton(chart, QStringLiteral("Bit_Close"));
    m_user.waitClosed(chart, QStringLiteral("the chart to close"));
    chart = openChart();
    // Asked for as a DBGridEh and not as a plain item view, because openEveryNode() needs the
    // grid's data model to tell open nodes from closed ones.
    auto *grid = m_user.child<DBGridEh>(chart, QStringLiteral("DBGrid_Main"));
    openEveryNode(grid);
    // Checks the subsidiaries, the deepest accounts made here, which lie below both a group and a
    // ledger.
    for (const DayLedger &ledger : dayChart())
        for (const QString &subsidiary : ledger.subsidiaries)
            if (!m_user.showsRow(grid, subsidiary))
                m_user.fail(QStringLiteral("the opened chart does not show «%1»").arg(subsidiary));
    m_user.clickButton(chart, QStringLiteral("Bit_Close"));
    m_user.endStep();
}

// ---------------------------------------------------------------- stores and goods

void BusinessDay::createStores()
{
    m_user.beginStep(QStringLiteral("two stores"));
    m_user.menu(mainForm(), QStringLiteral("N_Up_3010100"));
    QWidget *list = m_user.window(QStringLiteral("Form_CreateStore_TreeNew"));
    auto *grid = m_user.child<QAbstractItemView>(list, QStringLiteral("DBGrid_Main"));
    // One editor is opened, saved and closed per store. Waiting for the row in the list before
    // going on keeps the next click from meeting a list that is still being refreshed.
    for (const QString &name : kStores) {
        m_user.clickButton(list, QStringLiteral("Bit_Create"));
        QWidget *editor = m_user.window(QStringLiteral("Form_CreateEdit_Store"));
        m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_Name")), name);
        m_user.clickButton(editor, QStringLiteral("Bit_Save"));
        m_user.waitClosed(editor,
                         QStringLiteral("the store editor to close after saving «%1»").arg(name));
        m_user.waitUntil([grid, name] { return DayUser::hasRow(grid, name); },
                         QStringLiteral("the store «%1» in the list").arg(name));
    }
    DayBooks books(m_folder, kCompanyId);
    // More stores than the two made here would be accepted; fewer means that one was shown in the
    // list but not stored.
    if (books.number(QStringLiteral("SELECT COUNT(*) FROM Store")) < kStores.size())
        m_user.fail(QStringLiteral("the books do not hold both stores"));
    m_user.endStep();
    m_user.clickButton(list, QStringLiteral("Bit_Close"));
}

// Saves the goods editor and waits for it to close; a box it raises instead
// fails the step with its text.
void BusinessDay::saveGoodsEditor(QWidget *editor, const QString &name)
{
    m_user.clickButton(editor, QStringLiteral("Bit_Run"));
    // The editor is kept for the next item; it hides when it has saved.
    m_user.waitUntil([editor] { return !editor->isVisible() || QApplication::activeModalWidget() != editor; },
                     QStringLiteral("the goods editor to save «%1»").arg(name));
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(QStringLiteral("saving «%1» said: %2").arg(name, message));
    // With no message on screen the save went through, and the caller can go on to the tree once
    // the editor is gone.
    m_user.waitClosed(editor,
                     QStringLiteral("the goods editor to close after «%1»").arg(name));
}

// A unit the company does not have yet is made once the user says so; the
// program asks once.
void BusinessDay::typeUnit(QWidget *editor, const QString &field, const QString &unit)
{
    auto *combo = m_user.child<QComboBox>(editor, field);
    // Asked before typing, because this decides whether the program's question about a new unit is
    // expected below.
    const bool known = m_user.look([combo, unit] { return combo->findText(unit) >= 0; });
    m_user.typeInto(combo, unit);
    // Leaving the field makes the program check the unit and raise its question if the unit is
    // new.
    m_user.press(Qt::Key_Tab);
    if (known)
        return;
    const QString question = m_user.answerMessage(QStringLiteral("بله"));
    // The answer was given to whatever box appeared, so its text is checked afterwards to make
    // sure it was the question about making the unit.
    if (!question.contains(QStringLiteral("واحد کالا ساخته شود")))
        m_user.fail(QStringLiteral("a new unit «%1» was met with «%2»").arg(unit, question));
    // Any box still open after the answer counts as a second question and fails the step.
    const QString again = m_user.messageText();
    if (!again.isEmpty())
        m_user.fail(QStringLiteral("the new unit «%1» was asked about twice: %2").arg(unit, again));
    // The unit must remain in the field after it has been made, otherwise the item would be saved
    // without it.
    m_user.waitUntil([combo, unit] { return combo->currentText() == unit; },
                     QStringLiteral("the unit «%1» chosen").arg(unit));
}

void BusinessDay::createGoods()
{
    m_user.beginStep(QStringLiteral("goods in the tree"));
    m_user.menu(mainForm(), QStringLiteral("N_Up_3010200"));
    QWidget *tree = m_user.window(QStringLiteral("Form_CreateStuff_Tree"));
    auto *grid = m_user.child<QAbstractItemView>(tree, QStringLiteral("DBGridEh_Tree"));
    for (const DayGoodsGroup &group : dayGoods()) {
        // The store's row is selected again for each group, because adding items moves the current
        // row down into the group before.
        m_user.clickRow(grid, kStores.first());
        m_user.press(Qt::Key_Insert, Qt::ShiftModifier);
        QWidget *editor = m_user.window(QStringLiteral("Form_CreateEdit_Stuff"));
        // A group has a name field of its own; createGoodsItem() fills a different one in the same
        // editor.
        m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_Name_Lv01")), group.name);
        saveGoodsEditor(editor, group.name);
        for (const DayGoods &goods : group.goods)
            createGoodsItem(grid, group.name, goods);
    }
    // Each item is stored with both its units and their ratio, and its price.
    DayBooks books(m_folder, kCompanyId);
    for (const DayGoodsGroup &group : dayGoods())
        for (const DayGoods &goods : group.goods) {
            const QString item = QStringLiteral("(SELECT id FROM MainStuff WHERE name = '%1')").arg(goods.name);
            // Exactly one detail row has to match: both units set, the two units different, and
            // the ratio equal to the number of pieces per pack. A count of 0 would mean that the
            // item is missing or was stored otherwise.
            const qint64 units = books.number(QStringLiteral("SELECT COUNT(*) FROM DetailStuff WHERE Id_Stuff = %1 "
                                                             "AND id_stuffunit_01 > 0 AND id_stuffunit_02 > 0 "
                                                             "AND id_stuffunit_01 <> id_stuffunit_02 AND RespectUnit = %2")
                                                  .arg(item)
                                                  .arg(goods.perPack));
            if (units != 1)
                m_user.fail(QStringLiteral("«%1» is not stored with its two units").arg(goods.name));
        }
    m_user.endStep();
    m_user.clickButton(tree, QStringLiteral("Bit_Close"));
}

// Makes a goods item under the group row that shows group in the tree.
void BusinessDay::createGoodsItem(QAbstractItemView *grid, const QString &group, const DayGoods &goods)
{
    m_user.clickRow(grid, group);
    m_user.press(Qt::Key_Insert, Qt::ShiftModifier);
    QWidget *editor = m_user.window(QStringLiteral("Form_CreateEdit_Stuff"));
    m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_Name")), goods.name);
    // The smaller unit goes first and the pack second. Either may be new to the company, and
    // typeUnit() answers the question in that case; for later items with the same units it stays
    // silent.
    typeUnit(editor, QStringLiteral("RzCombo_Unit01"), goods.unit);
    typeUnit(editor, QStringLiteral("RzCombo_Unit02"), goods.pack);
    // Says how many of the first unit make one of the second. The check in createGoods() compares
    // this number with the stored RespectUnit.
    m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_RespectUnit")), QString::number(goods.perPack));
    m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_Fee01")), QString::number(goods.price));
    saveGoodsEditor(editor, goods.name);
    // The editor can be gone before the tree has the new row, so the row is waited for separately.
    m_user.waitUntil([grid, goods] { return DayUser::hasRow(grid, goods.name); },
                     QStringLiteral("the goods «%1» in the tree").arg(goods.name));
}

void BusinessDay::pickInPicker(const QString &text)
{
    // The picker opens as a result of the key pressed by the caller, so it may not be there yet
    // when this starts.
    m_user.waitUntil([] { return QApplication::activeModalWidget() != nullptr; },
                     QStringLiteral("a picker for «%1»").arg(text));
    QWidget *picker = m_user.activeWindow();
    auto *list = m_user.look([picker] {
        // Takes the first list that is visible, since a window can also hold views that are not
        // shown, and a click on one of those would reach nothing.
        for (QAbstractItemView *view : picker->findChildren<QAbstractItemView *>())
            if (view->isVisible())
                return view;
        // The cast gives both return statements the same pointer type, which a lambda without a
        // declared return type requires.
        return static_cast<QAbstractItemView *>(nullptr);
    });
    if (!list)
        m_user.fail(QStringLiteral("the picker %1 shows no list").arg(picker->objectName()));
    m_user.clickRow(list, text);
    // Return takes the selected row and closes the picker. The wait that follows keeps the caller
    // from typing into the grid behind it too early.
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, QStringLiteral("the picker to close"));
}

void BusinessDay::giveTheUserTheStores()
{
    m_user.beginStep(QStringLiteral("the user's stores"));
    m_user.menu(mainForm(), QStringLiteral("N_Up_3130200"));
    QWidget *form = m_user.window(QStringLiteral("TForm_Stuff4User"));
    auto *grid = m_user.child<QAbstractItemView>(form, QStringLiteral("DBGridEh_01"));
    m_user.click(grid);
    // Return on the grid's first row brings up the store picker that pickInPicker() then uses.
    m_user.press(Qt::Key_Return);
    pickInPicker(kStores.at(0));
    // The filled row is made current again, so that the down arrow moves from it to the next line,
    // where the picker opens for the second store.
    m_user.clickRow(grid, kStores.at(0));
    m_user.press(Qt::Key_Down);
    pickInPicker(kStores.at(1));
    for (const QString &store : kStores)
        if (!m_user.showsRow(grid, store))
            m_user.fail(QStringLiteral("the user's stores do not list «%1»").arg(store));
    m_user.clickButton(form, QStringLiteral("Bit_Save"));
    auto *status = m_user.child<QLabel>(form, QStringLiteral("Label_01"));
    // The books are read only after the form says that it has saved; before that the rows may
    // exist on screen alone.
    m_user.waitUntil([status] { return status->text() == QStringLiteral("ویرایش ها ذخیره شد"); },
                     QStringLiteral("the user's stores to say they were saved"));
    DayBooks books(m_folder, kCompanyId);
    // Counts different stores, so two lines for the same store would count as one and fail here.
    if (books.number(QStringLiteral("SELECT COUNT(DISTINCT Id_Store) FROM Stuff4User")) != kStores.size())
        m_user.fail(QStringLiteral("the books do not give the user both stores"));
    m_user.endStep();
    m_user.clickButton(form, QStringLiteral("Bit_Close"));
}

// ---------------------------------------------------------------- the end of the day

void BusinessDay::closeProgram()
{
    m_user.beginStep(QStringLiteral("closing the program with its backup"));
    // Taken before the menu is used, because the wait below recognises the restart by a count
    // higher than this one.
    const int starts = m_user.starts;
    m_user.menu(mainForm(), QStringLiteral("N_Up_1170200"));
    m_user.waitUntil([this, starts] { return m_user.starts > starts; },
                     QStringLiteral("the program to close and start again"));
    // The folder name is appended directly, so m_folder has to end with a separator. If the BackUp
    // folder does not exist the list is empty, and the step fails in the same way as for an empty
    // folder.
    const QStringList backups = QDir(m_folder + QStringLiteral("BackUp")).entryList(QDir::Files);
    if (backups.isEmpty())
        m_user.fail(QStringLiteral("closing the program left no backup in BackUp/"));
    m_user.endStep();
}

// After the next start the day's work is all there: the goods in their
// tree, with the stores and groups they were made under.
void BusinessDay::findEverythingAfterRestart()
{
    // Comes before beginStep() because logIn() opens and ends a step of its own.
    logIn();
    m_user.beginStep(QStringLiteral("everything there after the next start"));
    m_user.menu(mainForm(), QStringLiteral("N_Up_3010200"));
    QWidget *tree = m_user.window(QStringLiteral("Form_CreateStuff_Tree"));
    auto *grid = m_user.child<DBGridEh>(tree, QStringLiteral("DBGridEh_Tree"));
    // The tree is new after the restart, so its nodes are opened first to bring the goods under
    // their stores and groups into view.
    openEveryNode(grid);
    for (const DayGoodsGroup &group : dayGoods())
        for (const DayGoods &goods : group.goods)
            m_user.waitUntil([grid, goods] { return DayUser::hasRow(grid, goods.name); },
                             QStringLiteral("«%1» in the goods tree after the restart").arg(goods.name));
    m_user.endStep();
    m_user.clickButton(tree, QStringLiteral("Bit_Close"));
}
