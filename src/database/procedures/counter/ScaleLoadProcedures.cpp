/*
 * Lists the goods that carry a scale number and copies those with a price at one chosen level into
 * the scale's load table. Both queries pick goods by the same conditions, but they treat a missing
 * price differently: the list shows it as 0, the load leaves the goods out.
 */
#include "database/procedures/counter/ScaleLoadProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a subquery for one price level that relies on the outer query calling MainStuff "s".
// Goods without a price at that level get 0 instead of dropping out of the list.
QString feeOf(const QString &alias, int level)
{
    return u"COALESCE((SELECT f.Fee FROM Fee4Stuff f WHERE f.Id_Stuff = s.id AND f.LvFee = %1), 0)"_s.arg(level)
        + (alias.isEmpty() ? QString() : u" AS "_s + alias);
}

// The active goods items with a scale memory number, by group and code.
DataSet riloAvMainStuff(ProcedureContext &c)
{
    // The group is the parent row found through ID_Up; the left join keeps goods without one,
    // under an empty group name.
    return c.db().query(u"SELECT s.id AS ID, COALESCE(u.name, '') AS GroupName, s.code AS Code, s.name, "
                          "d.Barcode, d.Num4Tozin, %1, %2, %3, %4 FROM MainStuff s "
                          "JOIN DetailStuff d ON d.Id_Stuff = s.id LEFT JOIN MainStuff u ON u.id = s.ID_Up "
                          "WHERE s.SubStuff = 1 AND s.VisableRow = 1 AND d.Num4Tozin > 0 "
                          "ORDER BY COALESCE(u.name, ''), s.code, s.id"_s
                            .arg(feeOf(u"FeeLv01"_s, 1), feeOf(u"FeeLv02"_s, 2), feeOf(u"FeeLv03"_s, 3),
                                 feeOf(u"FeeLv04"_s, 4)));
}

// One load: the table is emptied and filled in one transaction; the answer
// is the number of goods loaded. A level outside 1 to 4 is refused.
DataSet riloIns2Tozin(ProcedureContext &c)
{
    const int level = c.integer(u"@LvFee_In"_s);
    // Checked before the table is emptied, so a refused level leaves the previous load in place.
    if (level < 1 || level > 4)
        throw DbError(u"The scale takes a sale price level of 1 to 4, not %1"_s.arg(level));
    Database &db = c.db();
    TransactionScope tx(db);
    db.exec(u"DELETE FROM TozinSadrLoad"_s);
    // The inner join and the test on Fee drop goods with no price or a price of 0 at this level,
    // so the count can be lower than the number of goods listed.
    const qint64 loaded =
        db.exec(u"INSERT INTO TozinSadrLoad (Num4Tozin, Id_Stuff, Code, StuffName, Barcode, Fee, LvFee) "
                  "SELECT d.Num4Tozin, s.id, s.code, s.name, d.Barcode, f.Fee, :level FROM MainStuff s "
                  "JOIN DetailStuff d ON d.Id_Stuff = s.id "
                  "JOIN Fee4Stuff f ON f.Id_Stuff = s.id AND f.LvFee = :level "
                  "WHERE s.SubStuff = 1 AND s.VisableRow = 1 AND d.Num4Tozin > 0 AND f.Fee > 0"_s,
                {{u"level"_s, level}});
    tx.commit();
    return DataSet::expr1(loaded);
}

} // namespace

void registerScaleLoadProcedures(ProcedureRegistry &registry)
{
    registry.add(u"Rilo_AVMainStuff"_s, {u"@YearsID_In"_s}, riloAvMainStuff);
    registry.add(u"Rilo_Ins2Tozin"_s, {u"@LvFee_In"_s}, riloIns2Tozin);
}
