/*
 * Lists the car types and brands and saves single changes to them. A write first has its operation
 * code checked; a removal then goes straight to the test against the cars for sale, while an
 * insert or update has its values checked before any SQL runs. A bad value or a row still in use
 * raises DbError. Otherwise the writers answer the id of the row written or removed, or 0 when an
 * update or removal found no row.
 */
#include "database/procedures/counter/CarListProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Values of @IDWork. The codes 10 and 20 appear again below as kinds of car in @Type4Work_In; the
// two sets are independent.
constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kDelete = 30;
// The error text in checkedName spells this limit out as 50, so the two must change together.
constexpr int kLongestName = 50;
constexpr int kLight = 10;
constexpr int kHeavy = 20;

// A LIKE pattern that finds the text anywhere, with its own percent signs,
// underscores and backslashes matched as themselves.
QString containsPattern(const QString &text)
{
    QString escaped;
    for (const QChar ch : text) {
        // The backslash is escaped too because it is the ESCAPE character of the query; left
        // alone, it would change the meaning of the character after it. The text 5%_a becomes
        // %5\%\_a%.
        if (ch == u'\\' || ch == u'%' || ch == u'_')
            escaped += u'\\';
        escaped += ch;
    }
    return u"%"_s + escaped + u"%"_s;
}

// Each filter has a value that switches it off: an id of 0 or less, a use of 0, an empty name. The
// active ones must all hold.
DataSet readTypes(ProcedureContext &c)
{
    // Trimmed first, so a name of blanks counts as no name filter.
    const QString name = nonNullText(c.text(u"@CarName_In"_s).trimmed());
    return c.db().query(u"SELECT ID, CarName, CarTonnage, CarLength, CarWidth, CarHeight, Type4Work FROM CarType "
                          "WHERE (:id <= 0 OR ID = :id) AND (:use = 0 OR Type4Work = :use) "
                          "AND (:name = '' OR CarName LIKE :pattern ESCAPE '\\') ORDER BY ID"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)},
                         {u"use"_s, c.integer(u"@Type4Work_In"_s)},
                         {u"name"_s, name},
                         {u"pattern"_s, containsPattern(name)}});
}

// An id of 0 or less lists every brand, a positive one at most that brand.
DataSet readBrands(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID, Brand FROM CarBrand WHERE (:id <= 0 OR ID = :id) ORDER BY ID"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)}});
}

QString checkedName(ProcedureContext &c, const QString &parameter)
{
    // Trimming comes before the length test, so blanks alone are refused and outer spaces do not
    // count towards the limit.
    const QString text = nonNullText(c.text(parameter).trimmed());
    if (text.isEmpty() || text.size() > kLongestName)
        throw DbError(u"%1 must have 1 to 50 characters"_s.arg(parameter));
    return text;
}

double checkedMeasure(ProcedureContext &c, const QString &parameter)
{
    const double value = c.real(parameter);
    // Written as a negated test so that NaN is refused as well: it compares false with everything,
    // and "value < 0" would let it through. Zero is accepted.
    if (!(value >= 0))
        throw DbError(u"%1 may not be negative"_s.arg(parameter));
    return value;
}

// The list name serves only the error text. Refusing unknown codes here lets the writers treat
// whatever is neither a removal nor an insert as an update.
int checkedWork(ProcedureContext &c, const QString &list)
{
    const int work = c.integer(u"@IDWork"_s);
    if (work != kInsert && work != kUpdate && work != kDelete)
        throw DbError(u"Unknown operation of the %1 writer"_s.arg(list));
    return work;
}

// A type or brand that a car for sale carries stays, so that the car keeps
// what it was entered with. The texts are this file's own identifiers.
DataSet removeUnlessCarried(Database &db, const QString &table, const QString &carColumn, qint64 id)
{
    if (db.scalar(u"SELECT COUNT(*) FROM Car4Sale WHERE %1 = :id"_s.arg(carColumn), {{u"id"_s, id}}).toLongLong() > 0)
        throw DbError(u"The row %1 is carried by cars for sale"_s.arg(id));
    // Answers the id when a row went, and 0 when there was none with that id.
    return DataSet::expr1(db.exec(u"DELETE FROM %1 WHERE ID = :id"_s.arg(table), {{u"id"_s, id}}) > 0 ? id : 0);
}

DataSet writeType(ProcedureContext &c)
{
    Database &db = c.db();
    const int work = checkedWork(c, u"CarType"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    // A removal leaves before the other values are read, so the caller needs to supply only the id
    // and the operation.
    if (work == kDelete)
        return removeUnlessCarried(db, u"CarType"_s, u"IDCarType"_s, id);
    const int use = c.integer(u"@Type4Work_In"_s);
    if (use != kLight && use != kHeavy)
        throw DbError(u"A car type is light (10) or heavy (20), not %1"_s.arg(use));
    // The checks run while the map is built, in the order written, so the first bad value is the
    // one reported and nothing has been stored by then.
    const QVariantMap values{{u"name"_s, checkedName(c, u"@CarName_In"_s)},
                             {u"tonnage"_s, checkedMeasure(c, u"@CarTonnage_In"_s)},
                             {u"length"_s, checkedMeasure(c, u"@CarLength_In"_s)},
                             {u"width"_s, checkedMeasure(c, u"@CarWidth_In"_s)},
                             {u"height"_s, checkedMeasure(c, u"@CarHeight_In"_s)},
                             {u"use"_s, use},
                             {u"id"_s, id}};
    if (work == kInsert)
        return DataSet::expr1(db.insert(u"INSERT INTO CarType (CarName, CarTonnage, CarLength, CarWidth, CarHeight, "
                                          "Type4Work) VALUES (:name, :tonnage, :length, :width, :height, :use)"_s,
                                        values, u"ID"_s));
    // The count of changed rows tells an update from a miss: an unknown id changes nothing and
    // answers 0, and no row is created for it.
    return DataSet::expr1(db.exec(u"UPDATE CarType SET CarName = :name, CarTonnage = :tonnage, CarLength = :length, "
                                    "CarWidth = :width, CarHeight = :height, Type4Work = :use WHERE ID = :id"_s,
                                  values) > 0
                              ? id
                              : 0);
}

// Follows the same steps as writeType, with the name as the one value to check.
DataSet writeBrand(ProcedureContext &c)
{
    Database &db = c.db();
    const int work = checkedWork(c, u"CarBrand"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    if (work == kDelete)
        return removeUnlessCarried(db, u"CarBrand"_s, u"IDCarBrand"_s, id);
    const QVariantMap values{{u"brand"_s, checkedName(c, u"@Brand_In"_s)}, {u"id"_s, id}};
    if (work == kInsert)
        return DataSet::expr1(db.insert(u"INSERT INTO CarBrand (Brand) VALUES (:brand)"_s, values, u"ID"_s));
    return DataSet::expr1(
        db.exec(u"UPDATE CarBrand SET Brand = :brand WHERE ID = :id"_s, values) > 0 ? id : 0);
}

} // namespace

// The parameter names in each list must match the ones its function asks for by text.
void registerCarListProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_CarType"_s, {u"@ID_In"_s, u"@Type4Work_In"_s, u"@CarName_In"_s}, readTypes);
    registry.add(u"AV_CarBrand"_s, {u"@ID_In"_s}, readBrands);
    registry.add(u"AA_CreateEdit_CarType"_s,
                 {u"@ID_In"_s, u"@CarName_In"_s, u"@CarTonnage_In"_s, u"@CarLength_In"_s, u"@CarWidth_In"_s,
                  u"@CarHeight_In"_s, u"@Type4Work_In"_s, u"@IDWork"_s},
                 writeType);
    registry.add(u"AA_CreateEdit_CarBrand"_s, {u"@ID_In"_s, u"@Brand_In"_s, u"@IDWork"_s}, writeBrand);
}
