/*
 * Types cheques into the received-cheque window through its own widgets and checks what a save
 * leaves in the cheque tables, the voucher rows and the recorded messages. SetUp first binds
 * accounts to detail accounts in the database and then builds the form, so the window starts with
 * that data in place. Lines go into the form's row table, save() writes them, and the tests read
 * the result back with SQL counts. Reopening is tested by building a second form on the saved
 * header's id. The fixture's settings, prompts and procedures reach the form through callbacks
 * that capture the fixture, so the form must go before the fixture's parts do.
 */
#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "treasury/cheques/TFrm_InpChekNew.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The received-cheque window of the detail-account mode over the fixture's
// company: payer A takes detail accounts, and each type's notes account is
// bound with a detail account of its own.
class InpChekNewFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it is
        // tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The switch is set in two places: app is what makeEntry hands to each engine context,
        // while env() keeps its own details.
        env().details().Employer2_Ts4UseTafsili = 11;
        app.Employer2_Ts4UseTafsili = 11;
        // This marks payer A as an account that asks for a detail account; the refusal in
        // APayerWithoutItsDetailAccountSavesNothing rests on it.
        db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id = :a"_s, {{u"a"_s, payerA}});
        payerTafsili = tafsili(501, u"حسن"_s);
        // Each pair joins the role stored in Id_Unit with the cheque type that indexes notes and
        // notesTafsili. Type 2, for example, gets a detail account with code 602, bound to
        // notes[2] under role 33302, so a mix-up between types shows in the ids.
        for (const auto &[role, type] : {std::pair{3, 1}, std::pair{33302, 2}, std::pair{33303, 3}}) {
            notesTafsili[type] = tafsili(600 + type, u"صندوق اسناد"_s);
            db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES (:u, :r, :a, :t, 12)"_s,
                      {{u"u"_s, kUser}, {u"r"_s, role}, {u"a"_s, notes[type]}, {u"t"_s, notesTafsili[type]}});
        }
        settings.ShowDesc = 11;
        settings.ShowSpecialDoc = 11;
        settings.ChangeDate = 11;
        // The form comes last because makeEntry also shows it, and by then the bindings and
        // options have to be there.
        entry = makeEntry();
    }

    void TearDown() override
    {
        // The form was built on the hub and the records and calls back into this fixture, so it is
        // destroyed before the base takes those down.
        entry.reset();
        ChequeFormFixture::TearDown();
    }

    // Returns the generated row ID, not the code: the checks compare IDs, and the code serves only
    // to tell the rows apart.
    qint64 tafsili(qint64 code, const QString &name)
    {
        return db().insert(u"INSERT INTO MainTafsili (Id_Up, IdGroup, shakhes, CodeAcc, nameacc) "
                           u"VALUES (0, '', :c, :c, :n)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}}, u"ID"_s);
    }

    // With openId 0 the form starts without a document. A positive id is written into the two
    // edits before show(), so the window already knows its document when it first appears.
    std::unique_ptr<TFrm_InpChekNew> makeEntry(qint64 openId = 0)
    {
        auto f = std::make_unique<TFrm_InpChekNew>(*hub, *records);
        // The maker runs when the form asks for a context. It copies ctx's members and showForm as
        // they stand at that moment, so a test may change them after the form is built.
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
        // Hands out a copy of the fixture's settings on each call, whatever the two arguments are.
        f->setSettingsReader([this](int, int) { return settings; });
        // Any text of ten characters passes except 0000/00/00. The calendar is not consulted, so
        // 1403/08/01 passes and an empty date fails.
        f->setDateCheck([](const QString &date, bool) { return date.size() == 10 && date != u"0000/00/00"_s; });
        if (openId > 0) {
            f->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(openId));
            f->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
        }
        f->show();
        return f;
    }

    template <typename T>
    T *on(const QString &name, QWidget *f = nullptr)
    {
        // Searches the fixture's own form unless another is given. The name must be the widget's
        // object name and T its class, as findChild returns null otherwise and the callers use the
        // result directly.
        return (f ? f : entry.get())->findChild<T *>(name);
    }

    // The payer as the pickers leave it: payer A with its detail account.
    void choosePayer()
    {
        // The detail account is loaded into the shared record as well as written into the edits,
        // because no picker runs here to do both.
        records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(payerTafsili));
        on<QLineEdit>(u"Ed_IDAcc4_GroupTafsili"_s)->setText(QString::number(payerA));
        on<QLineEdit>(u"Ed_Ts4Tafsili_GroupTafsili"_s)->setText(u"11"_s);
        on<QLineEdit>(u"Ed_IdAcc4_Tafsili"_s)->setText(QString::number(payerTafsili));
        on<QLineEdit>(u"Ed_DescTafsili"_s)->setText(u"بابت فروش"_s);
    }

    // Overwrites the last line, which must therefore be the blank one, and then asks for a new
    // blank line, so calls can follow each other.
    void type(const QString &number, qint64 fee, const QString &bank = u"ملت"_s)
    {
        MemoryTable &rows = entry->rows();
        rows.Last();
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/08/01"_s);
        rows.setValue(u"AccDesc"_s, bank);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        // The edit is posted before the click, so the button meets a finished line and not one
        // still being edited.
        rows.Post();
        on<QPushButton>(u"Bit_AddNullRow"_s)->click();
    }

    // Leaves three lines in the table: cheques 11 and 12 and the blank line added after them. No
    // type is clicked, so the form's default type applies.
    void enterTwo()
    {
        on<QPushButton>(u"Bit_New"_s)->click();
        choosePayer();
        type(u"11"_s, 1000);
        type(u"12"_s, 2000);
    }

    qint64 voucherOf(qint64 header)
    {
        return db().scalar(u"SELECT ID_Doc FROM MainChek WHERE id = :h"_s, {{u"h"_s, header}}).toLongLong();
    }

    TSettingWorkDoc settings;
    // Empty unless a test sets it; each context receives a copy.
    std::function<void(int code, const QString &caption, quint32 id)> showForm;
    qint64 payerTafsili = 0;
    // Indexed by cheque type 1 to 3, like notes; slot 0 stays unused.
    qint64 notesTafsili[4] = {0, 0, 0, 0};
    std::unique_ptr<TFrm_InpChekNew> entry;
};

// The header keeps the payer's detail account, each cheque is held by the
// notes account of the type with its detail account, and the database
// builds the voucher the options ask for, every row with its detail account.
TEST_P(InpChekNewFormTest, SavesHeaderChequesAndTheDatabaseVoucherWithDetailAccounts)
{
    struct Case
    {
        const char *type;
        int commercial;
        const char *option;   // the box ticked, none for the full voucher
        int voucherRows;
    };
    // Two cheques are entered in each case. The full voucher gives 4 rows for them,
    // RzCheck_1RowDoc gives 2 and RzCheck_NoAccDoc gives none. Every case also takes a different
    // type, so three passes cover the types and the voucher forms together.
    const Case cases[] = {{"RzRadio_Commerical", 1, "", 4},
                          {"RzRadio_Guarantee", 3, "RzCheck_1RowDoc", 2},
                          {"RzRadio_NonCommerical", 2, "RzCheck_NoAccDoc", 0}};
    // The passes share one form and one database, and earlier documents stay stored, which is why
    // the counts below filter by header id.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        enterTwo();
        on<QRadioButton>(QString::fromLatin1(c.type))->click();
        // Checked before the save: the click on the type alone has to bring in that type's notes
        // account and its detail account.
        EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_AutoGroupTafsili"_s)->text(), QString::number(notes[c.commercial]));
        EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_AutoTafsili"_s)->text(), QString::number(notesTafsili[c.commercial]));
        if (*c.option) {
            // The children of an unchecked group box are disabled, and click() does nothing on a
            // disabled box, so the group is switched on first.
            on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
            on<QCheckBox>(QString::fromLatin1(c.option))->click();
        }
        ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
        const qint64 header = entry->headerId();
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1 AND ID_Input = 3 AND Id_Acc = %2 AND IDTafsili = %3 AND "
                                       "CommericalType = %4"_s.arg(header).arg(payerA).arg(payerTafsili).arg(c.commercial)),
                  1);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 1 AND Id_AccLast = %2 AND "
                                          "ID_AccLastTafsili = %3"_s.arg(header).arg(notes[c.commercial]).arg(
                                              notesTafsili[c.commercial])),
                  2);
        const QStringList rows = postedRows(voucherOf(header));
        // The size is asserted before the loop, because with no rows the loop would check nothing.
        ASSERT_EQ(rows.size(), c.voucherRows) << rows.join(u'\n').toStdString();
        for (const QString &row : rows) {
            // A row starts with account/detail account. The slash belongs to the prefix, since
            // account 5 would otherwise also match a row of account 57.
            const bool notesSide = row.startsWith(QString::number(notes[c.commercial]) + u"/"_s);
            EXPECT_TRUE(row.startsWith(notesSide ? u"%1/%2|"_s.arg(notes[c.commercial]).arg(notesTafsili[c.commercial])
                                                 : u"%1/%2|"_s.arg(payerA).arg(payerTafsili)))
                << row.toStdString();
        }
        // Saved again: the same rows, not twice.
        on<QPushButton>(u"Bit_Edit"_s)->click();
        // The click toggles, so this step relies on the box standing clear after Bit_Edit.
        if (*c.option) {
            on<QGroupBox>(u"RzGroup_CustomDoc"_s)->setChecked(true);
            on<QCheckBox>(QString::fromLatin1(c.option))->click();
        }
        ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(postedRows(voucherOf(header)), rows);
    }
}

// Typing in the account edit opens the account picker with the key; another
// account drops the detail account and its description and offers the cost
// centre and project as it asks for them. The detail account's tools act on
// the detail account in the account's group.
TEST_P(InpChekNewFormTest, TheHeaderPickerAndTheDetailAccountTools)
{
    // Payer B takes a cost centre (11) but no project (12), so one change of account must enable
    // the first box and disable the second.
    db().exec(u"UPDATE MainAcc SET CostCentral = 11, ProjectCentral = 12 WHERE id = :b"_s, {{u"b"_s, payerB}});
    QStringList keys;
    // Takes the place of the picker window: it notes the key that opened it, loads payer B into
    // the hub's record and sets the fixture's flag.
    hub->setPickers(
        [this, &keys](const AccountHub::PickRequest &r) {
            keys << r.keyText;
            hub->record().loadAccount(quint32(payerB));
            flag = true;
        },
        {}, [] {});
    QList<std::pair<int, quint32>> shown;
    showForm = [&shown](int code, const QString &, quint32 id) { shown << std::pair{code, id}; };
    QList<std::pair<bool, QString>> edited;
    hub->analysisTrees().setDetailEditorOpener([&edited](bool create, quint32, const QString &group) {
        edited << std::pair{create, group};
        return 0u;
    });
    // The form is rebuilt once the hooks are in place, so it works with them from its start.
    entry = makeEntry();
    on<QPushButton>(u"Bit_New"_s)->click();
    choosePayer();
    QTest::keyClick(on<QLineEdit>(u"Ed_NameAcc4_Tafsili"_s), Qt::Key_F5, Qt::ControlModifier);
    entry->findChild<QAction *>(u"N_CreateAcc"_s)->trigger();
    EXPECT_EQ(shown, (QList<std::pair<int, quint32>>{{4021100, quint32(payerTafsili)}}));
    // The group handed to the editor is payer A's account, the one chosen at that time, and true
    // means that a new detail account is asked for.
    EXPECT_EQ(edited, (QList<std::pair<bool, QString>>{{true, QString::number(payerA)}}));

    // A project is filled in beforehand so that its removal can be seen: the 9 must become 0 once
    // payer B is picked.
    on<QCheckBox>(u"RzCheck_ProjectCentral"_s)->setChecked(true);
    on<QLineEdit>(u"Ed_IdProjectCentral"_s)->setText(u"9"_s);
    // Without Shift the key arrives as a small letter, so the picker is given "r".
    QTest::keyClick(on<QLineEdit>(u"Ed_NameAcc4_GroupTafsili"_s), Qt::Key_R);
    EXPECT_EQ(keys, QStringList{u"r"_s});
    EXPECT_EQ(on<QLineEdit>(u"Ed_IDAcc4_GroupTafsili"_s)->text(), QString::number(payerB));
    EXPECT_EQ(on<QLineEdit>(u"Ed_NameAcc4_GroupTafsili"_s)->text(), u"رضا"_s);
    EXPECT_EQ(on<QLineEdit>(u"Ed_IdAcc4_Tafsili"_s)->text(), u"0"_s);
    EXPECT_TRUE(on<QLineEdit>(u"Ed_DescTafsili"_s)->text().isEmpty());
    EXPECT_TRUE(on<QCheckBox>(u"RzCheck_CostCentral"_s)->isEnabled());
    EXPECT_FALSE(on<QCheckBox>(u"RzCheck_ProjectCentral"_s)->isEnabled());
    EXPECT_EQ(on<QLineEdit>(u"Ed_IdProjectCentral"_s)->text(), u"0"_s) << "a project the account does not take goes";
}

// The payer must be chosen, and its detail account when its ledger account
// asks for one; nothing is stored.
TEST_P(InpChekNewFormTest, APayerWithoutItsDetailAccountSavesNothing)
{
    enterTwo();
    on<QLineEdit>(u"Ed_IdAcc4_Tafsili"_s)->setText(u"0"_s);
    EXPECT_FALSE(entry->save());
    // Text that is no number counts as no account. The detail account is still 0 here, yet the
    // message names the account, which shows that the account is tested first.
    on<QLineEdit>(u"Ed_IDAcc4_GroupTafsili"_s)->setText(u"x"_s);
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(messages, (QStringList{u"خطا|حساب تفصیل انتخاب نشده است"_s, u"خطا|حساب انتخاب نشده است"_s}));
    EXPECT_EQ(count(u"MainChek"_s), 0);
}

// Saving only the blank line removes it and stops, saying there is no row;
// a negative amount is no finished line, yet the save's line pass keeps it.
TEST_P(InpChekNewFormTest, TheBlankLineGoesAndANegativeAmountFailsOnlyTheLineTest)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    choosePayer();
    // Bit_New alone supplies the first blank line.
    ASSERT_EQ(entry->rows().RecordCount(), 1);
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(messages, QStringList{u"خطا|هیچ ردیفی برای ذخیره وارد نشده است"_s});
    EXPECT_EQ(count(u"MainChek"_s), 0);
    messages.clear();

    MemoryTable &rows = entry->rows();
    ASSERT_EQ(rows.RecordCount(), 1) << "a refused save keeps the line typed";
    rows.Last();
    rows.Edit();
    rows.setValue(u"WorkDate"_s, u"1403/08/01"_s);
    rows.setValue(u"AccDesc"_s, u"ملت"_s);
    rows.setValue(u"ChekNumber"_s, u"31"_s);
    rows.setValue(u"Fee"_s, -500);
    rows.Post();
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    // Return is pressed in Explanation, where the form tests whether the line is finished before
    // it adds another.
    grid->setCurrentField(u"Explanation"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{u"خطا|جزئیات چک را وارد نمایید"_s});
    EXPECT_EQ(rows.RecordCount(), 1) << "no blank line after an unfinished one";
    // Unlike Return, the button does add a line here. type() overwrites the last line, so without
    // a new one cheque 32 would replace 31 and the count of 2 below would fail.
    on<QPushButton>(u"Bit_AddNullRow"_s)->click();
    type(u"32"_s, 700);
    ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1"_s.arg(entry->headerId())), 2);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Fee = -500"_s), 1);
}

// A cheque an operation has moved keeps its holder, detail account and
// status through a later save; the payer cannot change; a cheque another
// document made blocks new lines.
TEST_P(InpChekNewFormTest, LinesMovedOnKeepHolderAndStatus)
{
    enterTwo();
    ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
    const qint64 header = entry->headerId();
    // SQL moves cheque 12 to the bank, as a later operation would. Cheque 11 is left alone to show
    // that an ordinary line keeps its notes account.
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 2, Id_AccLast = :bank, ID_AccLastTafsili = 0 "
              "WHERE Id_Main = :h AND ChekNumber = '12'"_s,
              {{u"bank"_s, bank}, {u"h"_s, header}});
    auto opened = makeEntry(header);
    // The first form is still open, so each lookup names the form it means.
    EXPECT_EQ(on<QLineEdit>(u"Ed_IdAcc4_Tafsili"_s, opened.get())->text(), QString::number(payerTafsili));
    EXPECT_FALSE(on<QGroupBox>(u"RzGroup_AccCheckType"_s, opened.get())->isEnabled());
    auto *name = on<QLineEdit>(u"Ed_NameAcc4_Tafsili"_s, opened.get());
    const QString shown = name->text();
    QTest::keyClick(name, Qt::Key_A);
    EXPECT_EQ(name->text(), shown);
    ASSERT_TRUE(opened->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND ChekNumber = '12' AND Id_Status = 2 AND Id_AccLast = %2 "
                                      "AND ID_AccLastTafsili = 0"_s.arg(header).arg(bank)),
              1);
    // Index 1 is right because enterTwo picks no type and the form starts with type 1.
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND ChekNumber = '11' AND Id_Status = 1 AND Id_AccLast = %2 "
                                      "AND ID_AccLastTafsili = %3"_s.arg(header).arg(notes[1]).arg(notesTafsili[1])),
              1);

    // Both cheques now count as made by another document. The form under test is built after this
    // update so that it loads the changed rows.
    db().exec(u"UPDATE RowChekLv01 SET Id_InpUnit = 77, InpUnit_Code = 6 WHERE Id_Main = :h"_s, {{u"h"_s, header}});
    auto settled = makeEntry(header);
    const int before = settled->rows().RecordCount();
    on<QPushButton>(u"Bit_AddNullRow"_s, settled.get())->click();
    EXPECT_EQ(settled->rows().RecordCount(), before);
}

// The saved banks list of the received cheques: a name added with Insert
// is kept when the list closes, F8 takes one away.
TEST_P(InpChekNewFormTest, SavedBanksAreAddedAndDeleted)
{
    db().exec(u"INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) VALUES ('بانک ملت', 3, 1), ('بانک ملی', 3, 1)"_s);
    entry->activateWindow();
    // Keyboard focus needs an active window; without the wait the keys below might not reach the
    // grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry.get()));
    on<QPushButton>(u"Bit_New"_s)->click();
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    auto *panel = on<QWidget>(u"Panel_TmpDesc"_s);
    auto *list = on<DBGridEh>(u"DBGrid_TmpDesc"_s);
    auto *search = on<QLineEdit>(u"Edit_TmpDesc"_s);
    grid->setFocus();
    grid->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(grid, Qt::Key_F1);
    ASSERT_TRUE(panel->isVisible());
    search->setText(u"ملی"_s);
    EXPECT_EQ(list->dataModel()->rowCount(), 1) << "the search filters by part of the name";
    // The filter is lifted so that the new row is counted against the full list: 2 names become 3.
    search->clear();
    ASSERT_EQ(list->dataModel()->rowCount(), 2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    ASSERT_EQ(list->dataModel()->rowCount(), 3);
    // Insert makes the new row current, so currentIndex() is the cell to name.
    ASSERT_TRUE(list->dataModel()->setData(list->currentIndex(), u"بانک سپه"_s, Qt::EditRole));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3 AND name = 'بانک سپه'"_s), 1);

    grid->setFocus();
    grid->setCurrentField(u"AccDesc"_s);
    QTest::keyClick(grid, Qt::Key_F1);
    ASSERT_TRUE(panel->isVisible());
    // Filtering down to one name makes it certain which row F8 removes.
    search->setText(u"ملت"_s);
    ASSERT_EQ(list->dataModel()->rowCount(), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F8);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3 AND name = 'بانک ملت'"_s), 0);
    // Two names at the start, one added and one deleted, leave 2.
    EXPECT_EQ(count(u"TmpDesc"_s, u"InpUnit_Code = 3"_s), 2);
}

// A voucher builder that fails fails the whole save: no header, no cheque,
// no voucher row remains, and the form keeps what was typed.
TEST_P(InpChekNewFormTest, AFailingVoucherBuilderStoresNothing)
{
    enterTwo();
    // Taken after the typing and before the save, so a difference could come only from the save.
    const QStringList before = snapshot();
    // Names the procedure that is to fail; it is set late so that nothing before the save is
    // disturbed.
    procedures->breaking = u"AA_CreateDocFromMainCheck"_s;
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(messages.join(u'\n').contains(u"403"_s)) << messages.join(u'\n').toStdString();
    // Cheques 11 and 12 and the blank line are all still there.
    EXPECT_EQ(entry->rows().RecordCount(), 3);
    // The form must still count as new, because no header was stored that a second attempt could
    // update.
    EXPECT_TRUE(entry->isNew());
}

// TEST_P bodies run only when their suite is instantiated, which is done here.
VARDA_ON_BOTH_ENGINES(InpChekNewFormTest);

} // namespace
