#include "database/procedures/production/BillOfMaterialProcedures.h"

#include "database/procedures/NamedStatement.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/production/AverageCostAsOf.h"
#include "database/procedures/production/StoredRowColumns.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"

#include <QHash>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The stored columns of a bill row, each a parameter under its own name.
const StoredRowColumns &billRows()
{
    using K = StoredRowColumns::Kind;
    static const StoredRowColumns columns(
        u"RowMaterial4Stuff"_s,
        {{u"Id_Main", K::Whole},     {u"Id_Stuff", K::Whole},    {u"IDStore", K::Whole},
         {u"StoreName", K::Text},    {u"Shakhes", K::Whole},     {u"StuffDesc", K::Text},
         {u"NameUnit01", K::Text},   {u"ValueUnit01", K::Real},  {u"Fee", K::Whole},
         {u"FeeAVG", K::Whole},      {u"Fee4Row", K::Real}});
    return columns;
}

// The editable rows of one bill (a new bill, id 0, has none), as stored.
DataSet acConfigRowMaterial4Stuff(ProcedureContext &c)
{
    return c.db().query(u"SELECT id, %1 FROM RowMaterial4Stuff WHERE Id_Main = :main AND :main > 0 "
                          "ORDER BY id"_s.arg(billRows().list()),
                        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

QString freeText()
{
    return QString::number(ProductionCodes::kFreeTextStuff);
}

// The bill headers. Asked for the cost at average cost, a bill's Fee is the
// sum of its rows at each component's average cost as of the second date
// (the current average without one), and that date prices only: a
// production dated before its bill still finds it. A free-text row keeps
// its typed cost. A bill's store is the one written on it, else its
// product's.
DataSet avMainMaterial4Stuff(ProcedureContext &c)
{
    const QString date2 = nonNullText(c.text(u"@DocDate02"_s).trimmed());
    const bool atAverage = c.integer(u"@TS4AvgFee_In"_s) == 1;
    QVariantMap v{{u"id"_s, c.int64(u"@IDMain_In"_s)},
                  {u"stuff"_s, c.int64(u"@IDStuff_In"_s)},
                  {u"kind"_s, c.integer(u"@IDInput_In"_s)},
                  {u"years"_s, c.integer(u"@YearsID_In"_s)},
                  {u"date1"_s, nonNullText(c.text(u"@DocDate01"_s).trimmed())},
                  {u"date2"_s, atAverage ? nonNullText(QString()) : date2},
                  {u"live"_s, ProductionCodes::kLiveStatus}};
    if (atAverage)
        v.insert(u"asOf"_s, date2);
    const QString rowsAtAverage =
        u"(SELECT COALESCE(SUM(CASE WHEN r.Id_Stuff = %1 THEN r.Fee4Row ELSE r.ValueUnit01 * (%2) END), 0) "
        "FROM RowMaterial4Stuff r WHERE r.Id_Main = m.Id)"_s.arg(freeText(), averageCostAsOf(u"r.Id_Stuff"_s));
    const QString name = u"COALESCE(s.name, '')"_s;
    static const QStringList columns{u"id"_s,          u"Id_Stuff"_s,      u"Shakhes"_s,     u"IDStore"_s,
                                     u"NameStuff"_s,   u"NameUnit01"_s,    u"StuffDesc"_s,   u"DocDate"_s,
                                     u"Fee"_s,         u"CostTime"_s,      u"ID_Input"_s,    u"CreateDate"_s,
                                     u"EditDate"_s,    u"Id_CreateUser"_s, u"Id_EditUser"_s, u"Explanation"_s,
                                     u"YearsID"_s,     u"StoreKeyNum"_s,   u"SearchName"_s,  u"StoreName"_s};
    return NamedStatement(
               c.db(),
               c.db().dialect().expandScript(
                   u"SELECT m.Id, m.Id_Stuff, COALESCE(s.shakhes, 0), m.IDStore, %1, COALESCE(u.name, ''), "
                   "m.StuffDesc, m.DocDate, %2, m.CostTime, m.ID_Input, CAST(m.CreateDate AS VARCHAR(30)), "
                   "CAST(m.EditDate AS VARCHAR(30)), m.Id_CreateUser, m.Id_EditUser, m.Explanation, m.YearsID, "
                   "COALESCE(hs.KeyNum, s.CodeAnbar4Stuff01, 0), "
                   "%1 || ' ' || CAST(COALESCE(s.shakhes, 0) AS VARCHAR(20)) || ' ' || m.StuffDesc || ' ' "
                   "|| m.Explanation, COALESCE(hs.name, st.name, '') "
                   "FROM MainMaterial4Stuff m LEFT JOIN MainStuff s ON s.id = m.Id_Stuff "
                   "LEFT JOIN DetailStuff d ON d.Id_Stuff = m.Id_Stuff LEFT JOIN StuffUnit u ON u.id = d.id_stuffunit_01 "
                   "LEFT JOIN Store hs ON hs.id = m.IDStore LEFT JOIN Store st ON st.KeyNum = s.CodeAnbar4Stuff01 "
                   "WHERE m.Ts4StatusDoc = :live AND (:id = 0 OR m.Id = :id) AND (:stuff = 0 OR m.Id_Stuff = :stuff) "
                   "AND (:kind = 0 OR m.ID_Input = :kind) AND (:years = 0 OR m.YearsID = :years) "
                   "AND (:date1 = '' OR m.DocDate >= :date1) AND (:date2 = '' OR m.DocDate <= :date2) ORDER BY m.Id"_s
                       .arg(name, atAverage ? rowsAtAverage : u"CAST(m.Fee AS {{REAL}})"_s)),
               v)
        .rest(columns);
}

// The average cost of each goods item as of the date (the current average
// without one), as averageCostAsOf() gives it, read a few hundred items a
// statement.
QHash<qint64, QVariant> averageCostsOf(Database &db, const QList<qint64> &goods, const QString &asOf, int years)
{
    constexpr qsizetype kGoodsPerRead = 500;
    QHash<qint64, QVariant> out;
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerRead) {
        const QList<qint64> part = goods.mid(at, kGoodsPerRead);
        QVariantMap v{{u"asOf"_s, asOf}, {u"years"_s, years}};
        QStringList listed;
        for (qsizetype i = 0; i < part.size(); ++i) {
            v.insert(u"g%1"_s.arg(i), part.at(i));
            listed << u"(CAST(:g%1 AS BIGINT))"_s.arg(i);
        }
        NamedStatement costs(db, u"WITH w(g) AS (VALUES %1) SELECT w.g, %2 FROM w"_s.arg(
                                     listed.join(u", "_s), averageCostAsOf(u"w.g"_s)),
                             v);
        while (costs.next())
            out.insert(costs.row().integer(0), costs.row().value(1));
    }
    return out;
}

// One row per component with its bill. FeeAvg4_Row is the unit price by the
// price type: 0 keeps the stored price, any other type the component's
// average cost as of the second date (the current average without one); a
// free-text row keeps its typed price. SumFee4Row is that price times the
// quantity, rounded half to even like the bill's own cost. The average is
// looked up once per distinct component of the listed rows, not per row,
// once the rows are read.
DataSet avMainRowMaterial4Stuff(ProcedureContext &c)
{
    const bool stored = c.integer(u"@ID4_TypeFee"_s) == 0;
    const QVariantMap v{{u"id"_s, c.int64(u"@IDMain_In"_s)},
                        {u"main"_s, c.int64(u"@IDStuff4Main_In"_s)},
                        {u"row"_s, c.int64(u"@IDStuff4Row_In"_s)},
                        {u"kind"_s, c.integer(u"@IDInput_In"_s)},
                        {u"years"_s, c.integer(u"@YearsID_In"_s)},
                        {u"date1"_s, nonNullText(c.text(u"@DocDate01"_s).trimmed())},
                        {u"date2"_s, nonNullText(c.text(u"@DocDate02"_s).trimmed())},
                        {u"live"_s, ProductionCodes::kLiveStatus},
                        {u"free"_s, ProductionCodes::kFreeTextStuff}};
    // The answer's columns with what each reads; the unit price read last
    // is not one of them, it makes FeeAvg4_Row and SumFee4Row (at average
    // cost, of free-text rows only).
    static const QList<std::pair<QString, QString>> listed{
        {u"IDMain"_s, u"m.Id"_s},
        {u"DocDate"_s, u"m.DocDate"_s},
        {u"ID_Input"_s, u"m.ID_Input"_s},
        {u"CostTime"_s, u"m.CostTime"_s},
        {u"Explanation"_s, u"m.Explanation"_s},
        {u"StoreName4_Main"_s, u"COALESCE(ms.name, '')"_s},
        {u"Shakhes4_Main"_s, u"COALESCE(s.shakhes, 0)"_s},
        {u"NameStuff4_Main"_s, u"COALESCE(s.name, '')"_s},
        {u"IDStore4_Row"_s, u"r.IDStore"_s},
        {u"StoreName4_Row"_s, u"COALESCE(NULLIF(r.StoreName, ''), rs.name, '')"_s},
        {u"IDStuff4_Row"_s, u"r.Id_Stuff"_s},
        {u"Shakhes4_Row"_s, u"r.Shakhes"_s},
        {u"StuffDesc4_Row"_s, u"r.StuffDesc"_s},
        {u"NameStuff4_Row"_s, u"COALESCE(c.name, r.StuffDesc)"_s},
        {u"ValueUnit01"_s, u"r.ValueUnit01"_s},
        {u"NameUnit01_Row"_s, u"r.NameUnit01"_s},
        {u"Fee4_Row"_s, u"r.Fee"_s},
        {u"SolarCreate"_s, u"CAST(m.CreateDate AS VARCHAR(30))"_s},
        {u"SolarEdit"_s, u"CAST(m.EditDate AS VARCHAR(30))"_s}};
    QStringList columns;
    QStringList select;
    for (const auto &[name, expression] : listed) {
        columns << name;
        select << expression + u" AS "_s + name;
    }
    const int width = int(columns.size());
    const int quantity = int(columns.indexOf(u"ValueUnit01"_s));
    const int goods = int(columns.indexOf(u"IDStuff4_Row"_s));
    select << (stored ? u"r.Fee"_s : u"CAST(r.Fee AS {{REAL}})"_s);
    NamedStatement rows(c.db(), c.db().dialect().expandScript(
        u"SELECT "_s + select.join(u", "_s)
        + u" FROM MainMaterial4Stuff m JOIN RowMaterial4Stuff r ON r.Id_Main = m.Id "
          "LEFT JOIN MainStuff s ON s.id = m.Id_Stuff LEFT JOIN MainStuff c ON c.id = r.Id_Stuff "
          "LEFT JOIN Store ms ON ms.KeyNum = s.CodeAnbar4Stuff01 LEFT JOIN Store rs ON rs.KeyNum = r.IDStore "
          "WHERE m.Ts4StatusDoc = :live AND (:id = 0 OR m.Id = :id) AND (:main = 0 OR m.Id_Stuff = :main) "
          "AND (:row = 0 OR r.Id_Stuff = :row) AND (:kind = 0 OR m.ID_Input = :kind) "
          "AND (:years = 0 OR m.YearsID = :years) AND (:date1 = '' OR m.DocDate >= :date1) "
          "AND (:date2 = '' OR m.DocDate <= :date2) ORDER BY m.Id, r.id"_s), v);

    // Each row with its unit price read and its quantity; at average cost
    // a row of a catalogue goods item takes the item's average instead.
    struct Read
    {
        QVariantList row;
        QVariant price;
        double quantity = 0;
    };
    const auto averages = [stored](qint64 item) { return !stored && item != ProductionCodes::kFreeTextStuff; };
    QList<Read> read;
    QList<qint64> averaged;
    while (rows.next()) {
        const PreparedStatement &r = rows.row();
        Read one;
        one.row.reserve(width + 2);
        for (int i = 0; i < width; ++i)
            one.row << r.value(i);
        one.price = r.value(width);
        one.quantity = r.real(quantity);
        if (averages(r.integer(goods)))
            averaged << r.integer(goods);
        read << std::move(one);
    }
    std::sort(averaged.begin(), averaged.end());
    averaged.erase(std::unique(averaged.begin(), averaged.end()), averaged.end());
    const QHash<qint64, QVariant> costs =
        averaged.isEmpty() ? QHash<qint64, QVariant>()
                           : averageCostsOf(c.db(), averaged, v.value(u"date2"_s).toString(),
                                            v.value(u"years"_s).toInt());

    columns << u"FeeAvg4_Row"_s << u"SumFee4Row"_s;
    DataSet out(columns);
    for (Read &one : read) {
        const qint64 item = one.row.at(goods).toLongLong();
        const QVariant price = averages(item) ? costs.value(item, 0) : one.price;
        const qint64 unit = Rounding::toRials(price, Rounding::Rule::HalfAwayFromZero);
        const auto q = Decimal::fromDouble(one.quantity);
        const qint64 sum = Money::require(q ? Money::times(*q, unit, Rounding::Rule::HalfEven) : std::nullopt);
        one.row << unit << sum;
        out.appendRow(one.row);
    }
    return out;
}

// PgUp and PgDn of the bill list: the highest (0), next (1) or previous (2)
// live bill id (field 1) or date (field 4) of a kind in the period, from the
// bound value. Answers one row with Value, or none.
DataSet avStepMainMaterial4Stuff(ProcedureContext &c)
{
    const int field = c.integer(u"@Field_In"_s);
    if (field != 1 && field != 4)
        throw DbError(u"Bills step by id or date only"_s);
    const QString column = field == 1 ? u"Id"_s : u"DocDate"_s;
    const int direction = c.integer(u"@Direction_In"_s);
    QVariantMap v{{u"kind"_s, c.integer(u"@ID_Input_In"_s)},
                  {u"years"_s, c.integer(u"@YearsID_In"_s)},
                  {u"live"_s, ProductionCodes::kLiveStatus}};
    QString where = u"ID_Input = :kind AND YearsID = :years AND Ts4StatusDoc = :live"_s;
    QString pick = u"MAX"_s;
    if (direction == 1 || direction == 2) {
        const QString text = c.text(u"@Value_In"_s).trimmed();
        if (field == 1)
            v.insert(u"from"_s, text.toLongLong());
        else
            v.insert(u"from"_s, text);
        where += direction == 1 ? u" AND %1 > :from"_s.arg(column) : u" AND %1 < :from"_s.arg(column);
        pick = direction == 1 ? u"MIN"_s : u"MAX"_s;
    }
    const QVariant found = c.db().scalar(
        u"SELECT %1(%2) FROM MainMaterial4Stuff WHERE %3"_s.arg(pick, column, where), v);
    DataSet out({u"Value"_s});
    if (!found.isNull())
        out.appendRow({found.toString()});
    return out;
}

} // namespace

void registerBillOfMaterialProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigRowMaterial4Stuff"_s,
                 {u"@IdMain_In"_s, u"@DocDate_In"_s, u"@ID4Type_AVG"_s, u"@YearsID_In"_s}, acConfigRowMaterial4Stuff);
    // A bill row belongs to a stored bill: one without a header id is refused.
    registry.add(u"AC_ConfigRowMaterial4Stuff_Insert"_s, billRows().parameters(),
                 [](ProcedureContext &c) { return billRows().insert(c, u"Id_Main"_s); });
    registry.add(u"AC_ConfigRowMaterial4Stuff_Update"_s, billRows().parameters() << u"@ID"_s,
                 [](ProcedureContext &c) { return billRows().update(c); });
    registry.add(u"AC_ConfigRowMaterial4Stuff_Delete"_s, {u"@ID"_s},
                 [](ProcedureContext &c) { return billRows().remove(c); });
    registry.add(u"AV_MainMaterial4Stuff"_s,
                 {u"@IDMain_In"_s, u"@IDStuff_In"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@IDInput_In"_s,
                  u"@YearsID_In"_s, u"@TS4AvgFee_In"_s},
                 avMainMaterial4Stuff);
    registry.add(u"AV_MainRow_Material4Stuff"_s,
                 {u"@IDMain_In"_s, u"@IDStuff4Main_In"_s, u"@IDStuff4Row_In"_s, u"@DocDate01"_s, u"@DocDate02"_s,
                  u"@ID4_TypeFee"_s, u"@IDInput_In"_s, u"@YearsID_In"_s},
                 avMainRowMaterial4Stuff);
    registry.add(u"AV_StepMainMaterial4Stuff"_s,
                 {u"@ID_Input_In"_s, u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s, u"@YearsID_In"_s},
                 avStepMainMaterial4Stuff);
}
