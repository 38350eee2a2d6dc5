/*
 * Tests the form that binds bank accounts to card terminals, on a database holding one bound and
 * one unbound account, and the table of provider connection tests behind its test button. The
 * fixture stores the accounts and the binding, then opens the form with callbacks that write down
 * what they were asked to do. Tests edit the form's rows through keys or directly, and read the
 * database separately to see what was really saved. The rows have one current position, so a test
 * moves to an account before it reads, edits or tests it. The last test needs neither form nor
 * database.
 */
#include "hub/HubDatabaseTest.h"

#include "devices/terminals/PcPosBindingRows.h"
#include "devices/terminals/PcPosTerminalTests.h"
#include "devices/terminals/TForm_PcPos2Acc.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Two bank accounts (units 1151 and 1153 of the automatic accounts), the
// first one already bound to a Parsian terminal, and the settings form
// open over them.
class PcPos2AccFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or a fatal failure in the base set-up only leaves that function, so it has to be
        // asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The same user number that bank() writes into AccAuto, which ties the accounts to this
        // user.
        env().details().UserID = 3;
        // Options go to a temporary folder that disappears with the fixture, so no run sees the
        // settings of another.
        env().details().AppOptionFolder = m_options.path() + u"/"_s;
        melli = bank(u"بانک ملی"_s, 1151);
        mellat = bank(u"بانک ملت"_s, 1153);
        // The binding is stored through the program's own procedure, which answers the account's
        // id. It has to exist before the form is built and shows its rows.
        ASSERT_EQ(env().connection().call(u"AU_PcPos2Acc"_s, ProcParams{{u"@IdAcc_In"_s, melli},
                                                                      {u"@IDPosType_In"_s, 6},
                                                                      {u"@PosTypeName_In"_s, u"پارسیان"_s},
                                                                      {u"@PosIP_In"_s, u"192.168.1.20"_s},
                                                                      {u"@PosPort_In"_s, 1024}})
                      .Expr1(),
                  melli);
        form = std::make_unique<TForm_PcPos2Acc>(env(), services());
        form->show();
    }

    // The unit serves as account code and index, and again as the unit of the automatic account
    // that points to the new row.
    qint64 bank(const QString &name, int unit)
    {
        const qint64 id = db().insert(u"INSERT INTO MainAcc (nameacc, CodeAcc, shakhes) VALUES (:n, :c, :c)"_s,
                                      {{u"n"_s, name}, {u"c"_s, unit}}, u"id"_s);
        db().exec(u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc) VALUES (3, :u, :a)"_s,
                  {{u"u"_s, unit}, {u"a"_s, id}});
        return id;
    }

    // The account callbacks and the two provider tests write down their arguments and open or
    // contact nothing. Providers other than these two get no test.
    PcPos2AccServices services()
    {
        PcPos2AccServices s;
        s.editAccount = [this](bool create, qint64 id) { edits << QString(create ? "create %1" : "edit %1").arg(id); };
        s.openForm = [this](int code, qint64 id, const QString &caption) {
            edits << u"open %1 %2 %3"_s.arg(code).arg(id).arg(caption);
        };
        s.tests.PRO_Ts4PcPosParsian = [this](QStringList &memo, const QString &ip, int port, int result) {
            memo << u"Parsian %1:%2 %3"_s.arg(ip).arg(port).arg(result);
            return QString();
        };
        s.tests.PRO_Ts4PcPosSamanKish = [this](QStringList &memo, const QString &ip, int timeOut, int result) {
            memo << u"Saman %1 %2 %3"_s.arg(ip).arg(timeOut).arg(result);
            return QString();
        };
        return s;
    }

    // Reads the table itself and not the form, so unsaved edits do not show. An empty list means
    // that the account has no stored binding.
    QVariantList stored(qint64 account)
    {
        const DataSet row = db().query(u"SELECT IDPosType, PosTypeName, PosIP, PosPort FROM PcPos2Acc WHERE Id_Acc = :a"_s,
                                       {{u"a"_s, account}});
        return row.allRows().isEmpty() ? QVariantList{} : row.allRows().first();
    }

    // Leaves the form's rows standing on the account. If it is not found the test is marked failed
    // but goes on, because FAIL returns from this helper alone.
    void goTo(qint64 account)
    {
        MemoryTable &rows = form->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(u"Id_Acc"_s).toLongLong() == account)
                return;
        FAIL() << "no row for account " << account;
    }

    QString memo() const { return form->findChild<QPlainTextEdit *>(u"Memo4_Result"_s)->toPlainText(); }

    QTemporaryDir m_options;
    qint64 melli = 0;
    qint64 mellat = 0;
    QStringList edits;
    // Declared last and so destroyed first, while the list its callbacks write to and the options
    // folder still exist.
    std::unique_ptr<TForm_PcPos2Acc> form;
};

// Every bank account shows up, bound or not; the provider list holds the
// providers with none chosen and stays hidden.
TEST_P(PcPos2AccFormTest, ListsEveryBankAccountWithItsBinding)
{
    ASSERT_EQ(form->rows().RecordCount(), 2);
    goTo(melli);
    EXPECT_EQ(form->rows().value(u"PosTypeName"_s).toString(), u"پارسیان"_s);
    EXPECT_EQ(form->rows().value(u"PosPort"_s).toInt(), 1024);
    goTo(mellat);
    // The unbound account has no row in the bindings table; the form shows it with provider 0.
    EXPECT_EQ(form->rows().value(u"IDPosType"_s).toInt(), 0);
    EXPECT_EQ(form->rows().value(u"AccNameAcc"_s).toString(), u"بانک ملت"_s);
    auto *list = form->findChild<QComboBox *>(u"RzCombo_PosType"_s);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentIndex(), -1);
}

// A provider chosen in the list, the address and the port typed in, F5
// writes the new binding and leaves the old one as it was.
TEST_P(PcPos2AccFormTest, ProviderChosenInTheListIsSavedWithF5)
{
    goTo(mellat);
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    // The key pressed next has to land in the provider column, as that is where the list opens.
    grid->setCurrentField(u"PosTypeName"_s);
    grid->setFocus();
    // The digit only opens the list: the provider stored in the end is 1, the one picked below,
    // not 5.
    QTest::keyClick(grid, Qt::Key_5);
    auto *list = form->findChild<QComboBox *>(u"RzCombo_PosType"_s);
    ASSERT_TRUE(list->isVisible());
    // Found by the provider number kept as the item's data, so the test does not depend on the
    // order of the list.
    list->setCurrentIndex(list->findData(u"1"_s));
    // Return takes the choice into the current row and hides the list again.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    form->rows().setValue(u"PosIP"_s, u"10.0.0.150"_s);
    form->rows().setValue(u"PosPort"_s, 8888);
    // Sent to the form, where plain F5 saves; on the grid, Ctrl+F5 opens the account report.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(stored(mellat), (QVariantList{1, u"به پرداخت ملت"_s, u"10.0.0.150"_s, 8888}));
    EXPECT_EQ(stored(melli), (QVariantList{6, u"پارسیان"_s, u"192.168.1.20"_s, 1024}));
}

// An item whose value is no number stores provider 0 and the item's text.
TEST_P(PcPos2AccFormTest, AnItemWithoutANumberStoresProviderZero)
{
    goTo(melli);
    // "x7" is no number and gives provider 0, and the blanks around the text are trimmed before it
    // is stored.
    PcPosBindingRows::chooseProvider(form->rows(), u"x7"_s, u"  دیگر  "_s);
    form->Bit_SaveClick();
    EXPECT_EQ(stored(melli).mid(0, 2), (QVariantList{0, u"دیگر"_s}));
    // A missing value counts as 0 too, while the text "4" is read as the number 4.
    EXPECT_EQ(PcPosBindingRows::providerCode(QVariant()), 0);
    EXPECT_EQ(PcPosBindingRows::providerCode(u"4"_s), 4);
}

// A refused write saves no row at all, reports with a box and keeps the
// edits on screen.
TEST_P(PcPos2AccFormTest, ARefusedSaveChangesNothing)
{
    // Both kinds of write are prepared: this account has no stored binding and would need a new
    // row, the other one changes an existing row.
    goTo(mellat);
    form->rows().setValue(u"PosIP"_s, u"10.0.0.150"_s);
    goTo(melli);
    form->rows().setValue(u"PosPort"_s, 2048);
    // Ends the edit of the current row, so that both changes are in the rows before saving starts.
    form->rows().Post();
    // Set only now, because the fixture itself has to write a binding to this table first.
    refuseWritesTo(db(), u"PcPos2Acc"_s);
    form->Bit_SaveClick();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);
    EXPECT_TRUE(stored(mellat).isEmpty());
    EXPECT_EQ(stored(melli).at(3).toInt(), 1024);
    // The database still holds port 1024 while the form keeps the 2048 that was entered, so the
    // user can try again.
    goTo(melli);
    EXPECT_EQ(form->rows().value(u"PosPort"_s).toInt(), 2048);
}

// The test button runs the current row's provider test; F6 does nothing, a
// provider without a test leaves the memo empty.
TEST_P(PcPos2AccFormTest, TestButtonRunsTheBoundProvidersTest)
{
    goTo(melli);
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_TRUE(memo().isEmpty());
    form->Bit_TestClick();
    // The address and port come from the bound row; the 10 is passed by the caller of the test.
    EXPECT_EQ(memo(), u"Parsian 192.168.1.20:1024 10"_s);
    goTo(mellat);
    // The memo still holds the Parsian line at this point, so finding it empty shows that a new
    // run clears it first.
    form->Bit_TestClick();
    EXPECT_TRUE(memo().isEmpty());
}

// The account doors: report and edit only on an account, create always.
TEST_P(PcPos2AccFormTest, AccountKeysOpenTheEditorAndTheReport)
{
    goTo(mellat);
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    QTest::keyClick(grid, Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    // Creating also hands over the id of the current account; the report is opened through the
    // general form callback with code 255.
    EXPECT_EQ(edits, (QStringList{u"edit %1"_s.arg(mellat), u"create %1"_s.arg(mellat),
                                  u"open 255 %1 گزارش حساب"_s.arg(mellat)}));
}

// Parameterised tests do not run until they are instantiated, which happens here for the fixture's
// tests.
VARDA_ON_BOTH_ENGINES(PcPos2AccFormTest);

TEST(PcPosTerminalTestsTest, EachProviderItsTestAndAMissingOneSaysSo)
{
    // Only the Saman Kish test is supplied below; the others stay empty to show what a missing one
    // does.
    PcPosTerminalTests tests;
    tests.PRO_Ts4PcPosSamanKish = [](QStringList &memo, const QString &ip, int timeOut, int result) {
        memo << u"%1 %2 %3"_s.arg(ip).arg(timeOut).arg(result);
        return QString();
    };
    struct Case
    {
        int provider;
        QStringList memo;
    };
    // Providers 0 to 3 leave the memo empty. For 4 and 6 a test is expected but not supplied,
    // which gives the line about the missing tool. Provider 5 receives 10 as time-out and as
    // result; the port 3000 is not passed to it.
    const QList<Case> cases{{0, {}},
                            {1, {}},
                            {2, {}},
                            {3, {}},
                            {4, {u"خطا:ابزار ارتباط نصب نشده است"_s}},
                            {5, {u"10.0.0.9 10 10"_s}},
                            {6, {u"خطا:ابزار ارتباط نصب نشده است"_s}}};
    for (const Case &c : cases)
        EXPECT_EQ(tests.run(c.provider, u"10.0.0.9"_s, 3000), c.memo) << c.provider;

    // Fails halfway on purpose: the line already written must stay, and the exception's text must
    // follow it as a line of its own instead of leaving run().
    tests.PRO_Ts4PcPosSamanKish = [](QStringList &memo, const QString &, int, int) {
        memo << u"ResponseCode: 00"_s;
        throw std::runtime_error("the terminal stopped answering");
    };
    EXPECT_EQ(tests.run(5, u"10.0.0.9"_s, 3000),
              (QStringList{u"ResponseCode: 00"_s, u"the terminal stopped answering"_s}));
}

} // namespace
