/*
 * Drives the cheque-book window through its buttons, edits and actions, then reads the outcome
 * back from the window's row table and from the messages, questions and answers gathered by the
 * fixture. Each test starts with a window already set to the fixture's bank, makes leaves by
 * typing a serial and a count, and acts on the leaf under the table's cursor. That cursor is
 * shared state: helpers and tests both move it, so a leaf has to be selected before a button is
 * clicked.
 */
#include "treasury/ChequeFormFixture.h"

#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/TForm_CheckBook.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The cheque-book window over the fixture's company, driven by control
// names, with the boxes of the engine context and its rights.
class CheckBookFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it is
        // tested here before the hub and records are dereferenced.
        if (IsSkipped() || HasFatalFailure())
            return;
        book = std::make_unique<TForm_CheckBook>(*hub, *records, nullptr);
        // Each call builds a new context, but its rights point at the fixture's object, so a test
        // can change mayEdit while the window is open.
        book->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = &rights;
            return c;
        });
        book->setPrompts(ctx->prompts);
        book->setChequePrint([this](qint64 row) { printedCheques << row; });
        book->useBank(quint32(bank));
    }

    void TearDown() override
    {
        // The window was built on the hub and records, so it goes before the base tears down.
        book.reset();
        ChequeFormFixture::TearDown();
    }

    template <typename T>
    T *control(const char *name)
    {
        return book->findChild<T *>(QString::fromLatin1(name));
    }

    void newBook(const QString &serial, const QString &count)
    {
        control<QPushButton>("Bit_NewCheckBook")->click();
        control<QLineEdit>("Ed_CheckSerial01")->setText(serial);
        control<QLineEdit>("Ed_Counter4CheckBook")->setText(count);
        control<QPushButton>("Bit_Save")->click();
    }

    int leafStatus(int recNo)
    {
        // Record numbers start at 1, and the cursor stays on the record read.
        book->rows().setRecNo(recNo);
        return book->rows().value(u"CheckBookStatus"_s).toInt();
    }

    std::unique_ptr<TForm_CheckBook> book;
    QList<qint64> printedCheques;
};

TEST_P(CheckBookFormTest, CreatesABookAfterItsQuestionAndRefusesMoreThanFifty)
{
    EXPECT_EQ(control<QLineEdit>("Ed_Name")->text(), u"بانک ملت"_s);
    newBook(u"0051"_s, u"51"_s);
    EXPECT_EQ(messages, QStringList{u"خطا|تعداد ردیف چک بشتر از 50 نمیتواند باشد"_s});
    EXPECT_EQ(book->rows().RecordCount(), 0);

    // The queued 0 declines the first question; with the queue used up, the same entry then goes
    // through.
    answers.enqueue(0);   // "خیر"
    newBook(u"0100"_s, u"3"_s);
    EXPECT_EQ(book->rows().RecordCount(), 0);
    newBook(u"0100"_s, u"3"_s);
    EXPECT_EQ(questions.last(), CheckBookSheets::confirmationText({100, 3}, u"بانک ملت"_s, u"0100"_s));
    ASSERT_EQ(book->rows().RecordCount(), 3);
    EXPECT_TRUE(control<QWidget>("Panel_NewCheckBook")->isHidden());
    book->rows().First();
    EXPECT_EQ(book->rows().value(u"SerialCheck"_s).toString(), u"100"_s);

    messages.clear();
    // The range 102 to 103 overlaps the existing 100 to 102 in one serial, yet 103 is not made
    // either: the count stays 3.
    newBook(u"102"_s, u"2"_s);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.value(0).startsWith(u"خطای شماره چک|شماره چک : 102"_s)) << messages.join(u'\n').toStdString();
    EXPECT_EQ(book->rows().RecordCount(), 3);
}

TEST_P(CheckBookFormTest, VoidsReactivatesAndDeletesTheSelectedLeafWithinTheRights)
{
    newBook(u"200"_s, u"2"_s);
    ASSERT_EQ(book->rows().RecordCount(), 2);
    book->rows().First();
    control<QPushButton>("Bit_Abolition")->click();
    EXPECT_EQ(leafStatus(1), 13);
    EXPECT_TRUE(questions.last().endsWith(u"باطل شود"_s));

    rights.mayEdit = false;
    messages.clear();
    book->rows().First();
    control<QAction>("N_ReturnAbolition")->trigger();
    EXPECT_EQ(messages, QStringList{u"خطا|شما مجوز ویرایش ندارید"_s});
    EXPECT_EQ(leafStatus(1), 13);
    rights.mayEdit = true;
    book->rows().First();
    control<QAction>("N_ReturnAbolition")->trigger();
    EXPECT_EQ(leafStatus(1), 11);

    // A leaf without a cheque prints no cheque.
    control<QPushButton>("Bit_PrintLastWorkCheck")->click();
    EXPECT_TRUE(printedCheques.isEmpty());

    // Last selects 201, so 200 must be the leaf that remains.
    book->rows().Last();
    control<QPushButton>("Bit_Del")->click();
    EXPECT_TRUE(questions.last().endsWith(u"پاک شود"_s));
    ASSERT_EQ(book->rows().RecordCount(), 1);
    book->rows().First();
    EXPECT_EQ(book->rows().value(u"SerialCheck"_s).toString(), u"200"_s);
}

// A click in the bank's name opens the account picker over every account,
// as a key there would.
TEST_P(CheckBookFormTest, AClickInTheBankOpensTheBankPicker)
{
    QList<AccountHub::PickRequest> asked;
    hub->setPickers([&asked](const AccountHub::PickRequest &r) { asked << r; }, nullptr, nullptr);
    book->show();
    QTest::mouseClick(control<QLineEdit>("Ed_Name"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().subAcc, 0);
}

// TEST_P bodies run once their suite is instantiated with parameters.
VARDA_ON_BOTH_ENGINES(CheckBookFormTest);

} // namespace
