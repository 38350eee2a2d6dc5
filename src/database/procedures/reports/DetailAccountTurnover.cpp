/*
 * Runs the account turnover with the detail accounts of @Id_Tafsili added to the request, then
 * removes one column from the table it gets back.
 */
#include "database/procedures/reports/DetailAccountTurnover.h"

#include "database/procedures/reports/AccountTurnover.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Finds the column's index among the field names and removes that position from the names and from
// a copy of each row, so values must stand in field order. Without such a column the table comes
// back unchanged.
DataSet withoutColumn(const DataSet &rows, const QString &name)
{
    const int drop = rows.fieldIndex(name);
    if (drop < 0)
        return rows;
    QStringList names = rows.fieldNames();
    names.removeAt(drop);
    DataSet out(names);
    for (QVariantList row : rows.allRows()) {
        row.removeAt(drop);
        out.appendRow(row);
    }
    return out;
}

} // namespace

QStringList DetailAccountTurnover::parameters()
{
    return {u"@Id_Tafsili"_s,    u"@Id_Acc"_s,        u"@DocDate01"_s,
            u"@DocDate02"_s,     u"@StartIDDoc"_s,    u"@EndIDDoc"_s,
            u"@StartNumDoc"_s,   u"@EndNumDoc"_s,     u"@Id_TypeReport"_s,
            u"@TsCalulate_RemainDate"_s, u"@TS4_AccIsUper"_s, u"@AllYears"_s,
            u"@YearsID_In"_s,    u"@IDUser4View_In"_s};
}

DataSet DetailAccountTurnover::run(ProcedureContext &c)
{
    AccountTurnover::Request request = AccountTurnover::Request::fromContext(c);
    // Set after fromContext, so this value replaces whatever the shared parsing left in the field.
    request.detailAccounts = c.text(u"@Id_Tafsili"_s);
    return withoutColumn(AccountTurnover(c.db()).run(request), u"NameAccKol"_s);
}
