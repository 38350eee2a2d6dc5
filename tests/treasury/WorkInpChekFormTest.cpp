#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class WorkInpChekFormTest : public ChequeFormFixture
{
};

// Each operation names its account box, lets the user choose the account
// or not, and opens the picker with its own filters.
TEST_P(WorkInpChekFormTest, OperationsSetCaptionsAccountsAndPickerFilters)
{
    struct Case
    {
        const char *radio;
        int operation;
        const char *caption;
        bool accountEnabled;
        int status;
    };
    const Case cases[] = {
        {"Radio_Cash", 134, "وصولی به حساب", true, 1},
        {"Radio_ToWork", 32, "بانک پذيرنده", true, 1},
        {"Radio_Sale", 33, "دریافت کننده", true, 1},
        {"Radio_CashWorked", 234, "بانک پذیرنده", true, 2},
        {"Radio_Return", 35, "اسناد برگشتی", false, 0},
        {"Radio_AccReturn", 36, "پرداخت کننده", false, 1},
        {"Radio_Available", 30, "اسناد دريافتی", false, 111},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        QRadioButton *radio = child<QRadioButton>(c.radio);
        ASSERT_NE(radio, nullptr);
        radio->click();
        EXPECT_EQ(form->operation(), c.operation);
        EXPECT_EQ(child<QLabel>("Label_CaptWorkerAcc")->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(child<QWidget>("Panel_Acc")->isEnabled(), c.accountEnabled);
        EXPECT_EQ(form->pickerFilter().status, c.status);
    }
    // Bounced cheques go to the bounced-cheques account, put in at once.
    child<QRadioButton>("Radio_Return")->click();
    EXPECT_EQ(child<QLineEdit>("Ed_IdAcc")->text(), QString::number(bounced));
    EXPECT_EQ(child<QLineEdit>("Ed_Name")->text(), u"اسناد برگشتی"_s);
    // Collected from collection: only cheques held by the bank of the form.
    child<QRadioButton>("Radio_CashWorked")->click();
    form->useAccount(quint32(bank));
    EXPECT_EQ(form->pickerFilter().holder, bank);
    child<QCheckBox>("Check_OutDate")->setChecked(true);
    child<QLineEdit>("Mask_OutDate01")->setText(u"1403/02/01"_s);
    EXPECT_EQ(form->pickerFilter().workDate01, u"1403/02/01"_s);
    EXPECT_TRUE(form->pickerFilter().docDate01.isEmpty());
}

// Back to the cash box: the account box is empty until a cheque is picked,
// then shows the notes account of the first cheque's type.
TEST_P(WorkInpChekFormTest, BackToTheCashBoxShowsTheNotesAccountOfTheFirstCheque)
{
    const qint64 c = receive(payerA, u"7001"_s, 100, 2);
    ASSERT_GT(operate(32, {c}, bank, u"بانک"_s), 0);
    child<QRadioButton>("Radio_Available")->click();
    EXPECT_TRUE(child<QLineEdit>("Ed_IdAcc")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("Ed_Name")->text().isEmpty());
    ASSERT_TRUE(form->addPicked(c, true));
    EXPECT_EQ(child<QLineEdit>("Ed_IdAcc")->text(), QString::number(notes[2]));
    EXPECT_EQ(child<QLineEdit>("Ed_Name")->text(), u"اسناد دریافتنی غیرتجاری"_s);
}

// A cheque is picked once: again by id, or by number through a single
// choice; choosing another operation empties the grid.
TEST_P(WorkInpChekFormTest, PicksWithoutDuplicates)
{
    const qint64 a = receive(payerA, u"8001"_s, 100);
    const qint64 sameNumber = receive(payerB, u"8001"_s, 300);
    const qint64 b = receive(payerA, u"8002"_s, 200);
    EXPECT_TRUE(form->addPicked(a, true));
    EXPECT_FALSE(form->addPicked(a, false));
    EXPECT_FALSE(form->addPicked(sameNumber, true));
    EXPECT_TRUE(form->addPicked(b, false));
    EXPECT_TRUE(form->addPicked(sameNumber, false));
    // three cheques and the empty row kept at the end
    EXPECT_EQ(form->rows().RecordCount(), 4);
    child<QRadioButton>("Radio_Sale")->click();
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// The save: no account is refused with its message; an empty explanation
// first takes the focus; then the operation is stored, the empty row left
// out, and the form starts a new operation.
TEST_P(WorkInpChekFormTest, SavesThePickedChequesAsOneOperation)
{
    form->show();
    const qint64 a = receive(payerA, u"9001"_s, 100);
    const qint64 b = receive(payerA, u"9002"_s, 200);
    child<QRadioButton>("Radio_ToWork")->click();
    ASSERT_TRUE(form->addPicked(a, true));
    ASSERT_TRUE(form->addPicked(b, true));
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"حساب را مشخص نمایید"_s));
    form->useAccount(quint32(bank));
    EXPECT_FALSE(form->save());
    EXPECT_EQ(form->focusWidget(), child<QLineEdit>("Ed_Explan"));
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 32"_s), 0);
    child<QLineEdit>("Ed_Explan")->setText(u"ارسال به بانک"_s);
    ASSERT_TRUE(form->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 32"_s), 1);
    EXPECT_EQ(movements(form->lastSavedId()).size(), 2);
    EXPECT_EQ(voucherRows(form->lastSavedId()).size(), 4);
    EXPECT_EQ(cheque(a).status, 2);
    EXPECT_EQ(cheque(b).holder, bank);
    EXPECT_EQ(form->operation(), 134);
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// An operation with no cheque picked is not saved, and the user is told why.
TEST_P(WorkInpChekFormTest, AnOperationWithoutChequesSaysWhyItIsNotSaved)
{
    form->show();
    child<QRadioButton>("Radio_ToWork")->click();
    form->useAccount(quint32(bank));
    child<QLineEdit>("Ed_Explan")->setText(u"ارسال به بانک"_s);
    EXPECT_FALSE(form->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"هیچ ردیفی برای ذخیره وارد نشده است"_s)) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 32"_s), 0);
}

// The account shows its phone and address; in the grid Enter moves on from
// a filled cell and asks for a cheque from an empty one, Down stays on an
// empty row, and Up on the first row goes back to the account.
TEST_P(WorkInpChekFormTest, GridKeysMoveOnOrPickAndGoBackToTheAccount)
{
    db().exec(u"INSERT INTO PhoneBook (Id_Acc, Tel01, Address01) VALUES (:a, '02133445566', 'شیراز')"_s,
              {{u"a"_s, bank}});
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->useAccount(quint32(bank));
    EXPECT_TRUE(child<QLabel>("Label_Tel")->text().contains(u"02133445566"_s));
    EXPECT_EQ(child<QLabel>("Label_Address")->text(), u"شیراز"_s);

    const qint64 a = receive(payerA, u"9101"_s, 100);
    ASSERT_TRUE(form->addPicked(a, true));
    MemoryTable &rows = form->rows();
    auto *grid = child<DBGridEh>("DBGrid_WorkCheck");
    grid->setFocus();
    rows.First();
    grid->setCurrentField(u"ChekNumber"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(rows.RecNo(), 2) << "a filled cell moves to the next row";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(rows.RecNo(), 2) << "an empty row holds no cheque to move past";

    child<QLineEdit>("Ed_IdAcc")->clear();
    grid->setCurrentField(u"DocDate"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(messages.join(u'\n').contains(u"حساب مورد نظر را انتخاب نمایید"_s)) << "the picker was asked for";

    rows.First();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("Ed_Shakh"));
}

// A click in the account's name opens the account picker: for a bank that
// takes the cheques to collection every account, else the accounts that
// documents post to.
TEST_P(WorkInpChekFormTest, AClickInTheAccountOpensThePickerOfTheOperation)
{
    QList<AccountHub::PickRequest> asked;
    hub->setPickers([&asked](const AccountHub::PickRequest &r) { asked << r; }, nullptr, nullptr);
    form->show();
    const struct
    {
        const char *radio;
        quint16 listed;   // the picker's sub-account filter: 0 every account, 1 final ones
    } cases[] = {{"Radio_Cash", 1}, {"Radio_ToWork", 0}, {"Radio_Sale", 1}, {"Radio_CashWorked", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radio);
        child<QRadioButton>(c.radio)->click();
        asked.clear();
        QTest::mouseClick(child<QLineEdit>("Ed_Name"), Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().subAcc, c.listed);
    }
}

VARDA_ON_BOTH_ENGINES(WorkInpChekFormTest);

} // namespace
