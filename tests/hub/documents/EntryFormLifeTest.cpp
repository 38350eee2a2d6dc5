/*
 * Runs a whole entry form by its keys and buttons against a database, from a new receipt through
 * browsing and editing to deletion. The helpers browsing() and entering() name the two states the
 * form moves between, newReceipt() makes one full trip through them, and voucherSum() follows a
 * stored receipt to its accounting voucher. The tests compare stored rows, voucher totals and the
 * shown state. The last one adds a second workstation with its own form on the same database.
 */
#include "hub/documents/FixtureEntryForm.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/DocumentVersions.h"
#include "treasury/Workstation.h"

#include <QCoreApplication>

namespace {

constexpr qint64 kCashBox = 1001;

class EntryFormLifeTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        bindAccount(1, kCashBox);
        form = std::make_unique<FixtureEntryForm>(db(), *ctx);
        form->showForm();
    }

    // The form was built from db() and *ctx, so it goes before the base class tears down.
    void TearDown() override
    {
        form.reset();
        DocumentEngineTest::TearDown();
    }

    bool enabled(const char *button) const { return form->button(button)->isEnabled(); }
    // browsing() and entering() are not opposites: a form stuck between the two, say with New and
    // Save both enabled, fails both checks.
    bool browsing() const
    {
        return enabled("Bit_New") && enabled("Bit_Edit") && !enabled("Bit_Save") && !form->c.Panel_ForDoc->isEnabled()
               && form->c.Label_ReView->isVisible();
    }
    bool entering() const
    {
        return !enabled("Bit_New") && !enabled("Bit_Edit") && enabled("Bit_Save") && enabled("Bit_Cancel")
               && form->c.Panel_ForDoc->isEnabled();
    }

    // Lines go to accounts 2001, 2002 and so on, one for each fee. The checks are EXPECT because
    // fatal assertions need a function that returns void. The id is read after the save, when the
    // form shows the stored receipt.
    qint64 newReceipt(std::initializer_list<qint64> fees)
    {
        form->key(115);   // F4
        EXPECT_TRUE(entering());
        qint64 account = 2001;
        for (qint64 fee : fees)
            form->rows.addLine(account++, fee);
        form->key(116);   // F5
        EXPECT_TRUE(form->lastSave);
        return form->state.IDDoc_4Work;
    }

    // Joins through the receipt's ID_Doc and keeps only lines whose InpUnit_Code equals the
    // receipt's ID_Input. COALESCE turns a voucher with no such lines into 0 instead of null.
    qint64 voucherSum(qint64 header)
    {
        return db().scalar(QStringLiteral("SELECT COALESCE(SUM(r.RialBed), 0) FROM RowDoc r JOIN MainChek m "
                                          "ON m.ID_Doc = r.Id_Main WHERE m.id = :id AND r.InpUnit_Code = m.ID_Input"),
                           {{QStringLiteral("id"), header}})
            .toLongLong();
    }

    std::unique_ptr<FixtureEntryForm> form;
};

TEST_P(EntryFormLifeTest, NewSaveBrowseEditSaveDelete)
{
    EXPECT_TRUE(browsing());
    EXPECT_EQ(form->edit("MaskDate")->text(), QStringLiteral("1403/05/10"));

    const qint64 first = newReceipt({400000, 100000});
    ASSERT_GT(first, 0);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(form->edit("Ed_IdMain")->text(), QString::number(first));
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Main = %1").arg(first)), 2);
    EXPECT_EQ(voucherSum(first), 500000);

    const qint64 second = newReceipt({70000});
    ASSERT_GT(second, first);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 2);

    form->key(34);   // PgDn: the document before the shown one
    EXPECT_EQ(form->state.IDDoc_4Work, first);
    EXPECT_EQ(form->edit("Ed_IdMain")->text(), QString::number(first));
    EXPECT_EQ(form->rows.table.RecordCount(), 2);
    form->key(33);   // PgUp
    EXPECT_EQ(form->state.IDDoc_4Work, second);
    // Returns to the first receipt, so the edit and the delete below both act on it while the
    // second shows that other documents stay as they were.
    form->key(34);

    form->key(113);   // F2
    ASSERT_TRUE(entering());
    // Raises the first fee from 400,000 to 450,000, so the voucher must read 450,000 + 100,000 =
    // 550,000. The header and voucher counts stay at 2, because an edit must not add a second
    // copy.
    form->rows.table.First();
    form->rows.table.setValue(QStringLiteral("Fee"), qint64(450000));
    form->rows.table.Post();
    form->key(116);
    ASSERT_TRUE(form->lastSave);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(form->state.IDDoc_4Work, first);
    EXPECT_EQ(voucherSum(first), 550000);
    EXPECT_EQ(count(QStringLiteral("MainChek")), 2);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 2);

    form->deleteShown();
    EXPECT_EQ(count(QStringLiteral("MainChek")), 1);
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Main = %1").arg(first)), 0);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("Id_InpUnit = %1").arg(first)), 0);
    EXPECT_EQ(voucherSum(second), 70000);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_P(EntryFormLifeTest, FailedSaveKeepsTheFormInEntryWithItsRows)
{
    form->key(115);
    form->rows.addLine(2001, 5000);
    form->rows.addLine(2002, 6000);
    // Makes the save fail. The empty receipt table shows that no header was left behind, and the
    // rows still pending are what the retry writes once this is reset to 0.
    failingStep = 403;
    form->key(116);
    EXPECT_FALSE(form->lastSave);
    EXPECT_TRUE(entering());
    EXPECT_EQ(form->rows.table.RecordCount(), 2);
    EXPECT_TRUE(form->rows.table.UpdatesPending());
    EXPECT_EQ(count(QStringLiteral("MainChek")), 0);
    failingStep = 0;
    form->key(116);
    EXPECT_TRUE(form->lastSave);
    EXPECT_EQ(count(QStringLiteral("RowChekLv01")), 2);
}

// An edit of the date and the explanation alone saves: the rows are written
// again as they are, carrying their header.
TEST_P(EntryFormLifeTest, HeaderOnlyEditSaves)
{
    const qint64 header = newReceipt({400000, 100000});
    // No row is touched in this edit, so two rows, the sum 500,000 and a single voucher must
    // survive; a second copy would raise the counts.
    form->key(113);
    ASSERT_TRUE(entering());
    form->edit("MaskDate")->setText(QStringLiteral("1403/05/20"));
    form->edit("Ed_Explan")->setText(QStringLiteral("تاریخ اصلاح شد"));
    form->key(116);
    ASSERT_TRUE(form->lastSave) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(browsing());
    EXPECT_TRUE(messages.isEmpty());
    const DataSet stored = db().query(QStringLiteral("SELECT DocDate, Explanation FROM MainChek WHERE id = :id"),
                                      {{QStringLiteral("id"), header}});
    EXPECT_EQ(stored.value(QStringLiteral("DocDate")).toString(), QStringLiteral("1403/05/20"));
    EXPECT_EQ(stored.value(QStringLiteral("Explanation")).toString(), QStringLiteral("تاریخ اصلاح شد"));
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Main = %1").arg(header)), 2);
    EXPECT_EQ(voucherSum(header), 500000);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 1);
}

TEST_P(EntryFormLifeTest, FinalVoucherRuleForUserAndAdministrator)
{
    const qint64 header = newReceipt({1000});
    db().exec(QStringLiteral("UPDATE MainDoc SET DecisiveNum = 12"));
    // An ordinary user is refused without a word: F2 leaves the form browsing, with no message or
    // question.
    rights.admin = false;
    form->key(113);
    EXPECT_TRUE(browsing());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(questions.isEmpty());

    rights.admin = true;
    answers.enqueue(int(mrNo));   // "بازگشت" at the second box
    form->key(113);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(messages.size(), 1);

    // With both answers mrOk, F2 opens the stored receipt for editing, not a new one: IDDoc_4Work
    // keeps its id and Ts_NewDoc is false.
    answers.enqueue(int(mrOk));
    answers.enqueue(int(mrOk));
    form->key(113);
    EXPECT_TRUE(entering());
    EXPECT_EQ(form->state.IDDoc_4Work, header);
    EXPECT_FALSE(form->state.Ts_NewDoc);
}

TEST_P(EntryFormLifeTest, KeysRespectTheButtonsAndRights)
{
    form->key(118);   // F7 while browsing
    form->key(116);   // F5 while Save is disabled does nothing
    EXPECT_EQ(count(QStringLiteral("MainChek")), 0);
    rights.mayReport = false;
    newReceipt({1000});
    const qint64 shown = form->state.IDDoc_4Work;
    newReceipt({2000});
    form->key(34);
    EXPECT_NE(form->state.IDDoc_4Work, shown);   // no report right: PgDn does nothing
    rights.mayReport = true;
    form->key(34);
    EXPECT_EQ(form->state.IDDoc_4Work, shown);
    // Losing the edit right blocks F2 but not F4, so a new receipt can still be started.
    rights.mayEdit = false;
    form->key(113);
    EXPECT_TRUE(browsing());
    form->key(115);
    EXPECT_TRUE(entering());
    form->key(34);   // in entry PgDn does nothing
    // A new receipt has no id until it is saved, so 0 here also shows that PgDn loaded nothing.
    EXPECT_EQ(form->state.IDDoc_4Work, 0);
    form->key(27);   // Esc cancels
    EXPECT_TRUE(browsing());
    // A cash receipt saved with the print-after-save switch off never prints.
    EXPECT_EQ(form->prints, 0);
}

// Two workstations' forms edit the same cash receipt. A saves its edit
// first; B's save writes nothing, says why and, once it has returned, the
// form shows the stored receipt again (A's rows), still in entry, and an
// edit made over it saves.
TEST_P(EntryFormLifeTest, AnEditAnotherWorkstationSavedFirstIsRefusedAndTheFormShowsTheStoredDocument)
{
    // Each workstation gets its own DocumentVersions, so B cannot learn of A's save through a
    // shared object.
    DocumentVersions versionsA;
    ctx->versions = &versionsA;
    const qint64 receipt = newReceipt({400000});

    Workstation b(db().settings(), app);
    DocumentVersions versionsB;
    b.ctx->versions = &versionsB;
    b.ctx->rights = &rights;
    QStringList messagesB;
    b.ctx->prompts.message = [&messagesB](const QString &text, const QString &, const QString &, int) {
        messagesB << text;
        return int(mrOk);
    };
    FixtureEntryForm other(b.db, *b.ctx);
    other.showForm();
    // Setting the id and clicking Bit_Config loads A's receipt into B's form, seen by its single
    // row.
    other.state.IDDoc_4Work = receipt;
    other.button("Bit_Config")->click();
    ASSERT_EQ(other.rows.table.RecordCount(), 1);

    // Both forms must enter the edit before either saves; otherwise B would start from A's result
    // and there would be no conflict.
    form->key(113);   // F2 on both
    other.key(113);
    form->rows.addLine(2002, 50000);
    form->key(116);
    ASSERT_TRUE(form->lastSave);

    // A's save brought the voucher to 400,000 + 50,000 = 450,000. B's 7,000 is refused whole, so
    // neither the rows nor the sum change.
    other.rows.addLine(2003, 7000);
    other.key(116);
    EXPECT_FALSE(other.lastSave);
    EXPECT_EQ(messagesB, QStringList{DocumentVersions::changedText()});
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Acc = 2003")), 0);
    EXPECT_EQ(voucherSum(receipt), 450000);
    // The reload waits until the save has returned, so events must run before the form is checked.
    // The two rows are then A's, and B's own line is gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(other.rows.table.RecordCount(), 2);
    EXPECT_FALSE(other.rows.table.UpdatesPending());
    EXPECT_TRUE(other.c.Panel_ForDoc->isEnabled());

    // The line has to be added again because the reload dropped it. This time B works from the
    // current state, and the sum becomes 450,000 + 7,000 = 457,000.
    other.rows.addLine(2003, 7000);
    other.key(116);
    EXPECT_TRUE(other.lastSave);
    EXPECT_EQ(voucherSum(receipt), 457000);
}

VARDA_ON_BOTH_ENGINES(EntryFormLifeTest);

} // namespace
