/*
 * Exercises the tabbed host windows around the invoice form: which form and kind each host opens,
 * how tabs are added, renamed and closed, and when closing is held up by unsaved work. Each test
 * shows a host by class name, reaches its forms through the tab index and sends the keypad
 * shortcuts to the host. Questions the program would ask are recorded in a list, and replies are
 * queued beforehand. A new tab starts in entry, so a test that expects no question has to cancel
 * that invoice first.
 */
#include "InvoiceFormFixture.h"

#include "invoices/InvoiceForms.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QPointer>

namespace {

using S = InvoiceFormStates::State;

class InvoiceHostTest : public InvoiceFormFixture
{
protected:
    QTabWidget *pages() const { return host->pageControl(); }
    QWidget *child(int tab) const { return host->childOf(tab); }
    // Both modifiers are sent, as for the plus and minus keys of the keypad. Plus adds a tab and
    // minus closes the current one.
    void altKeypad(Qt::Key k) { QTest::keyClick(host.get(), k, Qt::AltModifier | Qt::KeypadModifier); }
    // Asks the form for its own focus widget, which Qt keeps even while the window is not the
    // active one. A descendant counts as well, because a grid may hand the focus to a widget
    // inside it.
    static bool focusedIn(const QWidget *form, const QWidget *target)
    {
        const QWidget *f = form->focusWidget();
        return f && (f == target || target->isAncestorOf(f));
    }
};

TEST_P(InvoiceHostTest, EveryHostOpensOneInvoiceOfItsKindReadyForEntry)
{
    const QList<std::pair<QString, int>> hosts{{QStringLiteral("TForm_MasterSaleStuff"), 6},
                                               {QStringLiteral("TForm_MasterBuyStuff"), 7},
                                               {QStringLiteral("TForm_MasterReSaleStuff"), 15},
                                               {QStringLiteral("TForm_MasterReBuyStuff"), 16},
                                               {QStringLiteral("TForm_MasterPreSaleStuff"), 62},
                                               {QStringLiteral("TForm_MasterPreBuyStuff"), 72}};
    // Together with the lookup in the loop this ties the table to the program: a host class added
    // there without a row here makes the test fail.
    ASSERT_EQ(InvoiceForms::hostClasses().size(), hosts.size());
    for (const auto &[hostClass, kind] : hosts) {
        SCOPED_TRACE(hostClass.toStdString());
        EXPECT_TRUE(InvoiceForms::hostClasses().contains(hostClass));
        showHost(hostClass);
        ASSERT_EQ(pages()->count(), 1);
        EXPECT_EQ(pages()->tabText(0), QStringLiteral("فاکتور"));
        auto *f = qobject_cast<TForm_BasicWorkStuff *>(child(0));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName(), QStringLiteral("FormSubSale_1"));
        EXPECT_EQ(f->DetailsThisWorkStuff.Id_InputDoc, kind);
        EXPECT_EQ(settingKinds.last(), kind) << "the settings of the host's kind";
        EXPECT_EQ(buttonsOn(f), InvoiceFormStates::buttonsOf(S::NewEntry));
        EXPECT_FALSE(named<QWidget>(f, "Bit_Exit")->isVisible());
        EXPECT_TRUE(focusedIn(f, named<QWidget>(f, "Ed_PaperNum")));
    }
}

TEST_P(InvoiceHostTest, WithADefaultCounterpartyTheFocusStartsInTheRowsAndTheDetailModeUsesItsTwin)
{
    // With the counterparty preset, entry skips the header and starts in the grid. Compare the
    // test above, where the focus starts in the paper number.
    settings.SelectedAcc = 11;
    showHost(QStringLiteral("TForm_MasterSaleStuff"));
    QWidget *f = child(0);
    EXPECT_TRUE(focusedIn(f, named<QWidget>(f, "DBGrid_Work")));

    // The second argument 11 selects the detail mode, whose form and grid are different classes
    // and names.
    showHost(QStringLiteral("TForm_MasterSaleStuff"), 11);
    auto *twin = qobject_cast<TForm_BasicWorkStuffNew *>(child(0));
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(focusedIn(twin, named<QWidget>(twin, "DBGrid_WorkNew")));
    EXPECT_EQ(buttonsOn(twin), InvoiceFormStates::buttonsOf(S::NewEntry));
}

TEST_P(InvoiceHostTest, ASixthTabIsIgnoredAndClosingTheOnlyTabClosesTheHost)
{
    showHost(QStringLiteral("TForm_MasterBuyStuff"));
    // Six presses on top of the first tab would make seven, but the count stops at kMaxTabs. The
    // last tab is then index 4 and named with 5.
    for (int i = 0; i < 6; ++i)
        altKeypad(Qt::Key_Plus);
    ASSERT_EQ(pages()->count(), DocumentTabHost::kMaxTabs);
    EXPECT_EQ(child(4)->objectName(), QStringLiteral("FormSubSale_5"));
    EXPECT_EQ(pages()->currentIndex(), 4);

    // Closing a tab of several asks nothing, even with unsaved work.
    altKeypad(Qt::Key_Minus);
    EXPECT_EQ(pages()->count(), 4);
    EXPECT_TRUE(questions.isEmpty());

    showHost(QStringLiteral("TForm_MasterBuyStuff"));
    ASSERT_EQ(pages()->count(), 1);
    // The new invoice of the only tab is cancelled first, so closing the
    // host has nothing to guard.
    named<QPushButton>(child(0), "Bit_Cancel")->click();
    // Drops whatever the cancel may have asked, so that the final check sees only questions from
    // closing.
    questions.clear();
    altKeypad(Qt::Key_Minus);
    EXPECT_FALSE(host->isVisible());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_P(InvoiceHostTest, ClosingAHostWithUnsavedWorkShowsThatTabAndNoKeepsEverything)
{
    showHost(QStringLiteral("TForm_MasterSaleStuff"));
    named<QPushButton>(child(0), "Bit_Cancel")->click();   // the first tab: nothing unsaved
    host->addButton()->click();                               // the second: a new invoice
    ASSERT_EQ(pages()->count(), 2);
    // The tab without unsaved work is brought to the front on purpose. The refused close then has
    // to switch to index 1, the tab that caused the question.
    pages()->setCurrentIndex(0);
    questions.clear();
    answers.enqueue(mrCancel);
    EXPECT_FALSE(host->close());
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(pages()->currentIndex(), 1);
    EXPECT_EQ(questions, QStringList{QStringLiteral("انصراف از ذخیره فاکتور")});
    EXPECT_EQ(pages()->count(), 2);
    EXPECT_TRUE(named<QWidget>(child(1), "Bit_Save")->isEnabled()) << "the invoice is still in entry";

    // One reply is queued for the one question expected. Accepting it lets the host close with the
    // invoice still unsaved.
    answers.enqueue(mrOk);
    EXPECT_TRUE(host->close());
}

TEST_P(InvoiceHostTest, LeavingTheCounterpartyNameRenamesTheTabAndABlankNameKeepsIt)
{
    showHost(QStringLiteral("TForm_MasterSaleStuff"));
    auto *name = named<QLineEdit>(child(0), "Ed_Name");
    name->setText(QStringLiteral("شرکت نمونه"));
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand to
    // imitate leaving the edit.
    emit name->editingFinished();
    EXPECT_EQ(pages()->tabText(0), QStringLiteral("شرکت نمونه"));
    // Three spaces count as blank, so the earlier caption stays.
    name->setText(QStringLiteral("   "));
    emit name->editingFinished();
    EXPECT_EQ(pages()->tabText(0), QStringLiteral("شرکت نمونه"));
}

// The store hosts hold the invoice form as a new receipt or issue (the
// form works a receipt as 601721, an issue as 602721): five tabs at most,
// and closing the only one closes the host.
TEST_P(InvoiceHostTest, StoreHostsOpenTheirKindInAtMostFiveTabsAndCloseWithTheLastTab)
{
    for (const auto &[hostClass, kind] : {std::pair{QStringLiteral("TForm_Master4ReceiptStore"), 601721},
                                          std::pair{QStringLiteral("TForm_MasterOrderStore"), 602721}}) {
        SCOPED_TRACE(hostClass.toStdString());
        showHost(hostClass);
        ASSERT_EQ(pages()->count(), 1);
        auto *f = qobject_cast<TForm_BasicWorkStuff *>(child(0));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->DetailsThisWorkStuff.Id_InputDoc, kind);
        // These edits have to hold "0" and not be empty in a new document.
        for (const char *name : {"Ed_IdMain", "Ed_TsEdit", "Ed4_TSCopyWorkStuff"})
            EXPECT_EQ(named<QLineEdit>(f, name)->text(), QStringLiteral("0")) << name;
        EXPECT_EQ(buttonsOn(f), InvoiceFormStates::buttonsOf(S::NewEntry));

        for (int i = 0; i < 6; ++i)
            altKeypad(Qt::Key_Plus);
        ASSERT_EQ(pages()->count(), DocumentTabHost::kMaxTabs);
        // Tabs added by the shortcut must take the host's kind as well, not just the first one.
        for (int tab = 0; tab < pages()->count(); ++tab)
            EXPECT_EQ(qobject_cast<TForm_BasicWorkStuff *>(child(tab))->DetailsThisWorkStuff.Id_InputDoc, kind);

        // Four closes bring five tabs down to one, which is then closed separately because it
        // takes the host with it.
        for (int i = 0; i < DocumentTabHost::kMaxTabs - 1; ++i)
            altKeypad(Qt::Key_Minus);
        ASSERT_EQ(pages()->count(), 1);
        // Ends the new entry first; the unsaved document would otherwise bring up the question
        // when the host closes.
        named<QPushButton>(child(0), "Bit_Cancel")->click();
        questions.clear();
        altKeypad(Qt::Key_Minus);
        EXPECT_FALSE(host->isVisible());
        EXPECT_TRUE(questions.isEmpty());
    }
}

VARDA_ON_BOTH_ENGINES(InvoiceHostTest);

} // namespace
