/*
 * Answers the sale-price grid and keeps two lists by account: price levels in FeeStuff_4Acc and
 * discount percentages in FeeCentStuff_4Acc. The grid handler builds a goods filter, steps through
 * the matching goods with a prepared statement and looks up each one's purchase prices in the hash
 * that PurchaseBasis returns. The list writers delete before they insert, and the two lookups
 * share one helper that climbs MainAcc until a listed account answers. Nothing is kept in memory
 * between calls; the handlers work from the ProcedureContext and the database.
 */
#include "database/procedures/pricing/PricingProcedures.h"

#include "database/procedures/pricing/PurchaseBasis.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"

#include <QSet>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two @IDWork values that add a basis column and four percentage columns to the grid; other
// values give the plain prices.
constexpr int kAverageBasis = 200;
constexpr int kLastBuyBasis = 300;
// The grid's SQL and its Fee01 to Fee04 columns are written out for four levels, so a change here
// needs both changed with it.
constexpr int kPriceLevels = 4;
// Cuts the climb through MainAcc: accounts beyond the 64th of a chain are not asked for a listing.
constexpr int kDeepestAccountTree = 64;

// The goods filter with its positional values.
QString goodsFilter(qint64 level, qint64 id, QVariantList &values)
{
    // The level is only tested against 0; for a group, its id alone selects the goods.
    if (level == 0) {
        // One value for each question mark, in their order. The commas around the id keep 5 from
        // matching inside ",15,", so an IDStore entry is found only with a comma on both sides.
        values << id << u"%,"_s + QString::number(id) + u",%"_s;
        return u"s.SubStuff = 1 AND (s.CodeAnbar4Stuff01 = ? OR s.IDStore LIKE ?)"_s;
    }
    // Every goods item anywhere under the group.
    values << id;
    // The recursion starts from the group's children and goes down through ID_Up; SubStuff = 1
    // then drops the subgroups it passes through.
    return u"s.SubStuff = 1 AND s.id IN (WITH RECURSIVE under(id) AS (SELECT id FROM MainStuff WHERE ID_Up = ? "
           "UNION ALL SELECT m.id FROM MainStuff m JOIN under u ON m.ID_Up = u.id) SELECT id FROM under)"_s;
}

// The percentage of a price against the basis, to two decimals; 0 without
// a basis.
double percentOfBasis(qint64 fee, qint64 basis)
{
    if (basis <= 0)
        return 0.0;
    // Scaling by 10000 before rounding keeps two decimals of the percentage: fee 1000 on basis 300
    // gives 23333.33, rounded to 23333, so 233.33. A fee below the basis comes out negative, and a
    // fee of 0 gives -100.
    return std::round(double(fee - basis) * 10000.0 / double(basis)) / 100.0;
}

// Rows are filled by position, so this order must stay the order in which acConfigFee4Stuff
// appends its values.
QStringList gridColumns(int operation)
{
    QStringList columns{u"id"_s, u"Id_Stuff"_s, u"shakhes"_s, u"name"_s,
                        u"Fee01"_s, u"Fee02"_s, u"Fee03"_s, u"Fee04"_s};
    const bool average = operation == kAverageBasis;
    if (operation != kAverageBasis && operation != kLastBuyBasis)
        return columns;
    columns << (average ? u"AVGFee_Float"_s : u"LastFeeBuy_Float"_s);
    // Level 1 gives CentFee01_2AVG or CentFee01_2Buy, and so on up to level 4.
    for (int level = 1; level <= kPriceLevels; ++level)
        columns << u"CentFee%1_2%2"_s.arg(level, 2, 10, QLatin1Char('0')).arg(average ? u"AVG"_s : u"Buy"_s);
    return columns;
}

// The goods of a store (@LvStuff 0, @IDStuff_In the store key) or of a goods
// group (@LvStuff its level, @IDStuff_In its id) with their four prices; with
// @IDWork 200 or 300 also the average or last purchase price of composition
// @ID4_TypeFee in period @YearsID_In and each level's percentage against it.
DataSet acConfigFee4Stuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 level = c.int64(u"@LvStuff"_s);
    const qint64 id = c.int64(u"@IDStuff_In"_s);
    const int operation = c.integer(u"@IDWork"_s);
    // The columns are settled before any reading, so an answer without rows has the same columns
    // as a full one.
    DataSet out(gridColumns(operation));
    if (id <= 0)
        return out;
    // Read straight from the connection: a store's grid is a great many rows.
    QVariantList values;
    const QString filter = goodsFilter(level, id, values);
    // The left joins keep goods without a price in the grid, with 0 for that level. Each join
    // counts on one Fee4Stuff row per goods and level; a second one would repeat the goods line.
    PreparedStatement goods(db,
        u"SELECT s.id, s.shakhes, s.name, COALESCE(p1.Fee, 0), COALESCE(p2.Fee, 0), COALESCE(p3.Fee, 0), "
          "COALESCE(p4.Fee, 0) FROM MainStuff s "
          "LEFT JOIN Fee4Stuff p1 ON p1.Id_Stuff = s.id AND p1.LvFee = 1 "
          "LEFT JOIN Fee4Stuff p2 ON p2.Id_Stuff = s.id AND p2.LvFee = 2 "
          "LEFT JOIN Fee4Stuff p3 ON p3.Id_Stuff = s.id AND p3.LvFee = 3 "
          "LEFT JOIN Fee4Stuff p4 ON p4.Id_Stuff = s.id AND p4.LvFee = 4 WHERE "_s
            + filter + u" ORDER BY s.shakhes, s.id"_s);
    // The basis is read once for the whole period and then looked up per goods row, which spares a
    // query for each line.
    const bool withBasis = operation == kAverageBasis || operation == kLastBuyBasis;
    QHash<qint64, PurchaseBasis::Prices> basis;
    if (withBasis)
        basis = PurchaseBasis::read(db, c.integer(u"@ID4_TypeFee"_s), c.int64(u"@YearsID_In"_s));
    goods.run(values);
    QVector<QVariantList> rows;
    while (goods.next()) {
        const qint64 goodsId = goods.integer(0);
        QVariantList row;
        row.reserve(out.fieldNames().size());
        // The goods id goes out twice, as id and as Id_Stuff.
        row << goodsId << goodsId << goods.integer(1) << QString::fromUtf8(goods.utf8(2));
        qint64 fees[kPriceLevels];
        for (int i = 0; i < kPriceLevels; ++i) {
            fees[i] = goods.integer(3 + i);
            row << fees[i];
        }
        if (withBasis) {
            // Goods with neither purchases nor opening stock are not in the hash; value() then
            // gives zero prices, and percentOfBasis turns those into zero percentages.
            const PurchaseBasis::Prices p = basis.value(goodsId);
            const qint64 b = operation == kAverageBasis ? p.average : p.last;
            row << b;
            for (qint64 fee : fees)
                row << percentOfBasis(fee, b);
        }
        rows << row;
    }
    return DataSet(out.fieldNames(), std::move(rows));
}

// The accounts of the listed account @id upwards, nearest first.
QList<qint64> accountAndAbove(Database &db, qint64 id)
{
    QList<qint64> chain;
    QSet<qint64> seen;
    // The seen set ends a chain that loops back on itself. The account is added before its parent
    // is looked up, so the starting account is in the list even when MainAcc has no row for it.
    while (id > 0 && !seen.contains(id) && chain.size() < kDeepestAccountTree) {
        chain << id;
        seen.insert(id);
        id = db.scalar(u"SELECT ID_Up FROM MainAcc WHERE id = :id"_s, {{u"id"_s, id}}).toLongLong();
    }
    return chain;
}

// The first non-null answer of the statement for the account or the
// nearest account above it.
QVariant nearestListed(Database &db, qint64 account, const QString &sql)
{
    for (qint64 id : accountAndAbove(db, account)) {
        const QVariant v = db.scalar(sql, {{u"id"_s, id}});
        // A statement with MIN answers null when no row matches, which counts here as not listed
        // and sends the search one account higher.
        if (!v.isNull())
            return v;
    }
    return {};
}

// Lists the accounts of one price level; account 0 lifts the account condition. An account no
// longer in MainAcc still shows, with code 0 and an empty name, so its entry can be seen.
DataSet acConfigFeeStuff4Acc(ProcedureContext &c)
{
    const qint64 account = c.int64(u"@IdAcc_In"_s);
    return c.db().query(u"SELECT f.Id_Acc, f.LvFee, COALESCE(a.shakhes, 0) AS Shakhes, COALESCE(a.nameacc, '') AS NameAcc "
                          "FROM FeeStuff_4Acc f LEFT JOIN MainAcc a ON a.id = f.Id_Acc "
                          "WHERE f.LvFee = :level AND (:account = 0 OR f.Id_Acc = :account2) "
                          "ORDER BY a.shakhes, f.Id_Acc"_s,
                        {{u"level"_s, c.integer(u"@LvFee_In"_s)}, {u"account"_s, account}, {u"account2"_s, account}});
}

// One cached change of a level list: @IdAccOld_In leaves the list of level
// @LvFee_In (0 for an added row) and @IdAcc_In enters it (0 for a removed
// row); an account already in the list stays once.
DataSet writeFeeStuff4Acc(ProcedureContext &c)
{
    Database &db = c.db();
    const int level = c.integer(u"@LvFee_In"_s);
    // Checked before the deletes, so a refused level leaves the list as it was.
    if (level < 1 || level > kPriceLevels)
        throw DbError(u"سطح بها باید از 1 تا 4 باشد"_s);
    // Deleting the new account as well as the old one is what prevents a double entry. Changing 12
    // to 15 on level 2 removes both from level 2 and then inserts 15; their entries on other
    // levels stay.
    for (const QString &name : {u"@IdAccOld_In"_s, u"@IdAcc_In"_s}) {
        const qint64 account = c.int64(name);
        if (account > 0)
            db.exec(u"DELETE FROM FeeStuff_4Acc WHERE Id_Acc = :acc AND LvFee = :level"_s,
                    {{u"acc"_s, account}, {u"level"_s, level}});
    }
    const qint64 account = c.int64(u"@IdAcc_In"_s);
    if (account > 0)
        db.exec(u"INSERT INTO FeeStuff_4Acc (Id_Acc, LvFee) VALUES (:acc, :level)"_s,
                {{u"acc"_s, account}, {u"level"_s, level}});
    return DataSet::expr1(1);
}

// MIN settles an account listed on two levels. If account 30 lies under 20 and 20 under 10, with
// 20 on levels 2 and 3 and 10 on level 1, account 30 gets 2. An answer of 0 means nothing on the
// chain is listed.
DataSet avFeeStuff4SubAcc(ProcedureContext &c)
{
    const QVariant level = nearestListed(c.db(), c.int64(u"@IdAcc4_In"_s),
                                         u"SELECT MIN(LvFee) FROM FeeStuff_4Acc WHERE Id_Acc = :id"_s);
    return DataSet({u"LvFee"_s}, {{level.isNull() ? 0 : level.toInt()}});
}

// Lists the discount percentages by account code; account 0 gives the whole list.
DataSet avFeeCentStuff4Acc(ProcedureContext &c)
{
    const qint64 account = c.int64(u"@IdAcc_In"_s);
    return c.db().query(u"SELECT f.Id_Acc, COALESCE(a.shakhes, 0) AS Shakhes, COALESCE(a.nameacc, '') AS NameAcc, "
                          "f.CentFee FROM FeeCentStuff_4Acc f LEFT JOIN MainAcc a ON a.id = f.Id_Acc "
                          "WHERE (:account = 0 OR f.Id_Acc = :account2) ORDER BY a.shakhes, f.Id_Acc"_s,
                        {{u"account"_s, account}, {u"account2"_s, account}});
}

// One cached change of the discount list; a percentage outside 0-100 is
// refused, and 0 leaves the account unlisted.
DataSet writeFeeCentStuff4Acc(ProcedureContext &c)
{
    Database &db = c.db();
    const double cent = c.real(u"@CentFee_In"_s);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(cent >= 0.0 && cent <= 100.0))
        throw DbError(u"درصد تخفیف باید از 0 تا 100 باشد"_s);
    // The delete goes by account alone, so saving a percentage replaces whatever the account had.
    for (const QString &name : {u"@IdAccOld_In"_s, u"@IdAcc_In"_s}) {
        const qint64 account = c.int64(name);
        if (account > 0)
            db.exec(u"DELETE FROM FeeCentStuff_4Acc WHERE Id_Acc = :acc"_s, {{u"acc"_s, account}});
    }
    const qint64 account = c.int64(u"@IdAcc_In"_s);
    // With 0 the deletes stand and no row is added; the account then takes the percentage of the
    // nearest listed account above it, not a fixed 0.
    if (account > 0 && cent > 0.0)
        db.exec(u"INSERT INTO FeeCentStuff_4Acc (Id_Acc, CentFee) VALUES (:acc, :cent)"_s,
                {{u"acc"_s, account}, {u"cent"_s, cent}});
    return DataSet::expr1(1);
}

// Finds the discount of an account by climbing from the account itself through MainAcc; 0 when no
// account on the way is listed.
DataSet avFeeCentStuff4SubAcc(ProcedureContext &c)
{
    const QVariant cent = nearestListed(c.db(), c.int64(u"@IdAcc_In"_s),
                                        u"SELECT CentFee FROM FeeCentStuff_4Acc WHERE Id_Acc = :id"_s);
    return DataSet({u"CentFee"_s}, {{cent.isNull() ? 0.0 : cent.toDouble()}});
}

} // namespace

// The handlers read their values by the parameter names given here, so a renamed parameter must be
// changed in its handler too.
void registerPricingProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigFee4Stuff"_s,
                 {u"@LvStuff"_s, u"@IDStuff_In"_s, u"@ID4_TypeFee"_s, u"@IDWork"_s, u"@YearsID_In"_s},
                 acConfigFee4Stuff);
    registry.add(u"Ac_Config_FeeStuff_4Acc"_s, {u"@IdAcc_In"_s, u"@IdUser_In"_s, u"@IdStuff_In"_s, u"@LvFee_In"_s},
                 acConfigFeeStuff4Acc);
    registry.add(u"Ac_Config_FeeStuff_4Acc_Update"_s, {u"@IdAccOld_In"_s, u"@IdAcc_In"_s, u"@LvFee_In"_s},
                 writeFeeStuff4Acc);
    registry.add(u"AV_FeeStuff_4SubAcc"_s, {u"@IdAcc4_In"_s}, avFeeStuff4SubAcc);
    registry.add(u"AV_FeeCentStuff_4Acc"_s, {u"@IdAcc_In"_s, u"@IdUser_In"_s, u"@IdStuff_In"_s, u"@ID4_Help"_s},
                 avFeeCentStuff4Acc);
    registry.add(u"AV_FeeCentStuff_4Acc_Update"_s, {u"@IdAccOld_In"_s, u"@IdAcc_In"_s, u"@CentFee_In"_s},
                 writeFeeCentStuff4Acc);
    registry.add(u"AV_FeeCentStuff_4SubAcc"_s,
                 {u"@IdAcc_In"_s, u"@IdAccUp_In"_s, u"@IdUser_In"_s, u"@IdStuff_In"_s, u"@ID4_Help"_s,
                  u"@VisableRow_In"_s},
                 avFeeCentStuff4SubAcc);
}
