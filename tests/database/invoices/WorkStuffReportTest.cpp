/*
 * Checks the AV_ReportWorkStuff procedure against a plain joined query over the same tables. SetUp
 * writes invoices in three periods through header and row, and report calls the procedure with
 * open search values that a test overrides. One test runs many searches and holds each answer
 * against the joined lines of its period, matched by row id. As a fault shared by both queries
 * would go unnoticed there, the other test compares chosen columns with values written out by
 * hand. The expected counts and positions depend on the exact rows SetUp writes, so a new row
 * there means counting again.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/DirectQuery.h"

#include <QHash>
#include <QJsonDocument>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kYears = 1;
// Period kYears + 1 already holds an invoice, so the same-day invoices take the one after it and
// leave the counts of the other two periods alone.
constexpr int kSameDayYears = kYears + 2;
const QString kSameDay = u"1403/03/10"_s;

// Every line of a period with each of its names and goods figures joined on
// the line itself: what the goods-row report answers, row for row, value for
// value and type for type, whatever it is searched by.
const QString kJoinedLines =
    u"SELECT r.id, r.Id_Main AS IdMain, m.ID_Input, "
      "CASE m.ID_Input WHEN 62 THEN 'پیش فاکتور فروش' WHEN 72 THEN 'پیش فاکتور خرید' "
      "WHEN 63 THEN 'سفارش فروش' WHEN 73 THEN 'سفارش خرید' WHEN 6 THEN 'فاکتور فروش' "
      "WHEN 7 THEN 'فاکتور خرید' WHEN 15 THEN 'برگشت از فروش' WHEN 16 THEN 'برگشت از خرید' ELSE '' END "
      "AS WorkName, "
      "m.DecisiveNum, m.Id_WokInput, m.PaperNum, m.DocDate, m.WorkDate, m.ID_Doc, m.Id_Acc, "
      "COALESCE(a.nameacc, '') AS NameAcc, "
      "CASE WHEN r.StuffDesc <> '' THEN r.StuffDesc ELSE COALESCE(g.name, '') END AS StuffDesc, "
      "r.Id_Stuff, COALESCE(g.shakhes, 0) AS shakhesStuff, r.IDStore, COALESCE(st.name, '') AS StoreName, "
      "r.Serial, r.ValueUnit02, COALESCE(u2.name, '') AS NameUnit02, r.ValueUnit01, r.Fee, "
      "COALESCE(u1.name, '') AS NameUnit01, 0 AS FinalFeeRow, m.CarNumber, m.Transferee AS transferee, "
      "m.Explanation AS Mn_Explanation, COALESCE(s.nameacc, '') AS NameSaller, "
      "CASE WHEN m.DriverCarName <> '' THEN m.DriverCarName ELSE COALESCE(dr.nameacc, '') END "
      "AS NameDriverCar, COALESCE(ds.nameacc, '') AS NameDistribution, "
      "CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_AVG_Cent, CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_AVG_Fee, "
      "CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_LastBuy_Cent, 0 AS ProfitLosses_LastBuy_Fee, "
      "COALESCE(d.RespectUnit, 1) AS RespectUnit, r.Discount01, r.Discount02, r.DisCount03 AS Discount03, "
      "r.Tax01, r.Tax02, r.Toll02, r.Discount01 AS Row_Discount01, r.Discount02 AS Row_Discount02, "
      "r.Tax01 AS Row_Tax01, r.Tax02 AS Row_Tax02, r.Toll02 AS Row_Toll02, r.SellerCent, "
      "COALESCE(v.AvgFee, 0) AS FeeAVG, COALESCE(v.LastFeeBuy, 0) AS FeeLastBuy, "
      "CASE WHEN r.ID_StuffService <> 0 THEN r.ID_StuffService ELSE COALESCE(g.ID_StuffService, 1) END "
      "AS ID4_StuffService, "
      "COALESCE(cc.CodeAcc, 0) AS CodeCostCentral, COALESCE(cc.nameacc, '') AS NameCostCentral, "
      "COALESCE(pc.CodeAcc, 0) AS CodeProjectCentral, COALESCE(pc.nameacc, '') AS NameProjectCentral, "
      "m.CreateDate AS SolarCreate, m.EditDate AS SolarEdit, COALESCE(uc.UserName, '') AS UNameCreateUser "
      "FROM RowWorkOnStuff r JOIN MainWorkOnStuff m ON m.id = r.Id_Main "
      "LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
      "LEFT JOIN DetailStuff d ON d.Id_Stuff = r.Id_Stuff "
      "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = r.Id_Stuff AND v.YearsID = m.YearsID "
      "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
      "LEFT JOIN MainAcc a ON a.id = m.Id_Acc LEFT JOIN MainAcc s ON s.id = m.IDSaller "
      "LEFT JOIN MainAcc dr ON dr.id = m.ID4DriverCar LEFT JOIN MainAcc ds ON ds.id = m.ID4Distribution "
      "LEFT JOIN Store st ON st.KeyNum = r.IDStore AND r.IDStore > 0 "
      "LEFT JOIN MainWorkCentral cc ON cc.ID = m.IdCostCentral AND m.IdCostCentral > 0 "
      "LEFT JOIN MainWorkCentral pc ON pc.ID = m.IdProjectCentral AND m.IdProjectCentral > 0 "
      "LEFT JOIN TableK uc ON uc.ID = m.Id_CreateUser AND m.Id_CreateUser > 0 "
      "WHERE m.YearsID = :years ORDER BY m.DocDate, m.id, r.id"_s;

// Names that exist and names that do not: accounts, goods with and without
// their details and period figures, units, a store, cost and project
// centres and a user; lines whose own description, driver name or service
// stands and lines that take the looked-up one instead.
class WorkStuffReportTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        db().exec(u"INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (7001, 7001, 7001, 'خریدار'), "
                  "(7002, 7002, 7002, 'فروشنده'), (7003, 7003, 7003, 'راننده'), (7004, 7004, 7004, 'پخش')"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, ID_StuffService) VALUES (901, 'چای', 41, 1), "
                  "(902, 'قند', 42, 2)"_s);
        // Only goods 901 get details. Lines of 902 have no row to join and must answer the
        // fallback RespectUnit of 1.
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, RespectUnit) VALUES (901, 12)"_s);
        // The figures of 902 belong to the next period only, so its lines in kYears must answer 0
        // and not 7 and 8. A join on the goods alone, without the period, would show up here.
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, AvgFee, LastFeeBuy) "
                  "VALUES (901, :y, 480.5, 500), (902, :other, 7, 8)"_s,
                  {{u"y"_s, kYears}, {u"other"_s, kYears + 1}});
        db().exec(u"INSERT INTO StuffUnit (id, name) VALUES (1, 'عدد'), (2, 'کارتن')"_s);
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار مرکزی')"_s);
        db().exec(u"INSERT INTO MainWorkCentral (ID, CodeAcc, nameacc) VALUES (1, 101, 'مرکز هزینه'), "
                  "(2, 202, 'پروژه')"_s);
        db().exec(u"INSERT INTO TableK (ID, WorkName, UserName) VALUES (77, 'u77', 'کاربر')"_s);
        // Every account, centre and user named here exists. The driver name is left empty, so the
        // line must take the name of account 7003.
        const qint64 first = header({{u"k"_s, 6}, {u"n"_s, 10}, {u"d"_s, u"1403/02/01"_s}, {u"p"_s, u"55"_s},
                                     {u"acc"_s, 7001}, {u"sal"_s, 7002}, {u"drv"_s, 7003}, {u"drn"_s, u""_s},
                                     {u"dst"_s, 7004}, {u"cc"_s, 1}, {u"pc"_s, 2}, {u"usr"_s, 77},
                                     {u"doc"_s, 500}, {u"y"_s, kYears}});
        row(first, 901, u""_s, 3, 1, 2, 0, 1000);
        // Store 0 and unit 9 have no names to find, and service 5 on the line stands over the 2 of
        // the goods. The percent sign, a wildcard in LIKE, is there for the search by description.
        row(first, 902, u"قند 100%"_s, 0, 2, 9, 5, 2500);
        // Account 7999 and cost centre 9 do not exist, so their names must come back empty without
        // the lines being dropped. The driver name written here stands over that of account 7003.
        const qint64 second = header({{u"k"_s, 6}, {u"n"_s, 11}, {u"d"_s, u"1403/02/05"_s}, {u"p"_s, u"56"_s},
                                      {u"acc"_s, 7999}, {u"sal"_s, 0}, {u"drv"_s, 7003}, {u"drn"_s, u"علی"_s},
                                      {u"dst"_s, 0}, {u"cc"_s, 9}, {u"pc"_s, 0}, {u"usr"_s, 0},
                                      {u"doc"_s, 501}, {u"y"_s, kYears}});
        // Goods 999, store 4 and both units are unknown. With no service on the line nor on any
        // goods, the service falls back to 1.
        row(second, 999, u""_s, 4, 0, 0, 0, 1200);
        row(second, 901, u"چای سبز"_s, 3, 1, 1, 0, 1300);
        // Written after the second invoice but dated before it, so the order by date differs from
        // the order of writing.
        const qint64 preInvoice = header({{u"k"_s, 62}, {u"n"_s, 3}, {u"d"_s, u"1403/02/02"_s}, {u"p"_s, u""_s},
                                          {u"acc"_s, 7002}, {u"sal"_s, 7001}, {u"drv"_s, 0}, {u"drn"_s, u""_s},
                                          {u"dst"_s, 0}, {u"cc"_s, 0}, {u"pc"_s, 0}, {u"usr"_s, 77},
                                          {u"doc"_s, 0}, {u"y"_s, kYears}});
        row(preInvoice, 902, u""_s, 3, 2, 1, 0, 1100);
        // Shares paper number 55, buyer 7001 and seller 7002 with the first invoice but lies in
        // the next period. A search by any of these in kYears must find 2 lines; one that forgot
        // the period would find 4.
        const qint64 earlier = header({{u"k"_s, 6}, {u"n"_s, 14}, {u"d"_s, u"1402/12/20"_s}, {u"p"_s, u"55"_s},
                                       {u"acc"_s, 7001}, {u"sal"_s, 7002}, {u"drv"_s, 7004}, {u"drn"_s, u""_s},
                                       {u"dst"_s, 7003}, {u"cc"_s, 2}, {u"pc"_s, 1}, {u"usr"_s, 77},
                                       {u"doc"_s, 502}, {u"y"_s, kYears + 1}});
        row(earlier, 902, u""_s, 3, 1, 2, 0, 900);
        row(earlier, 901, u""_s, 3, 1, 2, 7, 1000);
        sameDayInLaterPlaces();
    }

    // Two invoices of one day in a period of their own, the older one and
    // a line of each moved to that day or invoice after the rest were
    // written: an engine reading the day's lines as stored meets them out
    // of the order of header and line.
    void sameDayInLaterPlaces()
    {
        const auto invoice = [this](int number, const QString &date) {
            return header({{u"k"_s, 6}, {u"n"_s, number}, {u"d"_s, date}, {u"p"_s, u""_s}, {u"acc"_s, 7001},
                           {u"sal"_s, 0}, {u"drv"_s, 0}, {u"drn"_s, u""_s}, {u"dst"_s, 0}, {u"cc"_s, 0},
                           {u"pc"_s, 0}, {u"usr"_s, 0}, {u"doc"_s, 0}, {u"y"_s, kSameDayYears}});
        };
        const qint64 older = invoice(20, u"1403/03/09"_s);
        const qint64 newer = invoice(21, kSameDay);
        row(older, 901, u""_s, 3, 1, 2, 0, 10);
        row(newer, 902, u""_s, 3, 1, 2, 0, 20);
        row(newer, 901, u""_s, 3, 1, 2, 0, 30);
        row(older, 902, u""_s, 3, 1, 2, 0, 40);
        db().exec(u"UPDATE MainWorkOnStuff SET DocDate = :d WHERE id = :id"_s, {{u"d"_s, kSameDay}, {u"id"_s, older}});
        db().exec(u"UPDATE RowWorkOnStuff SET Id_Main = :m WHERE Fee = 20 AND Id_Main = :n"_s,
                  {{u"m"_s, older}, {u"n"_s, newer}});
    }

    // Writes one invoice and returns its id, which row needs. The map must hold a value for each
    // placeholder in the statement; the date :d is used twice, as document date and as creation
    // date.
    qint64 header(const QVariantMap &values)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, PaperNum, Id_Acc, IDSaller, "
                           "ID4DriverCar, DriverCarName, ID4Distribution, IdCostCentral, IdProjectCentral, "
                           "Id_CreateUser, ID_Doc, YearsID, CreateDate) VALUES (:k, :n, :d, :p, :acc, :sal, :drv, "
                           ":drn, :dst, :cc, :pc, :usr, :doc, :y, :d)"_s,
                           values, u"id"_s);
    }

    // The quantities, the discount and the seller's share are the same on each line, so lines
    // differ only by what is passed in. An empty description or a service of 0 makes the line take
    // the value of its goods.
    void row(qint64 main, qint64 goods, const QString &desc, int store, int unit1, int unit2, int service, qint64 fee)
    {
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, StuffDesc, IDStore, Id_Unit01, Id_Unit02, "
                  "ID_StuffService, Fee, ValueUnit01, ValueUnit02, Discount02, SellerCent) "
                  "VALUES (:m, :g, :d, :s, :u1, :u2, :sv, :f, 2.5, 1, 3.25, 1.5)"_s,
                  {{u"m"_s, main}, {u"g"_s, goods}, {u"d"_s, desc}, {u"s"_s, store}, {u"u1"_s, unit1},
                   {u"u2"_s, unit2}, {u"sv"_s, service}, {u"f"_s, fee}});
    }

    // The defaults leave every search key open except the period, which is kYears unless the
    // search names another. With an empty search the report thus answers the whole period.
    DataSet report(const QVariantMap &search)
    {
        ProcParams params{{u"@IdMain"_s, 0},          {u"@Id_Acc"_s, 0},        {u"@Id_Stuff"_s, 0},
                          {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()}, {u"@WorkDate01"_s, QString()},
                          {u"@WorkDate02"_s, QString()}, {u"@WorkNum"_s, 0},      {u"@DocNum"_s, 0},
                          {u"@PaperNum"_s, QString()}, {u"@RowDesc"_s, QString()}, {u"@RowFee"_s, 0},
                          {u"@IDSaller"_s, 0},         {u"@IDInput_Str"_s, QString()}, {u"@YearsID_In"_s, kYears}};
        // Set after the defaults, so that a value given by the caller is the one that counts.
        for (auto it = search.cbegin(); it != search.cend(); ++it)
            params.set(it.key(), it.value());
        return connection->call(u"AV_ReportWorkStuff"_s, params);
    }
};

// Each search key finds its lines; every line found is the joined line of
// the same row, in the joined order, with the same columns, values and
// types.
TEST_P(WorkStuffReportTest, EachKeyAnswersTheJoinedLines)
{
    // SetUp keeps no ids, so the first invoice is found again by its number 10, which no other
    // invoice has.
    const qint64 firstHeader =
        db().scalar(u"SELECT id FROM MainWorkOnStuff WHERE Id_WokInput = 10"_s).toLongLong();
    struct Case
    {
        QVariantMap search;
        int years;
        qsizetype found;
    };
    // The counts are worked out by hand from SetUp. In kYears the first and second invoices have 2
    // lines each and the pre-invoice 1, which makes 5 in all and 4 for kind 6. The list 62,7 finds
    // only the pre-invoice, as there is no invoice of kind 7. Kind 16 must find nothing although
    // it contains the digit 6, so kinds have to be compared as whole numbers.
    const Case cases[] = {
        {{}, kYears, 5},
        {{{u"@IDInput_Str"_s, u"6"_s}}, kYears, 4},
        {{{u"@IDInput_Str"_s, u"62,7"_s}}, kYears, 1},
        {{{u"@IdMain"_s, firstHeader}}, kYears, 2},
        {{{u"@Id_Acc"_s, 7001}}, kYears, 2},
        {{{u"@Id_Stuff"_s, 902}}, kYears, 2},
        {{{u"@IDSaller"_s, 7002}}, kYears, 2},
        {{{u"@WorkNum"_s, 11}}, kYears, 2},
        {{{u"@DocNum"_s, 501}}, kYears, 2},
        {{{u"@PaperNum"_s, u"55"_s}}, kYears, 2},
        {{{u"@RowFee"_s, 2500}}, kYears, 1},
        {{{u"@DocDate01"_s, u"1403/02/02"_s}, {u"@DocDate02"_s, u"1403/02/05"_s}}, kYears, 3},
        {{{u"@RowDesc"_s, u"قند 100%"_s}}, kYears, 1},
        {{{u"@RowDesc"_s, u"چای سبز"_s}}, kYears, 1},
        {{{u"@IDInput_Str"_s, u"6"_s}}, kYears + 1, 2},
        {{{u"@IDInput_Str"_s, u"16"_s}}, kYears, 0},
        {{{u"@DocDate01"_s, kSameDay}, {u"@DocDate02"_s, kSameDay}}, kSameDayYears, 4},
        {{}, kSameDayYears, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf8(QJsonDocument::fromVariant(c.search).toJson(QJsonDocument::Compact))
                         .toStdString()
                     + " period " + std::to_string(c.years));
        // Reads the whole period without the search, so the lines found are expected to be a part
        // of these.
        const DataSet joined = DirectQuery::read(db(), kJoinedLines, {{u"years"_s, c.years}});
        // Maps each row id to its position in the joined order. Both answers must keep the id as
        // their first column for this to work.
        QHash<qint64, qsizetype> place;
        for (qsizetype i = 0; i < joined.allRows().size(); ++i)
            place.insert(joined.allRows().at(i).at(0).toLongLong(), i);
        QVariantMap search = c.search;
        search.insert(u"@YearsID_In"_s, c.years);
        const DataSet lines = report(search);
        EXPECT_EQ(lines.fieldNames(), joined.fieldNames());
        ASSERT_EQ(lines.allRows().size(), c.found);
        qsizetype last = -1;
        for (const QVariantList &line : lines.allRows()) {
            // A row missing from the joined lines gets -1. As last also starts at -1 and only
            // grows, the check below refuses unknown, repeated and misplaced rows at once, while
            // gaps are allowed: goods 902 in kYears sit at positions 1 and 2 of 0 to 4. It also
            // keeps -1 from being used as an index.
            const qsizetype at = place.value(line.at(0).toLongLong(), -1);
            ASSERT_GT(at, last) << "line " << line.at(0).toLongLong();
            last = at;
            const QVariantList &want = joined.allRows().at(at);
            // Stops here on a different width, since the loop reads both lines by the same column
            // index.
            ASSERT_EQ(line.size(), want.size());
            for (qsizetype col = 0; col < want.size(); ++col) {
                EXPECT_EQ(line.at(col), want.at(col)) << joined.fieldNames().at(col).toStdString();
                // QVariant compares numbers across types, so an integer 0 equals a floating 0. The
                // type therefore needs a check of its own.
                EXPECT_EQ(line.at(col).metaType(), want.at(col).metaType()) << joined.fieldNames().at(col).toStdString();
            }
        }
    }
}

// The looked-up values of the lines themselves, so that a join that lost
// them would not pass unseen.
TEST_P(WorkStuffReportTest, LinesCarryTheirNames)
{
    // Kind 6 in kYears gives, by date and then by row, goods 901 and 902 of the first invoice at 0
    // and 1, then goods 999 and 901 of the second at 2 and 3. The pre-invoice is left out.
    const DataSet lines = report({{u"@IDInput_Str"_s, u"6"_s}});
    ASSERT_EQ(lines.allRows().size(), 4);
    const auto at = [&lines](qsizetype r, const QString &column) {
        return lines.allRows().at(r).at(lines.fieldIndex(column));
    };
    struct Expect
    {
        qsizetype line;
        QString column;
        QVariant value;
    };
    const Expect expected[] = {
        {0, u"NameAcc"_s, u"خریدار"_s},        {0, u"StuffDesc"_s, u"چای"_s},
        {0, u"shakhesStuff"_s, 41},            {0, u"StoreName"_s, u"انبار مرکزی"_s},
        {0, u"NameUnit01"_s, u"عدد"_s},         {0, u"NameUnit02"_s, u"کارتن"_s},
        {0, u"NameSaller"_s, u"فروشنده"_s},    {0, u"NameDriverCar"_s, u"راننده"_s},
        {0, u"NameDistribution"_s, u"پخش"_s},  {0, u"RespectUnit"_s, 12},
        {0, u"FeeAVG"_s, 480.5},               {0, u"FeeLastBuy"_s, 500},
        {0, u"ID4_StuffService"_s, 1},         {0, u"CodeCostCentral"_s, 101},
        {0, u"NameCostCentral"_s, u"مرکز هزینه"_s}, {0, u"NameProjectCentral"_s, u"پروژه"_s},
        {0, u"UNameCreateUser"_s, u"کاربر"_s}, {1, u"StuffDesc"_s, u"قند 100%"_s},
        {1, u"StoreName"_s, QString()},        {1, u"NameUnit02"_s, QString()},
        {1, u"RespectUnit"_s, 1},              {1, u"FeeAVG"_s, 0},
        {1, u"ID4_StuffService"_s, 5},         {2, u"NameAcc"_s, QString()},
        {2, u"StuffDesc"_s, QString()},        {2, u"shakhesStuff"_s, 0},
        {2, u"NameDriverCar"_s, u"علی"_s},     {2, u"NameSaller"_s, QString()},
        {2, u"CodeCostCentral"_s, 0},          {2, u"NameCostCentral"_s, QString()},
        {2, u"UNameCreateUser"_s, QString()},  {2, u"ID4_StuffService"_s, 1},
        {3, u"StuffDesc"_s, u"چای سبز"_s},
    };
    for (const Expect &e : expected)
        EXPECT_EQ(at(e.line, e.column), e.value) << e.line << " " << e.column.toStdString();
}

VARDA_ON_BOTH_ENGINES(WorkStuffReportTest);

} // namespace
