#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/data/ProcedureRegistry.h"

#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of one voucher as the entry forms edit them: each row with its
// account, detail account, cost centre and project spelled out, and the
// balance of its account over the live vouchers of the period. Voucher 0
// answers the columns without rows.
DataSet acConfigRowDoc(ProcedureContext &c)
{
    return c.db().query(
        u"WITH accs AS (SELECT DISTINCT Id_Acc FROM RowDoc WHERE Id_Main = :main), "
          "bal AS (SELECT x.Id_Acc AS IdAcc, SUM(x.RialBed) - SUM(x.RialBes) AS b FROM RowDoc x "
          "JOIN accs ON accs.Id_Acc = x.Id_Acc JOIN MainDoc m ON m.id = x.Id_Main "
          "WHERE m.Ts4StatusDoc = 11 AND m.YearsID = :years GROUP BY x.Id_Acc) "
          "SELECT r.id AS Id, r.Id_Main, r.Id_Acc, COALESCE(a.shakhes, 0) AS Shakhes, "
          "COALESCE(a.nameacc, '') AS NameAcc, COALESCE(a.CodeAcc, 0) AS codeacc, "
          "COALESCE(a.Ts4Tafsili, 0) AS Ts4Tafsili, "
          "COALESCE(up.nameacc || ' / ', '') || COALESCE(a.nameacc, '') AS AccRoot, "
          "r.RowDesc, r.RialBed, r.RialBes, r.InpUnit_Code, r.Id_InpUnit, r.Id_CreateUser, r.ID_EditUser, "
          "COALESCE(a.CostCentral, 0) AS CostCentral, COALESCE(a.ProjectCentral, 0) AS ProjectCentral, "
          "r.IdCostCentral, COALESCE(cc.CodeAcc, 0) AS CodeCostCentral, COALESCE(cc.nameacc, '') AS NameCostCentral, "
          "COALESCE(cc.shakhes, 0) AS shakhesCostCentral, "
          "r.IdProjectCentral, COALESCE(pc.CodeAcc, 0) AS CodeProjectCentral, "
          "COALESCE(pc.nameacc, '') AS NameProjectCentral, COALESCE(pc.shakhes, 0) AS shakhesProjectCentral, "
          "r.IDTafsili AS IdTafsili, COALESCE(t.CodeAcc, 0) AS CodeTafsili, COALESCE(t.nameacc, '') AS NameTafsili, "
          "CASE WHEN COALESCE(bal.b, 0) < 0 THEN -bal.b ELSE COALESCE(bal.b, 0) END AS RemainFee, "
          "CASE WHEN COALESCE(bal.b, 0) > 0 THEN 'بد' WHEN COALESCE(bal.b, 0) < 0 THEN 'بس' ELSE '--' END "
          "AS RemainStr, "
          "r.IDUser4RowViewSel, r.Date4RowViewSel, r.Time4RowViewSel "
          "FROM RowDoc r LEFT JOIN MainAcc a ON a.id = r.Id_Acc LEFT JOIN MainAcc up ON up.id = a.ID_Up "
          "LEFT JOIN MainWorkCentral cc ON cc.ID = r.IdCostCentral "
          "LEFT JOIN MainWorkCentral pc ON pc.ID = r.IdProjectCentral "
          "LEFT JOIN MainTafsili t ON t.ID = r.IDTafsili LEFT JOIN bal ON bal.IdAcc = r.Id_Acc "
          "WHERE r.Id_Main = :main ORDER BY r.id"_s,
        {{u"main"_s, c.int64(u"@IdMain_Doc"_s)}, {u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

QVariantMap rowValues(ProcedureContext &c)
{
    return {{u"main"_s, c.int64(u"@Id_Main"_s)},
            {u"acc"_s, c.int64(u"@Id_Acc"_s)},
            {u"tafsili"_s, c.int64(u"@IDTafsili"_s)},
            {u"desc"_s, nonNullText(c.text(u"@RowDesc"_s))},
            {u"bed"_s, c.int64(u"@RialBed"_s)},
            {u"bes"_s, c.int64(u"@RialBes"_s)},
            {u"unit"_s, c.int64(u"@InpUnit_Code"_s)},
            {u"idUnit"_s, c.int64(u"@Id_InpUnit"_s)},
            {u"document"_s, c.int64(u"@Id_InpUnitMain"_s)},
            {u"cost"_s, c.int64(u"@IdCostCentral"_s)},
            {u"project"_s, c.int64(u"@IdProjectCentral"_s)},
            {u"creator"_s, c.int64(u"@Id_CreateUser"_s)},
            {u"editor"_s, c.int64(u"@ID_EditUser"_s)},
            {u"seenBy"_s, c.int64(u"@IDUser4RowViewSel"_s)},
            {u"seenDate"_s, nonNullText(c.text(u"@Date4RowViewSel"_s))},
            {u"seenTime"_s, nonNullText(c.text(u"@Time4RowViewSel"_s))}};
}

// What every row written here must pass before anything is written: no
// negative amount (a sign would turn a debit into a credit behind the
// balance rule's back), and the refusals of the automatic voucher rows, so
// that no voucher's debits or credits pass what 64 bits can sum.
class RowAmountCheck
{
public:
    explicit RowAmountCheck(Database &db) : m_db(db) {}

    // A row of `voucher` that adds these amounts to what the voucher holds.
    void add(qint64 voucher, qint64 bed, qint64 bes)
    {
        refuseNegative(bed, bes);
        totalsOf(voucher).checkTotals(bed, bes);
    }

    // A stored row that takes these amounts in place of its own.
    void replace(qint64 row, qint64 voucher, qint64 bed, qint64 bes)
    {
        refuseNegative(bed, bes);
        const DataSet stored = m_db.query(u"SELECT Id_Main, RialBed, RialBes FROM RowDoc WHERE id = :id"_s,
                                          {{u"id"_s, row}});
        if (stored.IsEmpty() || stored.value(u"Id_Main"_s).toLongLong() != voucher)
            totalsOf(voucher).checkTotals(bed, bes);
        else
            totalsOf(voucher).checkTotals(bed - stored.value(u"RialBed"_s).toLongLong(),
                                          bes - stored.value(u"RialBes"_s).toLongLong());
    }

private:
    static void refuseNegative(qint64 bed, qint64 bes)
    {
        if (bed < 0 || bes < 0)
            throw DbError(u"مبلغ بدهکار یا بستانکار ردیف سند حسابداری نمی تواند منفی باشد"_s);
    }
    AutoPosting &totalsOf(qint64 voucher)
    {
        return m_vouchers.try_emplace(voucher, m_db, AutoPosting::Posting{voucher, 0, 0, 0}).first->second;
    }

    Database &m_db;
    std::unordered_map<qint64, AutoPosting> m_vouchers;
};

// The stored columns of a row, in the order the writes bind them.
const QStringList &rowColumns()
{
    static const QStringList columns{u"Id_Main"_s,         u"Id_Acc"_s,          u"IDTafsili"_s,
                                     u"RowDesc"_s,         u"RialBed"_s,         u"RialBes"_s,
                                     u"InpUnit_Code"_s,    u"Id_InpUnit"_s,      u"IdCostCentral"_s,
                                     u"IdProjectCentral"_s, u"Id_CreateUser"_s,  u"ID_EditUser"_s,
                                     u"IDUser4RowViewSel"_s, u"Date4RowViewSel"_s, u"Time4RowViewSel"_s,
                                     u"Id_InpUnitMain"_s};
    return columns;
}

// The document whose posting a row is: the one named, or the row's source
// itself when the source is a header (a writer naming a line names its
// header too).
qint64 documentOf(qint64 named, qint64 source)
{
    return named > 0 ? named : source;
}

// Many new rows in one bulk write: @Rows is a DataSet whose fields are
// named as the row's columns (a column it lacks is 0 or empty), each value
// stored as the one-row insert stores it; a row the amount check refuses
// refuses them all, before any is written.
// Expr1 is the number of rows written.
DataSet insertRows(ProcedureContext &c)
{
    const DataSet rows = c.param(u"@Rows"_s).value<DataSet>();
    const QStringList &columns = rowColumns();
    QList<int> fields;
    for (const QString &column : columns)
        fields << rows.fieldIndex(column);
    RowAmountCheck amounts(c.db());
    QList<QVariantList> all;
    all.reserve(rows.allRows().size());
    for (const QVariantList &row : rows.allRows()) {
        QVariantList values;
        values.reserve(columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Field v(columns.at(i), fields.at(i) < 0 ? QVariant() : row.value(fields.at(i)));
            const bool text = columns.at(i).startsWith(u"RowDesc"_s) || columns.at(i).startsWith(u"Date4"_s)
                              || columns.at(i).startsWith(u"Time4"_s);
            values << (text ? QVariant(nonNullText(v.AsString())) : QVariant(v.AsLargeInt()));
        }
        values.last() = documentOf(values.last().toLongLong(), values.at(7).toLongLong());
        amounts.add(values.at(0).toLongLong(), values.at(4).toLongLong(), values.at(5).toLongLong());
        all << values;
    }
    BulkInsert insert(c.db(), u"RowDoc"_s, columns);
    for (const QVariantList &values : std::as_const(all))
        insert.add(values);
    insert.flush();
    return DataSet::expr1(rows.allRows().size());
}

DataSet insertRow(ProcedureContext &c)
{
    QVariantMap v = rowValues(c);
    RowAmountCheck(c.db()).add(v.value(u"main"_s).toLongLong(), v.value(u"bed"_s).toLongLong(),
                               v.value(u"bes"_s).toLongLong());
    v.insert(u"document"_s, documentOf(v.value(u"document"_s).toLongLong(), v.value(u"idUnit"_s).toLongLong()));
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
          "Id_InpUnitMain, IdCostCentral, IdProjectCentral, Id_CreateUser, ID_EditUser, IDUser4RowViewSel, "
          "Date4RowViewSel, Time4RowViewSel) VALUES (:main, :acc, :tafsili, :desc, :bed, :bes, :unit, :idUnit, "
          ":document, :cost, :project, :creator, :editor, :seenBy, :seenDate, :seenTime)"_s,
        v, u"id"_s));
}

// Optimistic locking: a row that another workstation removed meanwhile is
// not written again, and the save stops. A row that keeps its source keeps
// the document it belongs to unless another is named.
DataSet updateRow(ProcedureContext &c)
{
    QVariantMap v = rowValues(c);
    v.insert(u"id"_s, c.int64(u"@Id"_s));
    RowAmountCheck(c.db()).replace(v.value(u"id"_s).toLongLong(), v.value(u"main"_s).toLongLong(),
                                   v.value(u"bed"_s).toLongLong(), v.value(u"bes"_s).toLongLong());
    const qint64 changed = c.db().exec(
        u"UPDATE RowDoc SET Id_Main = :main, Id_Acc = :acc, IDTafsili = :tafsili, RowDesc = :desc, RialBed = :bed, "
          "RialBes = :bes, Id_InpUnitMain = CASE WHEN :document > 0 THEN :document WHEN InpUnit_Code = :unit "
          "AND Id_InpUnit = :idUnit THEN Id_InpUnitMain ELSE :idUnit END, "
          "InpUnit_Code = :unit, Id_InpUnit = :idUnit, IdCostCentral = :cost, "
          "IdProjectCentral = :project, Id_CreateUser = :creator, ID_EditUser = :editor, "
          "IDUser4RowViewSel = :seenBy, Date4RowViewSel = :seenDate, Time4RowViewSel = :seenTime WHERE id = :id"_s,
        v);
    if (changed == 0)
        throw DbError(u"The voucher row was changed or removed by another user"_s);
    return DataSet::expr1(changed);
}

DataSet deleteRow(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(u"DELETE FROM RowDoc WHERE id = :id"_s, {{u"id"_s, c.int64(u"@Id"_s)}}));
}

} // namespace

void registerVoucherRowProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigRowDoc"_s, {u"@IdMain_Doc"_s, u"@YearsID_In"_s}, acConfigRowDoc);
    const QStringList rowParams{u"@Id_Main"_s,       u"@Id_Acc"_s,           u"@IDTafsili"_s,
                                u"@RowDesc"_s,       u"@RialBed"_s,          u"@RialBes"_s,
                                u"@InpUnit_Code"_s,  u"@Id_InpUnit"_s,       u"@IdCostCentral"_s,
                                u"@IdProjectCentral"_s, u"@Id_CreateUser"_s, u"@ID_EditUser"_s,
                                u"@IDUser4RowViewSel"_s, u"@Date4RowViewSel"_s, u"@Time4RowViewSel"_s,
                                u"@Id_InpUnitMain"_s};
    // The writes of the editable row set, one call a changed row.
    registry.add(u"AC_ConfigRowDoc_Insert"_s, rowParams, insertRow);
    registry.add(u"AC_ConfigRowDoc_InsertRows"_s, {u"@Rows"_s}, insertRows);
    registry.add(u"AC_ConfigRowDoc_Update"_s, QStringList(rowParams) << u"@Id"_s, updateRow);
    registry.add(u"AC_ConfigRowDoc_Delete"_s, {u"@Id"_s}, deleteRow);
}
