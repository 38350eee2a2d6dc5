#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "app/SubsystemModules.h"
#include "app/TestInstallation.h"
#include "accounts/TForm_CreateEditAcc.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/FontInstaller.h"
#include "frame/main/TForm1.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "hub/router/WindowStyle.h"
#include "platform/widgets/ScreenFit.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns away every box a form raises while it opens, so nothing waits.
class BoxRefuser
{
public:
    BoxRefuser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                box->reject();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

bool insideScrollingPart(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// What lies outside the available area of a 1366×768 screen: the window's
// frame, or a button of its own (not one inside a scrolling part), of the
// whole window or of the panel lying over it.
QStringList outsideTheScreen(QWidget *window, QWidget *part)
{
    QStringList problems;
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        problems << QStringLiteral("window %1,%2 %3×%4")
                        .arg(window->frameGeometry().x())
                        .arg(window->frameGeometry().y())
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height());
    for (QAbstractButton *button : part->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->window() != window || insideScrollingPart(button, window))
            continue;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const bool whole = button->visibleRegion().boundingRect() == button->rect();
        if (!area.contains(onScreen) || !whole)
            problems << QStringLiteral("button %1 \"%2\"").arg(button->objectName(), button->text());
    }
    return problems;
}

// The screen draws no frames, as an X server does not until its window
// manager has framed a window: the frame the window leaves room for is to
// lie inside the available area too, title bar first.
QString frameRoomOutside(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect framed = window->geometry().marginsAdded(ScreenFit::frameMargins(window));
    if (area.contains(framed))
        return QString();
    return QStringLiteral("frame %1,%2 %3×%4").arg(framed.x()).arg(framed.y()).arg(framed.width()).arg(framed.height());
}

class FormFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/screen/Laptop1366x768.json";
        // Measured in the font the program ships, as its users see the forms.
        ASSERT_TRUE(FontInstaller::install(QStringLiteral(VARDA_SOURCE_FOLDER)).isEmpty());
        const QString problem = installation.createCompany(QStringLiteral("0001"), QStringLiteral("شرکت آزمون"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        objects = ProgramStart::createGlobalForms(installation.folder());
    }

    // The program as a user starts it: the company form, then the login.
    void logIn()
    {
        TForm1 &main = objects->mainForm();
        main.confirmExit = [](const QString &) { return true; };
        main.runModal = [this](QDialog *dialog) {
            dialog->show();
            QApplication::processEvents();
            shown << dialog;
            if (dialog == &objects->company()) {
                objects->company().DBGridEh1->setCurrentCell(0, 0);
                objects->company().Bit_EnterClick();
            } else if (dialog == &objects->login()) {
                objects->login().Edit1->setText(TestInstallation::firstUser());
                objects->login().Edit2->setText(TestInstallation::firstPassword());
                objects->login().BitBtn2Click();
            }
        };
        main.show();
        main.FormShow();
        QApplication::processEvents();
    }

    void expectFits(QWidget *window, const QString &name, QWidget *part = nullptr)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
        QApplication::processEvents();
        const QStringList problems = outsideTheScreen(window, part ? part : window);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ": " << problems.join(QStringLiteral("; ")).toStdString();
    }

    TestInstallation installation;
    std::unique_ptr<ProgramObjects> objects;
    QList<QPointer<QDialog>> shown;
};

TEST_F(FormFitTest, TheFrameFormsFitAndTheMainFormOpensMaximized)
{
    logIn();
    ASSERT_GE(shown.size(), 2);
    TForm1 &main = objects->mainForm();
    EXPECT_TRUE(main.isMaximized());
    expectFits(&main, QStringLiteral("main form"));

    objects->company().show();   // as "change company" shows it again
    expectFits(&objects->company(), QStringLiteral("company form"));
    objects->company().Bit_CreateCoClick();   // the creation panel over the list
    QApplication::processEvents();
    auto *panel = objects->company().findChild<QWidget *>(QStringLiteral("Panel_CreateCompany"));
    ASSERT_TRUE(panel && panel->isVisible());
    expectFits(&objects->company(), QStringLiteral("company form, creation panel"), panel);
    objects->company().hide();
}

TEST_F(FormFitTest, EveryRegisteredFormAndTheAccountEditorFit)
{
    logIn();
    BoxRefuser refuser;
    FormRegistry &registry = objects->forms().registry();
    const QStringList classes = registry.classNames();
    ASSERT_FALSE(classes.isEmpty());
    for (const QString &name : classes) {
        QPointer<QWidget> form = registry.newInstance(name);
        ASSERT_TRUE(form) << name.toStdString();
        WindowStyle::applyCommonLook(form);
        form->show();
        expectFits(form, name);
        if (form)
            form->close();
        QApplication::processEvents();
    }

    // A maintenance installation asks for the company profile's design size
    // of 1390 × 900: it grows as far as the screen lets it, and still fits.
    QFile marker(installation.folder() + QStringLiteral("UpSpTb.Ocx"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QPointer<QWidget> profile = registry.newInstance(QStringLiteral("TForm_Employer"));
    ASSERT_TRUE(profile);
    profile->show();
    expectFits(profile, QStringLiteral("TForm_Employer, maintenance size"));
    EXPECT_GT(profile->width(), 1300);
    EXPECT_GT(profile->height(), 640);
    profile->close();
    marker.remove();

    TForm_CreateEditAcc editor(objects->subsystems().accounts());
    WindowStyle::applyCommonLook(&editor);
    editor.show();
    expectFits(&editor, QStringLiteral("TForm_CreateEditAcc"));
}

// The cheque entries open from the menu as the opener of numbered
// documents shows them (centred, then fitted): their title bars on the screen.
TEST_F(FormFitTest, TheChequeEntriesOpenWithTheirTitleBarsOnTheScreen)
{
    logIn();
    BoxRefuser refuser;
    TForm1 &main = objects->mainForm();
    for (const char *item : {"N_Up_1030500", "N_Up_1030100"}) {
        SCOPED_TRACE(item);
        const QWidgetList before = QApplication::topLevelWidgets();
        QAction *action = main.menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        QWidget *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && !qobject_cast<QDialog *>(w))
                opened = w;
        ASSERT_NE(opened, nullptr);
        expectFits(opened, opened->objectName());
        EXPECT_EQ(frameRoomOutside(opened), QString());
        opened->close();
        QApplication::processEvents();
    }
}

// The sale and purchase invoices, as their menu items open them on the
// maximized main form: they stay on top, so they must leave the main menu in
// sight, and their header and foot must fit the window rather than run past
// its left or bottom edge.
TEST_F(FormFitTest, TheInvoicesOpenBelowTheMainMenuAndFitTheirWindow)
{
    logIn();
    BoxRefuser refuser;
    const struct
    {
        int kind;
        QString caption;
        QString host;
    } invoices[] = {{6, QStringLiteral("فاکتور فروش"), QStringLiteral("TForm_MasterSaleStuff")},
                    {7, QStringLiteral("فاکتور خرید"), QStringLiteral("TForm_MasterBuyStuff")}};
    for (const auto &invoice : invoices) {
        SCOPED_TRACE(invoice.host.toStdString());
        FormRequest request;
        request.ID_Form4Show = invoice.kind;
        request.FormCaption = invoice.caption;
        objects->router().show(request);
        QWidget *host = objects->forms().registry().sharedInstance(invoice.host);
        ASSERT_TRUE(host && host->isVisible());
        expectFits(host, invoice.host);

        const QWidget *menu = objects->mainForm().menuBar();
        EXPECT_GE(host->frameGeometry().top(), menu->mapToGlobal(QPoint(0, menu->height())).y())
            << "the invoice covers the main menu";

        auto *header = host->findChild<QWidget *>(QStringLiteral("Panel_Header"));
        auto *total = host->findChild<QWidget *>(QStringLiteral("Ed_Fee_Final"));
        auto *box = host->findChild<QScrollArea *>(QStringLiteral("ScrollBox_Work"));
        ASSERT_TRUE(header && total && box);
        EXPECT_LE(header->minimumSizeHint().width(), box->viewport()->width());
        EXPECT_EQ(header->visibleRegion().boundingRect().width(), header->width()) << "the header is cut";
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(total->visibleRegion().boundingRect(), total->rect()) << "the foot is cut";
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
        host->close();
        QApplication::processEvents();
    }
}

} // namespace
