/*
 * Works the account turnover report over a small set of vouchers with known sums, checking which
 * rows are listed, in what order, and how the running balance moves. Setup writes the books before
 * each test and keeps the ids of accounts, vouchers and rows in the fixture. A test then fills an
 * Ask, turnover() passes it to the report procedure, and column() picks out single columns for
 * comparison. User stamps and the print template setting are checked on the same books through
 * procedures of their own.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small company worked by hand: a head account "بدهکاران" with two
// customers below it, sales and cash, two fiscal periods, a sale invoice
// with two goods lines posted in the first, and a pre-invoice voucher that
// counts in no balance.
//
//   period 1  1403/01/10  V1 invoice   علی  bed 1,000,000   فروش bes 1,000,000
//             1403/02/01  V2           صندوق bed 400,000    علی bes 400,000
//             1403/03/01  V3           رضا  bed 250,000     فروش bes 250,000
//             1403/03/05  V4 status 21 علی  bed 999
//   period 2  1404/01/15  V5           علی  bed 50,000      صندوق bes 50,000
class AccountTurnoverTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The remaining steps need the books and database prepared by the base fixture, so nothing
        // more is written once that has skipped or failed.
        if (IsSkipped() || HasFailure())
            return;
        // The value kept is the id of the new YearsTb row, not its YearsID of 2. That id is what
        // voucher() and the report's @YearsID_In are given.
        nextYears = int(db().insert(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (2, '1404/01/01', "
                                    "'1404/12/29')"_s,
                                    {}, u"id"_s));
        debtors = books->account(u"بدهکاران"_s, VoucherBooks::kPermanent, 101);
        ali = books->account(u"علی"_s, VoucherBooks::kPermanent, 10101);
        reza = books->account(u"رضا"_s, VoucherBooks::kPermanent, 10102);
        // The two customers are placed below the head account by a direct update, with ID_Up
        // naming the head. The tests of a whole branch rest on this link.
        db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE id IN (:a, :b)"_s,
                  {{u"up"_s, debtors}, {u"a"_s, ali}, {u"b"_s, reza}});
        db().exec(u"UPDATE MainAcc SET SubAcc = 2 WHERE id = :a"_s, {{u"a"_s, debtors}});
        sales = books->account(u"فروش"_s, VoucherBooks::kTemporary, 601);
        cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 102);

        invoice = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate) VALUES (6, '1403/01/10')"_s, {},
                              u"id"_s);
        const qint64 unit = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('عدد')"_s, {}, u"id"_s);
        const qint64 tea = db().insert(u"INSERT INTO MainStuff (name) VALUES ('چای')"_s, {}, u"id"_s);
        const qint64 rice = db().insert(u"INSERT INTO MainStuff (name) VALUES ('برنج')"_s, {}, u"id"_s);
        // The two goods lines add up to 1,000,000, the amount that V1 posts for this invoice.
        line(tea, unit, 4, 150000);    // 600,000
        line(rice, unit, 2, 200000);   // 400,000

        v1 = books->voucher(years, {u"1403/01/10"_s, 6});
        aliInvoice = books->row(v1, ali, 1000000, 0, u"فاکتور فروش"_s, 6, int(invoice));
        books->row(v1, sales, 0, 1000000, u"فاکتور فروش"_s, 6, int(invoice));
        db().exec(u"UPDATE RowDoc SET Id_InpUnitMain = Id_InpUnit WHERE Id_Main = :v"_s, {{u"v"_s, v1}});
        // The last value, 5 here and 6 for V3, comes back in the DecisiveNum column and is what
        // the range of numbers in the report is compared with.
        v2 = books->voucher(years, {u"1403/02/01"_s, 0, 11, 0, 5});
        books->row(v2, cash, 400000, 0, u"دریافت"_s);
        aliPaid = books->row(v2, ali, 0, 400000, u"دریافت"_s);
        v3 = books->voucher(years, {u"1403/03/01"_s, 0, 11, 0, 6});
        books->row(v3, reza, 250000, 0, u"فروش نسیه"_s);
        books->row(v3, sales, 0, 250000, u"فروش نسیه"_s);
        // The odd amount of 999 would show in any balance that wrongly took this voucher in.
        const qint64 v4 = books->voucher(years, {u"1403/03/05"_s, 62, 21});
        books->row(v4, ali, 999, 0);
        v5 = books->voucher(nextYears, {u"1404/01/15"_s});
        aliNext = books->row(v5, ali, 50000, 0, u"سال بعد"_s);
        books->row(v5, cash, 0, 50000, u"سال بعد"_s);
    }

    void line(qint64 stuff, qint64 unit, int quantity, qint64 fee)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Id_Unit01, Fee) "
                  "VALUES (:m, :s, :q, :u, :f)"_s,
                  {{u"m"_s, invoice}, {u"s"_s, stuff}, {u"q"_s, quantity}, {u"u"_s, unit}, {u"f"_s, fee}});
    }

    // Holds one request to the report. Left as they are, the fields ask for the plain rows of the
    // first period, without limits and without a balance brought forward, so a test sets just the
    // fields it is about.
    struct Ask
    {
        // The constructor is not explicit, which lets a test write turnover({of(ali)}) and have
        // the Ask built from the list alone.
        Ask(const QString &list, const QString &start = {}, const QString &end = {})
            : accounts(list), from(start), to(end) {}

        QString accounts;
        // An empty date sets no limit on that side.
        QString from, to;
        // 18 gives the plain rows, 19 adds the floating detail account to the row text, and 20
        // puts the goods lines below their invoice row.
        int kind = 18;
        // 1 puts the balance from before the start date in front as a row of its own.
        int remain = 0;
        // 2 puts the account's name before the row text, which tells the rows of a branch apart.
        int upper = 1;
        // 100 keeps to the one period asked for, and 10 reads across periods.
        int allYears = 100;
        int period = 0;          // 0: the first
        // 0 leaves that end of the id or number range open.
        qint64 startId = 0, endId = 0, startNum = 0, endNum = 0;
        // The user whose stamps appear beside the rows.
        int viewer = 1;
    };

    // A period of 0 is replaced here by the id of the first period, because a default inside Ask
    // cannot reach the fixture's own members.
    DataSet turnover(const Ask &a, const QString &procedure = u"AV_ReportDoc4Acc2AllYears"_s)
    {
        return call(procedure, {{u"@Id_Acc"_s, a.accounts},
                                {u"@DocDate01"_s, a.from},
                                {u"@DocDate02"_s, a.to},
                                {u"@StartIDDoc"_s, a.startId},
                                {u"@EndIDDoc"_s, a.endId},
                                {u"@StartNumDoc"_s, a.startNum},
                                {u"@EndNumDoc"_s, a.endNum},
                                {u"@Id_TypeReport"_s, a.kind},
                                {u"@TsCalulate_RemainDate"_s, a.remain},
                                {u"@TS4_AccIsUper"_s, a.upper},
                                {u"@AllYears"_s, a.allYears},
                                {u"@YearsID_In"_s, a.period ? a.period : years},
                                {u"@IDUser4View_In"_s, a.viewer}});
    }

    // A null value becomes an empty string, so the tests compare with QString() where a row has no
    // stamp or unit.
    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }

    static QString of(qint64 id) { return QString::number(id); }

    // Sets a user's stamp on one voucher row, or takes it off when on is 0. The time is sent with
    // blanks around it, and the test expects it back as 10:15, so the procedure has to trim it.
    void stamp(qint64 user, qint64 row, int on = 1)
    {
        call(u"AU_UserViewRowDoc"_s, {{u"@IDUser_In"_s, user},
                                       {u"@IDAcc_In"_s, ali},
                                       {u"@IDRowDoc_In"_s, row},
                                       {u"@Date4Sel_In"_s, u"1403/05/01"_s},
                                       {u"@Time4Sel_In"_s, u" 10:15 "_s},
                                       {u"@Ts4Stamp_In"_s, on}});
    }

    int nextYears = 0;
    qint64 debtors = 0, ali = 0, reza = 0, sales = 0, cash = 0, invoice = 0;
    qint64 v1 = 0, v2 = 0, v3 = 0, v5 = 0, aliInvoice = 0, aliPaid = 0, aliNext = 0;
};

TEST_P(AccountTurnoverTest, RowsOfOnePeriodWithTheRunningBalanceInOrder)
{
    // The invoice brings the balance to 1,000,000 and the receipt of 400,000 lowers it to 600,000,
    // still on the debit side. V4 is left out for its status and V5 because it belongs to the
    // second period.
    const DataSet rows = turnover({of(ali)});
    EXPECT_EQ(column(rows, u"id_MnDoc"_s), (QStringList{of(v1), of(v2)}));
    EXPECT_EQ(column(rows, u"IDRow_Doc"_s), (QStringList{of(aliInvoice), of(aliPaid)}));
    EXPECT_EQ(column(rows, u"RialBed"_s), (QStringList{u"1000000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"1000000"_s, u"600000"_s}));
    EXPECT_EQ(column(rows, u"Remain4Str"_s), (QStringList{u"بد"_s, u"بد"_s}));
    EXPECT_EQ(column(rows, u"DecisiveNum"_s), (QStringList{u"0"_s, u"5"_s}));
    EXPECT_EQ(column(rows, u"NameAcc"_s), (QStringList{u"علی"_s, u"علی"_s}));
    EXPECT_EQ(column(rows, u"NameAccKol"_s), (QStringList{u"بدهکاران"_s, u"بدهکاران"_s}));
    EXPECT_EQ(column(rows, u"CodeAcc"_s), (QStringList{u"10101"_s, u"10101"_s}));
}

TEST_P(AccountTurnoverTest, AHeadAccountReadsItsWholeBranchAndTheSwitchNamesEachRowsAccount)
{
    EXPECT_EQ(column(turnover({of(debtors)}), u"id_MnDoc"_s), (QStringList{of(v1), of(v2), of(v3)}));
    Ask named{of(debtors)};
    named.upper = 2;
    const DataSet rows = turnover(named);
    EXPECT_EQ(column(rows, u"RowDesc"_s),
              (QStringList{u"علی - فاکتور فروش"_s, u"علی - دریافت"_s, u"رضا - فروش نسیه"_s}));
    // Over the whole branch the balance ends at 1,000,000 − 400,000 + 250,000 = 850,000.
    EXPECT_EQ(column(rows, u"Remain4Fee"_s).last(), u"850000"_s);
}

TEST_P(AccountTurnoverTest, AHeadOfMoreAccountsThanAListBindsReadsItsWholeBranchAlike)
{
    qint64 last = 0;
    // Of the 600 new accounts just the last one receives a voucher, so a branch that was read only
    // in part would be likely to miss it.
    for (int i = 0; i < 600; ++i)
        last = books->account(u"مشتری %1"_s.arg(i), VoucherBooks::kPermanent, 20000 + i);
    // The new codes start at 20000, above the codes given in setup, so the filter leaves the two
    // earlier customers as they are.
    db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE CodeAcc >= 20000"_s, {{u"up"_s, debtors}});
    const qint64 v6 = books->voucher(years, {u"1403/04/01"_s});
    books->row(v6, last, 7000, 0, u"عمده"_s);
    // V1 lies before the start date and becomes the opening 1,000,000, in a row with voucher id 0.
    // From there the balance runs to 600,000, 850,000 and, with the 7,000 of the new voucher,
    // 857,000.
    Ask remain{of(debtors), u"1403/02/01"_s};
    remain.remain = 1;
    const DataSet rows = turnover(remain);
    EXPECT_EQ(column(rows, u"id_MnDoc"_s), (QStringList{u"0"_s, of(v2), of(v3), of(v6)}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"1000000"_s, u"600000"_s, u"850000"_s, u"857000"_s}));
    EXPECT_EQ(column(rows, u"NameAccKol"_s).last(), u"بدهکاران"_s);
}

TEST_P(AccountTurnoverTest, EveryFormOfAGroupPickListReadsTheSameAccounts)
{
    const QStringList expected{of(v1), of(v2), of(v3)};
    // Blanks, doubled commas and a comma at either end must be passed over without changing which
    // accounts are read.
    for (const QString &list : {of(ali) + u", "_s + of(reza) + u", "_s, u", "_s + of(ali) + u", "_s + of(reza),
                                of(ali) + u","_s + of(reza) + u","_s, u" "_s + of(ali) + u" ,, "_s + of(reza)}) {
        SCOPED_TRACE(list.toStdString());
        EXPECT_EQ(column(turnover({list}), u"id_MnDoc"_s), expected);
    }
    EXPECT_EQ(column(turnover({of(reza) + u","_s}), u"id_MnDoc"_s), (QStringList{of(v3)}));
    // An empty list means no account and gives no rows; it is not taken as a request for all
    // accounts.
    EXPECT_EQ(turnover({QString()}).RecordCount(), 0);
}

TEST_P(AccountTurnoverTest, ListTextThatIsNoIdListFailsTheCall)
{
    // One bad entry refuses the whole list: in "12, x" the valid first id does not rescue the
    // call.
    for (const QString &list : {u"12;15"_s, u"12, x"_s, u"1 OR 1=1"_s, u"'; DROP TABLE RowDoc; --"_s}) {
        SCOPED_TRACE(list.toStdString());
        EXPECT_THROW(turnover({list}), DbError);
    }
    // The refused texts must have had no effect on the table one of them names.
    EXPECT_GT(books->count(u"SELECT COUNT(*) FROM RowDoc"_s), 0);
}

TEST_P(AccountTurnoverTest, TheBalanceBroughtForwardComesFirstAndRunsOn)
{
    Ask ask{of(ali), u"1403/02/01"_s, u"1403/12/29"_s};
    EXPECT_EQ(column(turnover(ask), u"id_MnDoc"_s), (QStringList{of(v2)}));
    // The same request now also shows V1's 1,000,000, as a row with id 0 that is dated at the
    // start of the range.
    ask.remain = 1;
    const DataSet rows = turnover(ask);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"مانده از قبل"_s, u"دریافت"_s}));
    EXPECT_EQ(column(rows, u"id"_s).first(), u"0"_s);
    EXPECT_EQ(column(rows, u"DocDate"_s).first(), u"1403/02/01"_s);
    EXPECT_EQ(column(rows, u"RialBed"_s), (QStringList{u"1000000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"RialBes"_s), (QStringList{u"0"_s, u"400000"_s}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"1000000"_s, u"600000"_s}));
    // Nothing before the start: no row.
    ask.from = u"1403/01/01"_s;
    EXPECT_EQ(column(turnover(ask), u"id_MnDoc"_s), (QStringList{of(v1), of(v2)}));
    // The ranges of ids narrow the listed rows, not what came before.
    ask = Ask(of(ali), u"1403/02/01"_s, u"1403/12/29"_s);
    ask.remain = 1;
    // This account has no counted row from V3 onward in the period, so the brought-forward row
    // stands alone and still holds the full 1,000,000.
    ask.startId = v3;
    EXPECT_EQ(column(turnover(ask), u"RialBed"_s), (QStringList{u"1000000"_s}));
}

TEST_P(AccountTurnoverTest, PeriodsDatesAndRangesNarrowTheRows)
{
    Ask all{of(ali)};
    all.allYears = 10;
    EXPECT_EQ(column(turnover(all), u"id_MnDoc"_s), (QStringList{of(v1), of(v2), of(v5)}));
    Ask next{of(ali)};
    next.period = nextYears;
    EXPECT_EQ(column(turnover(next), u"id_MnDoc"_s), (QStringList{of(v5)}));
    // V2 is dated on the very first day of the range, so the start date itself has to be included.
    EXPECT_EQ(column(turnover({of(debtors), u"1403/02/01"_s, u"1403/02/30"_s}), u"id_MnDoc"_s),
              (QStringList{of(v2)}));
    Ask ids{of(debtors)};
    ids.startId = v2;
    ids.endId = v2;
    EXPECT_EQ(column(turnover(ids), u"id_MnDoc"_s), (QStringList{of(v2)}));
    Ask numbers{of(debtors)};
    // V1 has number 0 and V2 has 5, so a start of 6 with an open end leaves V3.
    numbers.startNum = 6;
    EXPECT_EQ(column(turnover(numbers), u"id_MnDoc"_s), (QStringList{of(v3)}));
}

TEST_P(AccountTurnoverTest, GoodsLinesFollowTheInvoiceRowWithoutMovingTheBalance)
{
    Ask goods{of(ali)};
    // The goods lines repeat the voucher id but carry no debit, so the balance stays at 1,000,000
    // until the receipt. Their own amounts stand in separate columns, such as 4 × 150,000 =
    // 600,000 for the first line.
    goods.kind = 20;
    const DataSet rows = turnover(goods, u"AV_ReportDoc4Acc"_s);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"فاکتور فروش"_s, u"چای"_s, u"برنج"_s, u"دریافت"_s}));
    EXPECT_EQ(column(rows, u"id_MnDoc"_s), (QStringList{of(v1), of(v1), of(v1), of(v2)}));
    EXPECT_EQ(column(rows, u"RialBed"_s), (QStringList{u"1000000"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"WorkStuff2FinalFeeRow"_s), (QStringList{u"0"_s, u"600000"_s, u"400000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"WorkStuff2ValueUnit01"_s), (QStringList{u"0"_s, u"4"_s, u"2"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"WorkStuff2NameUnit01"_s), (QStringList{QString(), u"عدد"_s, u"عدد"_s, QString()}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s),
              (QStringList{u"1000000"_s, u"1000000"_s, u"1000000"_s, u"600000"_s}));
    // A goods line is not a voucher row, so its row id is 0.
    EXPECT_EQ(column(rows, u"IDRow_Doc"_s).mid(1, 2), (QStringList{u"0"_s, u"0"_s}));
    // The plain rows carry no goods lines.
    goods.kind = 18;
    EXPECT_EQ(turnover(goods, u"AV_ReportDoc4Acc"_s).RecordCount(), 2);
}

TEST_P(AccountTurnoverTest, RowsWithDetailsNameTheFloatingDetailAccount)
{
    const qint64 detail = db().insert(u"INSERT INTO MainTafsili (nameacc) VALUES ('پروژه شمال')"_s, {}, u"id"_s);
    // The detail is set on the receipt row alone: with kind 19 its name follows that row's text
    // after a slash, the invoice row keeps its plain text, and kind 18 shows no detail at all.
    db().exec(u"UPDATE RowDoc SET IDTafsili = :t WHERE id = :r"_s, {{u"t"_s, detail}, {u"r"_s, aliPaid}});
    Ask details{of(ali)};
    details.kind = 19;
    EXPECT_EQ(column(turnover(details), u"RowDesc"_s), (QStringList{u"فاکتور فروش"_s, u"دریافت / پروژه شمال"_s}));
    EXPECT_EQ(column(turnover({of(ali)}), u"RowDesc"_s), (QStringList{u"فاکتور فروش"_s, u"دریافت"_s}));
}

TEST_P(AccountTurnoverTest, StampsBelongToTheirUserAndAreRemovedOneByOne)
{
    stamp(1, aliInvoice);
    stamp(1, aliPaid);
    stamp(1, aliPaid);   // again: still one stamp
    stamp(2, aliInvoice);
    EXPECT_EQ(column(turnover({of(ali)}), u"UserViewDate"_s), (QStringList{u"1403/05/01"_s, u"1403/05/01"_s}));
    const auto stamps = [&](int user, int work = 53214) {
        return call(u"ACAv_UserViewRowDoc"_s, {{u"@IDUser_In"_s, user},
                                                {u"@IDAcc_In"_s, ali},
                                                {u"@IDInput_In"_s, 1},
                                                {u"@IDWork"_s, work}});
    };
    // Two rows and not three: the repeated stamp on the receipt did not add another entry, and the
    // stamp of user 2 is not listed for user 1.
    EXPECT_EQ(column(stamps(1), u"IDRowDoc"_s), (QStringList{of(aliInvoice), of(aliPaid)}));
    EXPECT_EQ(column(stamps(1), u"Time4Sel"_s), (QStringList{u"10:15"_s, u"10:15"_s}));
    // The list depends on the work number, and with 1 in place of the default it comes back empty.
    EXPECT_EQ(stamps(1, 1).RecordCount(), 0);

    stamp(1, aliInvoice, 0);
    EXPECT_EQ(column(turnover({of(ali)}), u"UserViewDate"_s), (QStringList{QString(), u"1403/05/01"_s}));
    // User 1's stamp on the invoice row has just been removed, while the one user 2 set on the
    // same row must remain. The receipt row, which user 2 never stamped, shows 0 as its user.
    Ask other{of(ali)};
    other.viewer = 2;
    EXPECT_EQ(column(turnover(other), u"UserViewDate"_s), (QStringList{u"1403/05/01"_s, QString()}));
    EXPECT_EQ(column(turnover(other), u"IDUser4RowViewSel"_s), (QStringList{u"2"_s, u"0"_s}));
    // Stamping a voucher row that does not exist raises an error.
    EXPECT_THROW(stamp(1, 987654), DbError);
}

TEST_P(AccountTurnoverTest, TheChosenTemplateGoesToTheVoucherAndAccountRowsOfEveryUser)
{
    // Two users with three inputs each make six settings. The four for inputs 0 and 1 must take
    // the new template, and the two for input 2 must keep the old one.
    for (const int user : {1, 2})
        for (const int input : {0, 1, 2})
            db().exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input, PrintReport01) VALUES (:u, :i, 'old.fr3')"_s,
                      {{u"u"_s, user}, {u"i"_s, input}});
    // The apostrophe in the file name must be stored as it is; the counting query below doubles it
    // because there it stands inside an SQL literal.
    call(u"AU_PrintReport01_4AllUsers"_s, {{u"@PrintReport01_In"_s, u"Acc'1.fr3"_s}});
    EXPECT_EQ(books->count(u"SELECT COUNT(*) FROM SettingWorkDoc WHERE PrintReport01 = 'Acc''1.fr3' "
                           "AND ID_Input IN (0, 1)"_s),
              4);
    EXPECT_EQ(books->count(u"SELECT COUNT(*) FROM SettingWorkDoc WHERE PrintReport01 = 'old.fr3'"_s), 2);
}

VARDA_ON_BOTH_ENGINES(AccountTurnoverTest);

} // namespace
