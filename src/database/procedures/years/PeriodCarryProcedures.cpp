#include "database/procedures/years/PeriodCarryProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/goods/StockRecomputation.h"
#include "database/vocabulary/YearsGuard.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Decimal.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kOpeningDocType = 11;     // MainDoc.DocType of a period's opening voucher
constexpr int kPermanentClosing = 2;    // MainDoc.Ts4Closed of the voucher closing the permanent accounts

QString startOf(Database &db, qint64 years)
{
    const DataSet p = db.query(u"SELECT StartD FROM YearsTb WHERE id = :years"_s, {{u"years"_s, years}});
    if (p.IsEmpty())
        throw DbError(u"دوره مالی پیدا نشد"_s);
    return p.allRows().first().value(0).toString().trimmed();
}

struct Balance
{
    qint64 account = 0;
    qint64 detail = 0;
    qint64 bed = 0;
    qint64 bes = 0;
};

// The balance of every account and detail account over the live vouchers of
// the period, before the voucher that closes its permanent accounts (that
// one zeroes what the new period opens with). Accounts that balance out are
// left out.
QList<Balance> balancesOf(Database &db, qint64 years)
{
    const DataSet sums = db.query(
        u"SELECT r.Id_Acc, r.IDTafsili, CAST(SUM(r.RialBed) AS BIGINT), CAST(SUM(r.RialBes) AS BIGINT) "
        "FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main "
        "WHERE d.YearsID = :years AND d.Ts4StatusDoc = 11 AND d.Ts4Closed <> :closing "
        "GROUP BY r.Id_Acc, r.IDTafsili ORDER BY r.Id_Acc, r.IDTafsili"_s,
        {{u"years"_s, years}, {u"closing"_s, kPermanentClosing}});
    QList<Balance> out;
    for (const QVariantList &s : sums.allRows()) {
        qint64 net = 0;
        if (__builtin_sub_overflow(s.value(2).toLongLong(), s.value(3).toLongLong(), &net))
            throw DbError(u"مبلغ از اندازه مجاز بیشتر است"_s);
        if (net == 0)
            continue;
        Balance b{s.value(0).toLongLong(), s.value(1).toLongLong()};
        (net > 0 ? b.bed : b.bes) = net > 0 ? net : -net;
        out << b;
    }
    return out;
}

struct OpeningHead
{
    qint64 years = 0;
    QString date;
    int dayNum = 1;
    QString explanation;
    int user = 0;
};

// The period's opening voucher: the one it has, emptied of its rows and
// dated at the period's start, or a new one with the period's next number.
qint64 openingVoucherOf(Database &db, const OpeningHead &h)
{
    const qint64 earlier = db.scalar(u"SELECT COALESCE(MIN(id), 0) FROM MainDoc WHERE YearsID = :years "
                                     "AND DocType = :type AND Ts4StatusDoc = 11"_s,
                                     {{u"years"_s, h.years}, {u"type"_s, kOpeningDocType}})
                               .toLongLong();
    const QVariantMap values{{u"day"_s, h.dayNum}, {u"date"_s, h.date}, {u"explan"_s, h.explanation},
                             {u"user"_s, h.user}, {u"years"_s, h.years}, {u"type"_s, kOpeningDocType}};
    if (earlier > 0) {
        db.exec(u"DELETE FROM RowDoc WHERE Id_Main = :id"_s, {{u"id"_s, earlier}});
        QVariantMap edit = values;
        edit.insert(u"id"_s, earlier);
        db.exec(u"UPDATE MainDoc SET DayNum = :day, DocDate = :date, Explanation = :explan, Id_EditUser = :user, "
                "EditDate = CURRENT_TIMESTAMP WHERE id = :id AND YearsID = :years AND DocType = :type"_s,
                edit);
        return earlier;
    }
    QVariantMap insert = values;
    insert.insert(u"number"_s, DocumentNumbers::next(db, u"MainDoc"_s, int(h.years),
                                                     u"SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"_s));
    return db.insert(u"INSERT INTO MainDoc (ID4_UnYr, DayNum, DocDayNum, DocDate, Explanation, DocType, "
                     "Id_CreateUser, Id_EditUser, Ts4StatusDoc, YearsID, InpUnit_Code) VALUES (:number, :day, :day, "
                     ":date, :explan, :type, :user, :user, 11, :years, 0)"_s,
                     insert, u"id"_s);
}

// Answers the opening voucher's id; a period that opens with nothing to
// carry still gets its (empty) voucher, so that a later refresh finds it.
DataSet aaCreateDocOpened4AccPerpetual(ProcedureContext &c)
{
    if (c.integer(u"@ID4_Inp"_s) != YearsGuard::kOpeningVoucher)
        throw DbError(u"کد عملیات سند افتتاحیه درست نیست"_s);
    Database &db = c.db();
    const qint64 closed = c.int64(u"@YearsID_ThatClosed"_s);
    OpeningHead head;
    head.years = c.int64(u"@YearsID4_Opened"_s);
    if (head.years <= 0 || head.years == closed)
        throw DbError(u"دوره مالی سند افتتاحیه درست نیست"_s);
    head.date = startOf(db, head.years);
    head.dayNum = qMax(1, c.integer(u"@DayNum_Doc"_s));
    head.explanation = nonNullText(c.text(u"@Explanation_Doc"_s)).trimmed().left(100);
    head.user = c.integer(u"@IdCreateUser_In"_s);
    const QString rowDesc = nonNullText(c.text(u"@RowDesc_Doc"_s)).trimmed().left(100);
    const QList<Balance> balances = balancesOf(db, closed);
    const qint64 voucher = openingVoucherOf(db, head);
    for (const Balance &b : balances)
        db.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, Id_CreateUser, "
                "ID_EditUser) VALUES (:main, :acc, :detail, :desc, :bed, :bes, :user, :user)"_s,
                {{u"main"_s, voucher},
                 {u"acc"_s, b.account},
                 {u"detail"_s, b.detail},
                 {u"desc"_s, rowDesc},
                 {u"bed"_s, b.bed},
                 {u"bes"_s, b.bes},
                 {u"user"_s, head.user}});
    return DataSet::expr1(voucher);
}

// The closing figures of the old period become the opening ones of the new
// period: the quantities in both units and one small unit's average cost,
// rounded half to even to the rial. Goods that closed at no or negative
// stock open at none. Goods without a row in the old period get one with no
// stock, as do all goods when the new period takes none.
void carryStock(Database &db, qint64 oldYears, qint64 newYears, bool withStock)
{
    const DataSet closing = db.query(
        u"SELECT Id_Stuff, NowStoreUnit01, NowStoreUnit02, AvgFee FROM DetailStuff4Variable "
        "WHERE YearsID = :years ORDER BY Id_Stuff"_s,
        {{u"years"_s, oldYears}});
    const QString upsert = db.dialect().upsert(u"DetailStuff4Variable"_s,
                                               {u"Id_Stuff"_s, u"YearsID"_s, u"FirstStoreUnit01"_s,
                                                u"FirstStoreUnit02"_s, u"FirstFeeUnit01"_s, u"NowStoreUnit01"_s,
                                                u"NowStoreUnit02"_s, u"AvgFee"_s},
                                               {u"Id_Stuff"_s, u"YearsID"_s});
    for (const QVariantList &g : closing.allRows()) {
        const double quantity = withStock ? g.value(1).toDouble() : 0.0;
        const bool held = quantity > 0;
        const std::optional<Decimal> average = Decimal::fromDouble(g.value(3).toDouble());
        const std::optional<qint64> fee = average ? average->toInteger(Rounding::Rule::HalfEven) : std::nullopt;
        if (held && !fee)
            throw DbError(u"مبلغ از اندازه مجاز بیشتر است"_s);
        const qint64 openingFee = held ? qMax<qint64>(*fee, 0) : 0;
        const double quantity02 = held ? g.value(2).toDouble() : 0.0;
        db.exec(upsert, {{u"Id_Stuff"_s, g.value(0).toLongLong()},
                         {u"YearsID"_s, newYears},
                         {u"FirstStoreUnit01"_s, held ? quantity : 0.0},
                         {u"FirstStoreUnit02"_s, quantity02},
                         {u"FirstFeeUnit01"_s, openingFee},
                         {u"NowStoreUnit01"_s, held ? quantity : 0.0},
                         {u"NowStoreUnit02"_s, quantity02},
                         {u"AvgFee"_s, double(openingFee)}});
    }
}

// @ID4_Work 10203055 carries the closing stock, 10203056 gives the goods no
// stock; any other code refuses. The new period's stock is then walked
// again, so that documents it may already hold follow their new opening.
DataSet auFirstRemainStuffFromOldYears(ProcedureContext &c)
{
    const int work = c.integer(u"@ID4_Work"_s);
    if (work != YearsGuard::kCarryStock && work != YearsGuard::kGoodsWithoutStock)
        throw DbError(u"کد عملیات انتقال موجودی انبار درست نیست"_s);
    const qint64 oldYears = c.int64(u"@YearsID_Old"_s);
    const qint64 newYears = c.int64(u"@YearsID_New"_s);
    if (newYears <= 0 || newYears == oldYears)
        throw DbError(u"دوره مالی موجودی ابتدای دوره درست نیست"_s);
    carryStock(c.db(), oldYears, newYears, work == YearsGuard::kCarryStock);
    StockRecomputation(c.db(), int(newYears)).everything(QString());
    return DataSet::expr1(1);
}

} // namespace

void registerPeriodCarryProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_Create_DocOpened4AccPerpetual"_s,
                 {u"@YearsID_ThatClosed"_s, u"@YearsID4_Opened"_s, u"@Explanation_Doc"_s, u"@RowDesc_Doc"_s,
                  u"@DayNum_Doc"_s, u"@IdCreateUser_In"_s, u"@ID4_Inp"_s},
                 aaCreateDocOpened4AccPerpetual);
    registry.add(u"AU_FirstRemainStuff_FromOldYears"_s,
                 {u"@YearsID_Old"_s, u"@YearsID_New"_s, u"@TS4_AVGFee"_s, u"@Ts4_UpDateRemain"_s, u"@ID4_Work"_s},
                 auFirstRemainStuffFromOldYears);
}
