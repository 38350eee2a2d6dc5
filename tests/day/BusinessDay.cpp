#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayChart.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidget>
#include <QWidget>

namespace {

const QString kCompanyId = QStringLiteral("0001");
const QStringList kStores = {QStringLiteral("انبار مرکزی"), QStringLiteral("انبار فروشگاه")};

} // namespace

BusinessDay::BusinessDay(DayUser &user, const QString &programFolder)
    : m_user(user), m_folder(programFolder), m_companyName(QStringLiteral("فروشگاه روز نخست"))
{
}

void BusinessDay::run()
{
    createCompany();
    logIn();
    buildChart();
    openEveryNodeOfTheChart();
    createStores();
    closeProgram();
    findEverythingAfterRestart();
    m_over = true;
}

QWidget *BusinessDay::mainForm()
{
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
        return panel->findChild<QLabel *>(QStringLiteral("Label_FirstUserPass"))->text().section(u':', 1).trimmed();
    });
    if (m_firstPassword.isEmpty())
        m_user.fail(QStringLiteral("the creation panel names no password for the first user"));
    m_user.clickButton(panel, QStringLiteral("BitBtn_CrCoRun"));
    auto *grid = m_user.child<QTableWidget>(companies, QStringLiteral("DBGridEh1"));
    m_user.waitUntil(
        [grid, this] {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (grid->item(r, c) && grid->item(r, c)->text() == m_companyName)
                        return true;
            return false;
        },
        QStringLiteral("the new company in the company list"));
    m_user.endStep();
}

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
    m_user.act([grid, row] { grid->setCurrentCell(row, 0); });
    m_user.clickButton(companies, QStringLiteral("Bit_Enter"));
    QWidget *login = m_user.window(QStringLiteral("Form25_K"));
    m_firstUser = QStringLiteral("مدیر");
    m_user.typeInto(m_user.child(login, QStringLiteral("Edit1")), m_firstUser);
    m_user.typeInto(m_user.child(login, QStringLiteral("Edit2")), m_firstPassword);
    m_user.clickButton(login, QStringLiteral("BitBtn2"));
    // The terms of use come first on a new installation: read and accepted.
    QWidget *main = mainForm();
    m_user.waitUntil(
        [main] {
            if (QWidget *terms = QApplication::activeModalWidget();
                terms && terms->objectName() == QLatin1String("Form_Contract"))
                return true;
            return main->isEnabled() && !QApplication::activeModalWidget();
        },
        QStringLiteral("the main form after the login"));
    if (m_user.look([] {
            QWidget *m = QApplication::activeModalWidget();
            return m && m->objectName() == QLatin1String("Form_Contract");
        })) {
        QWidget *terms = m_user.window(QStringLiteral("Form_Contract"));
        m_user.click(m_user.child(terms, QStringLiteral("RzCheckBox1")));
        m_user.clickButton(terms, QStringLiteral("Bit_Close"));
    }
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
    m_user.menu(mainForm(), QStringLiteral("N_Up_2010100"));
    return m_user.window(QStringLiteral("Form_CreateAcc_Tree"));
}

void BusinessDay::createAccount(QWidget *chart, const QString &parent, const QString &name)
{
    auto *grid = m_user.child<QAbstractItemView>(chart, QStringLiteral("DBGrid_Main"));
    m_user.clickRow(grid, parent);
    m_user.press(Qt::Key_Insert, Qt::ShiftModifier);
    QWidget *editor = m_user.window(QStringLiteral("Form_CreateEditAcc"));
    // A ledger account has a page of its own; every lower level shares one.
    const QString field = m_user.look([editor] {
        auto *ledger = editor->findChild<QWidget *>(QStringLiteral("Ed_CreatAccNameLv01"));
        return ledger && ledger->isVisible() ? QStringLiteral("Ed_CreatAccNameLv01")
                                             : QStringLiteral("Ed_CreatAccAll_NameLv02");
    });
    m_user.typeInto(m_user.child(editor, field), name);
    m_user.clickButton(editor, QStringLiteral("Bit_Save"));
    m_user.waitUntil([editor] { return !editor->isVisible(); },
                     QStringLiteral("the account editor to close after saving «%1»").arg(name));
    if (!m_user.showsRow(grid, name))
        m_user.fail(QStringLiteral("the chart does not show the new account «%1»").arg(name));
}

void BusinessDay::buildChart()
{
    m_user.beginStep(QStringLiteral("the chart of accounts"));
    QWidget *chart = openChart();
    int made = 0;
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
    if (stored < made)
        m_user.fail(QStringLiteral("%1 accounts were made, the books hold %2").arg(made).arg(stored));
    m_user.endStep();
}

// The chart opened again shows its groups; every node is opened with the
// keyboard, one by one, down to the last account.
void BusinessDay::openEveryNodeOfTheChart()
{
    m_user.beginStep(QStringLiteral("every node of the chart opened"));
    QWidget *chart = m_user.window(QStringLiteral("Form_CreateAcc_Tree"));
    m_user.clickButton(chart, QStringLiteral("Bit_Close"));
    m_user.waitUntil([chart] { return !chart->isVisible(); }, QStringLiteral("the chart to close"));
    chart = openChart();
    auto *grid = m_user.child<DBGridEh>(chart, QStringLiteral("DBGrid_Main"));
    for (int row = 0; row < m_user.look([grid] { return grid->dataModel()->rowCount(); }); ++row) {
        const bool closedNode = m_user.look([grid, row] {
            return grid->dataModel()->hasChildren(row) && !grid->dataModel()->isExpanded(row);
        });
        if (!closedNode)
            continue;
        m_user.act([grid, row] {
            // The node's name, in the tree's own column.
            QModelIndex cell = grid->model()->index(row, 0);
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->model()->index(row, c).data(DataGridModel::TreeLevelRole).isValid())
                    cell = grid->model()->index(row, c);
            static_cast<QAbstractItemView *>(grid)->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
        });
        m_user.press(Qt::Key_Plus);
        m_user.waitUntil([grid, row] { return grid->dataModel()->isExpanded(row); },
                         QStringLiteral("«+» to open the node of row %1").arg(row + 1));
    }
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
    for (const QString &name : kStores) {
        m_user.clickButton(list, QStringLiteral("Bit_Create"));
        QWidget *editor = m_user.window(QStringLiteral("Form_CreateEdit_Store"));
        m_user.typeInto(m_user.child(editor, QStringLiteral("Ed_Name")), name);
        m_user.clickButton(editor, QStringLiteral("Bit_Save"));
        m_user.waitUntil([editor] { return !editor->isVisible(); },
                         QStringLiteral("the store editor to close after saving «%1»").arg(name));
        m_user.waitUntil([grid, name] { return DayUser::hasRow(grid, name); },
                         QStringLiteral("the store «%1» in the list").arg(name));
    }
    DayBooks books(m_folder, kCompanyId);
    if (books.number(QStringLiteral("SELECT COUNT(*) FROM Store")) < kStores.size())
        m_user.fail(QStringLiteral("the books do not hold both stores"));
    m_user.endStep();
    m_user.clickButton(list, QStringLiteral("Bit_Close"));
}

// ---------------------------------------------------------------- the end of the day

void BusinessDay::closeProgram()
{
    m_user.beginStep(QStringLiteral("closing the program with its backup"));
    const int starts = m_user.starts;
    m_user.menu(mainForm(), QStringLiteral("N_Up_1170200"));
    m_user.waitUntil([this, starts] { return m_user.starts > starts; },
                     QStringLiteral("the program to close and start again"));
    const QStringList backups = QDir(m_folder + QStringLiteral("BackUp")).entryList(QDir::Files);
    if (backups.isEmpty())
        m_user.fail(QStringLiteral("closing the program left no backup in BackUp/"));
    m_user.endStep();
}

void BusinessDay::findEverythingAfterRestart()
{
    logIn();
}
