/*
 * Drives the received-cheque window through its own buttons, edits and grid, then checks database
 * rows, messages and widget state. SetUp readies the base fixture and the settings before
 * makeEntry builds the window, whose hooks lead prompts, printing and opened forms back into the
 * fixture. Tests that need cheques call enterThree, which fills the grid through type; after a
 * save they count rows in MainChek, RowChekLv01 and RowDoc, starting from the header id. A test
 * that needs a form handler or other account settings sets those first and then builds the window
 * anew.
 */
#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/TypePersian.h"
#include "treasury/cheques/TFrm_InpChek.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The received-cheque window over the fixture's company, with every
// setting of the user's kind-3 settings on and each date accepted.
class InpChekFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        // makeEntry dereferences hub, records and ctx, which this class does not set itself, so
        // the base set-up has to run first.
        ChequeFormFixture::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp; without this
        // check makeEntry would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.ShowPaperNum = 11;
        settings.ChangeDate = 11;
        settings.ShowDesc = 11;
        settings.ShowSpecialDoc = 11;
        settings.ShowSpecialDoc4AccType = 11;
        entry = makeEntry();
    }

    void TearDown() override
    {
        // The window is built on hub and records and its hooks capture this fixture, so it must go
        // before the base takes them down.
        entry.reset();
        ChequeFormFixture::TearDown();
    }

    // Builds and shows a window; a positive openId opens that saved document, while 0 leaves the
    // window without one. The hooks are installed before show(), so they are there for whatever
    // the window does on appearing.
    std::unique_ptr<TFrm_InpChek> makeEntry(qint64 openId = 0)
    {
        auto f = std::make_unique<TFrm_InpChek>(*hub, *records);
        // Each call builds a separate context from what the fixture holds at that moment. A
        // showForm assigned later does not reach a context already made.
        f->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->stepHook = ctx->stepHook;
            c->showForm = showForm;
            return c;
        });
        f->setPrompts(ctx->prompts);
        // Both arguments are ignored and the field is read at each call, so a later change to
        // settings shows at the next read.
        f->setSettingsReader([this](int, int) { return settings; });
        // Only the length and the all-zero date are tested: 1403/08/01 has ten characters and
        // passes, an empty date has none and is refused.
        f->setDateCheck([](const QString &date, bool) { return date.size() == 10 && date != u"0000/00/00"_s; });
        f->setVoucherPrint([this](qint64 voucher) { printedVouchers << voucher; });
        if (openId > 0) {
            f->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(openId));
            f->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
        }
        f->show();
        return f;
    }

    // Looks in entry unless another window is given. findChild returns null when the name or the
    // type differs, so the names used here must match the window's object names exactly.
    template <typename T>
    T *on(const QString &name, TFrm_InpChek *f = nullptr)
    {
        return (f ? f : entry.get())->findChild<T *>(name);
    }

    // Types a cheque into the current (blank) row, then a new blank row.
    void type(const QString &number, qint64 fee, const QString &bank = u"ملت"_s, TFrm_InpChek *f = nullptr)
    {
        // The blank row is expected to be the last one. It is filled and posted before the button
        // appends the next blank, so a new document that starts with one blank row has one row
        // more than the calls made.
        MemoryTable &rows = (f ? f : entry.get())->rows();
        rows.Last();
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/08/01"_s);
        rows.setValue(u"AccDesc"_s, bank);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
        on<QPushButton>(u"Bit_AddNullRow"_s, f)->click();
    }

    // A new document of payer A with the cheques 11, 12, 13 and a row
    // without an amount.
    void enterThree()
    {
        on<QPushButton>(u"Bit_New"_s)->click();
        entry->useAccount(quint32(payerA));
        type(u"11"_s, 1000);
        type(u"12"_s, 2000);
        type(u"13"_s, 3000);
        // A zero amount marks a row that the save is to leave out: four rows are typed, yet the
        // tests expect three in RowChekLv01. With the trailing blank the grid holds five.
        type(u"14"_s, 0);
    }

    qint64 voucherRowsOf(qint64 header)
    {
        // The voucher is found through ID_Doc of the header. If the header is missing or its
        // ID_Doc is null, the comparison matches no row and the result is 0.
        return count(u"RowDoc"_s, u"InpUnit_Code = 3 AND Id_Main = (SELECT ID_Doc FROM MainChek WHERE id = %1)"_s.arg(header));
    }

    TSettingWorkDoc settings;
    std::function<void(int code, const QString &caption, quint32 id)> showForm;
    // Assigning makeEntry() to this builds and shows the new window before the old one is
    // destroyed, so both exist for a moment.
    std::unique_ptr<TFrm_InpChek> entry;
    QList<qint64> printedVouchers;
};

// The payer brings its description, phone and address; its tools edit it
// and open its turnover.
TEST_P(InpChekFormTest, ThePayerShowsItsPhoneAndAddressAndOpensItsTurnover)
{
    db().exec(u"INSERT INTO PhoneBook (Id_Acc, Tel01, Address01) VALUES (:a, '02144556677', 'تهران، خیابان آزادی')"_s,
              {{u"a"_s, payerA}});
    QList<std::pair<int, quint32>> shown;
    showForm = [&shown](int code, const QString &, quint32 id) { shown << std::pair{code, id}; };
    // The window from SetUp may already hold a context without the handler, so another is built
    // now that showForm is set.
    entry = makeEntry();
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(payerA));
    EXPECT_TRUE(on<QLabel>(u"Label_Tel"_s)->text().contains(u"02144556677"_s));
    EXPECT_EQ(on<QLabel>(u"Label_Address"_s)->text(), u"تهران، خیابان آزادی"_s);

    QTest::keyClick(on<QLineEdit>(u"Ed_Name"_s), Qt::Key_F5, Qt::ControlModifier);
    // Must be fatal, since first() below needs a non-empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), std::pair(255, quint32(payerA)));
    entry->findChild<QAction *>(u"N_ReportAcc"_s)->trigger();
    EXPECT_EQ(shown.size(), 2);
}

TEST_P(InpChekFormTest, SavesTheChequesWithTheVoucherTheOptionsAsk)
{
    struct Case
    {
        const char *option;   // the box ticked, none for the full voucher
        qint64 voucherRows;
    };
    // For the three cheques kept, the full voucher has 6 rows, RzCheck_1RowDoc halves that to 3,
    // and RzCheck_NoAccDoc writes none.
    const Case cases[] = {{"", 6}, {"RzCheck_1RowDoc", 3}, {"RzCheck_NoAccDoc", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        // The same window serves all three cases; Bit_New inside enterThree starts a fresh
        // document after the previous case was saved.
        enterThree();
        if (*c.option) {
            on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
            on<QCheckBox>(QString::fromLatin1(c.option))->click();
        }
        ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
        const qint64 header = entry->headerId();
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1 AND ID_Input = 3"_s.arg(header)), 1);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 1 AND Id_AccLast = %2"_s.arg(header).arg(notes[1])),
                  3);
        EXPECT_EQ(voucherRowsOf(header), c.voucherRows);
        EXPECT_FALSE(entry->isNew());
        // Saving locks the work panel, which is why Bit_Edit is clicked before the second save.
        EXPECT_FALSE(on<QWidget>(u"Panel_Work"_s)->isEnabled());
        // Edited and saved again: the same rows, not twice.
        on<QPushButton>(u"Bit_Edit"_s)->click();
        // click() toggles, so getting the same voucher count again relies on the box being clear
        // after Bit_Edit. A box still ticked would be unticked here and would give another
        // voucher.
        if (*c.option) {
            on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
            on<QCheckBox>(QString::fromLatin1(c.option))->click();
        }
        ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1"_s.arg(header)), 3);
        EXPECT_EQ(voucherRowsOf(header), c.voucherRows);
    }
}

TEST_P(InpChekFormTest, TheVoucherOptionsExcludeEachOther)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    auto *group = on<QGroupBox>(u"RzGroup_CustomDoc"_s);
    auto *noVoucher = on<QCheckBox>(u"RzCheck_NoAccDoc"_s);
    auto *notesOnly = on<QCheckBox>(u"RzCheck_1RowDoc"_s);
    // Qt disables the children of an unchecked checkable group box, and click() on a disabled box
    // does nothing.
    group->setChecked(true);
    notesOnly->click();
    noVoucher->click();
    EXPECT_TRUE(noVoucher->isChecked());
    EXPECT_FALSE(notesOnly->isChecked());
    notesOnly->click();
    EXPECT_FALSE(noVoucher->isChecked());
    // One message for each of the three clicks; the box that is cleared by the other's click adds
    // none.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages.last().startsWith(u"ثبت بدون سند|با این کار\nسند بدون تراز"_s));
    group->setChecked(false);
    EXPECT_FALSE(notesOnly->isChecked());
}

TEST_P(InpChekFormTest, ATypeWithoutItsNotesAccountSavesNothing)
{
    struct Case
    {
        const char *radio;
        int role;
        QString message;
    };
    const Case cases[] = {
        {"RzRadio_Commerical", 3, u"خطا|حساب اسناد دریافتنی در نرم افزار مشخص نشده است"_s},
        {"RzRadio_NonCommerical", 33302, u"خطا|حساب اسناد دریافتنی غیر تجاری در نرم افزار مشخص نشده است"_s},
        {"RzRadio_Guarantee", 33303, u"خطا|حساب اسناد دریافتنی ضمانتی در نرم افزار مشخص نشده است"_s},
    };
    // With the table empty no notes account can be found for any of the three types.
    db().exec(u"DELETE FROM AccAuto"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        entry = makeEntry();
        // Cleared before the typing, so the exact comparison below also proves that entering the
        // cheques raised no message.
        messages.clear();
        enterThree();
        on<QRadioButton>(QString::fromLatin1(c.radio))->click();
        EXPECT_FALSE(entry->save());
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(count(u"MainChek"_s), 0);
        // The refused save keeps the grid whole: four typed rows and the blank one, including the
        // row without an amount.
        EXPECT_EQ(entry->rows().RecordCount(), 5);
    }
}

TEST_P(InpChekFormTest, ACostCentreOrProjectThePayerRequiresMustBeChosen)
{
    struct Case
    {
        const char *accountFlag;
        QString message;
    };
    const Case cases[] = {{"Ed_CostCentral", u"خطا|مرکز هزینه را مشخص نمایید"_s},
                          {"Ed_ProjectCentral", u"خطا|پروژه را مشخص نمایید"_s}};
    // Both settings stay on for both cases, so the account flag set in the loop alone decides
    // which message appears.
    hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc = 11;
    hub->Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc = 11;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.accountFlag);
        entry = makeEntry();
        messages.clear();
        enterThree();
        // Written after enterThree has chosen the payer, so that choice cannot overwrite it.
        on<QLineEdit>(QString::fromLatin1(c.accountFlag))->setText(u"11"_s);
        EXPECT_FALSE(entry->save());
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(count(u"MainChek"_s), 0);
    }
}

TEST_P(InpChekFormTest, AFailedSaveLeavesNothingAndKeepsTheRows)
{
    enterThree();
    // Taken after the typing and just before the save, so a difference could come only from the
    // failed save. Equal snapshots mean that whatever was written before the failing step was
    // undone.
    const QStringList before = snapshot();
    failingStep = 403;
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(entry->rows().RecordCount(), 5);
    EXPECT_TRUE(entry->isNew());
}

TEST_P(InpChekFormTest, AMovedChequeStaysAsItIs)
{
    enterThree();
    ASSERT_TRUE(entry->save());
    const qint64 header = entry->headerId();
    // Moves cheque 12 directly in the table; 11 and 13 keep their state, so the reopened document
    // holds both kinds.
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2, Id_AccLast = :bank WHERE Id_Main = :h AND ChekNumber = '12'"_s,
              {{u"bank"_s, bank}, {u"h"_s, header}});
    // The first window stays open beside this one, so every lookup below has to name opened
    // explicitly.
    auto opened = makeEntry(header);
    EXPECT_TRUE(on<QWidget>(u"Panel_Work"_s, opened.get())->isEnabled());
    EXPECT_FALSE(on<QGroupBox>(u"RzGroup_AccCheckType"_s, opened.get())->isEnabled());
    EXPECT_FALSE(on<QGroupBox>(u"RzGroup_CustomDoc"_s, opened.get())->isEnabled());
    EXPECT_TRUE(on<QLineEdit>(u"MaskDate"_s, opened.get())->isReadOnly());
    MemoryTable &rows = opened->rows();
    // Makes cheque 12 the current row, on which the edit triggers, the colour and the F8 key below
    // depend.
    ASSERT_TRUE(rows.Locate(u"ChekNumber"_s, u"12"_s));
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s, opened.get());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    auto *look = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->lookOf(grid->currentIndex()).background, QColor(Qt::magenta));
    EXPECT_FALSE(look->lookOf(grid->model()->index(0, 0)).background.isValid()) << "a cheque at the cash box";
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F8);
    // F8 on the moved cheque removes nothing. The count is 3, not 4, because the reopened document
    // has no trailing blank row.
    EXPECT_EQ(rows.RecordCount(), 3);
    ASSERT_TRUE(opened->save()) << messages.join(u'\n').toStdString();
    // Saving the document again must not put the moved cheque back to its first status and
    // account.
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 2 AND Id_AccLast = %2"_s.arg(header).arg(bank)), 1);
    EXPECT_EQ(voucherRowsOf(header), 6);
}

TEST_P(InpChekFormTest, TheVoucherPrintTakesTheVoucherOfTheDocumentShown)
{
    enterThree();
    ASSERT_TRUE(entry->save());
    enterThree();
    ASSERT_TRUE(entry->save());
    on<QPushButton>(u"Bit_PrintMulti"_s)->click();
    // Two documents were saved in this window, so the one-element list proves both that a single
    // print was asked for and that it was for the second.
    EXPECT_EQ(printedVouchers, QList<qint64>{entry->voucherId()});
    EXPECT_NE(entry->voucherId(), 0);
}

// F1 (or Enter on an empty bank name) shows the saved bank names with a
// search edit; a quote or "%" in the search is only itself; Enter puts the
// chosen name into the row, and what the user added is kept for next time.
TEST_P(InpChekFormTest, SavedBankNamesFillTheRowAndKeepWhatTheUserAdds)
{
    db().exec(u"INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) VALUES ('بانک ملت', 3, 1), ('بانک ملی', 3, 1), "
              "('تجارت 50%', 3, 1), ('اجاره', 1, 1)"_s);
    entry->activateWindow();
    // Keyboard focus takes effect only in an active window, and the keys below depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry.get()));
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(payerA));
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    grid->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(grid, Qt::Key_F1);
    auto *panel = on<QWidget>(u"Panel_TmpDesc"_s);
    ASSERT_TRUE(panel->isVisible());
    auto *list = on<DBGridEh>(u"DBGrid_TmpDesc"_s);
    auto *search = on<QLineEdit>(u"Edit_TmpDesc"_s);
    EXPECT_EQ(list->dataModel()->rowCount(), 3) << "the received-cheque family only";

    // The text 0% occurs only in the name ending in 50%, so one of the three rows is left.
    QTest::keyClicks(search, u"0%"_s);
    EXPECT_EQ(list->dataModel()->rowCount(), 1);
    search->setText(u"ملی"_s);
    ASSERT_EQ(list->dataModel()->rowCount(), 1);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(entry->rows().value(u"AccDesc"_s).toString(), u"بانک ملی"_s);
    EXPECT_EQ(grid->currentFieldName(), u"ChekNumber"_s);

    // Enter on an empty bank name opens the list; a name added there stays.
    entry->rows().Edit();
    // Empties the name just chosen, because Enter opens the list only on an empty bank name.
    entry->rows().setValue(u"AccDesc"_s, QString());
    entry->rows().Post();
    grid->setFocus();
    grid->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(panel->isVisible());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    // Three saved names and the new row make 4, which also shows that the earlier search no longer
    // filters; with it the count would be 2.
    ASSERT_EQ(list->dataModel()->rowCount(), 4);
    // The surrounding spaces are deliberate: the stored name is looked up below without them.
    ASSERT_TRUE(list->dataModel()->setData(list->currentIndex(), u"  بانک سپه  "_s, Qt::EditRole));
    QTest::keyClick(list, Qt::Key_Insert);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3 AND Decisive = 1 AND name = 'بانک سپه'"_s), 1);
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3"_s), 4) << "the blank name added last is not kept";
}

// Enter posts the row being typed; the form keys rest while the saved bank
// names show.
TEST_P(InpChekFormTest, EnterPostsTheRowAndFormKeysRestOverTheBankNames)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    grid->setCurrentField(u"ChekNumber"_s);
    MemoryTable &rows = entry->rows();
    rows.Edit();
    rows.setValue(u"ChekNumber"_s, u"77"_s);
    // The row is still in edit state here; Enter has to post it, which the Browse state confirms.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(rows.state(), MemoryTable::State::Browse);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    grid->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(grid, Qt::Key_F1);
    ASSERT_TRUE(on<QWidget>(u"Panel_TmpDesc"_s)->isVisible());
    // Sent to the window itself rather than the grid, to reach the form's own key handling while
    // the panel is open.
    QTest::keyClick(entry.get(), Qt::Key_F5);
    EXPECT_EQ(count(u"MainChek"_s, u"1 = 1"_s), 0) << "F5 does not save while the list shows";
}

// The payer is picked with a click in its name; the row is typed cell by
// cell, Enter taking each typed value and going on to the next cell.
TEST_P(InpChekFormTest, APayerClickedAndARowTypedWithEnter)
{
    int asked = 0;
    // The picker only counts its calls and chooses no account, so the test sees that one click
    // asks exactly once.
    hub->setPickers([&asked](const AccountHub::PickRequest &) { ++asked; }, nullptr, nullptr);
    entry->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry.get()));
    on<QPushButton>(u"Bit_New"_s)->click();
    QTest::mouseClick(on<QLineEdit>(u"Ed_Name"_s), Qt::LeftButton);
    EXPECT_EQ(asked, 1);

    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    grid->setCurrentField(u"WorkDate"_s);
    const struct
    {
        QString typed;
        QString field;
        QString next;
    } cells[] = {{u"1403/08/01"_s, u"WorkDate"_s, u"AccDesc"_s},
                 {u"ملت"_s, u"AccDesc"_s, u"ChekNumber"_s},
                 {u"556677"_s, u"ChekNumber"_s, u"ChekAccNumber"_s},
                 {u"2500000"_s, u"Fee"_s, u"SayyadNum"_s}};
    for (const auto &c : cells) {
        SCOPED_TRACE(c.field.toStdString());
        // Set for each cell because Enter after the cheque number leads to ChekAccNumber, which is
        // not typed here; the last case has to jump to Fee.
        grid->setCurrentField(c.field);
        // The first character goes to the grid and opens the cell's editor, which then has the
        // focus and takes the rest: for 556677 the grid gets 5 and the editor 56677.
        typePersian(grid, c.typed.left(1));
        typePersian(QApplication::focusWidget(), c.typed.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets queued events finish before the current field and the value are read.
        QApplication::processEvents();
        EXPECT_EQ(grid->currentFieldName(), c.next);
        // Commas are dropped before comparing, so an amount held as 2,500,000 still equals the
        // typed 2500000.
        EXPECT_EQ(entry->rows().value(c.field).toString().remove(u','), c.typed);
    }
}

// TEST_P bodies run only for an instantiated suite, so without this line none of the tests above
// would run.
VARDA_ON_BOTH_ENGINES(InpChekFormTest);

} // namespace
