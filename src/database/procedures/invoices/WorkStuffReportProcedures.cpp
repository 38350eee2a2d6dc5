#include "WorkStuffReportProcedures.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/WorkStuffLineNames.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TrigramSearch.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The operation code that asks AU_UpdateFeeWorkStuff for a price change, and
// its answer when the rows were written.
constexpr qint64 kSetFee = 88654;
constexpr qint64 kDone = 22;

// Adds "AND column = :name" when the value narrows (a number above 0, a text
// not empty).
void narrow(QString &sql, QVariantMap &params, const QString &column, const QString &name, const QVariant &value)
{
    const bool empty = value.typeId() == QMetaType::QString ? value.toString().trimmed().isEmpty()
                                                            : value.toLongLong() <= 0;
    if (empty)
        return;
    sql += u" AND "_s + column + u" = :"_s + name;
    params.insert(name, value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value);
}

void narrowFrom(QString &sql, QVariantMap &params, const QString &column, const QString &name, const QString &value,
                const QString &op)
{
    if (value.trimmed().isEmpty())
        return;
    sql += u" AND "_s + column + op + u":"_s + name;
    params.insert(name, value.trimmed());
}

// One line per goods row. The amounts worked out from a row's inputs (row
// total and profits) come back as 0 beside the inputs they come from: the
// invoices' own arithmetic fills them, with its rounding rule, wherever the
// rows are shown. An empty kind list takes every kind. @DocNum is the
// voucher's id; @RowDesc finds rows whose goods description holds the text,
// wildcards taken literally.
DataSet avReportWorkStuff(ProcedureContext &c)
{
    const QString desc = nonNullText(c.text(u"@RowDesc"_s)).trimmed();
    const QString candidates =
        desc.isEmpty()
            ? QString()
            : TrigramSearch::candidates(c.db().dialect(), u"r.id"_s, u"RowWorkOnStuffDescSearch"_s, desc, u"phrase"_s);
    QString sql = WorkStuffLineNames::linesQuery();
    // With trigram candidates the rows are read from them; the period's index
    // on the headers ("+" keeps SQLite from choosing it) would read them all.
    sql += candidates.isEmpty() ? u"WHERE m.YearsID = :years"_s : u"WHERE +m.YearsID = :years"_s;
    const qint64 years = c.int64(u"@YearsID_In"_s);
    QVariantMap params{{u"years"_s, years}};
    narrow(sql, params, u"m.id"_s, u"main"_s, c.int64(u"@IdMain"_s));
    narrow(sql, params, u"m.Id_Acc"_s, u"acc"_s, c.int64(u"@Id_Acc"_s));
    narrow(sql, params, u"r.Id_Stuff"_s, u"stuff"_s, c.int64(u"@Id_Stuff"_s));
    narrow(sql, params, u"m.IDSaller"_s, u"saller"_s, c.int64(u"@IDSaller"_s));
    narrow(sql, params, u"m.Id_WokInput"_s, u"worknum"_s, c.int64(u"@WorkNum"_s));
    narrow(sql, params, u"m.ID_Doc"_s, u"docnum"_s, c.int64(u"@DocNum"_s));
    narrow(sql, params, u"m.PaperNum"_s, u"paper"_s, c.text(u"@PaperNum"_s));
    narrow(sql, params, u"r.Fee"_s, u"fee"_s, c.int64(u"@RowFee"_s));
    narrowFrom(sql, params, u"m.DocDate"_s, u"d1"_s, c.text(u"@DocDate01"_s), u" >= "_s);
    narrowFrom(sql, params, u"m.DocDate"_s, u"d2"_s, c.text(u"@DocDate02"_s), u" <= "_s);
    narrowFrom(sql, params, u"m.WorkDate"_s, u"w1"_s, c.text(u"@WorkDate01"_s), u" >= "_s);
    narrowFrom(sql, params, u"m.WorkDate"_s, u"w2"_s, c.text(u"@WorkDate02"_s), u" <= "_s);
    if (!desc.isEmpty()) {
        if (!candidates.isEmpty()) {
            sql += u" AND "_s + candidates;
            params.insert(u"phrase"_s, TrigramSearch::phrase(desc));
        }
        sql += u" AND r.StuffDesc LIKE :desc ESCAPE '\\'"_s;
        params.insert(u"desc"_s, TrigramSearch::containsPattern(desc));
    }
    const IdListBinding kinds = IdListBinding::of(c.text(u"@IDInput_Str"_s));
    if (!kinds.isEmpty()) {
        sql += u" AND m.ID_Input IN ("_s + kinds.placeholders + u")"_s;
        params.insert(kinds.values);
    }
    const QList<PreparedStatement::FixedColumn> constants = WorkStuffLineNames::constantColumns(c.db());
    QVariantList bound;
    PreparedStatement statement(c.db(), PreparedStatement::positional(sql, params, bound));
    return WorkStuffLineNames::completed(c.db(), years, statement.readAll(bound, constants));
}

// The store paper of one invoice or store document (AV_StorePaper4WorkStuff):
// its goods rows with their store and quantities in both units, no prices.
// An empty date or period 0 leaves that filter out; id 0 gives no rows.
DataSet avStorePaper4WorkStuff(ProcedureContext &c)
{
    QString sql =
        u"SELECT m.id AS IdMain, m.ID_Input, m.Id_WokInput, m.DecisiveNum, m.DocDate, m.PaperNum, m.Id_Acc, "
          "COALESCE(a.nameacc, '') AS NameAcc, m.Explanation AS Mn_Explanation, m.Transferee AS transferee, "
          "m.CarNumber, r.id AS IdRow, r.Id_Stuff, COALESCE(g.shakhes, 0) AS shakhes, "
          "CASE WHEN r.StuffDesc <> '' THEN r.StuffDesc ELSE COALESCE(g.name, '') END AS NameStuff, "
          "r.IDStore, COALESCE(st.name, '') AS StoreName, r.ValueUnit01, COALESCE(u1.name, '') AS NameUnit01, "
          "r.ValueUnit02, COALESCE(u2.name, '') AS NameUnit02, r.RowDesc "
          "FROM RowWorkOnStuff r JOIN MainWorkOnStuff m ON m.id = r.Id_Main "
          "LEFT JOIN MainStuff g ON g.id = r.Id_Stuff LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
          "LEFT JOIN Store st ON st.KeyNum = r.IDStore AND r.IDStore > 0 "
          "WHERE m.id = :main"_s;
    QVariantMap params{{u"main"_s, c.int64(u"@IdMain"_s)}};
    narrow(sql, params, u"m.YearsID"_s, u"years"_s, c.int64(u"@YearsID_In"_s));
    narrowFrom(sql, params, u"m.DocDate"_s, u"d1"_s, c.text(u"@DocDate01"_s), u" >= "_s);
    narrowFrom(sql, params, u"m.DocDate"_s, u"d2"_s, c.text(u"@DocDate02"_s), u" <= "_s);
    sql += u" ORDER BY r.id"_s;
    return DirectQuery::read(c.db(), sql, params);
}

// Sets the unit price of the listed rows. Only rows of pre-invoices and
// orders (62, 63, 72, 73) change: a saved invoice keeps its prices whatever
// ids arrive. The ids are bound one by one, so the list has no length limit.
// Expr1 is 22 when the operation was run, 0 for another operation code or a
// negative price.
DataSet auUpdateFeeWorkStuff(ProcedureContext &c)
{
    const qint64 fee = c.int64(u"@Fee4UpDate"_s);
    if (c.int64(u"@IDWork"_s) != kSetFee || fee < 0)
        return DataSet::expr1(0);
    const IdListBinding ids = IdListBinding::of(c.text(u"@IDInput_Str"_s));
    if (!ids.isEmpty()) {
        QVariantMap params = ids.values;
        params.insert(u"fee"_s, fee);
        c.db().exec(u"UPDATE RowWorkOnStuff SET Fee = :fee WHERE id IN ("_s + ids.placeholders +
                        u") AND Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE ID_Input IN (62, 63, 72, 73))"_s,
                    params);
    }
    return DataSet::expr1(kDone);
}

} // namespace

void registerWorkStuffReportProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReportWorkStuff"_s,
                 {u"@IdMain"_s, u"@Id_Acc"_s, u"@Id_Stuff"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkDate01"_s,
                  u"@WorkDate02"_s, u"@WorkNum"_s, u"@DocNum"_s, u"@PaperNum"_s, u"@RowDesc"_s, u"@RowFee"_s,
                  u"@IDSaller"_s, u"@IDInput_Str"_s, u"@YearsID_In"_s},
                 avReportWorkStuff);
    registry.add(u"AV_StorePaper4WorkStuff"_s, {u"@IdMain"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@YearsID_In"_s},
                 avStorePaper4WorkStuff);
    registry.add(u"AU_UpdateFeeWorkStuff"_s, {u"@Fee4UpDate"_s, u"@IDInput_Str"_s, u"@IDWork"_s}, auUpdateFeeWorkStuff);
}
