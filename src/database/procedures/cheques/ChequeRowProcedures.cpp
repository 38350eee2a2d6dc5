#include "database/procedures/NonNullText.h"
#include "database/procedures/RowsParameter.h"
#include "database/procedures/ScratchTable.h"
#include "database/procedures/cheques/ChequeProcedureAreas.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantMap rowValues(ProcedureContext &c)
{
    return {{u"main"_s, c.int64(u"@Id_Main"_s)},
            {u"work"_s, nonNullText(c.text(u"@WorkDate"_s))},
            {u"acc"_s, c.int64(u"@Id_Acc"_s)},
            {u"tafsili"_s, c.int64(u"@IDTafsili"_s)},
            {u"desc"_s, nonNullText(c.text(u"@AccDesc"_s))},
            {u"number"_s, nonNullText(c.text(u"@ChekNumber"_s))},
            {u"accNumber"_s, nonNullText(c.text(u"@ChekAccNumber"_s))},
            {u"sayyad"_s, nonNullText(c.text(u"@SayyadNum"_s))},
            {u"fee"_s, c.int64(u"@Fee"_s)},
            {u"explan"_s, nonNullText(c.text(u"@Explanation"_s))},
            {u"type"_s, c.integer(u"@CommericalType"_s)},
            {u"status"_s, c.integer(u"@Id_Status"_s)},
            {u"last"_s, c.int64(u"@Id_AccLast"_s)},
            {u"lastTafsili"_s, c.int64(u"@ID_AccLastTafsili"_s)},
            {u"keepTafsili"_s, c.given(u"@ID_AccLastTafsili"_s) ? 0 : 1},
            {u"lastDate"_s, nonNullText(c.text(u"@DateLastWork"_s))},
            {u"cost"_s, c.int64(u"@IdCostCentral"_s)},
            {u"project"_s, c.int64(u"@IdProjectCentral"_s)},
            {u"unit"_s, c.int64(u"@InpUnit_Code"_s)},
            {u"idUnit"_s, c.int64(u"@Id_InpUnit"_s)},
            {u"years"_s, c.int64(u"@YearsID_In"_s)}};
}

DataSet insertRow(ProcedureContext &c)
{
    QVariantMap v = rowValues(c);
    v.remove(u"keepTafsili"_s);
    v.insert(u"leaf"_s, c.int64(u"@IdCheckBook"_s));
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, IDTafsili, AccDesc, ChekNumber, ChekAccNumber, "
          "SayyadNum, Fee, Explanation, CommericalType, Id_Status, Id_AccLast, ID_AccLastTafsili, DateLastWork, "
          "IdCostCentral, IdProjectCentral, InpUnit_Code, Id_InpUnit, YearsID, IdCheckBook) VALUES (:main, :work, "
          ":acc, :tafsili, :desc, :number, :accNumber, :sayyad, :fee, :explan, :type, :status, :last, :lastTafsili, "
          ":lastDate, :cost, :project, :unit, :idUnit, :years, :leaf)"_s,
        v, u"ID"_s));
}

// Many new rows in one bulk write: @Rows is a DataSet whose fields are
// named as the one-row insert's parameters without their "@" (a field it
// lacks is 0 or empty), each value stored as that insert stores it. Expr1 is
// the number of rows written.
DataSet insertRows(ProcedureContext &c)
{
    struct Column
    {
        const char16_t *column;
        const char16_t *field;
        bool text;
    };
    static const Column columns[] = {
        {u"Id_Main", u"Id_Main", false},       {u"WorkDate", u"WorkDate", true},
        {u"Id_Acc", u"Id_Acc", false},         {u"IDTafsili", u"IDTafsili", false},
        {u"AccDesc", u"AccDesc", true},        {u"ChekNumber", u"ChekNumber", true},
        {u"ChekAccNumber", u"ChekAccNumber", true}, {u"SayyadNum", u"SayyadNum", true},
        {u"Fee", u"Fee", false},               {u"Explanation", u"Explanation", true},
        {u"CommericalType", u"CommericalType", false}, {u"Id_Status", u"Id_Status", false},
        {u"Id_AccLast", u"Id_AccLast", false}, {u"ID_AccLastTafsili", u"ID_AccLastTafsili", false},
        {u"DateLastWork", u"DateLastWork", true}, {u"IdCostCentral", u"IdCostCentral", false},
        {u"IdProjectCentral", u"IdProjectCentral", false}, {u"InpUnit_Code", u"InpUnit_Code", false},
        {u"Id_InpUnit", u"Id_InpUnit", false}, {u"YearsID", u"YearsID_In", false},
        {u"IdCheckBook", u"IdCheckBook", false}};
    const DataSet rows = c.param(u"@Rows"_s).value<DataSet>();
    QStringList names;
    QList<int> fields;
    for (const Column &column : columns) {
        names << QString::fromUtf16(column.column);
        fields << rows.fieldIndex(QString::fromUtf16(column.field));
    }
    BulkInsert insert(c.db(), u"RowChekLv01"_s, names);
    for (const QVariantList &row : rows.allRows()) {
        QVariantList values;
        values.reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            const Field value(names.at(i), fields.at(i) < 0 ? QVariant() : row.value(fields.at(i)));
            values << (columns[i].text ? QVariant(nonNullText(value.AsString())) : QVariant(value.AsLargeInt()));
        }
        insert.add(values);
    }
    insert.flush();
    return DataSet::expr1(rows.allRows().size());
}

bool rowExists(Database &db, qint64 id)
{
    return db.scalar(u"SELECT COUNT(*) FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, id}}).toLongLong() > 0;
}

// The columns an operation owns once it has moved a cheque: its commercial
// type, its holder and the date it was moved last. A cheque an operation
// brought back to the cash box (a pass or an endorsement undone) still
// stands where that operation put it, on the notes account of its own type,
// so an entry saved again, under another type or unchanged, leaves them;
// the entry's type reaches only the cheques no operation has moved.
QString holderColumn(const QString &column, const QString &value)
{
    return u"%1 = CASE WHEN RowChekLv01.LastOpMain > 0 THEN RowChekLv01.%1 ELSE %2 END"_s.arg(column, value);
}

bool ownedByOperations(const QString &column)
{
    return column == u"CommericalType"_s || column == u"Id_AccLast"_s || column == u"ID_AccLastTafsili"_s
           || column == u"DateLastWork"_s;
}

// A cheque that has left status 1 belongs to its operations: the entry
// rewrites only cheques still at the cash box and leaves the others as they
// stand. A row another workstation removed meanwhile stops the save. The
// holder's detail account changes only when the caller names one.
DataSet updateRow(ProcedureContext &c)
{
    QVariantMap v = rowValues(c);
    const qint64 id = c.int64(u"@ID"_s);
    v.insert(u"id"_s, id);
    v.insert(u"first"_s, int(ChequeCodes::WithCashBox));
    const qint64 changed = c.db().exec(
        u"UPDATE RowChekLv01 SET Id_Main = :main, WorkDate = :work, Id_Acc = :acc, IDTafsili = :tafsili, "
          "AccDesc = :desc, ChekNumber = :number, ChekAccNumber = :accNumber, SayyadNum = :sayyad, Fee = :fee, "
          "Explanation = :explan, %1, %2, %3, %4, "
          "IdCostCentral = :cost, IdProjectCentral = :project, InpUnit_Code = :unit, Id_InpUnit = :idUnit, "
          "YearsID = :years WHERE ID = :id AND Id_Status = :first"_s
            .arg(holderColumn(u"CommericalType"_s, u":type"_s), holderColumn(u"Id_AccLast"_s, u":last"_s),
                 holderColumn(u"ID_AccLastTafsili"_s,
                              u"CASE WHEN :keepTafsili = 1 THEN RowChekLv01.ID_AccLastTafsili ELSE :lastTafsili END"_s),
                 holderColumn(u"DateLastWork"_s, u":lastDate"_s)),
        v);
    if (changed == 0 && !rowExists(c.db(), id))
        throw DbError(u"The cheque row was removed by another user"_s);
    return DataSet::expr1(changed);
}

// Many rows rewritten in one statement: @Rows as updateRow's parameters
// without their "@", each row stored as updateRow stores it (a row named
// twice keeps its last values). A row no longer there stops them all.
// Expr1 is the number of rows rewritten.
DataSet updateRows(ProcedureContext &c)
{
    static const QStringList columns{u"Id_Main"_s,        u"WorkDate"_s,      u"Id_Acc"_s,           u"IDTafsili"_s,
                                     u"AccDesc"_s,        u"ChekNumber"_s,    u"ChekAccNumber"_s,    u"SayyadNum"_s,
                                     u"Fee"_s,            u"Explanation"_s,   u"CommericalType"_s,   u"Id_AccLast"_s,
                                     u"ID_AccLastTafsili"_s, u"DateLastWork"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s,
                                     u"InpUnit_Code"_s,   u"Id_InpUnit"_s,    u"YearsID"_s};
    static const QStringList keys{u"main"_s, u"work"_s, u"acc"_s, u"tafsili"_s, u"desc"_s, u"number"_s,
                                  u"accNumber"_s, u"sayyad"_s, u"fee"_s, u"explan"_s, u"type"_s, u"last"_s,
                                  u"lastTafsili"_s, u"lastDate"_s, u"cost"_s, u"project"_s, u"unit"_s,
                                  u"idUnit"_s, u"years"_s};
    QHash<qint64, QVariantList> byId;
    QList<qint64> order;
    RowsParameter::forEach(c, [&](ProcedureContext &row) {
        const QVariantMap v = rowValues(row);
        const qint64 id = row.int64(u"@ID"_s);
        QVariantList values{id, v.value(u"keepTafsili"_s)};
        for (const QString &key : keys)
            values << v.value(key);
        if (!byId.contains(id))
            order << id;
        byId.insert(id, values);
    });
    if (order.isEmpty())
        return DataSet::expr1(0);
    QStringList typed{u"ID BIGINT"_s, u"keepTafsili INTEGER"_s};
    QStringList sets;
    for (const QString &column : columns) {
        const bool text = column == u"WorkDate"_s || column == u"AccDesc"_s || column.startsWith(u"Chek"_s)
                          || column == u"SayyadNum"_s || column == u"Explanation"_s || column == u"DateLastWork"_s;
        typed << column + (text ? u" TEXT"_s : u" BIGINT"_s);
        const QString value = column == u"ID_AccLastTafsili"_s
                                  ? u"CASE WHEN e.keepTafsili = 1 THEN RowChekLv01.ID_AccLastTafsili "
                                    "ELSE e.ID_AccLastTafsili END"_s
                                  : u"e."_s + column;
        sets << (ownedByOperations(column) ? holderColumn(column, value)
                                           : u"%1 = %2"_s.arg(column, value));
    }
    ScratchTable edits(c.db(), u"RowChekLv01Edits"_s, typed);
    QList<QVariantList> rows;
    rows.reserve(order.size());
    for (const qint64 id : std::as_const(order))
        rows << byId.value(id);
    edits.fill(rows);
    const qint64 changed = c.db().exec(u"UPDATE RowChekLv01 SET %1 FROM %2 e WHERE RowChekLv01.ID = e.ID "
                                       "AND RowChekLv01.Id_Status = :first"_s.arg(sets.join(u", "_s), edits.name()),
                                       {{u"first"_s, int(ChequeCodes::WithCashBox)}});
    if (changed < order.size()
        && c.db().scalar(u"SELECT COUNT(*) FROM %1 e WHERE NOT EXISTS (SELECT 1 FROM RowChekLv01 r "
                           "WHERE r.ID = e.ID)"_s.arg(edits.name()))
                   .toLongLong()
               > 0)
        throw DbError(u"The cheque row was removed by another user"_s);
    return DataSet::expr1(changed);
}

DataSet deleteRow(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID"_s);
    const qint64 removed = c.db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id AND Id_Status = :first"_s,
                                       {{u"id"_s, id}, {u"first"_s, int(ChequeCodes::WithCashBox)}});
    if (removed == 0 && rowExists(c.db(), id))
        throw DbError(u"A cheque that has left the cash box cannot be removed"_s);
    return DataSet::expr1(removed);
}

} // namespace

void registerChequeRowProcedures(ProcedureRegistry &registry)
{
    const QStringList rowParams{u"@Id_Main"_s,       u"@WorkDate"_s,         u"@Id_Acc"_s,        u"@IDTafsili"_s,
                                u"@AccDesc"_s,       u"@ChekNumber"_s,       u"@ChekAccNumber"_s, u"@SayyadNum"_s,
                                u"@Fee"_s,           u"@Explanation"_s,      u"@CommericalType"_s, u"@Id_Status"_s,
                                u"@Id_AccLast"_s,    u"@ID_AccLastTafsili"_s, u"@DateLastWork"_s,     u"@IdCostCentral"_s, u"@IdProjectCentral"_s,
                                u"@InpUnit_Code"_s,  u"@Id_InpUnit"_s,       u"@YearsID_In"_s};
    // The writes of the editable cheque rows, one call a changed row.
    // A paid cheque names the leaf it was written on (0: none).
    registry.add(u"AC_ConfigChekLv01_Insert"_s, QStringList(rowParams) << u"@IdCheckBook"_s, insertRow);
    registry.add(u"AC_ConfigChekLv01_InsertRows"_s, {u"@Rows"_s}, insertRows);
    registry.add(u"AC_ConfigChekLv01_Update"_s, QStringList(rowParams) << u"@ID"_s, updateRow);
    registry.add(u"AC_ConfigChekLv01_UpdateRows"_s, {u"@Rows"_s}, updateRows);
    registry.add(u"AC_ConfigChekLv01_Delete"_s, {u"@ID"_s}, deleteRow);
}
