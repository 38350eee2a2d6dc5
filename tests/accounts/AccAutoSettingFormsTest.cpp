/*
 * Drives the two automatic-voucher settings forms with real key presses against a test database
 * and checks the grid rows, the stored settings and the messages. The fixture replaces the forms'
 * services with lambdas that record pickers, commands and trace lines, while saving and usage
 * checks go to the database. A test usually binds or changes rows first, opens a form, moves to a
 * role with goTo, sends keys and then compares. The plain form stores its rows under input mode 11
 * and the detail form under 12.
 */
#include "accounts/TForm_SettingAccAuto.h"
#include "accounts/TForm_SettingAccAutoNew.h"
#include "accounts/VoucherToolsFormFixture.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kCashRole = 1;       // listed in both modes
constexpr int kPayableRole = 2;    // plain accounts only
constexpr int kBankRole = 1150;    // detail accounts only
// The refusals are compared as whole texts, so the carriage return between their two sentences has
// to match as well.
const QString kUsedAccount = QStringLiteral("برای این حساب سند ثبت شده\rامکان تغییر این حساب نیست");
const QString kUsedHeading = QStringLiteral("برای این سرفصل حساب سند ثبت شده\rامکان تغییر این حساب نیست");
const QString kUsedDetail = QStringLiteral("برای این حساب تفصیل سند ثبت شده\rامکان تغییر این حساب نیست");

// Both settings forms over a company with a cash account that vouchers use,
// a free bank account and a detail account under it. The pickers answer
// with `pick` and record what opened them.
class AccAutoSettingForm : public VoucherToolsFormFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFormFixture::SetUp();
        // A skip or failure in the base SetUp does not end this method by itself; without the
        // return, the lines below would use helpers that may not be set up.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        bank = books->account(QStringLiteral("بانک ملی"), VoucherBooks::kPermanent, 102);
        branch = db().insert(QStringLiteral("INSERT INTO MainTafsili (CodeAcc, nameacc, shakhes) VALUES (7001, 'شعبه مرکزی', 7001)"),
                             {}, QStringLiteral("ID"));
        const qint64 v = books->voucher(years, {QStringLiteral("1403/02/02")});
        // This single row is what makes the cash account used. Its id is kept so that tests can
        // delete it or move it to another account.
        usedRow = books->row(v, cash, 10, 0);
        settings.connection = caller.get();
        settings.prompts = &prompts;
        settings.details = &details;
        settings.fillUsers = [](QComboBox *combo) {
            // The item data are the user ids 1 and 3, so choosing index 1 in the combo means user
            // 3.
            combo->addItem(QStringLiteral("مدیر"), QStringLiteral("1"));
            combo->addItem(QStringLiteral("حسابدار"), QStringLiteral("3"));
        };
        // Edits are written through the real connection, which lets stored() tell saved values
        // from those still in the grid.
        settings.applyChanges = [this](MemoryTable &table, const MemoryTable::Writer &writer) {
            table.ApplyUpdates(*connection, writer);
        };
        settings.pickAccount = [this](QPoint, const QString &keyText) { return answer(QStringLiteral("account:") + keyText); };
        settings.pickDetailAccount = [this](QPoint, qint64 account, const QString &) {
            return answer(QStringLiteral("detail:%1").arg(account));
        };
        settings.accountFree = [this](qint64 account) {
            // The service answers 1 for a free account and 2 for one that voucher rows use,
            // counted anew at each call.
            return qint16(usesOf(QStringLiteral("Id_Acc"), account) == 0 ? 1 : 2);
        };
        settings.createAccountTree = [this] { commands << QStringLiteral("tree"); };
        settings.editAccount = [this](bool create, qint64 id) {
            commands << QStringLiteral("account %1 %2").arg(create ? QStringLiteral("new") : QStringLiteral("edit")).arg(id);
        };
        settings.editDetailAccount = [this](bool create, qint64 id, qint64 account) {
            commands << QStringLiteral("detail %1 %2 in %3").arg(create ? QStringLiteral("new") : QStringLiteral("edit")).arg(id).arg(account);
        };
        settings.openForm = [this](int code, int id, const QString &caption) {
            commands << QStringLiteral("form %1 %2 %3").arg(code).arg(id).arg(caption);
        };
        settings.trace = [this](const QString &line) { traced << line; };
    }

    void TearDown() override
    {
        // The form goes first, because it still points at the connection, prompts and details that
        // the base fixture takes down.
        form.reset();
        VoucherToolsFormFixture::TearDown();
    }

    // The opening is recorded even when no pick is set, so a test can tell a picker that was
    // cancelled from one that never opened.
    std::optional<AccAutoSettingServices::Choice> answer(const QString &opened)
    {
        pickers << opened;
        if (!pick)
            return std::nullopt;
        return pick;
    }
    qint64 usesOf(const QString &column, qint64 id)
    {
        // A column name cannot be a bound parameter, so it is put into the text, while the id is
        // bound.
        return books->count(QStringLiteral("SELECT COUNT(*) FROM RowDoc WHERE %1 = :id").arg(column), {{QStringLiteral("id"), id}});
    }
    qint64 stored(int user, int role, const QString &column, int mode)
    {
        // MAX gives one result even without a matching row, and COALESCE turns its null into -1;
        // so -1 means nothing is stored, as distinct from a stored 0.
        return books->count(QStringLiteral("SELECT COALESCE(MAX(%1), -1) FROM AccAuto WHERE Id_User = :u AND Id_Unit = :r "
                                           "AND ID_Input = :m").arg(column),
                            {{QStringLiteral("u"), user}, {QStringLiteral("r"), role}, {QStringLiteral("m"), mode}});
    }

    template <typename Form>
    Form &open()
    {
        auto *f = new Form(settings);
        // Taking over the new form destroys the one before it, so a test may call open repeatedly,
        // as the loop over cases does.
        form.reset(f);
        f->show();
        // Key presses and focus changes need an active window.
        QApplication::setActiveWindow(f);
        return *f;
    }
    template <typename T = QWidget>
    T *named(const char *name) const { return form->findChild<T *>(QLatin1String(name)); }
    DBGridEh *grid() const { return named<DBGridEh>("DBGrid_Work"); }
    // The cast is unchecked: the open form must derive from TForm_SettingAccAutoBase.
    MemoryTable &rows() { return static_cast<TForm_SettingAccAutoBase &>(*form).rows(); }
    // The grid's cursor on a role's row, in a column.
    void goTo(int role, const char *field)
    {
        // The assertion leaves just this helper, not the test; the test runs on with the failure
        // recorded.
        ASSERT_TRUE(rows().Locate(QStringLiteral("Id_Unit"), role)) << role;
        grid()->setFocus();
        grid()->setCurrentField(QLatin1String(field));
    }
    QVariant value(const char *field) { return rows().value(QLatin1String(field)); }
    void typeKey(const QString &ch)
    {
        // The letter travels as the event's text with no usable key code, as a Persian letter may,
        // so the form has to read the text to pass it to the picker.
        QTest::sendKeyEvent(QTest::Click, grid(), Qt::Key_unknown, ch, Qt::NoModifier);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid(), Qt::Key(k), mods); }

    AccAutoSettingServices settings;
    std::unique_ptr<QWidget> form;
    std::optional<AccAutoSettingServices::Choice> pick;
    qint64 cash = 0, bank = 0, branch = 0, usedRow = 0;
    QStringList pickers, commands, traced;
};

// Follows one edit from the key press through the picker and the grid to the database, with the
// save first declined and then accepted.
TEST_F(AccAutoSettingForm, PlainFormPicksAnAccountWithTheTypedLetterAndSavesIt)
{
    TForm_SettingAccAuto &f = open<TForm_SettingAccAuto>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("اسناد خودکار"));
    EXPECT_EQ(named<QComboBox>("RzCombo_User")->currentText(), QStringLiteral("مدیر"));
    EXPECT_EQ(f.chosenUser(), 1);
    goTo(kPayableRole, "NameAcc");
    pick = AccAutoSettingServices::Choice{bank, QStringLiteral("بانک ملی")};
    typeKey(QStringLiteral("ب"));
    // The typed letter must reach the picker, so that the search starts with it.
    EXPECT_EQ(pickers, QStringList{QStringLiteral("account:ب")});
    EXPECT_EQ(value("Id_Acc").toLongLong(), bank);
    EXPECT_EQ(value("NameAcc").toString(), QStringLiteral("بانک ملی"));
    EXPECT_EQ(value("Id_EditUser").toInt(), 1);
    EXPECT_EQ(stored(1, kPayableRole, QStringLiteral("Id_Acc"), 11), -1);   // only the grid holds it yet

    // A declined question must leave the database as it was; the edit stays in the grid for the
    // second F5.
    prompts.answer = false;
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(stored(1, kPayableRole, QStringLiteral("Id_Acc"), 11), -1);
    prompts.answer = true;
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(prompts.asked.last(), QStringLiteral("ویرایش ها ذخیره شود"));
    EXPECT_EQ(stored(1, kPayableRole, QStringLiteral("Id_Acc"), 11), bank);
    EXPECT_FALSE(rows().UpdatesPending());
    goTo(kPayableRole, "NameAcc");
    EXPECT_EQ(value("NameAcc").toString(), QStringLiteral("بانک ملی"));   // reloaded from the database

    // Enter picks only for a role without an account.
    pickers.clear();
    // The role was given the bank account above, so Enter must do nothing here; the cash role has
    // none and opens the picker with an empty text.
    key(Qt::Key_Return);
    EXPECT_TRUE(pickers.isEmpty());
    goTo(kCashRole, "NameAcc");
    key(Qt::Key_Return);
    EXPECT_EQ(pickers, QStringList{QStringLiteral("account:")});
}

// Checks that typing, Backspace and Delete are each refused while a voucher row uses the bound
// account.
TEST_F(AccAutoSettingForm, PlainFormRefusesToRebindAnAccountThatVouchersUse)
{
    // The binding has to be stored before the form opens, since the form loads its rows then.
    books->bind(1, kCashRole, cash);
    open<TForm_SettingAccAuto>();
    goTo(kCashRole, "NameAcc");
    pick = AccAutoSettingServices::Choice{bank, QStringLiteral("بانک ملی")};
    for (int k : {int(Qt::Key_B), int(Qt::Key_Backspace), int(Qt::Key_Delete)})
        key(k);
    // The refusal comes before the picker: three keys give three messages and no opening.
    EXPECT_TRUE(pickers.isEmpty());
    ASSERT_EQ(prompts.told.size(), 3);
    EXPECT_EQ(prompts.told.first(), kUsedAccount);
    EXPECT_EQ(prompts.captions.first(), QStringLiteral("خطا در تغییر حساب"));
    EXPECT_EQ(value("Id_Acc").toLongLong(), cash);

    // Once no voucher row uses it, the same role may be rebound.
    db().exec(QStringLiteral("DELETE FROM RowDoc WHERE id = :id"), {{QStringLiteral("id"), usedRow}});
    // The same open form now accepts the key, which shows that usage is checked at each press and
    // not remembered from loading.
    key(Qt::Key_B);
    EXPECT_EQ(value("Id_Acc").toLongLong(), bank);
}

// Separates two ways an unsaved edit can end: an error while saving must keep it for another try,
// while a change of user discards it.
TEST_F(AccAutoSettingForm, AFailedSaveKeepsTheEditsAndChangingUserDropsThem)
{
    open<TForm_SettingAccAuto>();
    goTo(kPayableRole, "NameAcc");
    pick = AccAutoSettingServices::Choice{bank, QStringLiteral("بانک ملی")};
    key(Qt::Key_B);
    // Names the procedure the test caller is to fail on, so the save breaks off with the injected
    // message.
    caller->failing = QStringLiteral("AC_SaveAccAuto");
    named<QPushButton>("Bit_Save")->click();
    EXPECT_EQ(prompts.told.last(), QStringLiteral("injected failure"));
    EXPECT_TRUE(rows().UpdatesPending());
    goTo(kPayableRole, "NameAcc");
    EXPECT_EQ(value("Id_Acc").toLongLong(), bank);
    EXPECT_EQ(stored(1, kPayableRole, QStringLiteral("Id_Acc"), 11), -1);

    // Another user: that user's rows, the unsaved edit gone.
    named<QComboBox>("RzCombo_User")->setCurrentIndex(1);
    // User 3 has no stored binding, so the payable role shows account 0 and nothing of user 1's
    // edit.
    EXPECT_EQ(static_cast<TForm_SettingAccAuto &>(*form).chosenUser(), 3);
    EXPECT_FALSE(rows().UpdatesPending());
    goTo(kPayableRole, "NameAcc");
    EXPECT_EQ(value("Id_Acc").toLongLong(), 0);
}

// Runs the shortcuts on a role with an account and then on one without. The commands list is
// compared as a whole, so an extra command from the empty role would fail the test.
TEST_F(AccAutoSettingForm, PlainFormCommandsReachTheHubAndTheRouter)
{
    books->bind(1, kCashRole, cash);
    open<TForm_SettingAccAuto>();
    goTo(kCashRole, "NameAcc");
    key(Qt::Key_F2, Qt::ControlModifier);
    key(Qt::Key_Insert, Qt::ControlModifier);
    key(Qt::Key_F5, Qt::ControlModifier);
    key(Qt::Key_Insert);
    goTo(kPayableRole, "NameAcc");
    key(Qt::Key_F2, Qt::ControlModifier);   // no account: nothing to edit
    key(Qt::Key_F5, Qt::ControlModifier);   // nor to report
    // Creating still works without an account; it passes 0 where the cash role passed its own id.
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(commands, (QStringList{QStringLiteral("account edit %1").arg(cash), QStringLiteral("account new %1").arg(cash),
                                     QStringLiteral("form 255 %1 گزارش حساب").arg(cash), QStringLiteral("tree"),
                                     QStringLiteral("account new 0")}));
}

// The detail-account form's F8 and pickers on a role whose heading and
// detail account vouchers may use: a used heading cannot be cleared, a used
// detail account cannot be changed or cleared, and each refusal leaves the
// row as it was.
TEST_F(AccAutoSettingForm, DetailFormGuardsUsedHeadingsAndDetailAccounts)
{
    // One starting state, one key and the expected end. The last two numbers are flags, not ids: 1
    // means the bank account or the branch is still there, 0 that it was cleared.
    struct Case
    {
        const char *what;
        bool headingUsed;
        bool detailUsed;
        const char *field;
        int key;
        QString told;          // empty: no refusal
        qint64 accountAfter;
        qint64 detailAfter;
    };
    const QList<Case> cases = {
        {"clear a used heading", true, false, "NameAcc", Qt::Key_F8, kUsedHeading, 1, 1},
        {"clear a free heading", false, true, "NameAcc", Qt::Key_F8, QString(), 0, 1},
        {"clear a used detail", false, true, "NameTafsili", Qt::Key_F8, kUsedDetail, 1, 1},
        {"clear a free detail", true, false, "NameTafsili", Qt::Key_F8, QString(), 1, 0},
        {"rebind a used heading", true, false, "NameAcc", Qt::Key_B, kUsedHeading, 1, 1},
        {"pick for a used detail", false, true, "NameTafsili", Qt::Key_B, kUsedDetail, 1, 1},
    };
    const qint64 other = books->account(QStringLiteral("بانک تجارت"), VoucherBooks::kPermanent, 103);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from one known row, since an earlier case may have changed or left its
        // own.
        db().exec(QStringLiteral("DELETE FROM AccAuto"));
        db().exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES (1, :r, :a, :t, 12)"),
                  {{QStringLiteral("r"), kBankRole}, {QStringLiteral("a"), bank}, {QStringLiteral("t"), branch}});
        // The single voucher row is moved to fit the case: for "clear a used heading" it gets the
        // bank account and detail 0, so the heading is used and the detail account is free.
        db().exec(QStringLiteral("UPDATE RowDoc SET Id_Acc = :a, IDTafsili = :t WHERE id = :id"),
                  {{QStringLiteral("a"), c.headingUsed ? bank : cash},
                   {QStringLiteral("t"), c.detailUsed ? branch : 0},
                   {QStringLiteral("id"), usedRow}});
        prompts.told.clear();
        prompts.captions.clear();
        // The pick differs from the bound account, so a guard that let the picker through would
        // show up as a changed id below.
        pick = AccAutoSettingServices::Choice{other, QStringLiteral("بانک تجارت")};
        open<TForm_SettingAccAutoNew>();
        goTo(kBankRole, c.field);
        key(c.key);
        // value(0) yields an empty string when nothing was told, which matches the cases that
        // expect no refusal.
        EXPECT_EQ(prompts.told.value(0), c.told);
        EXPECT_EQ(value("Id_Acc").toLongLong(), c.accountAfter ? bank : 0);
        EXPECT_EQ(value("IDTafsili").toLongLong(), c.detailAfter ? branch : 0);
    }
    // The captions are cleared at the start of each case, so this sees just the last one, the
    // refused pick for a used detail account.
    EXPECT_EQ(prompts.captions, QStringList{QStringLiteral("خطا در تغییر حساب تفصیل")});
}

// Builds a row step by step, since a detail account can be picked only under a heading, and then
// saves it, first with a failure and then with success.
TEST_F(AccAutoSettingForm, DetailFormPicksADetailAccountOfTheRowsHeadingAndShowsTheSaveInItsStatus)
{
    TForm_SettingAccAutoNew &f = open<TForm_SettingAccAutoNew>();
    auto *status = named<QLabel>("Label3");
    EXPECT_EQ(status->text(), QStringLiteral("--"));
    // A role without a heading ignores keys in the detail-account column.
    goTo(kBankRole, "NameTafsili");
    key(Qt::Key_B);
    EXPECT_TRUE(pickers.isEmpty());

    pick = AccAutoSettingServices::Choice{bank, QStringLiteral("بانک ملی")};
    goTo(kBankRole, "NameAcc");
    key(Qt::Key_Return);
    pick = AccAutoSettingServices::Choice{branch, QStringLiteral("شعبه مرکزی")};
    goTo(kBankRole, "NameTafsili");
    key(Qt::Key_Return);
    // The detail picker is given the bank account's id, which proves it was opened for the heading
    // chosen just before.
    EXPECT_EQ(pickers, (QStringList{QStringLiteral("account:"), QStringLiteral("detail:%1").arg(bank)}));
    EXPECT_EQ(traced, (QStringList{QStringLiteral("IDTafsili: %1").arg(branch), QStringLiteral("NameTafsili: شعبه مرکزی")}));

    // The popup follows the column: creating a detail account needs both.
    key(Qt::Key_Insert, Qt::ControlModifier);
    key(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(named<QAction>("N_CreateAcc")->text(), QStringLiteral("ساخت حساب تفصیل Ctrl+Insert"));
    // Creating passes detail id 0 with the heading, while editing passes the chosen detail account
    // with the same heading.
    EXPECT_EQ(commands, (QStringList{QStringLiteral("detail new 0 in %1").arg(bank),
                                     QStringLiteral("detail edit %1 in %2").arg(branch).arg(bank)}));

    caller->failing = QStringLiteral("AC_SaveAccAuto");
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(status->text(), QStringLiteral("خطا در ذخیره"));
    EXPECT_TRUE(rows().UpdatesPending());
    // With the failure lifted, the second F5 saves the very edits that the failed one left
    // pending; nothing is entered again.
    caller->failing.clear();
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(status->text(), QStringLiteral("ویرایش ها ذخیره شد"));
    EXPECT_EQ(stored(1, kBankRole, QStringLiteral("Id_Acc"), 12), bank);
    EXPECT_EQ(stored(1, kBankRole, QStringLiteral("IDTafsili"), 12), branch);
}

} // namespace
