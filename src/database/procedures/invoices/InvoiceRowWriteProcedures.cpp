/*
 * Builds the inserts, updates and deletes of goods rows, addition and deduction lines, and cars
 * with one shared set of functions, driven by a column list for each table. The same list names
 * the procedure's parameters, the SQL columns and the bound values, so a column added there
 * reaches all three. Single and bulk writes convert values by the same rules. The row writes leave
 * the header's payable amount alone; a save has to call AU_StorePayable_WorkStuff after its last
 * row write.
 */
#include "database/procedures/invoices/InvoiceRowWriteProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Selects the conversion in storedValue: Whole rounds to a 64-bit integer and serves ids as well
// as amounts, Price keeps its fraction but is range-checked, Real is taken as the field reads it.
enum class Kind { Whole, Price, Real, Text };

struct Column
{
    const char16_t *name;
    Kind kind;
};

// The stored columns of an invoice's goods row, each under its own name as
// a parameter (@Name).
const QList<Column> &goodsColumns()
{
    // The key column is not listed: an insert leaves it out and an update takes it from @ID.
    // Id_Main is listed, so an update writes the owning invoice again too.
    static const QList<Column> columns{
        {u"Id_Main", Kind::Whole},      {u"IDStore", Kind::Whole},          {u"Id_Stuff", Kind::Whole},
        {u"StuffDesc", Kind::Text},     {u"IdRowUp4_SubRow", Kind::Whole},  {u"NameRowUp4_SubRow", Kind::Text},
        {u"IDTag4SubGroup", Kind::Whole}, {u"ValueUnit01", Kind::Real},     {u"ValueUnit02", Kind::Real},
        {u"Id_Unit01", Kind::Whole},    {u"Id_Unit02", Kind::Whole},        {u"Fee", Kind::Price},
        {u"FeeOut", Kind::Real},        {u"Discount01", Kind::Whole},       {u"Discount02", Kind::Real},
        {u"Tax01", Kind::Whole},        {u"Tax02", Kind::Real},             {u"DisCount03", Kind::Whole},
        {u"Toll01", Kind::Whole},       {u"Toll02", Kind::Real},            {u"Serial", Kind::Text},
        {u"RowDesc", Kind::Text},       {u"SellerCent", Kind::Real},        {u"ProfitCent", Kind::Real},
        {u"ID_StuffService", Kind::Whole}, {u"IDBooth", Kind::Whole}};
    return columns;
}

// The stored columns of an invoice's addition or deduction line.
const QList<Column> &lineColumns()
{
    static const QList<Column> columns{{u"Id_Main", Kind::Whole},   {u"Id_Acc", Kind::Whole},
                                       {u"RowDesc", Kind::Text},    {u"PlusCent", Kind::Real},
                                       {u"MinusCent", Kind::Real},  {u"PlusFee", Kind::Whole},
                                       {u"MinusFee", Kind::Whole},  {u"IdTafsili", Kind::Whole},
                                       {u"Id_Acc02", Kind::Whole},  {u"IdTafsili02", Kind::Whole}};
    return columns;
}

// The stored columns of a car that carries an order.
const QList<Column> &carColumns()
{
    static const QList<Column> columns{{u"Id_Main", Kind::Whole},       {u"IDCarType", Kind::Whole},
                                       {u"CarPlaque", Kind::Text},      {u"CarDriverName", Kind::Text},
                                       {u"CarDriversTel", Kind::Text},  {u"ValueUnit01", Kind::Real},
                                       {u"ValueUnit02", Kind::Real}};
    return columns;
}

QStringList parametersOf(const QList<Column> &columns)
{
    QStringList names;
    for (const Column &c : columns)
        names << u"@"_s + QString::fromUtf16(c.name);
    return names;
}

// A figure outside the 64-bit range refuses the row.
double inRange(double value)
{
    // The finite test is needed besides the limits, since a NaN compares false with both and would
    // slip through. The limits sit a little inside the 64-bit maximum of about 9.223e18, so 9.2e18
    // itself is refused.
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        throw DbError(u"مبلغ ردیف خارج از محدوده است"_s);
    return value;
}

// An amount may come as a real from the form; the row keeps whole rials,
// rounded half away from zero.
qint64 wholeRials(double value)
{
    // Rounding and the range check come before the cast, because converting a double that does not
    // fit a qint64 is undefined. 1250.5 becomes 1251 and -1250.5 becomes -1251.
    return qint64(inRange(std::round(value)));
}

// A column's value as the row stores it, from the value given for it.
QVariant storedValue(const Column &column, const QVariant &given)
{
    const Field field(QString::fromUtf16(column.name), given);
    switch (column.kind) {
    case Kind::Whole:
        // Ids take this path too and pass through a double, which holds every whole number exactly
        // only up to 2^53 (9007199254740992).
        return wholeRials(field.AsFloat());
    case Kind::Price:
        // The unit price keeps the fraction the form computed with.
        return inRange(field.AsFloat());
    case Kind::Real:
        return field.AsFloat();
    case Kind::Text:
        return nonNullText(field.AsString());
    }
    return given;
}

// Reads the parameter @Name for each column and files the converted value under the bare name,
// which is the bind name the insert and update statements use.
QVariantMap valuesOf(ProcedureContext &c, const QList<Column> &columns)
{
    QVariantMap v;
    for (const Column &column : columns) {
        const QString name = QString::fromUtf16(column.name);
        v.insert(name, storedValue(column, c.param(u"@"_s + name)));
    }
    return v;
}

// Holds the column list by reference, so the list must outlive the table. The lists used here are
// function-local statics, which last until the program ends.
struct Table
{
    QString name;
    QString key;
    const QList<Column> &columns;
};

// Columns and binds are collected in one loop to stay in step, as in (Id_Main, IDCarType, ...)
// VALUES (:Id_Main, :IDCarType, ...). Only names from the fixed lists enter the SQL text; the
// caller's values are bound.
DataSet insertInto(ProcedureContext &c, const Table &t)
{
    QStringList names;
    QStringList binds;
    for (const Column &column : t.columns) {
        names << QString::fromUtf16(column.name);
        binds << u":"_s + QString::fromUtf16(column.name);
    }
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(t.name, names.join(u", "_s), binds.join(u", "_s)),
        valuesOf(c, t.columns), t.key));
}

// Many new rows in one bulk write: @Rows is a DataSet whose fields are
// named as the columns (a column it lacks is given empty). Expr1 is the
// number of rows written.
DataSet insertManyInto(ProcedureContext &c, const Table &t)
{
    const DataSet rows = c.param(u"@Rows"_s).value<DataSet>();
    QStringList names;
    QList<int> fields;
    for (const Column &column : t.columns) {
        names << QString::fromUtf16(column.name);
        fields << rows.fieldIndex(names.last());
    }
    BulkInsert insert(c.db(), t.name, names);
    for (const QVariantList &row : rows.allRows()) {
        QVariantList values;
        values.reserve(t.columns.size());
        // Position i means the same column in t.columns, names and fields, so values land in the
        // order BulkInsert was given. An amount out of range throws here, before flush is reached.
        for (int i = 0; i < t.columns.size(); ++i)
            values << storedValue(t.columns.at(i), fields.at(i) < 0 ? QVariant() : row.value(fields.at(i)));
        insert.add(values);
    }
    insert.flush();
    return DataSet::expr1(rows.allRows().size());
}

// A row another workstation removed meanwhile stops the save.
DataSet updateIn(ProcedureContext &c, const Table &t)
{
    QStringList sets;
    // The one arg call fills both %1 markers, giving pieces such as Fee = :Fee. Every listed
    // column is set, not just the changed ones, so the caller has to pass the whole row.
    for (const Column &column : t.columns)
        sets << u"%1 = :%1"_s.arg(QString::fromUtf16(column.name));
    QVariantMap v = valuesOf(c, t.columns);
    // The key is bound as rowKey, a name no listed column has, so it cannot overwrite a column's
    // value in the map.
    v.insert(u"rowKey"_s, c.int64(u"@ID"_s));
    const qint64 changed = c.db().exec(
        u"UPDATE %1 SET %2 WHERE %3 = :rowKey"_s.arg(t.name, sets.join(u", "_s), t.key), v);
    if (changed == 0)
        throw DbError(u"ردیف فاکتور توسط کاربر دیگری حذف شده است"_s);
    return DataSet::expr1(changed);
}

// Unlike updateIn, a delete that finds no row is not an error here; Expr1 is then 0.
DataSet deleteFrom(ProcedureContext &c, const Table &t)
{
    return DataSet::expr1(
        c.db().exec(u"DELETE FROM %1 WHERE %2 = :rowKey"_s.arg(t.name, t.key), {{u"rowKey"_s, c.int64(u"@ID"_s)}}));
}

const Table &goodsTable()
{
    static const Table t{u"RowWorkOnStuff"_s, u"id"_s, goodsColumns()};
    return t;
}

const Table &lineTable()
{
    static const Table t{u"Detail01WorkStuff"_s, u"ID"_s, lineColumns()};
    return t;
}

const Table &carTable()
{
    static const Table t{u"Detail02WorkStuff"_s, u"ID"_s, carColumns()};
    return t;
}

// Keeps the payable amount of the header whose rows and lines were just
// written on the header itself.
DataSet storePayable(ProcedureContext &c)
{
    // A header id of 0 or less stores nothing; the id comes back in Expr1 either way.
    const qint64 header = c.int64(u"@IdMain"_s);
    if (header > 0)
        InvoicePayable::store(c.db(), u":header"_s, {{u"header"_s, header}});
    return DataSet::expr1(header);
}

} // namespace

void registerInvoiceRowWriteProcedures(ProcedureRegistry &registry)
{
    const QStringList goods = parametersOf(goodsColumns());
    registry.add(u"AC_ConfigRowWorkStuff_Insert"_s, goods, [](ProcedureContext &c) { return insertInto(c, goodsTable()); });
    registry.add(u"AC_ConfigRowWorkStuff_InsertRows"_s, {u"@Rows"_s},
                 [](ProcedureContext &c) { return insertManyInto(c, goodsTable()); });
    // The copy of goods takes @ID for the update alone, so the shared list stays as the insert
    // needs it.
    registry.add(u"AC_ConfigRowWorkStuff_Update"_s, QStringList(goods) << u"@ID"_s,
                 [](ProcedureContext &c) { return updateIn(c, goodsTable()); });
    registry.add(u"AC_ConfigRowWorkStuff_Delete"_s, {u"@ID"_s},
                 [](ProcedureContext &c) { return deleteFrom(c, goodsTable()); });
    const QStringList lines = parametersOf(lineColumns());
    registry.add(u"AC_ConfigDetail01WorkStuff_Insert"_s, lines,
                 [](ProcedureContext &c) { return insertInto(c, lineTable()); });
    registry.add(u"AC_ConfigDetail01WorkStuff_Update"_s, QStringList(lines) << u"@ID"_s,
                 [](ProcedureContext &c) { return updateIn(c, lineTable()); });
    registry.add(u"AC_ConfigDetail01WorkStuff_Delete"_s, {u"@ID"_s},
                 [](ProcedureContext &c) { return deleteFrom(c, lineTable()); });
    const QStringList cars = parametersOf(carColumns());
    registry.add(u"AV_ConfigDetail02WorkStuff_Insert"_s, cars,
                 [](ProcedureContext &c) { return insertInto(c, carTable()); });
    registry.add(u"AV_ConfigDetail02WorkStuff_Update"_s, QStringList(cars) << u"@ID"_s,
                 [](ProcedureContext &c) { return updateIn(c, carTable()); });
    registry.add(u"AV_ConfigDetail02WorkStuff_Delete"_s, {u"@ID"_s},
                 [](ProcedureContext &c) { return deleteFrom(c, carTable()); });
    registry.add(u"AU_StorePayable_WorkStuff"_s, {u"@IdMain"_s}, storePayable);
}
