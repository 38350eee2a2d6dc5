#include "treasury/ChequeFixture.h"

#include "treasury/cheques/ReceivedEntrySave.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Voucher = ReceivedEntryRules::Voucher;
using Outcome = ReceivedEntrySave::Outcome;

class ReceivedEntrySaveTest : public ChequeFixture
{
protected:
    // The grid's rows of a document as the entry form opens them.
    void load(qint64 header)
    {
        rows.load(env().connection().call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, header},
                                                                    {u"@InpUnitCode"_s, 0},
                                                                    {u"@IdInpUnit"_s, 0},
                                                                    {u"@IDRow_4Sel"_s, QString()},
                                                                    {u"@YearsID_In"_s, kYears}}));
    }

    void type(const QString &bank, const QString &number, qint64 fee)
    {
        rows.Append();
        rows.setValue(u"WorkDate"_s, u"1403/07/01"_s);
        rows.setValue(u"Shakhes"_s, 1);
        rows.setValue(u"AccDesc"_s, bank);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        rows.setValue(u"Id_Status"_s, 1);
        rows.Post();
    }

    void typeThree()
    {
        type(u"ملت"_s, u"11"_s, 100);
        type(u"ملی"_s, u"12"_s, 200);
        type(u"سپه"_s, u"13"_s, 300);
        type(u"ملت"_s, u"14"_s, 0);    // no amount: dropped
        type(QString(), u"15"_s, 50);  // no bank: dropped
    }

    Outcome save(ReceivedEntryHeader &h) { return ReceivedEntrySave(*ctx, rolesOf(*ctx)).save(h, rows); }

    ReceivedEntryHeader header(Voucher option, int type = 1)
    {
        ReceivedEntryHeader h;
        h.date = u"1403/05/10"_s;
        h.payer = payerA;
        h.payerName = u"علی"_s;
        h.option = option;
        h.commercialType = type;
        return h;
    }

    QStringList pairsOf(qint64 voucher)
    {
        const DataSet r = db().query(u"SELECT Id_Acc, RialBed, RialBes, InpUnit_Code FROM RowDoc WHERE Id_Main = :v "
                                      "ORDER BY id"_s,
                                     {{u"v"_s, voucher}});
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1|%2|%3|%4"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                        row.at(3).toString());
        return out;
    }

    MemoryTable rows;
};

// Three cheques under each voucher option: both sides, the notes side
// only, no voucher at all; incomplete rows never reach the database.
TEST_P(ReceivedEntrySaveTest, ThreeChequesUnderEachVoucherOption)
{
    struct Case
    {
        Voucher option;
        int voucherRows;
    };
    for (const Case &c : {Case{Voucher::Full, 6}, Case{Voucher::NotesSideOnly, 3}, Case{Voucher::None, 0}}) {
        SCOPED_TRACE(int(c.option));
        load(0);
        typeThree();
        ReceivedEntryHeader h = header(c.option);
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1"_s.arg(h.headerId)), 3);
        EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_Status = 1 AND Id_AccLast = %2"_s.arg(h.headerId).arg(
                                              notes[1])),
                  3);
        EXPECT_EQ(db().scalar(u"SELECT ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, h.headerId}}).toInt(), 3);
        if (c.option == Voucher::None) {
            EXPECT_EQ(h.voucherId, 0);
            continue;
        }
        const QStringList pairs = pairsOf(h.voucherId);
        EXPECT_EQ(pairs.size(), c.voucherRows);
        EXPECT_EQ(pairs.value(0), u"%1|100|0|3"_s.arg(notes[1]));
        if (c.option == Voucher::Full)
            EXPECT_EQ(pairs.value(1), u"%1|0|100|3"_s.arg(payerA));
        // every voucher row names the cheque row it posts
        EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1 AND Id_InpUnit NOT IN (SELECT ID FROM RowChekLv01)"_s.arg(
                                         h.voucherId)),
                  0);
    }
}

// The detail mode's database builder posts the rows the entry form writes,
// texts, cost centre and project included, and every account with its
// detail account.
TEST_P(ReceivedEntrySaveTest, TheDatabaseBuilderPostsTheFormsRowsWithDetailAccounts)
{
    for (Voucher option : {Voucher::Full, Voucher::NotesSideOnly}) {
        SCOPED_TRACE(int(option));
        load(0);
        typeThree();
        ReceivedEntryHeader h = header(option);
        ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
        const QStringList written = postedRows(h.voucherId);
        ASSERT_EQ(written.size(), option == Voucher::Full ? 6 : 3);
        const int onlyAuto = option == Voucher::Full ? 10 : 11;
        buildVoucherInDatabase(h.headerId, 11, onlyAuto);
        EXPECT_EQ(postedRows(h.voucherId), written);

        db().exec(u"UPDATE MainChek SET IDTafsili = 61 WHERE id = :m"_s, {{u"m"_s, h.headerId}});
        db().exec(u"UPDATE AccAuto SET IDTafsili = 62 WHERE Id_Unit = 3"_s);
        buildVoucherInDatabase(h.headerId, 11, onlyAuto);
        const QStringList detailed = postedRows(h.voucherId);
        ASSERT_EQ(detailed.size(), written.size());
        for (const QString &row : detailed)
            EXPECT_TRUE(row.contains(row.startsWith(QString::number(notes[1]) + u"/"_s) ? u"/62|"_s : u"/61|"_s))
                << row.toStdString();
        db().exec(u"UPDATE AccAuto SET IDTafsili = 0 WHERE Id_Unit = 3"_s);
    }
    // A line removed since takes its rows with it; another document's rows
    // in the same voucher stay.
    load(0);
    typeThree();
    ReceivedEntryHeader h = header(Voucher::Full);
    ASSERT_EQ(save(h), Outcome::Saved);
    load(0);
    typeThree();
    ReceivedEntryHeader other = header(Voucher::Full);
    ASSERT_EQ(save(other), Outcome::Saved);
    db().exec(u"UPDATE RowDoc SET Id_Main = :v WHERE Id_Main = :o"_s, {{u"v"_s, h.voucherId}, {u"o"_s, other.voucherId}});
    db().exec(u"DELETE FROM RowChekLv01 WHERE ID = (SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :m)"_s,
              {{u"m"_s, h.headerId}});
    buildVoucherInDatabase(h.headerId, 11, 10);
    EXPECT_EQ(postedRows(h.voucherId).size(), 4 + 6);
}

// Saving the document again leaves one pair per cheque, and a cheque that
// has left the cash box keeps its status and holder.
TEST_P(ReceivedEntrySaveTest, ASecondSaveLeavesOnePairPerCheque)
{
    load(0);
    typeThree();
    ReceivedEntryHeader h = header(Voucher::Full);
    ASSERT_EQ(save(h), Outcome::Saved);
    const qint64 moved = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, h.headerId}})
                             .toLongLong();
    ASSERT_GT(operate(32, {moved}, bank, u"بانک"_s), 0);
    load(h.headerId);
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    EXPECT_EQ(pairsOf(h.voucherId).size(), 6);
    EXPECT_EQ(cheque(moved).status, 2);
    EXPECT_EQ(cheque(moved).holder, bank);
}

// Saved again under another commercial type, the document moves the
// cheques still at the cash box to the new type's notes account; a cheque
// that has left keeps its type, and its pair stays on its type's notes
// account, where its operation took it from.
TEST_P(ReceivedEntrySaveTest, AMovedChequeKeepsItsTypesNotesAccountWhenTheTypeChanges)
{
    load(0);
    typeThree();
    ReceivedEntryHeader h = header(Voucher::Full, 1);
    ASSERT_EQ(save(h), Outcome::Saved);
    const qint64 moved = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, h.headerId}})
                             .toLongLong();
    ASSERT_GT(operate(32, {moved}, bank, u"بانک"_s), 0);
    load(h.headerId);
    h.commercialType = 2;
    ASSERT_EQ(save(h), Outcome::Saved) << messages.join(u'\n').toStdString();
    const QStringList pairs = pairsOf(h.voucherId);
    ASSERT_EQ(pairs.size(), 6);
    EXPECT_EQ(pairs.at(0), u"%1|100|0|3"_s.arg(notes[1]));
    EXPECT_EQ(pairs.at(2), u"%1|200|0|3"_s.arg(notes[2]));
    EXPECT_EQ(pairs.at(4), u"%1|300|0|3"_s.arg(notes[2]));
    // The notes accounts hold what is still at the cash box.
    const auto balance = [this](qint64 acc) {
        return db().scalar(u"SELECT COALESCE(SUM(RialBed - RialBes), 0) FROM RowDoc WHERE Id_Acc = :a"_s, {{u"a"_s, acc}})
            .toLongLong();
    };
    EXPECT_EQ(balance(notes[1]), 0);
    EXPECT_EQ(balance(notes[2]), 500);
}

// A type whose notes account is not set up says so by type and saves nothing.
TEST_P(ReceivedEntrySaveTest, MissingNotesAccountByType)
{
    db().exec(u"DELETE FROM AccAuto"_s);
    for (int t : {1, 2, 3}) {
        load(0);
        typeThree();
        ReceivedEntryHeader h = header(Voucher::Full, t);
        EXPECT_EQ(save(h), Outcome::NoNotesAccount);
        EXPECT_TRUE(messages.last().endsWith(ReceivedEntryRules::missingNotesAccount(t)));
    }
    EXPECT_EQ(count(u"MainChek"_s), 0);
    // a document of blank rows saves nothing and says so
    bindAccount(3, notes[1]);
    load(0);
    type(QString(), QString(), 0);
    const qsizetype shown = messages.size();
    ReceivedEntryHeader h = header(Voucher::Full);
    EXPECT_EQ(save(h), Outcome::NoRows);
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_TRUE(messages.last().endsWith(u"هیچ ردیفی برای ذخیره وارد نشده است"_s)) << messages.last().toStdString();
}

VARDA_ON_BOTH_ENGINES(ReceivedEntrySaveTest);

} // namespace
