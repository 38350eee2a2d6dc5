/*
 * Builds one query text and one map of named values from the caller's filters, then reads the
 * matching invoice rows and works out each row's total. The filters only add AND conditions to the
 * base query, each with its own value names, so they can be added in any order. The query text and
 * values are turned into positional form just before reading; the rows then get their names
 * completed and, last of all, their totals.
 */
#include "database/procedures/reports/InvoiceRowTurnover.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/procedures/invoices/WorkStuffLineNames.h"
#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds "AND column IN (…)" for a list; a list naming no id narrows nothing.
void narrowToList(QString &sql, QVariantMap &params, const QString &column, const QString &prefix,
                  const QString &list)
{
    const IdListBinding ids = IdListBinding::of(nonNullText(list), IdListBinding::Reading::Strict, prefix);
    // An empty list leaves the query as wide as it was, so a caller for whom empty means "nothing"
    // has to handle that itself, as run does for the kinds.
    if (ids.isEmpty())
        return;
    sql += u" AND "_s + column + u" IN ("_s + ids.placeholders + u")"_s;
    params.insert(ids.values);
}

void narrowTo(QString &sql, QVariantMap &params, const QString &condition, const QString &name, const QVariant &value)
{
    // The type of the value decides what counts as "not given": blank text, or a number of 0 or
    // less. Text is bound trimmed, so stray spaces cannot spoil a comparison.
    const bool text = value.typeId() == QMetaType::QString;
    if (text ? value.toString().trimmed().isEmpty() : value.toLongLong() <= 0)
        return;
    sql += u" AND "_s + condition;
    params.insert(name, text ? QVariant(value.toString().trimmed()) : value);
}

// The row inputs of the invoice arithmetic, in StoredInvoiceFigures'
// order of its row columns.
QList<int> inputColumns(const DataSet &rows)
{
    // A column the rows lack gives a negative index here, which withRowTotals passes on as an
    // empty value, keeping the later inputs in their places.
    QList<int> at;
    for (const QString &name : {u"Id_Stuff"_s, u"ValueUnit01"_s, u"Fee"_s, u"Discount01"_s, u"Discount02"_s,
                                u"Discount03"_s, u"Tax01"_s, u"Tax02"_s, u"Toll02"_s, u"SellerCent"_s})
        at << rows.fieldIndex(name);
    return at;
}

DataSet withRowTotals(DataSet rows)
{
    const QList<int> inputs = inputColumns(rows);
    // The rows must already carry FinalFeeRow, since the total overwrites that column in place.
    const int total = rows.fieldIndex(u"FinalFeeRow"_s);
    QStringList names = rows.fieldNames();
    // Indexes and names are taken before this move, because rows must not be read after it.
    QVector<QVariantList> lines = std::move(rows).allRows();
    QVariantList values;
    for (QVariantList &line : lines) {
        // The list is reused for each line; without clearing, the first row's inputs would stay in
        // front of the next row's.
        values.clear();
        for (int at : inputs)
            values << (at >= 0 ? line.at(at) : QVariant());
        line[total] = StoredInvoiceFigures::rowOf(values, 0).total;
    }
    return DataSet(std::move(names), std::move(lines));
}

} // namespace

DataSet InvoiceRowTurnover::run(const ProcedureContext &c)
{
    const IdListBinding kinds = IdListBinding::of(nonNullText(c.text(u"@IDInput_Str"_s)), IdListBinding::Reading::Strict);
    const qint64 years = c.int64(u"@YearsID_In"_s);
    QString sql = WorkStuffLineNames::linesQuery() + u"WHERE m.YearsID = :years"_s;
    QVariantMap params{{u"years"_s, years}};
    // An empty kind list would add no condition below and so return every kind; this false
    // condition makes it return no rows while the columns still come from the query.
    if (kinds.isEmpty())
        sql += u" AND 1 = 0"_s;
    // All the lists share one params map, so each needs its own prefix: with equal names, a later
    // list would overwrite an earlier one's ids.
    narrowToList(sql, params, u"m.ID_Input"_s, u"kind"_s, c.text(u"@IDInput_Str"_s));
    narrowToList(sql, params, u"m.Id_Acc"_s, u"acc"_s, c.text(u"@Id_Acc"_s));
    narrowToList(sql, params, u"r.Id_Stuff"_s, u"stuff"_s, c.text(u"@Id_Stuff"_s));
    narrowToList(sql, params, u"m.IDSaller"_s, u"saller"_s, c.text(u"@IDSaller"_s));
    narrowTo(sql, params, u"m.id = :main"_s, u"main"_s, c.int64(u"@IdMain"_s));
    narrowTo(sql, params, u"m.Id_WokInput = :worknum"_s, u"worknum"_s, c.int64(u"@WorkNum"_s));
    narrowTo(sql, params, u"m.ID_Doc = :docnum"_s, u"docnum"_s, c.int64(u"@DocNum"_s));
    narrowTo(sql, params, u"m.PaperNum = :paper"_s, u"paper"_s, nonNullText(c.text(u"@PaperNum"_s)));
    narrowTo(sql, params, u"m.DocDate >= :d1"_s, u"d1"_s, nonNullText(c.text(u"@DocDate01"_s)));
    narrowTo(sql, params, u"m.DocDate <= :d2"_s, u"d2"_s, nonNullText(c.text(u"@DocDate02"_s)));
    narrowTo(sql, params, u"m.WorkDate >= :w1"_s, u"w1"_s, nonNullText(c.text(u"@WorkDate01"_s)));
    narrowTo(sql, params, u"m.WorkDate <= :w2"_s, u"w2"_s, nonNullText(c.text(u"@WorkDate02"_s)));
    const QList<PreparedStatement::FixedColumn> constants = WorkStuffLineNames::constantColumns(m_db);
    QVariantList bound;
    // This call fills bound in the order of the statement's placeholders, so it has to come before
    // readAll uses bound.
    PreparedStatement statement(m_db, PreparedStatement::positional(sql, params, bound));
    return withRowTotals(WorkStuffLineNames::completed(m_db, years, statement.readAll(bound, constants)));
}
