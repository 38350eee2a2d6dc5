/*
 * Runs the tabbed voucher host with its two kinds of child form, made by class name from a
 * registry that is built anew for each host. The detail mode given to showHost decides which child
 * fills the tabs: 12 brings TForm_BasicWorkDoc and 11 brings TForm_BasicWorkDocNew. The two differ
 * in who disposes of them, as the plain child deletes itself when closed while the other stays
 * alive until its tab goes.
 */
#include "VoucherFormFixture.h"

#include "accounts/TForm_BasicWorkDoc.h"
#include "accounts/TForm_BasicWorkDocNew.h"
#include "hub/documents/DocumentTabHost.h"
#include "hub/router/FormRegistry.h"

#include <QPointer>
#include <QTabWidget>

namespace {

// The voucher host over the hub's tab host, with the child voucher forms
// registered as the program registers them.
class VoucherTabHostTest : public VoucherFormFixture
{
protected:
    void TearDown() override
    {
        // The host was built on the registry, and the registry's factories use the services of the
        // base. Taking them down in this order, before the base, leaves none of them with
        // something already gone.
        host.reset();
        forms.reset();
        VoucherFormFixture::TearDown();
    }

    DocumentTabHost &showHost(int detailMode)
    {
        // Set before the host is built, because the first tab already depends on it. On a second
        // call the old host goes before the registry it refers to is replaced.
        env().details().Employer2_Ts4UseTafsili = detailMode;
        host.reset();
        forms = std::make_unique<FormRegistry>();
        forms->add(QStringLiteral("TForm_BasicWorkDoc"), [this] { return new TForm_BasicWorkDoc(*services); });
        forms->add(QStringLiteral("TForm_BasicWorkDocNew"), [this] { return new TForm_BasicWorkDocNew(*services); });
        host = std::make_unique<DocumentTabHost>(env(), *forms, QStringLiteral("TForm_MasterDoc"));
        host->show();
        return *host;
    }
    QTabWidget *pages() const { return host->pageControl(); }
    // The keypad modifier marks the plus of the number pad, as opposed to the one on the main
    // keys.
    void altKeypad(Qt::Key k) { QTest::keyClick(host.get(), k, Qt::AltModifier | Qt::KeypadModifier); }

    std::unique_ptr<FormRegistry> forms;
    std::unique_ptr<DocumentTabHost> host;
};

TEST_P(VoucherTabHostTest, HostStartsWithOneNewVoucherAndHoldsAtMostFive)
{
    DocumentTabHost &h = showHost(12);
    EXPECT_EQ(h.windowTitle(), QStringLiteral("سند حسابداری"));
    ASSERT_EQ(pages()->count(), 1);
    EXPECT_EQ(pages()->tabText(0), QStringLiteral("سند حسابداری"));
    auto *first = qobject_cast<TForm_BasicWorkDoc *>(h.childOf(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("FormSubDoc_1"));
    EXPECT_EQ(TForm_BasicWorkDoc(*services).windowTitle(), QStringLiteral("سند")) << "until a voucher starts";
    EXPECT_FALSE(first->isWindow());
    for (const char *edit : {"Ed_Id_InputDoc", "Ed_IdMain", "Ed_TsEdit"})
        EXPECT_EQ(first->findChild<QLineEdit *>(QLatin1String(edit))->text(), QStringLiteral("0")) << edit;
    EXPECT_FALSE(first->findChild<QPushButton *>(QStringLiteral("Bit_Exit"))->isVisible());
    EXPECT_TRUE(first->findChild<QWidget *>(QStringLiteral("Panel_Work"))->isEnabled()) << "a new voucher was started";

    // One tab is open already, so five presses would make six. The last press must add nothing and
    // leave the count at kMaxTabs.
    for (int i = 0; i < 5; ++i)
        altKeypad(Qt::Key_Plus);
    EXPECT_EQ(pages()->count(), DocumentTabHost::kMaxTabs);
    EXPECT_EQ(h.childOf(4)->objectName(), QStringLiteral("FormSubDoc_5"));

    // Leaving the date field names the tab after it.
    auto *date = h.childOf(4)->findChild<QLineEdit *>(QStringLiteral("MaskDate"));
    date->setText(QStringLiteral("1403/05/05"));
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand.
    emit date->editingFinished();
    EXPECT_EQ(pages()->tabText(4), QStringLiteral("سند 1403/05/05"));
}

TEST_P(VoucherTabHostTest, PlainChildDisposesOfItselfWhenClosedAndTheDetailModeHostUsesItsTwin)
{
    DocumentTabHost &h = showHost(12);
    QPointer<QWidget> child = h.childOf(0);
    ASSERT_TRUE(child);
    child->close();
    // A deferred delete normally waits for the event loop, which is not running here, so it is
    // carried out now. The QPointer then turns null if the child is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());

    DocumentTabHost &twin = showHost(11);
    auto *detail = qobject_cast<TForm_BasicWorkDocNew *>(twin.childOf(0));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->objectName(), QStringLiteral("FormSubDoc_1"));
    QPointer<QWidget> kept = detail;
    detail->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept.isNull()) << "the detail-account child goes with its tab";
}

VARDA_ON_BOTH_ENGINES(VoucherTabHostTest);

} // namespace
