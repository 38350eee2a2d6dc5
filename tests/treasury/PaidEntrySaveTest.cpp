#include "treasury/ChequeFixture.h"

#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/PaidEntryRows.h"
#include "treasury/cheques/PaidEntryRules.h"
#include "treasury/cheques/PaidEntrySave.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Outcome = PaidEntrySave::Outcome;

// A bank with a book of twenty leaves (1000 to 1019), and paid cheques
// written on them as the paid-cheque entry fills its grid.
class PaidEntrySaveTest : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
        ASSERT_FALSE(sheets.create(bank, {1000, 20}, u"1403/05/01"_s).has_value());
        cost = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (7, 71, 'تولید')"_s, {},
                           u"ID"_s);
    }

    DataSet freeLeaves()
    {
        return env().connection().call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bank},
                                                             {u"@IDTafsili_In"_s, 0},
                                                             {u"@IdSource_In"_s, 0},
                                                             {u"@IdStatus_In"_s, 5},
                                                             {u"@IdWork"_s, 1470}});
    }

    void load(qint64 header)
    {
        rows.load(env().connection().call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, header},
                                                                    {u"@InpUnitCode"_s, 0},
                                                                    {u"@IdInpUnit"_s, 0},
                                                                    {u"@IDRow_4Sel"_s, QString()},
                                                                    {u"@YearsID_In"_s, kYears}}));
    }

    // A new document's grid: one row per free leaf.
    int newDocument(int type = 1)
    {
        load(0);
        return PaidEntryRows(rows).fillFromSheets(freeLeaves(), paidNotes[type], type);
    }

    // Writes a cheque on the leaf at a grid row.
    void fill(int recNo, qint64 receiver, const QString &name, qint64 fee, qint64 costCentre = 0)
    {
        rows.setRecNo(recNo);
        PaidEntryRows(rows).useReceiver({receiver, receiver, name, 12, 12});
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/08/01"_s);
        rows.setValue(u"Fee"_s, fee);
        rows.setValue(u"IdCostCentral"_s, costCentre);
        rows.setValue(u"Explanation"_s, u"پیش پرداخت"_s);
        rows.Post();
    }

    void fillThree()
    {
        fill(1, third, u"فروشنده"_s, 700, cost);
        fill(5, payerA, u"علی"_s, 500);
        fill(9, payerB, u"رضا"_s, 300);
    }

    PaidEntryHeader header(ChequeVoucherOption option = ChequeVoucherOption::Full, int type = 1)
    {
        PaidEntryHeader h;
        h.date = u"1403/05/10"_s;
        h.bank = bank;
        h.bankName = u"بانک ملت"_s;
        h.accountDesc = u"شعبه مرکزی"_s;
        h.option = option;
        h.commercialType = type;
        return h;
    }

    Outcome save(PaidEntryHeader &h) { return PaidEntrySave(*ctx, rolesOf(*ctx)).save(h, rows); }

    QStringList voucherOf(qint64 voucher)
    {
        const DataSet r = db().query(u"SELECT Id_Acc, RialBed, RialBes, IdCostCentral, RowDesc FROM RowDoc "
                                      "WHERE Id_Main = :v AND InpUnit_Code = 2 ORDER BY id"_s,
                                     {{u"v"_s, voucher}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1|%2|%3|%4|%5"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                           row.at(3).toString(), row.at(4).toString());
        return out;
    }

    // Three cheques saved under the header and the first of them passed;
    // answers that cheque's line, 0 when the save or the pass failed.
    qint64 savedWithTheFirstPassed(PaidEntryHeader &h)
    {
        newDocument();
        fillThree();
        if (save(h) != Outcome::Saved)
            return 0;
        const qint64 first = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :m"_s,
                                         {{u"m"_s, h.headerId}})
                                 .toLongLong();
        return operate(24, {first}, bank, u"بانک ملت"_s) > 0 ? first : 0;
    }

    // What an account holds on the credit side.
    qint64 balance(qint64 acc)
    {
        return db().scalar(u"SELECT COALESCE(SUM(RialBes - RialBed), 0) FROM RowDoc WHERE Id_Acc = :a"_s, {{u"a"_s, acc}})
            .toLongLong();
    }

    qint64 cost = 0;
    MemoryTable rows;
};

// Twenty leaves offered, three written: three cheques on their own leaves,
// those three recorded as used and seventeen left; the voucher under each
// option, the receiver's row carrying the cost centre and the notes row none.
TEST_P(PaidEntrySaveTest, ThreeOfTwentyLeavesUnderEachVoucherOption)
{
    struct Case
    {
        ChequeVoucherOption option;
        int voucherRows;
    };
    int freeBefore = 20;
    for (const Case &c : {Case{ChequeVoucherOption::Full, 6}, Case{ChequeVoucherOption::NotesSideOnly, 3},
                          Case{ChequeVoucherOption::None, 0}}) {
        SCOPED_TRACE(int(c.option));
        ASSERT_EQ(newDocument(), freeBefore);
        fillThree();
        PaidEntryHeader h = header(c.option);
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        freeBefore -= 3;
        EXPECT_EQ(freeLeaves().RecordCount(), freeBefore);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 1 AND Id_AccLast = %2 AND IdCheckBook > 0"_s
                                              .arg(h.headerId)
                                              .arg(paidNotes[1])),
                  3);
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = %1"_s.arg(h.headerId)), 3);
        // each cheque carries the serial of the leaf it is written on
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND ChekNumber <> (SELECT SerialCheck FROM CheckBook s "
                                          "WHERE s.Id = RowChekLv01.IdCheckBook)"_s.arg(h.headerId)),
                  0);
        if (c.option == ChequeVoucherOption::None) {
            EXPECT_EQ(h.voucherId, 0);
            continue;
        }
        const QStringList rowsOfVoucher = voucherOf(h.voucherId);
        ASSERT_EQ(rowsOfVoucher.size(), c.voucherRows);
        const QString serial = db().scalar(u"SELECT MIN(ChekNumber) FROM RowChekLv01 WHERE Id_Main = :m"_s,
                                           {{u"m"_s, h.headerId}})
                                   .toString();
        const QString cheque = u"چک ش: "_s + serial + u"- ت: 1403/08/01- بانک ملت"_s;
        if (c.option == ChequeVoucherOption::Full) {
            EXPECT_EQ(rowsOfVoucher.value(0),
                      u"%1|700|0|%2|"_s.arg(third).arg(cost) + cheque + u"- شعبه مرکزی- پیش پرداخت"_s);
            EXPECT_EQ(rowsOfVoucher.value(1),
                      u"%1|0|700|0|"_s.arg(paidNotes[1]) + cheque + u"- فروشنده- شعبه مرکزی- پیش پرداخت"_s);
        } else {
            EXPECT_EQ(rowsOfVoucher.value(0),
                      u"%1|0|700|0|"_s.arg(paidNotes[1]) + cheque + u"- فروشنده- شعبه مرکزی- پیش پرداخت"_s);
        }
    }
}

// The detail mode's database builder posts the rows the entry form writes,
// under each voucher option, and every account with its detail account.
TEST_P(PaidEntrySaveTest, TheDatabaseBuilderPostsTheFormsRowsWithDetailAccounts)
{
    struct Case
    {
        ChequeVoucherOption option;
        int saveDoc4Work;
        int onlyAutoAcc2Doc;
    };
    for (const Case &c : {Case{ChequeVoucherOption::Full, 11, 10}, Case{ChequeVoucherOption::NotesSideOnly, 11, 11}}) {
        SCOPED_TRACE(int(c.option));
        newDocument();
        fillThree();
        PaidEntryHeader h = header(c.option);
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        const QStringList written = postedRows(h.voucherId);
        ASSERT_EQ(written.size(), c.option == ChequeVoucherOption::Full ? 6 : 3);
        buildVoucherInDatabase(h.headerId, c.saveDoc4Work, c.onlyAutoAcc2Doc);
        EXPECT_EQ(postedRows(h.voucherId), written);

        // receivers and notes accounts kept under detail accounts
        db().exec(u"UPDATE RowChekLv01 SET IDTafsili = 71, IdProjectCentral = 9 WHERE Id_Main = :m"_s,
                  {{u"m"_s, h.headerId}});
        db().exec(u"UPDATE AccAuto SET IDTafsili = 72 WHERE Id_Unit = 2"_s);
        buildVoucherInDatabase(h.headerId, c.saveDoc4Work, c.onlyAutoAcc2Doc);
        const QStringList detailed = postedRows(h.voucherId);
        ASSERT_EQ(detailed.size(), written.size());
        for (const QString &row : detailed) {
            const bool notesSide = row.startsWith(QString::number(paidNotes[1]) + u"/"_s);
            EXPECT_TRUE(row.contains(notesSide ? u"/72|"_s : u"/71|"_s)) << row.toStdString();
            EXPECT_EQ(row.section(u'|', 4, 4), notesSide ? u"0"_s : u"9"_s) << row.toStdString();
        }
        db().exec(u"UPDATE AccAuto SET IDTafsili = 0 WHERE Id_Unit = 2"_s);
    }
    // No voucher wanted: the builder takes out what the document posted.
    PaidEntryHeader h = header();
    newDocument();
    fillThree();
    ASSERT_EQ(save(h), Outcome::Saved);
    buildVoucherInDatabase(h.headerId, 10, 10);
    EXPECT_TRUE(postedRows(h.voucherId).isEmpty());
}

// A void leaf is never offered; the others keep their serial order.
TEST_P(PaidEntrySaveTest, AVoidLeafIsNotOffered)
{
    db().exec(u"UPDATE CheckBook SET CheckBookStatus = 13 WHERE SerialCheck = '1003'"_s);
    ASSERT_EQ(newDocument(), 19);
    rows.setRecNo(4);
    EXPECT_EQ(rows.value(u"ChekNumber"_s).toString(), u"1004"_s);
    EXPECT_EQ(rows.value(u"WorkDate"_s).toString(), u"0000/00/00"_s);
}

// A stored document saved again keeps one pair per cheque; an unfinished
// row in it refuses the save and changes nothing.
TEST_P(PaidEntrySaveTest, AStoredDocumentSavesAgainOrRefusesAnUnfinishedRow)
{
    newDocument();
    fillThree();
    PaidEntryHeader h = header();
    ASSERT_EQ(save(h), Outcome::Saved);
    load(h.headerId);
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    EXPECT_EQ(voucherOf(h.voucherId).size(), 6);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = %1"_s.arg(h.headerId)), 3);

    load(h.headerId);
    rows.First();
    rows.Edit();
    rows.setValue(u"Fee"_s, 0);
    rows.Post();
    EXPECT_EQ(save(h), Outcome::BadRow);
    EXPECT_TRUE(messages.last().endsWith(u"داده های این ردیف نادرست است"_s));
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Fee > 0"_s.arg(h.headerId)), 3);
}

// Saved again under another commercial type, a paid cheque already passed
// keeps its type: its pair stays on the notes account its pass debited.
TEST_P(PaidEntrySaveTest, APassedChequeKeepsItsTypesNotesAccountWhenTheTypeChanges)
{
    PaidEntryHeader h = header(ChequeVoucherOption::Full, 1);
    ASSERT_GT(savedWithTheFirstPassed(h), 0);
    load(h.headerId);
    h.commercialType = 2;
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    EXPECT_EQ(balance(paidNotes[1]), 0);
    EXPECT_EQ(balance(paidNotes[2]), 800);
}

// A cheque passed and its pass undone stands at the cash box again, on the
// notes account of its own type, where the undoing put it. The document
// saved under another type — and then again unchanged — leaves it there:
// the new type reaches the cheques no operation has moved.
TEST_P(PaidEntrySaveTest, AChequeBroughtBackByAnOperationKeepsItsTypeAndHolder)
{
    PaidEntryHeader h = header(ChequeVoucherOption::Full, 1);
    const qint64 moved = savedWithTheFirstPassed(h);
    ASSERT_GT(moved, 0);
    ASSERT_GT(operate(20, {moved}, bank, u"بانک ملت"_s), 0) << lastFailure.toStdString();
    ASSERT_EQ(cheque(moved).status, 1);
    ASSERT_EQ(cheque(moved).holder, paidNotes[1]);
    const QString movedOn = cheque(moved).date;
    for (const char *when : {"under type 3", "again unchanged"}) {
        SCOPED_TRACE(when);
        load(h.headerId);
        h.commercialType = 3;
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        EXPECT_EQ(cheque(moved).holder, paidNotes[1]);
        EXPECT_EQ(cheque(moved).date, movedOn);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"ID = %1 AND CommericalType = 1"_s.arg(moved)), 1);
        // 700 stays on the notes of its type, 800 moves to the guarantees
        EXPECT_EQ(balance(paidNotes[1]), 700);
        EXPECT_EQ(balance(paidNotes[3]), 800);
    }
}

// A document saved under one type and then under another before any
// operation moved its cheques: a cheque passed and brought back stands on
// the notes account of the type it was passed under, the second one, and
// the document saved again unchanged posts it there.
TEST_P(PaidEntrySaveTest, AChequeRetypedBeforeItsPassComesBackToItsNewTypesNotes)
{
    newDocument(2);
    fillThree();
    PaidEntryHeader h = header(ChequeVoucherOption::Full, 2);
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    load(h.headerId);
    h.commercialType = 3;
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    const qint64 first =
        db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, h.headerId}}).toLongLong();
    ASSERT_GT(operate(24, {first}, bank, u"بانک ملت"_s), 0) << lastFailure.toStdString();
    ASSERT_GT(operate(20, {first}, bank, u"بانک ملت"_s), 0) << lastFailure.toStdString();
    EXPECT_EQ(cheque(first).holder, paidNotes[3]);
    load(h.headerId);
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    EXPECT_EQ(cheque(first).holder, paidNotes[3]);
    EXPECT_EQ(balance(paidNotes[2]), 0);
    EXPECT_EQ(balance(paidNotes[3]), 1500);
}

// A leaf another document took between the offer and the save fails the
// whole save: no header, cheque, voucher or leaf is written.
TEST_P(PaidEntrySaveTest, ALeafTakenMeanwhileSavesNothing)
{
    newDocument();
    fillThree();
    const qint64 other = pay(bank, third, u"1004"_s, 100);
    db().exec(u"UPDATE RowChekLv01 SET IdCheckBook = (SELECT Id FROM CheckBook WHERE SerialCheck = '1004') "
              "WHERE ID = :r"_s,
              {{u"r"_s, other}});
    db().exec(u"UPDATE CheckBook SET IdMain4MainCheck = (SELECT Id_Main FROM RowChekLv01 WHERE ID = :r) "
              "WHERE SerialCheck = '1004'"_s,
              {{u"r"_s, other}});
    const qint64 headers = count(u"MainChek"_s);
    PaidEntryHeader h = header();
    EXPECT_EQ(save(h), Outcome::Failed);
    EXPECT_EQ(count(u"MainChek"_s), headers);
    EXPECT_EQ(count(u"RowDoc"_s), 0);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 1);
}

// A cheque deleted from the list, as its line or with its whole document,
// gives its leaf back: the leaf is offered again, a new cheque written on
// it saves, and once free again it may be deleted from its book.
TEST_P(PaidEntrySaveTest, ADeletedChequeGivesItsLeafBack)
{
    for (const bool wholeDocument : {false, true}) {
        SCOPED_TRACE(wholeDocument);
        ASSERT_EQ(newDocument(), 20);
        fill(1, third, u"فروشنده"_s, 700);
        PaidEntryHeader first = header();
        ASSERT_EQ(save(first), Outcome::Saved) << messages.join(u'\n').toStdString();
        const qint64 leaf = db().scalar(u"SELECT Id FROM CheckBook WHERE SerialCheck = '1000'"_s).toLongLong();
        const qint64 line =
            db().scalar(u"SELECT ID FROM RowChekLv01 WHERE Id_Main = :h"_s, {{u"h"_s, first.headerId}}).toLongLong();
        EXPECT_EQ(env().connection()
                      .call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, wholeDocument ? 0 : line},
                                                   {u"@ID_MainChek"_s, wholeDocument ? first.headerId : 0},
                                                   {u"@Force2Del"_s, 0},
                                                   {u"@Del_WhatPart"_s, 0}})
                      .value(u"Expr1"_s)
                      .toInt(),
                  1);
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck > 0"_s), 0);
        ASSERT_EQ(newDocument(), 20);
        fill(1, payerA, u"علی"_s, 500);
        PaidEntryHeader again = header();
        ASSERT_EQ(save(again), Outcome::Saved) << messages.join(u'\n').toStdString();
        EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = %1 AND Id = %2"_s.arg(again.headerId).arg(leaf)), 1);
        env().connection().call(u"AD_Del1ChekLv01"_s, {{u"@ID_RowChekLv01"_s, 0},
                                                       {u"@ID_MainChek"_s, again.headerId},
                                                       {u"@Force2Del"_s, 0},
                                                       {u"@Del_WhatPart"_s, 0}});
        CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
        EXPECT_TRUE(sheets.remove(leaf));
        ASSERT_FALSE(sheets.create(bank, {1000, 1}, u"1403/05/01"_s).has_value());
    }
}

// A type whose notes-payable account is not set up says so by type.
TEST_P(PaidEntrySaveTest, MissingNotesAccountByType)
{
    db().exec(u"DELETE FROM AccAuto"_s);
    for (int t : {1, 2, 3}) {
        newDocument(t);
        fillThree();
        PaidEntryHeader h = header(ChequeVoucherOption::Full, t);
        EXPECT_EQ(save(h), Outcome::NoNotesAccount);
        EXPECT_TRUE(messages.last().endsWith(PaidEntryRules::missingNotesAccount(t)));
    }
    EXPECT_TRUE(messages.last().contains(u"ضمانتی"_s));
    EXPECT_EQ(count(u"MainChek"_s), 0);
}

VARDA_ON_BOTH_ENGINES(PaidEntrySaveTest);

} // namespace
