#include "treasury/ChequeFormFixture.h"

#include "hub/pickers/HubPickers.h"
#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/TForm_FirstInpCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet of received opening cheques over the fixture's company, with
// the user's settings of kind 3 on, every date accepted, an account picker
// that hands over the account the test names, and a sheet print that only
// counts.
class FirstInpCheckFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.ShowPaperNum = 11;
        settings.ShowDesc = 11;
        settings.SaveFromGrid = 11;
        env().details().Date4_StartMinDoc = u"1403/01/02"_s;
        hub->setPickers(
            [this](const AccountHub::PickRequest &request) {
                searched << request.keyText;
                if (nextPick > 0 && hub->record().loadAccount(quint32(nextPick)))
                    hub->SelectNewRow_From_ViewForms = true;
            },
            {}, {});
        sheet = makeSheet();
    }

    void TearDown() override
    {
        sheet.reset();
        ChequeFormFixture::TearDown();
    }

    std::unique_ptr<TForm_FirstInpCheck> makeSheet()
    {
        auto f = std::make_unique<TForm_FirstInpCheck>(*hub, *records);
        f->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            return c;
        });
        f->setPrompts(ctx->prompts);
        f->setSettingsReader([this](int kind, int) {
            settingsKinds << kind;
            return settings;
        });
        f->setDateCheck([](const QString &date, bool) { return date.size() == 10 && !date.startsWith(u"1300"_s); });
        f->setSheetPrint([this](int kind, bool design, const TSettingWorkDoc &) { prints << (design ? -kind : kind); });
        f->show();
        return f;
    }

    template <typename T>
    T *on(const QString &name)
    {
        return sheet->findChild<T *>(name);
    }

    DBGridEh *grid() { return on<DBGridEh>(u"DBGrid_Work"_s); }

    // Picks the payer by typing into the payer column of the current row,
    // then fills the cheque's cells.
    void type(qint64 payer, const QString &number, qint64 fee, const QString &bank = u"ملت"_s)
    {
        MemoryTable &rows = sheet->rows();
        rows.Last();
        grid()->setCurrentField(u"NameAcc_Main"_s);
        nextPick = payer;
        QTest::keyClick(grid(), Qt::Key_A);
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/03/01"_s);
        rows.setValue(u"AccDesc"_s, bank);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
        on<QPushButton>(u"Bit_AddNullRow"_s)->click();
    }

    qint64 voucherRows() { return count(u"RowDoc"_s, u"InpUnit_Code = 300301"_s); }

    TSettingWorkDoc settings;
    std::unique_ptr<TForm_FirstInpCheck> sheet;
    qint64 nextPick = 0;
    QStringList searched;
    QList<int> settingsKinds;
    QList<int> prints;
};

// Opened: a new entry over the period's (empty) list, dated the period's
// first document, a blank row to type into, exit off until a save, the
// settings of received cheques read.
TEST_P(FirstInpCheckFormTest, OpensANewEntryDatedThePeriodStart)
{
    EXPECT_EQ(settingsKinds, QList<int>{3});
    EXPECT_TRUE(sheet->isNew());
    EXPECT_EQ(on<QLineEdit>(u"MaskDate"_s)->text(), u"1403/01/02"_s);
    EXPECT_EQ(sheet->rows().RecordCount(), 1);
    EXPECT_FALSE(on<QPushButton>(u"Bit_Exit"_s)->isEnabled());
    EXPECT_TRUE(on<QPushButton>(u"Bit_Save"_s)->isEnabled());
    EXPECT_EQ(on<QLabel>(u"Label_AlphaFee"_s)->text(), u"تعداد:  0  برگ چک به مبلغ : صفر"_s);
    EXPECT_EQ(sheet->notesAccount(), notes[1]);
}

// Typing on the payer column opens the account picker with the key; the
// pick fills the payer and moves to the due date.
TEST_P(FirstInpCheckFormTest, TypingOnThePayerPicksIt)
{
    type(payerA, u"11"_s, 1000);
    EXPECT_EQ(searched, QStringList{u"a"_s});
    MemoryTable &rows = sheet->rows();
    rows.First();
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"IDAcc_Main"_s)), payerA);
    EXPECT_EQ(rows.value(u"NameAcc_Main"_s).toString(), u"علی"_s);
    EXPECT_EQ(rows.value(u"AccDesc_Main"_s).toString(), u"علی"_s);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"InpUnit_Code"_s)), 300301);
}

// Saved twice, the list keeps one pair a cheque in the opening voucher the
// first save made; every save prints the sheet; the saved state lets the
// window close and reloads the stored list.
TEST_P(FirstInpCheckFormTest, SavingTwiceKeepsOnePairPerChequeAndPrintsEachTime)
{
    type(payerA, u"11"_s, 1000);
    type(payerB, u"12"_s, 2000);
    ASSERT_TRUE(sheet->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainDoc"_s, u"DocType = 11"_s), 1);
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 3"_s), 2);
    EXPECT_EQ(voucherRows(), 4);
    EXPECT_FALSE(sheet->isNew());
    EXPECT_TRUE(on<QPushButton>(u"Bit_Exit"_s)->isEnabled());
    EXPECT_EQ(sheet->rows().RecordCount(), 2);
    EXPECT_GT(sheet->voucherId(), 0);
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(voucherRows(), 4);
    EXPECT_EQ(count(u"MainChek"_s), 2);
    EXPECT_EQ(prints, (QList<int>{300301, 300301}));
    EXPECT_EQ(on<QLabel>(u"Label_AlphaFee"_s)->text().left(14), u"تعداد:  2  برگ"_s);
    // Reopened, the sheet is dated as the opening voucher.
    db().exec(u"UPDATE MainDoc SET DocDate = '1403/01/05'"_s);
    sheet->close();
    sheet->show();
    EXPECT_EQ(on<QLineEdit>(u"MaskDate"_s)->text(), u"1403/01/05"_s);
}

// The two voucher options exclude each other and warn; the notes side only
// writes one row a cheque, no voucher none.
TEST_P(FirstInpCheckFormTest, TheVoucherOptions)
{
    struct Case
    {
        const char *option;
        qint64 rows;
        QString warning;
    };
    const Case cases[] = {{"RzCheck_1RowDoc", 2, u"ثبت بدون سند|با این کار\nسند بدون تراز\nو فقط طرف اسناد دریافتی\nذخیره میشود"_s},
                          {"RzCheck_NoAccDoc", 0,
                           u"ثبت بدون سند|با این کار\nاین برگه فقط در چک ها ذخیره میشود\nو سند حسابداری ان ذخیره نمیشود"_s}};
    type(payerA, u"11"_s, 1000);
    type(payerB, u"12"_s, 2000);
    ASSERT_TRUE(sheet->save());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        messages.clear();
        on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
        on<QCheckBox>(u"RzCheck_NoAccDoc"_s)->setChecked(true);
        on<QCheckBox>(u"RzCheck_1RowDoc"_s)->setChecked(true);
        on<QCheckBox>(QString::fromLatin1(c.option))->setChecked(false);
        on<QCheckBox>(QString::fromLatin1(c.option))->click();
        EXPECT_EQ(messages, QStringList{c.warning});
        ASSERT_TRUE(sheet->save());
        EXPECT_EQ(voucherRows(), c.rows);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Status = 1"_s), 2);
    }
    on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(false);
    EXPECT_FALSE(on<QCheckBox>(u"RzCheck_1RowDoc"_s)->isChecked());
    EXPECT_FALSE(on<QCheckBox>(u"RzCheck_NoAccDoc"_s)->isChecked());
}

// F8 takes a cheque off the list, and the next save removes it with its
// header and voucher rows; a moved cheque is read-only and stays.
TEST_P(FirstInpCheckFormTest, F8RemovesAChequeButNotAMovedOne)
{
    type(payerA, u"11"_s, 1000);
    type(payerB, u"12"_s, 2000);
    type(payerB, u"13"_s, 3000);
    ASSERT_TRUE(sheet->save());
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2 WHERE ChekNumber = '13'"_s);
    on<QPushButton>(u"Bit_Config"_s)->click();
    MemoryTable &rows = sheet->rows();
    rows.setRecNo(3);
    grid()->setCurrentField(u"ChekNumber"_s);
    QTest::keyClick(grid(), Qt::Key_F8);
    EXPECT_EQ(rows.RecordCount(), 3);
    rows.setRecNo(2);
    QTest::keyClick(grid(), Qt::Key_F8);
    EXPECT_EQ(rows.RecordCount(), 2);
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(count(u"RowChekLv01"_s), 2);
    EXPECT_EQ(count(u"MainChek"_s), 2);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"ChekNumber = '12'"_s), 0);
    EXPECT_EQ(voucherRows(), 4);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"ChekNumber = '13' AND Id_Status = 2"_s), 1);
}

// Incomplete rows are dropped at save; with none left nothing is written
// and a row is offered again.
TEST_P(FirstInpCheckFormTest, ASheetWithoutCompleteRowsSavesNothing)
{
    type(payerA, u"11"_s, 0);
    type(0, u"12"_s, 100);
    EXPECT_FALSE(sheet->save());
    EXPECT_EQ(messages, QStringList{u"خطا|ردیفی وارد نشده است"_s});
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(sheet->rows().RecordCount(), 1);
    EXPECT_TRUE(prints.isEmpty());
}

// A row left unfinished by Enter at its end is told and stays.
TEST_P(FirstInpCheckFormTest, EnterOnAnUnfinishedRowTellsAndStays)
{
    type(payerA, QString(), 1000);
    MemoryTable &rows = sheet->rows();
    rows.First();
    grid()->setCurrentField(u"CodeProjectCentral"_s);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{u"خطا|جزئیات چک را وارد نمایید"_s});
    EXPECT_EQ(rows.RecNo(), 1);
    EXPECT_EQ(grid()->currentFieldName(), u"ShakhesAcc_Main"_s);
}

// A failure after the headers leaves the opening voucher, the cheques and
// the typed rows as they were.
TEST_P(FirstInpCheckFormTest, AFailedSaveLeavesEverythingAsItWas)
{
    type(payerA, u"11"_s, 1000);
    ASSERT_TRUE(sheet->save());
    on<QPushButton>(u"Bit_AddNullRow"_s)->click();
    type(payerB, u"12"_s, 2000);
    const QStringList before = snapshot();
    procedures->breaking = u"AC_ConfigRowDoc_InsertRows"_s;
    EXPECT_FALSE(sheet->save());
    EXPECT_EQ(snapshot(), before);
    // The stored cheque and the new one (the blank row was dropped).
    EXPECT_EQ(sheet->rows().RecordCount(), 2);
    EXPECT_EQ(prints, QList<int>{300301});
}

// From the grid the first F5 takes the user to the comment, the second
// saves; Esc closes the window only once a save has enabled its exit.
TEST_P(FirstInpCheckFormTest, F5FromTheGridGoesToTheCommentFirst)
{
    sheet.reset();
    settings.SaveFromGrid = 0;
    sheet = makeSheet();
    QApplication::setActiveWindow(sheet.get());
    type(payerA, u"11"_s, 1000);
    grid()->setFocus();
    QTest::keyClick(sheet.get(), Qt::Key_F5);
    EXPECT_TRUE(on<QLineEdit>(u"Ed_Explan"_s)->hasFocus());
    EXPECT_EQ(count(u"MainChek"_s), 0);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClick(sheet.get(), Qt::Key_F5);
    EXPECT_EQ(count(u"MainChek"_s), 1);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
}

// The cost centre and project open once the row has a payer, follow the
// payer's switches when the company forces them, and go into the payer's
// credit row.
TEST_P(FirstInpCheckFormTest, CostCentreAndProjectFollowThePayer)
{
    const qint64 cost = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (7, 71, 'تولید')"_s,
                                    {}, u"ID"_s);
    db().exec(u"UPDATE MainAcc SET CostCentral = 11 WHERE id = :p"_s, {{u"p"_s, payerB}});
    HubPickers pickers(env(), textRights, *hub, *records);
    QList<int> groups;
    pickers.TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &r) {
        groups << r.IdGroup4_View;
        TMain1WorkCentral &chosen = records->detailAccounts.Main1WorkCentral;
        chosen.Id = quint32(cost);
        chosen.CodeAcc = 71;
        chosen.NameAcc = u"تولید"_s;
        hub->SelectNewRow_From_ViewForms = true;
    };
    sheet->setPickers(&pickers);
    hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc = 11;
    MemoryTable &rows = sheet->rows();
    const auto typeOnCostCentre = [this] {
        grid()->setCurrentField(u"CodeCostCentral"_s);
        QTest::keyClick(grid(), Qt::Key_1);
    };
    typeOnCostCentre();   // no payer yet
    type(payerA, u"11"_s, 1000);
    rows.First();
    typeOnCostCentre();   // a payer that takes no cost centre, under forcing
    EXPECT_TRUE(groups.isEmpty());
    rows.Last();
    type(payerB, u"12"_s, 2000);
    rows.setRecNo(2);
    typeOnCostCentre();
    EXPECT_EQ(groups, QList<int>{7});
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"IdCostCentral"_s)), cost);
    EXPECT_EQ(rows.value(u"NameCostCentral"_s).toString(), u"تولید"_s);
    EXPECT_EQ(grid()->currentFieldName(), u"CodeProjectCentral"_s);
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Acc = %1 AND RialBes = 2000 AND IdCostCentral = %2"_s.arg(payerB).arg(cost)), 1);
    EXPECT_EQ(count(u"RowDoc"_s, u"IdCostCentral <> 0"_s), 1);
}

VARDA_ON_BOTH_ENGINES(FirstInpCheckFormTest);

} // namespace
