#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/vouchers/VoucherProcedureAreas.h"
#include "database/vocabulary/YearClosingCodes.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/dates/SolarCalendar.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace YearClosingCodes;

constexpr int kTemporaryAccounts = 12;   // MainAcc.Ts4StatusType of profit-and-loss accounts

struct Period
{
    QString start;
    QString end;
};

Period periodOf(Database &db, int years)
{
    const DataSet p = db.query(u"SELECT StartD, FinishD FROM YearsTb WHERE id = :years"_s, {{u"years"_s, years}});
    if (p.allRows().isEmpty())
        throw DbError(u"دوره مالی پیدا نشد"_s);
    return {p.allRows().first().value(0).toString().trimmed(), p.allRows().first().value(1).toString().trimmed()};
}

// The date of the given day of the solar year that lies in the period: the
// year of the period's end first (closings fall at its end), then that of
// its start. Empty when neither does.
QString closingDate(const Period &period, int dayOfYear)
{
    for (const QString &edge : {period.end, period.start}) {
        const SolarCalendar::Date bound = SolarCalendar::parse(edge);
        if (bound.isNull() || dayOfYear < 1)
            continue;
        const auto first = SolarCalendar::toJulianDay({bound.year, 1, 1});
        if (!first)
            continue;
        const SolarCalendar::Date date = SolarCalendar::fromJulianDay(*first + dayOfYear - 1);
        const QString text = SolarCalendar::format(date);
        if (date.year == bound.year && text >= period.start && text <= period.end)
            return text;
    }
    return {};
}

struct Binding
{
    qint64 account = 0;
    qint64 detail = 0;
};

// The closing role's account for the user, in the company's account mode.
Binding bindingOf(Database &db, int user, int role)
{
    const int detailMode = db.scalar(u"SELECT COALESCE(MAX(Ts4UseTafsili), 10) FROM Employer"_s).toInt() == 11;
    const DataSet b = db.query(u"SELECT Id_Acc, IDTafsili FROM AccAuto WHERE Id_User = :user AND Id_Unit = :role "
                               "AND ID_Input = :mode AND Id_Acc > 0 ORDER BY ID"_s,
                               {{u"user"_s, user}, {u"role"_s, role}, {u"mode"_s, detailMode ? 12 : 11}});
    if (b.allRows().isEmpty())
        throw DbError(u"حساب اسناد خودکار را مشخص نمایید"_s);
    const QVariantList &row = b.allRows().first();
    return {row.value(0).toLongLong(), detailMode ? row.value(1).toLongLong() : 0};
}

struct ClosingRow
{
    Binding binding;
    qint64 bed = 0;
    qint64 bes = 0;
};

qint64 checkedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw DbError(u"مبلغ از اندازه مجاز بیشتر است"_s);
    return sum;
}

// One row per account (and detail account) of the chosen kind whose balance
// over the live vouchers of the period is not zero, each taking the balance
// out; Debits and Credits sum the closing rows' two sides.
struct Closing
{
    QList<ClosingRow> rows;
    qint64 debits = 0;
    qint64 credits = 0;
};

Closing closingOf(Database &db, int years, bool temporary)
{
    const DataSet balances = db.query(
        u"SELECT r.Id_Acc, r.IDTafsili, CAST(SUM(r.RialBed) AS BIGINT) AS Bed, CAST(SUM(r.RialBes) AS BIGINT) AS Bes "
        "FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main JOIN MainAcc a ON a.id = r.Id_Acc "
        "WHERE d.YearsID = :years AND d.Ts4StatusDoc = 11 AND "_s
            + (temporary ? u"a.Ts4StatusType = :temp"_s : u"a.Ts4StatusType <> :temp"_s)
            + u" GROUP BY r.Id_Acc, r.IDTafsili ORDER BY r.Id_Acc, r.IDTafsili"_s,
        {{u"years"_s, years}, {u"temp"_s, kTemporaryAccounts}});
    Closing closing;
    for (const QVariantList &b : balances.allRows()) {
        const qint64 bed = b.value(2).toLongLong();
        const qint64 bes = b.value(3).toLongLong();
        if (bed == bes)
            continue;
        ClosingRow row{{b.value(0).toLongLong(), b.value(1).toLongLong()}};
        if (bed > bes)
            row.bes = bed - bes;
        else
            row.bed = bes - bed;
        closing.debits = checkedAdd(closing.debits, row.bed);
        closing.credits = checkedAdd(closing.credits, row.bes);
        closing.rows.append(row);
    }
    return closing;
}

struct VoucherHead
{
    int years = 0;
    QString date;
    int dayOfYear = 0;
    QString explanation;
    QString rowDesc;
    int user = 0;
    int mark = 0;
};

qint64 writeHeader(Database &db, const VoucherHead &h)
{
    const int number = DocumentNumbers::next(db, u"MainDoc"_s, h.years,
                                             u"SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"_s);
    return db.insert(u"INSERT INTO MainDoc (ID4_UnYr, DayNum, DocDayNum, DocDate, Explanation, Id_CreateUser, "
                     "Id_EditUser, Ts4StatusDoc, YearsID, InpUnit_Code, Ts4Closed) VALUES (:number, :day, :day, "
                     ":date, :explan, :user, :user, 11, :years, 0, :mark)"_s,
                     {{u"number"_s, number},
                      {u"day"_s, h.dayOfYear},
                      {u"date"_s, h.date},
                      {u"explan"_s, h.explanation},
                      {u"user"_s, h.user},
                      {u"years"_s, h.years},
                      {u"mark"_s, h.mark}},
                     u"id"_s);
}

void writeRow(Database &db, qint64 voucher, const VoucherHead &h, const ClosingRow &row)
{
    if (row.bed == 0 && row.bes == 0)
        return;
    db.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, Id_CreateUser, ID_EditUser) "
            "VALUES (:main, :acc, :detail, :desc, :bed, :bes, :user, :user)"_s,
            {{u"main"_s, voucher},
             {u"acc"_s, row.binding.account},
             {u"detail"_s, row.binding.detail},
             {u"desc"_s, h.rowDesc},
             {u"bed"_s, row.bed},
             {u"bes"_s, row.bes},
             {u"user"_s, h.user}});
}

// What both closings check before they write: the caller's code, the run
// switch, the period, the date inside it and an earlier closing of the same
// kind. Answers 0 to go on, else the procedure's answer.
qint64 refusalOf(ProcedureContext &c, int expectedCode, int mark, VoucherHead &head)
{
    if (c.integer(u"@ID4_Inp"_s) != expectedCode)
        throw DbError(u"کد عملیات سند اختتامیه درست نیست"_s);
    if (c.integer(u"@ID4_RunOrExec"_s) != kRun)
        return 0;
    head.years = c.integer(u"@YearsID4_Closed"_s);
    head.dayOfYear = c.integer(u"@DayNum_Doc"_s);
    head.date = closingDate(periodOf(c.db(), head.years), head.dayOfYear);
    if (head.date.isEmpty())
        throw DbError(u"تاریخ سند اختتامیه در دوره مالی نیست"_s);
    head.explanation = nonNullText(c.text(u"@Explanation_Doc"_s)).trimmed();
    head.rowDesc = nonNullText(c.text(u"@RowDesc_Doc"_s)).trimmed();
    head.user = c.integer(u"@IdCreateUser_In"_s);
    head.mark = mark;
    const qint64 earlier = c.db().scalar(u"SELECT COALESCE(MAX(id), 0) FROM MainDoc WHERE YearsID = :years "
                                         "AND Ts4Closed = :mark AND Ts4StatusDoc = 11"_s,
                                         {{u"years"_s, head.years}, {u"mark"_s, mark}}).toLongLong();
    return earlier > 0 ? -earlier : 0;
}

// Closes the profit-and-loss accounts: each one's balance is taken out, the
// two sides land on the profit-and-loss summary (888701), and the net result
// moves from there to retained earnings (888702). Answers the voucher's id;
// 0 when there was nothing to close, minus the earlier voucher's id when the
// period was closed before.
DataSet aaCreateDocClosed4AccTemporary(ProcedureContext &c)
{
    VoucherHead head;
    if (const qint64 refused = refusalOf(c, kTemporaryInp, kTemporaryMark, head); refused != 0 || head.years == 0)
        return DataSet::expr1(refused);
    const Binding summary = bindingOf(c.db(), head.user, kSummaryRole);
    const Binding retained = bindingOf(c.db(), head.user, kRetainedRole);
    const Closing closing = closingOf(c.db(), head.years, true);
    if (closing.rows.isEmpty())
        return DataSet::expr1(0);
    const qint64 voucher = writeHeader(c.db(), head);
    for (const ClosingRow &row : closing.rows)
        writeRow(c.db(), voucher, head, row);
    // Expenses closed on the credit side come back as the summary's debit,
    // incomes closed on the debit side as its credit.
    writeRow(c.db(), voucher, head, {summary, closing.credits, 0});
    writeRow(c.db(), voucher, head, {summary, 0, closing.debits});
    const qint64 profit = closing.debits - closing.credits;
    if (profit > 0) {
        writeRow(c.db(), voucher, head, {summary, profit, 0});
        writeRow(c.db(), voucher, head, {retained, 0, profit});
    } else if (profit < 0) {
        writeRow(c.db(), voucher, head, {summary, 0, -profit});
        writeRow(c.db(), voucher, head, {retained, -profit, 0});
    }
    return DataSet::expr1(voucher);
}

// Closes the balance-sheet and memorandum accounts into the closing balance
// account (888801): each balance is taken out and the two sides land there.
// Answers as the temporary closing does.
DataSet aaCreateDocClosed4AccPerpetual(ProcedureContext &c)
{
    VoucherHead head;
    if (const qint64 refused = refusalOf(c, kPermanentInp, kPermanentMark, head); refused != 0 || head.years == 0)
        return DataSet::expr1(refused);
    const Binding closingAccount = bindingOf(c.db(), head.user, kClosingBalanceRole);
    const Closing closing = closingOf(c.db(), head.years, false);
    if (closing.rows.isEmpty())
        return DataSet::expr1(0);
    const qint64 voucher = writeHeader(c.db(), head);
    for (const ClosingRow &row : closing.rows)
        writeRow(c.db(), voucher, head, row);
    writeRow(c.db(), voucher, head, {closingAccount, closing.credits, 0});
    writeRow(c.db(), voucher, head, {closingAccount, 0, closing.debits});
    return DataSet::expr1(voucher);
}

const QStringList kClosingParameters{u"@YearsID4_Closed"_s, u"@Explanation_Doc"_s, u"@RowDesc_Doc"_s,
                                     u"@DayNum_Doc"_s,      u"@ID4_RunOrExec"_s,   u"@IdCreateUser_In"_s,
                                     u"@ID4_Inp"_s};

} // namespace

void registerYearClosingProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_Create_DocClosed4AccTemporary"_s, kClosingParameters, aaCreateDocClosed4AccTemporary);
    registry.add(u"AA_Create_DocClosed4AccPerpetual"_s, kClosingParameters, aaCreateDocClosed4AccPerpetual);
}
