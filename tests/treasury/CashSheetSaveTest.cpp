/*
 * Saves cash and bank sheets through CashSheetSave against a database and reads the stored tables
 * back, to check the voucher rows a save posts, rewrites or refuses to write. A test fills the
 * shared memory table with load() and then type(), builds the header with header(), and passes
 * both to save(), which hands the new ids back in the header. The order matters: load() comes
 * first because type() appends to what is there, and header() comes before save() because it also
 * switches the company mode. Results are compared as text, with rowsOf() reading a voucher and
 * row() building the expected line in the same format. The deletion tests call the delete
 * procedure directly and use the saved sheet as their starting point.
 */
#include "treasury/ChequeFixture.h"

#include "treasury/cash/CashSheetSave.h"

#include <tuple>

namespace {

using namespace Qt::Literals::StringLiterals;
using Outcome = CashSheetSave::Outcome;

// A cash box, a bank and two counter-accounts (ChequeFixture's payers), a
// detail account under each, and sheets saved as the sheet form hands them
// over: header values and the lines' memory table.
class CashSheetSaveTest : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts below would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        cashBox = account(1001, u"صندوق"_s);
        bankAcc = account(1002, u"بانک ملی"_s);
        headerTafsili = tafsili(501, u"شعبه مرکزی"_s);
        lineTafsili = tafsili(601, u"علی احمدی"_s);
    }

    // Writes the code into both shakhes and CodeAcc and returns the ID the database gave the row.
    // No ledger account is stored with it; the two meet when header() or type() names both.
    qint64 tafsili(qint64 code, const QString &name)
    {
        return db().insert(u"INSERT INTO MainTafsili (shakhes, CodeAcc, nameacc) VALUES (:s, :c, :n)"_s,
                           {{u"s"_s, code}, {u"c"_s, code}, {u"n"_s, name}}, u"ID"_s);
    }

    // Fills the lines table from the procedure that reads a sheet's lines. With 0 there is no
    // stored sheet to read, so the tests get the columns without rows and type() can append a new
    // sheet's lines. With a stored id the lines come back as saved, ready to be edited or deleted.
    void load(qint64 sheet)
    {
        lines.load(env().connection().call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, sheet},
                                                                    {u"@InpUnitCode"_s, 0},
                                                                    {u"@IdInpUnit"_s, 0},
                                                                    {u"@IDRow_4Sel"_s, QString()},
                                                                    {u"@YearsID_In"_s, kYears}}));
    }

    // The values of one line that the tests vary. The cases fill it by position, so the order of
    // the fields matters: {payerB, name, 100, {}, 0, 0, 0, 11} reaches costSwitch through an empty
    // explanation and zero cost, project and detail account.
    struct Line
    {
        qint64 acc = 0;
        QString name;
        qint64 fee = 0;
        QString explanation;
        qint64 cost = 0;
        qint64 project = 0;
        qint64 tafsili = 0;
        int costSwitch = 12;    // CostCentral of the account: 11 takes a cost centre
    };

    // Appends one line and posts it, so calls add up: three calls after load(0) make a sheet of
    // three lines. Id_InpUnit 0 leaves the line without another document as its origin.
    void type(int kind, const Line &l)
    {
        lines.Append();
        lines.setValue(u"WorkDate"_s, u"1403/05/10"_s);
        lines.setValue(u"Id_Acc"_s, l.acc);
        // A stand-alone flag for the index column: 1 for a line with an account, 0 for one
        // without; it is not the account's real index.
        lines.setValue(u"Shakhes"_s, l.acc > 0 ? 1 : 0);
        lines.setValue(u"AccDesc"_s, l.name);
        lines.setValue(u"IDTafsili"_s, l.tafsili);
        lines.setValue(u"Fee"_s, l.fee);
        lines.setValue(u"Explanation"_s, l.explanation);
        lines.setValue(u"IdCostCentral"_s, l.cost);
        lines.setValue(u"IdProjectCentral"_s, l.project);
        lines.setValue(u"CostCentral"_s, l.costSwitch);
        lines.setValue(u"Id_Status"_s, 1);
        lines.setValue(u"CommericalType"_s, 1);
        lines.setValue(u"InpUnit_Code"_s, kind);
        lines.setValue(u"Id_InpUnit"_s, 0);
        lines.Post();
    }

    // Builds a header for a new sheet, leaving headerId and voucherId for the save to fill. It
    // also has a side effect: the company's detail-account switch is set to match detailMode, and
    // it stays that way until the next call, so a sheet has to be saved before a header of the
    // other mode is built.
    CashSheetHeader header(int kind, bool detail)
    {
        app.Employer2_Ts4UseTafsili = detail ? 11 : 0;
        // Kinds 1151 and 1152 are posted against the bank account, the other two against the cash
        // box.
        const bool bank = kind == 1151 || kind == 1152;
        CashSheetHeader h;
        h.kind = kind;
        h.detailMode = detail;
        h.date = u"1403/05/10"_s;
        h.account = bank ? bankAcc : cashBox;
        h.accountIndex = u"1"_s;
        h.accountName = bank ? u"بانک ملی"_s : u"صندوق"_s;
        h.tafsili = detail ? headerTafsili : 0;
        return h;
    }

    // Takes the header by reference because the save writes headerId and voucherId into it.
    // Passing the same header again therefore saves the same sheet again rather than a new one.
    // The CashSheetSave object is made anew for each call, so no state of it carries over between
    // saves.
    Outcome save(CashSheetHeader &h) { return CashSheetSave(*ctx).save(h, lines); }

    // The voucher rows of a voucher as "acc|tafsili|bed|bes|text|cost|project|kind".
    QStringList rowsOf(qint64 voucher)
    {
        // Ordering by id gives the rows in the order they were inserted, which is what lets the
        // tests expect the debit row at an even position and its credit row right after it. A
        // voucher without rows gives an empty list.
        const DataSet r = db().query(u"SELECT Id_Acc, IDTafsili, RialBed, RialBes, RowDesc, IdCostCentral, "
                                      "IdProjectCentral, InpUnit_Code FROM RowDoc WHERE Id_Main = :v ORDER BY id"_s,
                                     {{u"v"_s, voucher}});
        QStringList out;
        for (const QVariantList &row : r.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }

    // Must keep the column order and separator of rowsOf(), since the two are compared as whole
    // strings. The text goes in before the last three values, so it must not contain a percent
    // sign followed by a digit, or a later arg() would fill that in instead.
    static QString row(qint64 acc, qint64 tafsili, qint64 bed, qint64 bes, const QString &text, qint64 cost,
                       qint64 project, int kind)
    {
        return u"%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(acc).arg(tafsili).arg(bed).arg(bes).arg(text).arg(cost).arg(project).arg(
            kind);
    }

    // Shared by load(), type() and save(). It outlives a save, so a test that starts another sheet
    // has to call load(0) first or the earlier lines would be saved again.
    MemoryTable lines;
    qint64 cashBox = 0, bankAcc = 0, headerTafsili = 0, lineTafsili = 0;
};

// Every kind in both company modes, with and without the texts a row takes
// on: the debit row, then the credit row, cost centre and project on the
// line account's row only, detail accounts only in the detail mode, and each
// row naming the sheet's line.
TEST_P(CashSheetSaveTest, EachKindPostsItsPairInBothModes)
{
    // headerDebited tells which side the header's account takes. The openings are the fixed
    // beginnings of the debit and credit texts, before the optional parts are added.
    struct Case
    {
        int kind;
        bool headerDebited;
        QString debitOpening;
        QString creditOpening;
    };
    // The openings are compared exactly, spaces included: the cash texts on the side without a
    // name end in a space, and the bank texts have two spaces before the bank's name. Receipts
    // (1101, 1151) debit the header's account; payments (1102, 1152) credit it.
    const QList<Case> cases{
        {1101, true, u"دریافت نقدی از علی"_s, u"پرداخت نقدی "_s},
        {1102, false, u"دریافت نقدی "_s, u"پرداخت نقدی به علی"_s},
        {1151, true, u"واریزی حواله بانکی توسط علی"_s, u"پرداختی حواله بانکی به  بانک ملی"_s},
        {1152, false, u"دریافتی حواله بانکی از  بانک ملی"_s, u"پرداختی حواله بانکی به علی"_s},
    };
    for (const Case &c : cases) {
        for (bool detail : {false, true}) {
            for (bool texts : {true, false}) {
                SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.kind).arg(detail).arg(texts).toStdString());
                load(0);
                // The explanation is padded with spaces to show that it is trimmed, and in the run
                // without texts it is blanks alone, which must add nothing, not even a dash. Cost
                // centre 7 and project 3 are there to be found again on the line account's row.
                type(c.kind, {payerA, u"علی"_s, 1500000, texts ? u"  اجاره  "_s : u"   "_s, 7, 3,
                              detail ? lineTafsili : 0});
                CashSheetHeader h = header(c.kind, detail);
                h.paperNum = texts ? u"125"_s : QString();
                h.accountDesc = texts ? u"مرداد"_s : QString();
                ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString()
                                                   << errors.join(u'\n').toStdString();
                // The optional parts follow in a fixed order: explanation, paper number, account
                // description, each led by a dash. With all three empty the row's text is the
                // opening alone.
                const QString tail = texts ? u"- اجاره- ش.ب:125- مرداد"_s : QString();
                const qint64 own = h.account;
                const qint64 ownTafsili = detail ? headerTafsili : 0;
                const qint64 otherTafsili = detail ? lineTafsili : 0;
                // Four candidate rows are built, of which a kind uses two. For 1101 these are the
                // header's account debited 1500000 and payerA credited the same; for 1102 payerA
                // is debited and the header's account credited. The header's rows have 0 for cost
                // centre and project in either case.
                const QString headerRowDebit = row(own, ownTafsili, 1500000, 0, c.debitOpening + tail, 0, 0, c.kind);
                const QString lineRowCredit = row(payerA, otherTafsili, 0, 1500000, c.creditOpening + tail, 7, 3, c.kind);
                const QString lineRowDebit = row(payerA, otherTafsili, 1500000, 0, c.debitOpening + tail, 7, 3, c.kind);
                const QString headerRowCredit = row(own, ownTafsili, 0, 1500000, c.creditOpening + tail, 0, 0, c.kind);
                EXPECT_EQ(rowsOf(h.voucherId), c.headerDebited ? QStringList({headerRowDebit, lineRowCredit})
                                                               : QStringList({lineRowDebit, headerRowCredit}));
                const qint64 lineId =
                    db().scalar(u"SELECT ID FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, h.headerId}}).toLongLong();
                // Both rows of the pair carry the id of the sheet's line, not that of its header.
                // A later save or deletion can find a line's pair by this link.
                EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND Id_InpUnit = %2"_s.arg(h.voucherId).arg(lineId)), 2);
                const DataSet head = db().query(u"SELECT ID_Input, ID_Doc, Id_Acc, IDTafsili, PaperNum FROM MainChek "
                                                  "WHERE id = :id"_s,
                                                {{u"id"_s, h.headerId}});
                EXPECT_EQ(head.value(u"ID_Input"_s).toInt(), c.kind);
                EXPECT_EQ(head.value(u"ID_Doc"_s).toLongLong(), h.voucherId);
                EXPECT_EQ(head.value(u"Id_Acc"_s).toLongLong(), own);
                EXPECT_EQ(head.value(u"IDTafsili"_s).toLongLong(), ownTafsili);
                // The line also stores the header's account, as the other side of its posting.
                EXPECT_EQ(db().scalar(u"SELECT Id_AccLast FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, lineId}})
                              .toLongLong(),
                          own);
            }
        }
    }
}

// An edited sheet keeps exactly the pairs of its current lines, those of a
// removed line gone and a changed amount rewritten; another sheet's voucher
// stays as it was.
TEST_P(CashSheetSaveTest, ResaveKeepsOnlyTheCurrentPairs)
{
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        load(0);
        // The other sheet is saved first and shares payerB and the date with the sheet under test,
        // so a rewrite that picked its rows too broadly would show up in otherRows.
        type(1102, {payerB, u"رضا"_s, 900});
        CashSheetHeader other = header(1102, detail);
        ASSERT_EQ(save(other), Outcome::Saved);
        const QStringList otherRows = rowsOf(other.voucherId);

        load(0);
        type(1101, {payerA, u"علی"_s, 100});
        type(1101, {payerB, u"رضا"_s, 200});
        type(1101, {third, u"فروشنده"_s, 300});
        CashSheetHeader h = header(1101, detail);
        ASSERT_EQ(save(h), Outcome::Saved);
        ASSERT_EQ(rowsOf(h.voucherId).size(), 6);

        // Starts the edit from the stored lines instead of the typed ones, as reopening the sheet
        // would.
        load(h.headerId);
        lines.setRecNo(1);
        lines.Delete();
        // Record numbers start at 1 and close up after a deletion, so record 1 is now the line
        // that was second. Its amount goes from 200 to 250, and the line of 300 stays untouched.
        lines.setRecNo(1);
        lines.Edit();
        lines.setValue(u"Fee"_s, 250);
        lines.Post();
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        const QStringList now = rowsOf(h.voucherId);
        ASSERT_EQ(now.size(), 4);
        // Two lines leave four rows: positions 0 and 2 are the debit rows of the 250 and 300
        // lines. The bars around the numbers match debit and credit as whole cells, so 1250 would
        // not pass for 250.
        EXPECT_TRUE(now.at(0).contains(u"|250|0|"_s)) << now.at(0).toStdString();
        EXPECT_TRUE(now.at(2).contains(u"|300|0|"_s)) << now.at(2).toStdString();
        // Counts rows of the voucher whose line is no longer in the sheet, which is how a pair
        // left over from the deleted line would show.
        EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND Id_InpUnit NOT IN (SELECT ID FROM RowChekLv01 WHERE "
                                     "Id_Main = %2)"_s.arg(h.voucherId).arg(h.headerId)),
                  0);
        EXPECT_EQ(rowsOf(other.voucherId), otherRows);
    }
}

// A sheet alone in its voucher keeps that voucher when it is saved again on
// another date with a line taken off: the voucher moves to the new date and
// no empty voucher stays behind.
TEST_P(CashSheetSaveTest, ASheetAloneInItsVoucherKeepsItAcrossADateChange)
{
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        load(0);
        type(1101, {payerA, u"علی"_s, 100});
        type(1101, {payerB, u"رضا"_s, 200});
        CashSheetHeader h = header(1101, detail);
        ASSERT_EQ(save(h), Outcome::Saved);
        const qint64 voucher = h.voucherId;
        load(h.headerId);
        lines.setRecNo(1);
        lines.Delete();
        // An earlier date than the first save's, changed in the same header, so the id of the
        // existing voucher goes into the second save with it.
        h.date = u"1403/02/01"_s;
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        EXPECT_EQ(h.voucherId, voucher);
        EXPECT_EQ(rowsOf(voucher).size(), 2);
        EXPECT_EQ(db().scalar(u"SELECT DocDate FROM MainDoc WHERE id = :v"_s, {{u"v"_s, voucher}}).toString(),
                  u"1403/02/01"_s);
        // Looks through the whole table, not just this sheet's voucher, to catch a second voucher
        // that was created for the new date and left without rows.
        EXPECT_EQ(count(u"MainDoc"_s, u"id NOT IN (SELECT Id_Main FROM RowDoc)"_s), 0);
    }
}

// A line or voucher that cannot be written fails the save with its step:
// nothing of a new sheet remains, and an edited sheet stays as stored.
// A line deleted on its own (F8 in the cash and bank search) takes its
// voucher pair; the last line takes the sheet and its voucher too. Another
// sheet whose header id is the deleted line's id keeps its rows.
TEST_P(CashSheetSaveTest, ALineDeletedAloneTakesItsPairAndTheLastOneTheSheet)
{
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        load(0);
        type(1101, {payerA, u"علی"_s, 100});
        type(1101, {payerB, u"رضا"_s, 200});
        CashSheetHeader h = header(1101, detail);
        ASSERT_EQ(save(h), Outcome::Saved);
        // Sorted by ID, so the first is the line of 100 and the second the line of 200.
        const QList<QVariantList> ids =
            db().query(u"SELECT ID FROM RowChekLv01 WHERE Id_Main = :m ORDER BY ID"_s, {{u"m"_s, h.headerId}})
                .allRows();
        ASSERT_EQ(ids.size(), 2);
        // Deletes by the line's id alone, with 0 passed for the sheet, and returns the procedure's
        // result: 1 when a line was deleted, 0 when there was none with that id.
        const auto removeLine = [this](const QVariant &line) {
            return env().connection().call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, line},
                                                                   {u"@ID_MainChek"_s, 0},
                                                                   {u"@Force2Del"_s, 0},
                                                                   {u"@Del_WhatPart"_s, 0}})
                .Expr1();
        };
        EXPECT_EQ(removeLine(ids.at(0).at(0)), 1);
        EXPECT_EQ(rowsOf(h.voucherId).size(), 2);
        // One side of a row is 0, so debit plus credit is the row's amount. Any row other than 200
        // would belong to the deleted line.
        EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND RialBed + RialBes <> 200"_s.arg(h.voucherId)), 0);
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1"_s.arg(h.headerId)), 1);
        EXPECT_EQ(removeLine(ids.at(1).at(0)), 1);
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1"_s.arg(h.headerId)), 0);
        EXPECT_EQ(count(u"MainDoc"_s, u"id = %1"_s.arg(h.voucherId)), 0);
        EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1"_s.arg(h.voucherId)), 0);
        // The line is already gone, so a repeated deletion reports 0 instead of failing.
        EXPECT_EQ(removeLine(ids.at(1).at(0)), 0);
    }
}

// The ids of a sheet's header and line are another table's ids too: a sale
// whose id is both posts rows that name them. Deleting the line, and with
// it the sheet, leaves the sale's rows where they are.
TEST_P(CashSheetSaveTest, ALineDeletedAloneLeavesAnotherKindsRowsOfTheSameIds)
{
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        load(0);
        type(1101, {payerA, u"علی"_s, 100});
        CashSheetHeader h = header(1101, detail);
        ASSERT_EQ(save(h), Outcome::Saved);
        const qint64 line =
            db().scalar(u"SELECT ID FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, h.headerId}}).toLongLong();
        const qint64 sale = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/11', :y)"_s,
                                        {{u"y"_s, kYears}}, u"id"_s);
        // Two balanced rows of 700 under unit code 6, carrying the same line and header ids as the
        // cash sheet. The code is what tells them apart from the sheet's rows of kind 1101, so a
        // deletion that matched on ids alone would take them too.
        for (const auto &[acc, bed, bes] : {std::tuple{payerB, 700, 0}, std::tuple{third, 0, 700}})
            env().connection().call(u"AC_ConfigRowDoc_Insert"_s, {{u"@Id_Main"_s, sale},
                                                                  {u"@Id_Acc"_s, acc},
                                                                  {u"@IDTafsili"_s, 0},
                                                                  {u"@RowDesc"_s, u"فروش"_s},
                                                                  {u"@RialBed"_s, bed},
                                                                  {u"@RialBes"_s, bes},
                                                                  {u"@InpUnit_Code"_s, 6},
                                                                  {u"@Id_InpUnit"_s, line},
                                                                  {u"@Id_InpUnitMain"_s, h.headerId},
                                                                  {u"@IdCostCentral"_s, 0},
                                                                  {u"@IdProjectCentral"_s, 0},
                                                                  {u"@Id_CreateUser"_s, kUser},
                                                                  {u"@ID_EditUser"_s, 0},
                                                                  {u"@IDUser4RowViewSel"_s, 0},
                                                                  {u"@Date4RowViewSel"_s, QString()},
                                                                  {u"@Time4RowViewSel"_s, QString()}});
        const QStringList saleRows = rowsOf(sale);
        // Makes sure the sale's rows were written; otherwise the final comparison could pass on
        // two empty lists.
        ASSERT_EQ(saleRows.size(), 2);
        EXPECT_EQ(env().connection()
                      .call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, line},
                                                   {u"@ID_MainChek"_s, 0},
                                                   {u"@Force2Del"_s, 0},
                                                   {u"@Del_WhatPart"_s, 0}})
                      .Expr1(),
                  1);
        EXPECT_EQ(count(u"MainChek"_s, u"id = %1"_s.arg(h.headerId)), 0);
        EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1"_s.arg(h.voucherId)), 0);
        EXPECT_EQ(rowsOf(sale), saleRows);
    }
}

// Makes one writing procedure fail at a time and tries both a new sheet and an edit of a stored
// one. Each must return Failed and leave the database equal to the snapshot taken before it. The
// plain mode is broken at the lines and at the voucher rows, the detail mode at the procedure that
// creates the voucher.
TEST_P(CashSheetSaveTest, AFailingWriterLeavesNothing)
{
    struct Case
    {
        bool detail;
        const char *breaking;
        const char *step;
    };
    for (const Case &c : {Case{false, "AC_ConfigChekLv01_InsertRows", "306"}, Case{false, "AC_ConfigRowDoc_InsertRows", "403"},
                          Case{true, "AA_CreateDocFromMainCheck", "403"}}) {
        SCOPED_TRACE(c.breaking);
        // The failure set by the previous case is still in force here, and the stored sheet below
        // has to be saved without it.
        procedures->breaking.clear();
        load(0);
        type(1151, {payerA, u"علی"_s, 100});
        CashSheetHeader stored = header(1151, c.detail);
        ASSERT_EQ(save(stored), Outcome::Saved);

        procedures->breaking = QString::fromLatin1(c.breaking);
        // Taken after the stored sheet is saved, so it holds that sheet and its voucher; both
        // failed saves are compared with it.
        const QStringList before = snapshot();
        messages.clear();
        load(0);
        type(1151, {payerB, u"رضا"_s, 700});
        CashSheetHeader fresh = header(1151, c.detail);
        EXPECT_EQ(save(fresh), Outcome::Failed);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(messages.join(u'\n').contains(QString::fromLatin1(c.step))) << messages.join(u'\n').toStdString();

        load(stored.headerId);
        lines.First();
        lines.Edit();
        lines.setValue(u"Fee"_s, 555);
        lines.Post();
        // Together with the change from 100 to 555 this gives the edit a changed line and a new
        // one, so a partial write of either kind would differ from the snapshot.
        type(1151, {third, u"فروشنده"_s, 50});
        EXPECT_EQ(save(stored), Outcome::Failed);
        EXPECT_EQ(snapshot(), before);
    }
}

// The checks before the engine: each stops the save with its message and
// writes nothing; none stops it without a word.
TEST_P(CashSheetSaveTest, ChecksStopTheSaveWithTheirMessage)
{
    struct Case
    {
        const char *what;
        bool detail;
        // Works as a switch, not as an account id: 0 empties the header's account, while -1 keeps
        // the one header() chose.
        qint64 headerAccount;
        Line line;
        QString message;
    };
    // A line with an account but no name, or with an amount of 0, does not count as entered, so a
    // sheet holding just that line has nothing to save. In the last case the line is complete, but
    // its account has the cost centre switch at 11 and the line's cost centre is 0.
    const QList<Case> cases{
        {"plain, no cash box", false, 0, {payerA, u"علی"_s, 100}, u"حساب انتخاب نشده است"_s},
        {"plain, only a nameless line", false, -1, {payerA, QString(), 100}, u"هیچ ردیفی برای ذخیره وارد نشده است"_s},
        {"plain, only a zero line", false, -1, {payerA, u"علی"_s, 0}, u"هیچ ردیفی برای ذخیره وارد نشده است"_s},
        {"detail, no ledger account", true, 0, {payerA, u"علی"_s, 100}, u"حساب انتخاب نشده است"_s},
        {"detail, a line without its account", true, -1, {0, QString(), 100}, u"هیچ ردیفی برای ذخیره وارد نشده است"_s},
        {"forced cost centre", false, -1, {payerB, u"رضا"_s, 100, {}, 0, 0, 0, 11}, u"مرکز هزینه را مشخص نمایید"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        load(0);
        type(1101, c.line);
        CashSheetHeader h = header(1101, c.detail);
        if (c.headerAccount == 0)
            h.account = 0;
        // Stopped, as distinct from Failed, is the outcome of a check that ends the save before
        // anything is written, so both tables must still be empty.
        EXPECT_EQ(save(h), Outcome::Stopped);
        EXPECT_TRUE(messages.join(u'\n').contains(c.message)) << messages.join(u'\n').toStdString();
        EXPECT_EQ(count(u"MainChek"_s), 0);
        EXPECT_EQ(count(u"MainDoc"_s), 0);
    }
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so new ones in
// this class depend on this line too.
VARDA_ON_BOTH_ENGINES(CashSheetSaveTest);

} // namespace
