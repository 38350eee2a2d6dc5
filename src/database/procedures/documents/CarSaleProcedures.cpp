/*
 * Reads and stores the records of Car4Sale through one reading and one writing procedure, each
 * choosing its operation by a code. The tables of column names near the top drive the writer: they
 * name its parameters, its checks, and the columns of the INSERT and UPDATE. Both writes pass
 * through checkedValues(), which returns a map keyed by column name; insert() and update() add
 * their own keys and bind the map to SQL built from the same names.
 */
#include "database/procedures/documents/CarSaleProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These two are values of @IDWhatWork for the reader; 10 and 20 below are values of @IDWork for
// the writer.
constexpr int kReadOne = 601;
constexpr int kList = 610;
constexpr int kInsert = 10;
constexpr int kUpdate = 20;

// The readers share this list, so an unknown operation still answers with the columns of a single
// read; the list operation adds CarTypeName and Brand.
const char *const kColumns =
    "Id, ID4_UnYr, ID_Doc, DocDate, PaperNum, Id_Acc, AccDesc, FName, LName, IDCarWorkType, IDCarType, IDCarBrand, "
    "CarTonnage, CarYears_S, CarYears_M, CarColor, Crankshaft, Cylinder, TireFront, TireBack, RoomFront, RoomBack, "
    "InsuranceMonth, InsuranceDiscount, CarFee, Tel01, Mob01, Address01, IDWork, StatusSale, Explanation, ID_Input, "
    "Id_CreateUser, Id_EditUser, Ts4Print, YearsID";

// The record's own values as the save passes them, with the text limits of
// the table.
struct TextField
{
    const char *column;
    int longest;
};
// A column entered in one of these three tables reaches the writer's parameters, checks, INSERT
// and UPDATE without further change. To be read back it must also stand in kColumns.
const TextField kTexts[] = {{"FName", 20},     {"LName", 50},     {"Mob01", 15},     {"Tel01", 15},
                            {"Address01", 500}, {"CarColor", 20},  {"Crankshaft", 20}, {"Explanation", 200},
                            {"DocDate", 16},   {"PaperNum", 16}};
const char *const kWholes[] = {"IDCarWorkType", "IDCarType", "IDCarBrand", "CarYears_S", "CarYears_M",
                               "Cylinder",      "InsuranceMonth", "InsuranceDiscount", "CarFee"};
const char *const kReals[] = {"CarTonnage", "TireFront", "TireBack", "RoomFront", "RoomBack"};

// FName becomes @FName_In.
QString param(const char *column)
{
    return u"@"_s + QString::fromLatin1(column) + u"_In"_s;
}

DataSet readOne(ProcedureContext &c)
{
    return c.db().query(u"SELECT %1 FROM Car4Sale WHERE Id = :id"_s.arg(QString::fromUtf8(kColumns)),
                        {{u"id"_s, c.int64(u"@ID_In"_s)}});
}

DataSet list(ProcedureContext &c)
{
    // An empty date leaves its end of the range open. The text must not be null, because in SQL
    // NULL = '' is not true and the open end would match nothing.
    const QString from = nonNullText(c.text(u"@DocDate_01"_s).trimmed());
    const QString to = nonNullText(c.text(u"@DocDate_02"_s).trimmed());
    // Both date bounds are inclusive and compared as text. The names come from subqueries with a
    // fallback, so a record whose type or brand is gone stays in the list with an empty name.
    return c.db().query(
        u"SELECT %1, COALESCE((SELECT t.CarName FROM CarType t WHERE t.ID = Car4Sale.IDCarType), '') AS CarTypeName, "
        "COALESCE((SELECT b.Brand FROM CarBrand b WHERE b.ID = Car4Sale.IDCarBrand), '') AS Brand FROM Car4Sale "
        "WHERE (:id <= 0 OR Id = :id) AND (:use = 0 OR IDCarWorkType = :use) AND (:type = 0 OR IDCarType = :type) "
        "AND (:from = '' OR DocDate >= :from) AND (:to = '' OR DocDate <= :to) ORDER BY DocDate, Id"_s.arg(
            QString::fromUtf8(kColumns)),
        {{u"id"_s, c.int64(u"@ID_In"_s)},
         {u"use"_s, c.integer(u"@IDCarWorkType_In"_s)},
         {u"type"_s, c.integer(u"@IDCarType_In"_s)},
         {u"from"_s, from},
         {u"to"_s, to}});
}

// Gathers and checks everything the two writes have in common, throwing at the first value that
// fails. The keys are the bare column names, which serve as bind names later.
QVariantMap checkedValues(ProcedureContext &c)
{
    QVariantMap values;
    for (const TextField &f : kTexts) {
        const QString text = nonNullText(c.text(param(f.column)).trimmed());
        // The length is taken after trimming, so surrounding blanks do not count towards the
        // limit.
        if (text.size() > f.longest)
            throw DbError(u"%1 is longer than %2 characters"_s.arg(param(f.column)).arg(f.longest));
        values.insert(QString::fromLatin1(f.column), text);
    }
    for (const char *column : kWholes) {
        const qint64 value = c.int64(param(column));
        if (value < 0)
            throw DbError(u"%1 may not be negative"_s.arg(param(column)));
        values.insert(QString::fromLatin1(column), value);
    }
    for (const char *column : kReals) {
        const double value = c.real(param(column));
        // Written as a negated >= so that NaN is refused too; value < 0 would let it through.
        if (!(value >= 0))
            throw DbError(u"%1 may not be negative"_s.arg(param(column)));
        values.insert(QString::fromLatin1(column), value);
    }
    if (values.value(u"LName"_s).toString().isEmpty() || values.value(u"Mob01"_s).toString().isEmpty())
        throw DbError(u"A car for sale needs the requester's last name and mobile number"_s);
    // One of the two years is enough: CarYears_S 0 with CarYears_M 1398 passes, both 0 does not.
    // The price must be set in either case.
    if ((values.value(u"CarYears_S"_s).toLongLong() == 0 && values.value(u"CarYears_M"_s).toLongLong() == 0)
        || values.value(u"CarFee"_s).toLongLong() == 0)
        throw DbError(u"A car for sale needs a model year and a price"_s);
    // The type has no "none" value: 0 is looked up like any other id.
    if (c.db().scalar(u"SELECT COUNT(*) FROM CarType WHERE ID = :id"_s, {{u"id"_s, values.value(u"IDCarType"_s)}})
            .toLongLong() == 0)
        throw DbError(u"The car type %1 is not kept"_s.arg(values.value(u"IDCarType"_s).toLongLong()));
    const qint64 brand = values.value(u"IDCarBrand"_s).toLongLong();
    // Brand 0 means no brand and skips the lookup.
    if (brand != 0
        && c.db().scalar(u"SELECT COUNT(*) FROM CarBrand WHERE ID = :id"_s, {{u"id"_s, brand}}).toLongLong() == 0)
        throw DbError(u"The car brand %1 is not kept"_s.arg(brand));
    // Not a column name: the statements bind it to Id_CreateUser and Id_EditUser.
    values.insert(u"user"_s, c.int64(u"@IdUser_In"_s));
    return values;
}

QStringList ownColumns()
{
    QStringList columns;
    for (const TextField &f : kTexts)
        columns << QString::fromLatin1(f.column);
    for (const char *column : kWholes)
        columns << QString::fromLatin1(column);
    for (const char *column : kReals)
        columns << QString::fromLatin1(column);
    return columns;
}

DataSet insert(ProcedureContext &c)
{
    QVariantMap values = checkedValues(c);
    // The period is stored in the record and also limits the search for its number: a period whose
    // highest number is 7 gives 8, one without records gives 1.
    const qint64 years = c.int64(u"@YearsID_In"_s);
    values.insert(u"years"_s, years);
    values.insert(u"input"_s, c.int64(u"@ID_Input_In"_s));
    // The next number in the period.
    values.insert(u"number"_s,
                  c.db().scalar(u"SELECT COALESCE(MAX(ID4_UnYr), 0) + 1 FROM Car4Sale WHERE YearsID = :years"_s,
                                {{u"years"_s, years}}));
    const QStringList columns = ownColumns();
    // Built from the same list as the column names, so FName and :FName hold the same position in
    // both halves of the INSERT.
    QStringList placeholders;
    for (const QString &column : columns)
        placeholders << u":"_s + column;
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO Car4Sale (%1, ID4_UnYr, YearsID, ID_Input, Id_CreateUser, Id_EditUser) "
        "VALUES (%2, :number, :years, :input, :user, :user)"_s.arg(columns.join(u", "_s), placeholders.join(u", "_s)),
        values, u"Id"_s));
}

DataSet update(ProcedureContext &c)
{
    // Each of the record's own columns is overwritten, so the caller passes the full record and
    // not just what changed. The number, period, ID_Input and creating user stay as they were.
    QVariantMap values = checkedValues(c);
    const qint64 id = c.int64(u"@ID_In"_s);
    values.insert(u"id"_s, id);
    QStringList sets;
    for (const QString &column : ownColumns())
        sets << column + u" = :"_s + column;
    const int changed = c.db().exec(
        u"UPDATE Car4Sale SET %1, Id_EditUser = :user WHERE Id = :id"_s.arg(sets.join(u", "_s)), values);
    // No row matched the id, so the save fails instead of answering with an id that stands for
    // nothing.
    if (changed == 0)
        throw DbError(u"The car for sale %1 is no longer kept"_s.arg(id));
    return DataSet::expr1(id);
}

// Other operations answer the columns without rows.
DataSet avAcCar4Sale(ProcedureContext &c)
{
    switch (c.integer(u"@IDWhatWork"_s)) {
    case kReadOne:
        return readOne(c);
    case kList:
        return list(c);
    default:
        return c.db().query(u"SELECT %1 FROM Car4Sale WHERE 1 = 0"_s.arg(QString::fromUtf8(kColumns)));
    }
}

DataSet createEdit(ProcedureContext &c)
{
    switch (c.integer(u"@IDWork"_s)) {
    case kInsert:
        return insert(c);
    case kUpdate:
        return update(c);
    default:
        // The reader answers an unknown code with no rows; a write that did nothing would look
        // like a save, so it throws.
        throw DbError(u"Unknown operation of the car-for-sale writer"_s);
    }
}

QStringList writerParameters()
{
    QStringList names{u"@ID_In"_s};
    // The temporary from toLatin1() lives until the end of the statement, long enough for param()
    // to copy from its pointer.
    for (const QString &column : ownColumns())
        names << param(column.toLatin1().constData());
    names << u"@YearsID_In"_s << u"@ID_Input_In"_s << u"@IdUser_In"_s << u"@IDWork"_s;
    return names;
}

} // namespace

void registerCarSaleProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AvAc_Car4Sale"_s,
                 {u"@ID_In"_s, u"@IDCarWorkType_In"_s, u"@IDWork_In"_s, u"@DocDate_01"_s, u"@DocDate_02"_s,
                  u"@IDCarType_In"_s, u"@IDWhatWork"_s},
                 avAcCar4Sale);
    registry.add(u"AA_CreateEdit_Car4Sale"_s, writerParameters(), createEdit);
}
