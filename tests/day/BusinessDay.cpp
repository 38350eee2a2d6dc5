#include "BusinessDay.h"

#include "DayBooks.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidget>
#include <QWidget>

namespace {

const QString kCompanyId = QStringLiteral("0001");

} // namespace

BusinessDay::BusinessDay(DayUser &user, const QString &programFolder)
    : m_user(user), m_folder(programFolder), m_companyName(QStringLiteral("فروشگاه روز نخست"))
{
}

void BusinessDay::run()
{
    createCompany();
    logIn();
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
