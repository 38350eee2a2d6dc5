/*
 * Drives a shown invoice form through its buttons and paging keys and compares the commands it
 * offers with the state table. Invoices are stored first, then the form is opened and moved
 * between browse, new entry and edit. Answers to questions are queued before the click that asks
 * them, and the recorded messages and questions show how far a dialog chain went. Paging is
 * followed through the id of the invoice on screen, where 0 means none.
 */
#include "InvoiceFormFixture.h"

#include "platform/widgets/MsgDlgTypes.h"

namespace {

using S = InvoiceFormStates::State;

class InvoiceFormStatesTest : public InvoiceFormFixture
{
protected:
    InvoiceFormStates::Buttons buttons() const { return buttonsOn(form.get()); }
};

TEST_P(InvoiceFormStatesTest, NewCancelPagingAndEditMoveThroughTheStateTable)
{
    const qint64 saved = storeInvoice(6, kYears, 41);
    openForm(6);
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::Browse)) << "a standalone form shows in browse";
    EXPECT_TRUE(named<QWidget>("Bit_Exit")->isVisible());

    named<QPushButton>("Bit_New")->click();
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::NewEntry));
    EXPECT_EQ(form->rows().RecordCount(), 1) << "a new invoice starts with one empty row";

    // One answer is queued for two clicks: the first takes mrCancel and stays in the entry, the
    // second finds the queue empty and leaves it.
    answers.enqueue(mrCancel);
    named<QPushButton>("Bit_Cancel")->click();
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::NewEntry)) << "no keeps the entry";
    named<QPushButton>("Bit_Cancel")->click();
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::Browse));
    EXPECT_EQ(questions.last(), QStringLiteral("انصراف از ذخیره"));

    // PgUp moves to later invoices and PgDn to earlier ones. An empty form stands after the last,
    // so PgUp finds nothing and PgDn loads number 41.
    key(Qt::Key_PageUp);
    EXPECT_EQ(form->DetailsThisWorkStuff.IDMain_4Work_OnIt, 0u) << "nothing after the end of the kind";
    key(Qt::Key_PageDown);
    EXPECT_EQ(form->DetailsThisWorkStuff.IDMain_4Work_OnIt, quint32(saved));
    EXPECT_EQ(text("Ed_IDWokInput"), QStringLiteral("41"));
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::Browse));

    named<QPushButton>("Bit_Edit")->click();
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::EditEntry));
    EXPECT_FALSE(form->DetailsThisWorkStuff.Ts4_NewWork);
    EXPECT_TRUE(messages.isEmpty()) << "an invoice without a final voucher is edited without a word";
}

TEST_P(InvoiceFormStatesTest, AnInvoiceWithAFinalVoucherIsEditedOnlyByAnAdministratorAfterTheWarnings)
{
    // The 1200 stores a voucher with a final number and links the invoice to it.
    storeInvoice(6, kYears, 7, 1200);
    struct Case
    {
        bool admin;
        QList<int> answers;
        S expected;
        int messageCount;
        int questionCount;
    };
    // Each case stops one step further on. With mrOk and mrCancel the first question is passed and
    // the second ends it: one message, two questions, still browse.
    const QList<Case> cases{
        {false, {}, S::Browse, 0, 0},                 // refused without a message
        {true, {mrCancel}, S::Browse, 1, 1},          // "بازگشت" ends it
        {true, {mrOk, mrCancel}, S::Browse, 1, 2},    // "خیر" ends it
        {true, {mrOk, mrOk}, S::EditEntry, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.admin ? c.answers.size() : -1);
        // Set before the form opens, so the whole case runs under the same right.
        rights.admin = c.admin;
        messages.clear();
        questions.clear();
        openForm(6);
        key(Qt::Key_PageDown);
        ASSERT_EQ(text("Ed_IDWokInput"), QStringLiteral("7"));
        for (int a : c.answers)
            answers.enqueue(a);
        named<QPushButton>("Bit_Edit")->click();
        EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(c.expected));
        EXPECT_EQ(messages.size(), c.messageCount);
        EXPECT_EQ(questions.size(), c.questionCount);
        if (c.messageCount > 0) {
            EXPECT_EQ(messages.first(), QStringLiteral("هشدار|این سند قطعی و دائم شده است"));
        }
        // Drops answers that were not used, so they cannot answer a question of the next case.
        answers.clear();
    }
}

TEST_P(InvoiceFormStatesTest, PagingStaysInsideTheFiscalYearAndTheKind)
{
    // The ids rise in the order of these inserts, so the invoice of kind 7 lies between the two
    // that paging should visit.
    const qint64 first = storeInvoice(6, kYears, 1);
    storeInvoice(7, kYears, 50);          // another kind between them
    const qint64 second = storeInvoice(6, kYears, 2);
    storeInvoice(6, kYears + 1, 90);      // the next fiscal year
    openForm(6);
    // Reads the form anew at each call, so it follows every page.
    const auto shown = [this] { return form->DetailsThisWorkStuff.IDMain_4Work_OnIt; };
    key(Qt::Key_PageDown);
    EXPECT_EQ(shown(), quint32(second)) << "from an empty form PgDn shows the last invoice";
    key(Qt::Key_PageDown);
    EXPECT_EQ(shown(), quint32(first));
    key(Qt::Key_PageDown);
    EXPECT_EQ(shown(), quint32(first)) << "nothing before the first";
    EXPECT_EQ(text("Ed_IDWokInput"), QStringLiteral("1"));
    key(Qt::Key_PageUp);
    EXPECT_EQ(shown(), quint32(second));
    key(Qt::Key_PageUp);
    EXPECT_EQ(shown(), quint32(second)) << "the next year's invoice is not reached";

    // The second invoice is on screen and PgDn would otherwise go to the first, so staying put
    // shows that the right was checked.
    rights.mayReport = false;
    key(Qt::Key_PageDown);
    EXPECT_EQ(shown(), quint32(second)) << "paging needs the report right";
}

TEST_P(InvoiceFormStatesTest, EditActsOnlyOnASavedInvoiceAndPagingOnlyInBrowse)
{
    storeInvoice(6, kYears, 3);
    openForm(6);
    // Browse leaves Bit_Edit enabled even with no invoice loaded, so the click itself has to do
    // nothing.
    named<QPushButton>("Bit_Edit")->click();
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::Browse)) << "no invoice on screen";
    named<QPushButton>("Bit_New")->click();
    // Invoice 3 exists and would be loaded from browse; the id stays 0 because an entry is open.
    key(Qt::Key_PageDown);
    EXPECT_EQ(form->DetailsThisWorkStuff.IDMain_4Work_OnIt, 0u) << "no paging during entry";
    EXPECT_EQ(buttons(), InvoiceFormStates::buttonsOf(S::NewEntry));
}

VARDA_ON_BOTH_ENGINES(InvoiceFormStatesTest);

} // namespace
