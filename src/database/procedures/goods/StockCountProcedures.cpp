/*
 * Answers three calls on stock counts: the rows of one count, the bulk store of such rows, and a
 * filtered list of stored ones. A new count is read from the goods themselves, with the counted
 * quantity set to the recorded one; a stored count is read from its rows, and its counted quantity
 * is worked out again as recorded plus difference. Both paths share the goods columns and joins
 * and reduce each row's kardex or opening figures to one standing. Result rows are filled by
 * position, so the field list and the code that fills it must change together.
 */
#include "database/procedures/goods/StockCountProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/GoodsStandingQuery.h"
#include "database/procedures/goods/GoodsStoreScope.h"
#include "database/vocabulary/GoodsTreeCodes.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Rounding.h"

#include <QHash>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The price kind the count asks for: the goods' average cost at the date.
constexpr int kAverageCostPrice = 5;

using GoodsStandingQuery::ancestorJoins;
using GoodsStandingQuery::standingColumns;
using GoodsStandingQuery::underGroup;

// Ends in a comma, so more columns must follow it in the select. The aliases are the names under
// which the rows are read later, by newCountRows, storedRows and standingOf.
const QString kGoodsColumns =
    u"s.id AS Id_Stuff, s.shakhes AS Shakhes, s.CodeAnbar4Stuff01 AS StoreCode, "
    "COALESCE(d.id_stuffunit_01, 0) AS Id_Unit01, COALESCE(n1.name, '') AS NameUnit01, "
    "COALESCE(d.id_stuffunit_02, 0) AS Id_Unit02, COALESCE(n2.name, '') AS NameUnit02, "
    "COALESCE(d.RespectUnit, 0) AS RespectUnit, "
    "COALESCE(v.FirstStoreUnit01, 0) AS FirstStoreUnit01, COALESCE(v.FirstStoreUnit02, 0) AS FirstStoreUnit02, "
    "COALESCE(v.FirstFeeUnit01, 0) AS FirstFeeUnit01, "_s;

// Outer joins keep a goods item that has no details, unit or opening figures. The year is tested
// in the join itself; in the WHERE clause it would drop every item without opening figures for
// that year. Any query using these joins must bind :years.
const QString kGoodsJoins = u"LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
                            "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
                            "LEFT JOIN StuffUnit n2 ON n2.id = d.id_stuffunit_02 "
                            "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = s.id AND v.YearsID = :years "_s;

// The order is binding, as newCountRows and storedRows append their values by position. The first
// two fields are the row's own keys, which the list form cuts off with mid(2) and replaces with
// the header fields. Discount02 and Tax02 stand before Discount01 and Tax01 here.
const QStringList kFields{
    u"id"_s,          u"Id_Main"_s,      u"IDStore"_s,           u"Id_Stuff"_s,          u"Shakhes"_s,
    u"StuffDesc"_s,   u"Id_Unit01"_s,    u"NameUnit01"_s,        u"Id_Unit02"_s,         u"NameUnit02"_s,
    u"NowStoreUnit01"_s, u"NowStoreUnit02"_s, u"ValueUnit01IsReal"_s, u"ValueUnit02IsReal"_s, u"ValueUnit01"_s,
    u"ValueUnit02"_s, u"Fee"_s,          u"Discount02"_s,        u"Discount01"_s,        u"Tax02"_s,
    u"Tax01"_s,       u"SellerCent"_s,   u"FeeTrueRow"_s,        u"FeeDisCount"_s,       u"FeeTax"_s,
    u"FeeSallerCent"_s, u"FinalFeeRow"_s, u"RespectUnit"_s};

// Reads the columns of a query's rows by name, each looked up once.
class Columns
{
public:
    // Keeps a reference, so the rows must outlive this object.
    explicit Columns(const DataSet &rows) : m_rows(rows) {}
    // A name the rows do not have gives an empty QVariant and no error, so a misspelled column
    // shows up as 0 or empty text.
    QVariant at(const QVariantList &row, const QString &name)
    {
        auto it = m_index.find(name);
        if (it == m_index.end())
            it = m_index.insert(name, m_rows.fieldIndex(name));
        return *it >= 0 ? row.at(*it) : QVariant();
    }

private:
    const DataSet &m_rows;
    QHash<QString, int> m_index;
};

// What the goods item held before the count: the kardex's last standing, or
// its opening stock when nothing moved it yet. The count's unit price is
// never below 0: a row priced below zero is valued at nothing, so a stock
// left at a negative average value is counted at 0.
struct Standing
{
    double unit01 = 0;
    double unit02 = 0;
    qint64 averageFee = 0;
};

// The kardex figures are handed on unconverted, so that a missing one is not turned into 0 here;
// the opening figures already have their defaults from the select.
Standing standingOf(Columns &c, const QVariantList &row)
{
    const GoodsStandingQuery::Standing at = GoodsStandingQuery::standingOf(
        c.at(row, u"KRemainQty"_s), c.at(row, u"KRemainQty02"_s), c.at(row, u"KAvgFee"_s),
        c.at(row, u"FirstStoreUnit01"_s).toDouble(), c.at(row, u"FirstStoreUnit02"_s).toDouble(),
        c.at(row, u"FirstFeeUnit01"_s).toLongLong());
    // Only the fee is held at 0 or more: an average that rounds to -12 rials is given as 0, while
    // the quantities pass through with their sign.
    return {at.unit01, at.unit02, std::max<qint64>(Rounding::toRials(at.averageFee, Rounding::Rule::HalfEven), 0)};
}

// A new count: every goods item of the store (@LvStuff 0, @IdUpStuff its
// key) or of the group (@LvStuff its level, @IdUpStuff its id), counted as
// recorded until the user types otherwise.
DataSet newCountRows(ProcedureContext &c)
{
    const qint64 up = c.int64(u"@IdUpStuff"_s);
    // With no store or group chosen the answer has the usual columns and no rows, and nothing is
    // queried.
    if (up <= 0)
        return DataSet(kFields);
    const bool store = c.integer(u"@LvStuff"_s) == 0;
    // @IdUpStuff is read as a store key or a group id depending on this choice. The condition, the
    // ancestor joins and the value bound below all follow it and must stay in step.
    const QString scope = store ? GoodsStoreScope::condition(u"s"_s) : underGroup();
    const QString sql = u"SELECT "_s + kGoodsColumns + u"s.name AS StuffDesc, "_s + standingColumns()
                        + u" FROM MainStuff s "_s + kGoodsJoins + (store ? QString() : ancestorJoins())
                        + u"WHERE s.SubStuff = 1 AND s.id < :storeBase AND "_s + scope + u" ORDER BY s.shakhes, s.id"_s;
    // A new count has no header yet, hence the 0 for idMain. A stored count uses its header's own
    // date and id instead, see storedRows.
    QVariantMap values{{u"years"_s, c.integer(u"@YearsID_In"_s)},
                       {u"date"_s, nonNullText(c.text(u"@EndDate"_s).trimmed())},
                       {u"idMain"_s, 0},
                       {u"storeBase"_s, GoodsTreeCodes::kStoreBase}};
    if (store)
        GoodsStoreScope::bind(values, up);
    else
        values.insert(u"up"_s, up);
    const DataSet goods = c.db().query(sql, values);
    // For any other price kind the fee is left at 0.
    const bool averagePrice = c.integer(u"@ID4_TypeFee"_s) == kAverageCostPrice;
    DataSet out(kFields);
    Columns col(goods);
    for (const QVariantList &row : goods.allRows()) {
        const Standing s = standingOf(col, row);
        // Values follow kFields. A recorded stock of 12.5 is given as both the recorded and the
        // counted quantity, with a difference of 0. The store is the one asked for, or the item's
        // own store code when a group was chosen.
        out.appendRow({qint64(0), qint64(0), store ? up : col.at(row, u"StoreCode"_s).toLongLong(),
                       col.at(row, u"Id_Stuff"_s), col.at(row, u"Shakhes"_s), col.at(row, u"StuffDesc"_s).toString(),
                       col.at(row, u"Id_Unit01"_s), col.at(row, u"NameUnit01"_s).toString(),
                       col.at(row, u"Id_Unit02"_s), col.at(row, u"NameUnit02"_s).toString(), s.unit01, s.unit02,
                       s.unit01, s.unit02, 0.0, 0.0, averagePrice ? s.averageFee : qint64(0), 0.0, qint64(0), 0.0,
                       qint64(0), 0.0, qint64(0), qint64(0), qint64(0), qint64(0), qint64(0),
                       col.at(row, u"RespectUnit"_s).toDouble()});
    }
    return out;
}

// The rows of stored counts with the stock recorded before each and the
// quantity counted (recorded + difference); header columns lead the list's
// rows.
const QStringList kHeaderFields{u"IdMain"_s, u"Id"_s, u"ID_Input"_s, u"Id_WokInput"_s, u"DocDate"_s,
                                u"Mn_Explanation"_s, u"ID_Doc"_s, u"PaperNum"_s};

// The where text goes into the statement as it is, so callers pass fixed SQL and put their values
// in params. The years are bound here for the joins, and a where text may use :years too.
DataSet storedRows(ProcedureContext &c, const QString &where, QVariantMap params, bool list)
{
    // The standing is taken at each row's own header date and id, so a list over several counts
    // shows each one against the stock before it. The description comes from the stored row, not
    // from the goods item's present name. Both ids get an alias to keep them apart.
    const QString sql = u"SELECT h.id AS IdMain, r.id AS RowId, h.ID_Input, h.Id_WokInput, h.DocDate, "
                        "h.Explanation AS Mn_Explanation, h.ID_Doc, h.PaperNum, r.IDStore AS RowStore, "
                        "r.StuffDesc AS StuffDesc, r.ValueUnit01, r.ValueUnit02, r.Fee, r.Discount01, r.Discount02, "
                        "r.Tax01, r.Tax02, r.SellerCent, "_s
                        + kGoodsColumns + standingColumns(u"h.DocDate"_s, u"h.id"_s)
                        + u" FROM RowWorkOnStuff r JOIN MainWorkOnStuff h ON h.id = r.Id_Main "
                          "JOIN MainStuff s ON s.id = r.Id_Stuff "_s
                        + kGoodsJoins + u"WHERE "_s + where + u" ORDER BY h.Id_WokInput, h.id, r.id"_s;
    params.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    const DataSet rows = c.db().query(sql, params);
    // The list form has the eight header fields followed by kFields without its first two; the
    // lead values built below must match whichever form is chosen.
    DataSet out(list ? kHeaderFields + kFields.mid(2) : kFields);
    Columns col(rows);
    for (const QVariantList &row : rows.allRows()) {
        const Standing s = standingOf(col, row);
        const double diff01 = col.at(row, u"ValueUnit01"_s).toDouble();
        const double diff02 = col.at(row, u"ValueUnit02"_s).toDouble();
        QVariantList lead;
        if (list)
            lead = {col.at(row, u"IdMain"_s), col.at(row, u"RowId"_s), col.at(row, u"ID_Input"_s),
                    col.at(row, u"Id_WokInput"_s), col.at(row, u"DocDate"_s).toString(),
                    col.at(row, u"Mn_Explanation"_s).toString(), col.at(row, u"ID_Doc"_s),
                    col.at(row, u"PaperNum"_s).toString()};
        else
            lead = {col.at(row, u"RowId"_s), col.at(row, u"IdMain"_s)};
        // The row stores only the difference: a recorded 40 with a stored -3 is given as 37
        // counted. The five row totals, FeeTrueRow to FinalFeeRow, are given as 0.
        out.appendRow(lead + QVariantList{
            col.at(row, u"RowStore"_s), col.at(row, u"Id_Stuff"_s), col.at(row, u"Shakhes"_s),
            col.at(row, u"StuffDesc"_s).toString(), col.at(row, u"Id_Unit01"_s),
            col.at(row, u"NameUnit01"_s).toString(), col.at(row, u"Id_Unit02"_s),
            col.at(row, u"NameUnit02"_s).toString(), s.unit01, s.unit02, s.unit01 + diff01, s.unit02 + diff02,
            diff01, diff02, col.at(row, u"Fee"_s).toLongLong(), col.at(row, u"Discount02"_s).toDouble(),
            col.at(row, u"Discount01"_s).toLongLong(), col.at(row, u"Tax02"_s).toDouble(),
            col.at(row, u"Tax01"_s).toLongLong(), col.at(row, u"SellerCent"_s).toDouble(), qint64(0), qint64(0),
            qint64(0), qint64(0), qint64(0), col.at(row, u"RespectUnit"_s).toDouble()});
    }
    return out;
}

DataSet storedCountRows(ProcedureContext &c, qint64 idMain)
{
    // The document is found by its id alone; the year passed in only selects the opening figures.
    return storedRows(c, u"h.id = :idMain"_s, {{u"idMain"_s, idMain}}, false);
}

// AV_RowWorkStuff_4MinusPluss: the rows of the period's counts of kind
// @IDInput_In by id, number, voucher number, paper number, date range,
// account or goods, each left out when 0 or empty; with an id and no kind,
// that document's rows whatever its kind.
DataSet listedRows(ProcedureContext &c)
{
    const qint64 idMain = c.int64(u"@IdMain"_s);
    const qint64 kind = c.int64(u"@IDInput_In"_s);
    // The texts must be empty and not null when left out: in SQL a null compared with '' is not
    // true, so the filter would reject every row instead of being skipped.
    QVariantMap p{{u"idMain"_s, idMain},
                  {u"kind"_s, kind},
                  {u"acc"_s, c.int64(u"@Id_Acc"_s)},
                  {u"goods"_s, c.int64(u"@Id_Stuff"_s)},
                  {u"d1"_s, nonNullText(c.text(u"@DocDate01"_s).trimmed())},
                  {u"d2"_s, nonNullText(c.text(u"@DocDate02"_s).trimmed())},
                  {u"number"_s, c.int64(u"@WorkNum"_s)},
                  {u"voucher"_s, c.int64(u"@DocNum"_s)},
                  {u"paper"_s, nonNullText(c.text(u"@PaperNum"_s).trimmed())},
                  {u"fee"_s, c.int64(u"@RowFee"_s)}};
    // With neither a kind nor an id the third condition fails and no row comes back. Dates are
    // compared as text with both ends included, so they must be written in a form that sorts by
    // time.
    const QString where =
        u"h.YearsID = :years AND (:kind = 0 OR h.ID_Input = :kind) AND (:kind <> 0 OR :idMain <> 0) "
        "AND (:idMain = 0 OR h.id = :idMain) AND (:acc = 0 OR h.Id_Acc = :acc) "
        "AND (:goods = 0 OR r.Id_Stuff = :goods) AND (:d1 = '' OR h.DocDate >= :d1) "
        "AND (:d2 = '' OR h.DocDate <= :d2) AND (:number = 0 OR h.Id_WokInput = :number) "
        "AND (:voucher = 0 OR h.ID_Doc = :voucher) "
        "AND (:paper = '' OR h.PaperNum = :paper) AND (:fee = 0 OR r.Fee = :fee)"_s;
    return storedRows(c, where, p, true);
}

// The columns of a count's goods row as AC_ConfigRowWorkStuff_InsertCountRows
// takes them, each row a list in this order; every other column of the row
// keeps its default.
enum class Kind { Whole, Real, Text };
// Discount01 and Tax01 stand before Discount02 and Tax02, the reverse of kFields, so a row read
// for the form cannot be sent back in the order it came.
const std::pair<const char16_t *, Kind> kCountRowColumns[] = {
    {u"Id_Main", Kind::Whole},    {u"IDStore", Kind::Whole},     {u"Id_Stuff", Kind::Whole},
    {u"StuffDesc", Kind::Text},   {u"Id_Unit01", Kind::Whole},   {u"ValueUnit01", Kind::Real},
    {u"Id_Unit02", Kind::Whole},  {u"ValueUnit02", Kind::Real},  {u"Fee", Kind::Whole},
    {u"Discount01", Kind::Whole}, {u"Discount02", Kind::Real},   {u"Tax01", Kind::Whole},
    {u"Tax02", Kind::Real},       {u"SellerCent", Kind::Real}};

// The value of a count row's column as the row stores it.
QVariant countValue(Kind kind, const QVariant &v)
{
    // A missing value becomes 0 for numbers and empty text for Text, so no null is handed to the
    // insert.
    switch (kind) {
    case Kind::Whole:
        return v.toLongLong();
    case Kind::Real:
        return v.toDouble();
    case Kind::Text:
        break;
    }
    return nonNullText(v.toString());
}

// A count stores thousands of rows at once: they go in one bulk write, not
// one call per row. Answers the number of rows stored.
DataSet insertCountRows(ProcedureContext &c)
{
    const QVariantList rows = c.param(u"@Rows"_s).toList();
    QStringList names;
    for (const auto &[name, kind] : kCountRowColumns)
        names << QString::fromUtf16(name);
    const int width = int(std::size(kCountRowColumns));
    BulkInsert insert(c.db(), u"RowWorkOnStuff"_s, names);
    for (const QVariant &given : rows) {
        const QVariantList row = given.toList();
        // Checked before the values are taken by position: with 13 values instead of 14, the last
        // read would run past the end of the row. The error ends the call at the first such row.
        if (row.size() != width)
            throw DbError(u"A count row has %1 values instead of %2"_s.arg(row.size()).arg(width));
        QVariantList values;
        values.reserve(width);
        for (int col = 0; col < width; ++col)
            values << countValue(kCountRowColumns[col].second, row.at(col));
        insert.add(values);
    }
    // Must follow the last add and come before the answer, which counts the rows given and is
    // reached only when nothing was thrown. An empty list answers 0.
    insert.flush();
    return DataSet::expr1(rows.size());
}

DataSet countRows(ProcedureContext &c)
{
    // A stored count's id takes precedence: the store, group, date and price kind are then not
    // looked at.
    const qint64 idMain = c.int64(u"@Id_Main"_s);
    return idMain > 0 ? storedCountRows(c, idMain) : newCountRows(c);
}

} // namespace

void registerStockCountProcedures(ProcedureRegistry &registry)
{
    // The handlers read their parameters by these names, so a renamed one has to change in both
    // places.
    registry.add(u"AC_ConfigRowWorkStuff_4MinusPluss"_s,
                 {u"@Id_Main"_s, u"@SubStuff"_s, u"@LvStuff"_s, u"@IdUpStuff"_s, u"@StartDate"_s, u"@EndDate"_s,
                  u"@ID4_TypeFee"_s, u"@YearsID_In"_s},
                 countRows);
    registry.add(u"AC_ConfigRowWorkStuff_InsertCountRows"_s, {u"@Rows"_s}, insertCountRows);
    registry.add(u"AV_RowWorkStuff_4MinusPluss"_s,
                 {u"@IdMain"_s, u"@Id_Acc"_s, u"@Id_Stuff"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkNum"_s,
                  u"@DocNum"_s, u"@PaperNum"_s, u"@RowFee"_s, u"@IDInput_In"_s, u"@ID4_TypeFee"_s, u"@YearsID_In"_s,
                  u"@ID4Work"_s},
                 listedRows);
}
