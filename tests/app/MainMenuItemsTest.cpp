#include "OpenProgramTest.h"

#include "database/accounts/ChartBuilder.h"
#include "frame/main/MainMenuTable.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "platform/widgets/InputDialogFrame.h"
#include "platform/widgets/TMsgDlgForm.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kPlainMode = 10;
constexpr int kDetailAccountMode = 11;

bool isMessage(const QWidget *w)
{
    return qobject_cast<const TMsgDlgForm *>(w) || qobject_cast<const InputDialogFrame *>(w);
}

QString describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// Closes every modal window as soon as its loop runs (a form shown modal,
// then any question it asks while closing), noting what it closed.
class ModalCloser
{
public:
    ModalCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            (isMessage(modal) ? messages : windows) << describe(modal);
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start();
    }

    QStringList windows;
    QStringList messages;

private:
    QTimer m_timer;
};

QList<QPointer<QWidget>> shownWindows()
{
    QList<QPointer<QWidget>> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && !w->inherits("QTipLabel"))
            shown << w;
    return shown;
}

// The main menu over an open company in a mode of its own: what each item
// does when it runs.
class MenuItemsTest : public OpenProgramTest
{
protected:
    void startIn(int mode)
    {
        TForm1 &main = objects->mainForm();
        main.runModal = [this](QDialog *dialog) { work << describe(dialog); };
        main.terminateProgram = [this] { work << QStringLiteral("end of the program"); };
        objects->pro().DetailsApp.Employer2_Ts4UseTafsili = mode;
        main.refreshAvailability();
        // The start opens the caller display; each item begins from the
        // main form alone, so that the display's own item opens it again.
        for (const QPointer<QWidget> &w : shownWindows())
            if (w && w != &main)
                w->close();
    }

    bool detailAccountMode() const { return objects->pro().DetailsApp.Employer2_Ts4UseTafsili == kDetailAccountMode; }

    // The account an account-group, cash box or petty cash item looks up
    // before it opens anything: the user's account of the item's section,
    // or in detail-account mode the automatic account of its role.
    int lookedUpAccount(const MenuEntry &entry)
    {
        TForm1 &main = objects->mainForm();
        if (entry.action == MenuEntry::Action::AccountGroup && !detailAccountMode())
            return main.accountOfUserInUnit(MainMenuTable::accountGroupUnit(entry.name));
        return main.automaticAccountOf(MainMenuTable::floatingDetailUnit(entry.name));
    }

    static bool looksUpAnAccount(const MenuEntry &entry)
    {
        return entry.action == MenuEntry::Action::AccountGroup
               || (entry.action == MenuEntry::Action::FloatingDetail && entry.name != QLatin1String("N_Up_2010300"));
    }

    // The windows an item opened and the work it did; every window it left
    // open is closed again.
    QStringList run(const MenuEntry &entry)
    {
        TForm1 &main = objects->mainForm();
        const QList<QPointer<QWidget>> before = shownWindows();
        work.clear();
        QStringList opened;
        {
            ModalCloser closer;
            main.runMenuItem(entry.name, main.menuItem(entry.name));
            for (const QPointer<QWidget> &w : shownWindows())
                if (w && !before.contains(w) && !isMessage(w)) {
                    opened << describe(w);
                    w->close();
                }
            opened << closer.windows << work;
            messages = closer.messages;
        }
        return opened;
    }

    QStringList work;
    QStringList messages;
};

class MainMenuItemsTest : public MenuItemsTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MenuItemsTest::SetUp();
        if (!HasFatalFailure())
            startIn(GetParam());
    }
};

} // namespace

// An item that would open nothing stays disabled, so the user never meets a
// dead item; an enabled one opens its window or does its own work (the
// change of user shows the login, the exit ends the program). The twins and
// the cash box and petty cash items follow the company's mode.
TEST_P(MainMenuItemsTest, EveryEnabledItemOpensAWindowAndNoDisabledOneWould)
{
    TForm1 &main = objects->mainForm();
    int enabled = 0;
    for (const MenuEntry &entry : MainMenuTable::entries()) {
        if (entry.action == MenuEntry::Action::Submenu)
            continue;
        QAction *item = main.menuItem(entry.name);
        ASSERT_NE(item, nullptr) << entry.name.toStdString();
        // An item that looks an account up opens nothing while the user has
        // none for it.
        const bool opens = item->isEnabled() && (!looksUpAnAccount(entry) || lookedUpAccount(entry) > 0);
        // A hidden item is never enabled, whatever its code would open: the
        // user cannot reach it.
        if (entry.hidden) {
            EXPECT_FALSE(item->isEnabled()) << entry.name.toStdString();
            continue;
        }
        const QStringList opened = run(entry);
        EXPECT_EQ(opens, !opened.isEmpty())
            << entry.name.toStdString() << " " << entry.caption.toStdString() << " code " << entry.code
            << (item->isEnabled() ? " enabled" : " disabled")
            << " opened: " << opened.join(QStringLiteral(", ")).toStdString()
            << " messages: " << messages.join(QStringLiteral(", ")).toStdString();
        enabled += item->isEnabled() ? 1 : 0;
    }
    EXPECT_GT(enabled, 0);
}

// The cash and bank sheets, the transfer between stores and the store
// adjustments open a numbered window of the company's mode.
TEST_P(MainMenuItemsTest, TheDocumentWindowsOfTheHubsOpenersOpenFromTheMenu)
{
    const bool detail = GetParam() == kDetailAccountMode;
    struct Case
    {
        const char *item;
        const char *window;
    };
    const Case cases[] = {
        {"N_Up_1020300", detail ? "TForm_BasicInpOut4CashorBankNew" : "TForm_BasicInpOut4CashorBank"},
        {"N_Up_1020400", detail ? "TForm_BasicInpOut4CashorBankNew" : "TForm_BasicInpOut4CashorBank"},
        {"N_Up_1020600", detail ? "TForm_BasicInpOut4CashorBankNew" : "TForm_BasicInpOut4CashorBank"},
        {"N_Up_1020700", detail ? "TForm_BasicInpOut4CashorBankNew" : "TForm_BasicInpOut4CashorBank"},
        {"N_Up_1060600", detail ? "TForm_BasicStuffBetweenStoreNew" : "TForm_BasicStuffBetweenStore"},
        {"N_Up_1060400", "TForm_Basic_StoreMinussPluss"},
    };
    TForm1 &main = objects->mainForm();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const MenuEntry *entry = MainMenuTable::find(QString::fromLatin1(c.item));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(main.menuItem(entry->name)->isEnabled());
        const QStringList opened = run(*entry);
        ASSERT_EQ(opened.size(), 1) << opened.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(opened.first().startsWith(QString::fromLatin1(c.window) + QLatin1Char(' ')))
            << opened.first().toStdString();
    }
}

// The customer item opens the chart of accounts at the user's account of
// the customers' section once the user has one.
TEST_F(MenuItemsTest, AnAccountGroupItemOpensTheChartAtTheUsersAccountOfItsSection)
{
    startIn(kPlainMode);
    const MenuEntry *customers = MainMenuTable::find(QStringLiteral("N_Up_2060100"));
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(run(*customers).isEmpty());

    ConnectionSlot &company = objects->con().Connection_Sql;
    const qint64 account = ChartBuilder(company, company.db()).ledger(1, 103, QStringLiteral("حساب های دریافتنی"));
    ASSERT_GT(account, 0);
    company.call(QStringLiteral("AA_CreateEdit_Acc4User"),
                                       {{QStringLiteral("@IdUser_In"), objects->pro().DetailsApp.UserID},
                                        {QStringLiteral("@InpUnit_Code_In"), MainMenuTable::accountGroupUnit(customers->name)},
                                        {QStringLiteral("@Id_Acc_In"), account},
                                        {QStringLiteral("@ID_Input_In"), 0}});
    const QStringList opened = run(*customers);
    ASSERT_EQ(opened.size(), 1) << opened.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(opened.first().startsWith(QStringLiteral("TForm_CreateAcc_Tree "))) << opened.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CompanyModes, MainMenuItemsTest, ::testing::Values(kPlainMode, kDetailAccountMode),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == kDetailAccountMode ? std::string("DetailAccounts")
                                                                     : std::string("Plain");
                         });
