/*
 * Calls the stored procedures behind the print lists directly, without a form, and checks the rows
 * they return and the tables they change. Each test seeds its own accounts, vouchers, invoices,
 * texts or goods, runs a procedure through call() and reads cells by row and field name with at().
 * Ids returned by the inserts feed later inserts and the expected values, so the order of seeding
 * matters. The cases run on both engines, so an expected value or row order has to hold on either.
 */
#include "printing/PrintListFixture.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class PrintListProceduresTest : public PrintListFixture
{
protected:
    DataSet call(const QString &name, const ProcParams &params) { return env().connection().call(name, params); }

    // Lists period 1 between two dates. The default procedure gives a line per voucher row; the
    // test of final vouchers passes another name that takes the same three parameters.
    DataSet rows(const QString &from, const QString &to, const QString &name = u"AV_ViewMainRowDoc_All"_s)
    {
        return call(name, {{u"@DocDate01"_s, from}, {u"@DocDate02"_s, to}, {u"@YearsID_In"_s, 1}});
    }

    // Reads a given row without moving the set's cursor. The row has to exist, so assert
    // RecordCount first where that is in doubt.
    static QVariant at(const DataSet &set, int row, const QString &field)
    {
        return set.allRows().at(row).at(set.fieldIndex(field));
    }
};

// Five rows of one voucher give five lines with the same voucher id and print
// log, numbered 1 to 5, each with its account's code and name at its level
// and its parents' at theirs. Vouchers outside the range or not live (21) do
// not show.
TEST_P(PrintListProceduresTest, VoucherRowsWithLevelsAndPrintLog)
{
    // The id must be 3, the user that voucher() writes into the print log. The log is expected to
    // show UserName, not WorkName.
    db().exec(u"INSERT INTO TableK (ID, UserName, WorkName) VALUES (3, 'مریم', 'maryam')"_s);
    const qint64 group = account(0, 1, 1, u"دارایی"_s);
    const qint64 ledger = account(group, 2, 101, u"صندوق"_s);
    const qint64 leaf = account(ledger, 3, 10101, u"صندوق مرکزی"_s);
    // The rows are posted at levels 3, 2 and 1. Two are identical and one has no amount, so the
    // count of 5 also shows that equal rows are not merged and zero rows are not dropped.
    const qint64 id = voucher(7, u"1403/02/01"_s,
                              {{leaf, 100, 0}, {leaf, 200, 0}, {ledger, 0, 150}, {ledger, 0, 150}, {group, 0, 0}});
    voucher(8, u"1403/05/01"_s, {{leaf, 1, 0}});
    // Dated inside the range, so its status is the one thing that can keep it out.
    voucher(9, u"1403/02/01"_s, {{leaf, 1, 0}}, 21);
    const DataSet set = rows(u"1403/01/01"_s, u"1403/03/31"_s);
    ASSERT_EQ(set.RecordCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(at(set, i, u"Id_MnDoc"_s).toLongLong(), id);
        EXPECT_EQ(at(set, i, u"RowNum"_s).toInt(), i + 1);
        EXPECT_EQ(at(set, i, u"Ts4Print"_s).toInt(), 2);
        EXPECT_EQ(at(set, i, u"UName4Print"_s).toString(), u"مریم"_s);
        EXPECT_EQ(at(set, i, u"DateTime4Print"_s).toString(), u"1403/02/02 10:00"_s);
    }
    EXPECT_EQ(at(set, 0, u"CodeAccLv01"_s).toLongLong(), 1);
    EXPECT_EQ(at(set, 0, u"NomeAccLv02"_s).toString(), u"صندوق"_s);
    EXPECT_EQ(at(set, 0, u"NomeAccLv03"_s).toString(), u"صندوق مرکزی"_s);
    EXPECT_EQ(at(set, 0, u"NameAcc"_s).toString(), u"صندوق مرکزی"_s);
    // Row 2 is posted to the level 2 account and so has nothing at level 3. toLongLong() turns a
    // null into 0 as well, so either passes.
    EXPECT_EQ(at(set, 2, u"CodeAccLv03"_s).toLongLong(), 0);
    EXPECT_EQ(at(set, 0, u"Id_Acc"_s).toLongLong(), leaf);
}

// One line per final voucher, totals in 64 bits, "خیر" for one that does not
// balance; a voucher without a final number does not show.
TEST_P(PrintListProceduresTest, FinalVouchersWithTheirBalance)
{
    const qint64 acc = account(0, 1, 1, u"الف"_s);
    // Larger than a signed 32-bit integer can hold (2,147,483,647), so a total kept in 32 bits
    // would fail here.
    const qint64 big = 5'000'000'000;
    // Number 2 is inserted first and has the earlier date, yet is expected second: the order must
    // come from the number, not from the date or the insertion.
    voucher(2, u"1403/02/01"_s, {{acc, big, 0}, {acc, 0, big}});
    voucher(1, u"1403/02/02"_s, {{acc, 10, 0}});
    voucher(0, u"1403/02/02"_s, {{acc, 10, 0}});
    const DataSet set = rows(u"1403/01/01"_s, u"1403/12/30"_s, u"AV_ViewMainRowDoc_Decisive"_s);
    ASSERT_EQ(set.RecordCount(), 2);
    EXPECT_EQ(at(set, 0, u"DecisiveNum"_s).toInt(), 1);
    EXPECT_EQ(at(set, 0, u"BalanceStr"_s).toString(), u"خیر"_s);
    EXPECT_EQ(at(set, 1, u"SumBed"_s).toLongLong(), big);
    EXPECT_EQ(at(set, 1, u"Count4Row"_s).toInt(), 2);
    EXPECT_EQ(at(set, 1, u"BalanceStr"_s).toString(), u"بله"_s);
}

// Number mode lists by number whatever the dates; date mode by date; the kind
// list and the counterparty narrow.
TEST_P(PrintListProceduresTest, InvoicesByNumberOrDate)
{
    const qint64 acc = account(0, 1, 1, u"مشتری"_s);
    // Kind 7 reuses number 2 and its date, so a list that ignored the kind would show 2 twice. The
    // customer's account is on number 3 alone.
    for (const auto &[kind, number, date] : {std::tuple{6, 1, u"1403/02/01"_s}, std::tuple{6, 2, u"1403/03/01"_s},
                                             std::tuple{6, 3, u"1403/04/01"_s}, std::tuple{7, 2, u"1403/03/01"_s}})
        db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, Id_Acc, FeePayable) "
                  "VALUES (:k, :n, :d, 1, :a, 1000)"_s,
                  {{u"k"_s, kind}, {u"n"_s, number}, {u"d"_s, date}, {u"a"_s, number == 3 ? acc : 0}});
    // Joins the numbers in the order returned, so each comparison checks the order too. Passing 0
    // for both numbers selects date mode.
    const auto list = [this](qint64 n1, qint64 n2, const QString &d1, const QString &d2, qint64 account) {
        const DataSet set = call(u"AV_ReportMainWorkStuff4Print"_s,
                                 {{u"@IdMain"_s, 0}, {u"@IdAcc_In"_s, account}, {u"@IdWorkInput_01"_s, n1},
                                  {u"@IdWorkInput_02"_s, n2}, {u"@DocDate01"_s, d1}, {u"@DocDate02"_s, d2},
                                  {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()}, {u"@IDSaller"_s, 0},
                                  {u"@Ts4Print_In"_s, 0}, {u"@IdStatus_In"_s, 0}, {u"@IDInput_Str"_s, u"6"_s},
                                  {u"@YearsID_In"_s, 1}});
        QStringList numbers;
        for (int i = 0; i < set.RecordCount(); ++i)
            numbers << at(set, i, u"Id_WokInput"_s).toString();
        return numbers.join(u',');
    };
    // No invoice is dated in these two days, so the result can come from the numbers alone.
    EXPECT_EQ(list(2, 3, u"1403/01/01"_s, u"1403/01/02"_s, 0), u"2,3"_s);
    EXPECT_EQ(list(0, 0, u"1403/02/15"_s, u"1403/12/30"_s, 0), u"2,3"_s);
    EXPECT_EQ(list(0, 0, u"1403/01/01"_s, u"1403/12/30"_s, acc), u"3"_s);
    // Passes four parameters and leaves out the dates, the account and the rest, so the procedure
    // has to manage with its defaults.
    const DataSet set = call(u"AV_ReportMainWorkStuff4Print"_s,
                             {{u"@IdWorkInput_01"_s, 1}, {u"@IdWorkInput_02"_s, 1}, {u"@IDInput_Str"_s, u"6"_s},
                              {u"@YearsID_In"_s, 1}});
    EXPECT_EQ(at(set, 0, u"FeePure"_s).toLongLong(), 1000);
    EXPECT_EQ(at(set, 0, u"WorkName"_s).toString(), u"فروش"_s);
}

// The amounts of an invoice add up to its payable amount to the rial: the
// first row's discount, 74.925, and its total, 1,007 (worked from its
// unrounded net amount), leave its rounded figures a rial short, which the
// invoice's whole discount takes up (74 + 1 + a page discount of 100).
TEST_P(PrintListProceduresTest, AnInvoicesAmountsAddUpToItsPayableAmount)
{
    const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID, Discount01) "
                                  "VALUES (6, 1, '1403/02/01', 1, 100)"_s,
                                  {}, u"id"_s);
    // Row one: 3 x 333 = 999, less 7.5 percent (74.925) is 924.075, plus 9 percent tax (83.16675)
    // is 1007.24, so 1007. Row two: 2000 plus 180 tax is 2180. Rounded one by one, row one would
    // give 999 - 74 + 83 = 1008, which is the rial that has to be absorbed.
    for (const auto &[quantity, fee, discount] : {std::tuple{3, 333, 7.5}, std::tuple{2, 1000, 0.0}})
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02, Tax02) "
                  "VALUES (:m, 1, :q, :f, :d, 9)"_s,
                  {{u"m"_s, id}, {u"q"_s, quantity}, {u"f"_s, fee}, {u"d"_s, discount}});
    db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, RowDesc, PlusFee, MinusFee) "
              "VALUES (:m, 5, 'حمل', 50, 20)"_s,
              {{u"m"_s, id}});
    // With no stored payable amount, the procedure has to work FeePure out from the rows; the test
    // before this one got its stored 1000 back.
    db().exec(u"UPDATE MainWorkOnStuff SET FeePayable = NULL WHERE id = :m"_s, {{u"m"_s, id}});
    const DataSet set = call(u"AV_ReportMainWorkStuff4Print"_s,
                             {{u"@IdWorkInput_01"_s, 1}, {u"@IdWorkInput_02"_s, 1}, {u"@IDInput_Str"_s, u"6"_s},
                              {u"@YearsID_In"_s, 1}});
    ASSERT_EQ(set.RecordCount(), 1);
    // Captures just the set; at() is static, so `this` is not needed.
    const auto amount = [&set](const char *field) { return at(set, 0, QString::fromLatin1(field)).toLongLong(); };
    EXPECT_EQ(amount("SumFeeTrueRow"), 2999);
    // 83 of the first row and 180 of the second, each rounded to whole rials before adding.
    EXPECT_EQ(amount("SumFeeTax"), 263);
    EXPECT_EQ(amount("SumFeeDisCount"), 175);
    EXPECT_EQ(amount("AllFeePluss"), 50);
    EXPECT_EQ(amount("AllFeeMinus"), 20);
    // Row totals 1007 + 2180 = 3187, less the page discount of 100, plus 50 and less 20 from the
    // detail line.
    EXPECT_EQ(amount("FeePure"), 3117);
    // In numbers: 2999 - 175 + 263 - 20 + 50 = 3117. With a discount of 174 the sum would miss by
    // one rial.
    EXPECT_EQ(amount("SumFeeTrueRow") - amount("SumFeeDisCount") + amount("SumFeeTax") - amount("AllFeeMinus")
                  + amount("AllFeePluss"),
              amount("FeePure"));
}

// A save of a kind's text replaces the one before; a text past 500
// characters is refused and the stored one stays.
TEST_P(PrintListProceduresTest, PrintTextsOnePerKind)
{
    // The id is 0 on each save, so the kind has to be what finds the text to replace.
    const auto save = [this](int kind, const QString &text) {
        call(u"AA_CreateEdit_PrintDesc"_s, {{u"@id_In"_s, 0}, {u"@ID_Input_In"_s, kind}, {u"@Desc4Print_In"_s, text},
                                           {u"@UserID_In"_s, 0}, {u"@CanPrint_In"_s, 1}, {u"@IdWork_In"_s, 1}});
    };
    const auto read = [this](int kind) {
        const DataSet set =
            call(u"AV_PrintDesc"_s, {{u"@id_In"_s, 0}, {u"@ID_Input_In"_s, kind}, {u"@UserID_In"_s, 0}});
        return set.IsEmpty() ? QString() : set.value(u"Desc4Print"_s).toString();
    };
    save(6, u"با تشکر"_s);
    save(6, u"با سپاس"_s);
    save(62, u"اعتبار یک هفته"_s);
    EXPECT_EQ(read(6), u"با سپاس"_s);
    EXPECT_EQ(read(62), u"اعتبار یک هفته"_s);
    // Three saves for two kinds leave two rows, so the second save of kind 6 did not add one.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PrintDesc"_s).toInt(), 2);
    // 501 is the first length refused, and the refusal arrives as an exception instead of a
    // shortened text. The save of 500 below shows that the limit itself is allowed.
    EXPECT_ANY_THROW(save(6, QString(501, u'x')));
    EXPECT_EQ(read(6), u"با سپاس"_s);
    save(6, QString(500, u'y'));
    EXPECT_EQ(read(6).size(), 500);
}

// One line per entry of the list, in its order; a list far past 500
// characters reaches the database whole.
TEST_P(PrintListProceduresTest, LabelGoodsOneLinePerEntry)
{
    const auto goods = [this](int shakhes, const QString &name) {
        return db().insert(u"INSERT INTO MainStuff (shakhes, name) VALUES (:s, :n)"_s,
                           {{u"s"_s, shakhes}, {u"n"_s, name}}, u"id"_s);
    };
    const qint64 a = goods(12, u"آب"_s);
    // Has the lower shakhes but stands last in the list, so sorting by shakhes would put it in the
    // wrong place.
    const qint64 b = goods(7, u"نان"_s);
    // The list ends in a comma, as the label form sends it; the empty piece after it must not
    // count, so 4 rows are expected and not 5.
    const QString list = u"%1,%1,%1,%2,"_s.arg(a).arg(b);
    const DataSet set = call(u"AV_BarCodeDetailsStuff"_s, {{u"@IdStuff_In"_s, list}});
    ASSERT_EQ(set.RecordCount(), 4);
    EXPECT_EQ(at(set, 3, u"Name"_s).toString(), u"نان"_s);
    EXPECT_EQ(at(set, 2, u"Id_Stuff"_s).toLongLong(), a);
    // Even with ids of one digit, 300 entries of two characters make 600, so the list is past 500
    // on any numbering.
    QString many;
    for (int i = 0; i < 300; ++i)
        many += QString::number(i % 2 ? a : b) + u',';
    ASSERT_GT(many.size(), 500);
    EXPECT_EQ(call(u"AV_BarCodeDetailsStuff"_s, {{u"@IdStuff_In"_s, many}}).RecordCount(), 300);
    // An id that matches no goods gives an empty set and no error, which the label form's lookup
    // relies on.
    EXPECT_EQ(call(u"AV_BarCodeDetailsStuff"_s, {{u"@IdStuff_In"_s, u"0"_s}}).RecordCount(), 0);
}

VARDA_ON_BOTH_ENGINES(PrintListProceduresTest);

} // namespace
