#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/PeriodHeaderTables.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// A header table of the period, or a refusal.
QString periodTable(const QString &name)
{
    const QString table = periodHeaderTable(name);
    if (table.isEmpty())
        throw DbError(u"جدول %1 خوانده نمی‌شود"_s.arg(name.trimmed()));
    return table;
}

// A column, condition or order fragment is program text: names, numbers,
// operators and the placeholders :value1 and :value2 for values, never a
// quoted text, a second statement or a comment. Brackets around names are
// dropped.
QString programFragment(const QString &fragment)
{
    static const QRegularExpression allowed(u"^[A-Za-z0-9_ ().,=<>!+\\-*/\\[\\]:]*$"_s);
    static const QRegularExpression placeholder(u":(?!value[12]\\b)"_s);
    const QString text = fragment.trimmed();
    if (!allowed.match(text).hasMatch() || text.contains(u"--"_s) || text.contains(u"/*"_s)
        || placeholder.match(text).hasMatch())
        throw DbError(u"عبارت پرس‌وجو پذیرفته نیست: %1"_s.arg(text));
    return QString(text).remove(u'[').remove(u']');
}

// The values the fragments name.
QVariantMap valuesFor(ProcedureContext &c, const QString &sql, QVariantMap params)
{
    for (int n : {1, 2}) {
        const QString name = u"value%1"_s.arg(n);
        if (sql.contains(u':' + name))
            params.insert(name, c.param(u"@Value%1_In"_s.arg(n)));
    }
    return params;
}

// @ColName over the live vouchers of the period, narrowed by @WhereTX when
// it is longer than 2 characters; one row, column Expr1.
DataSet agFind1ColFromMainDoc(ProcedureContext &c)
{
    const QString where = programFragment(c.text(u"@WhereTX"_s));
    QString sql = u"SELECT %1 AS Expr1 FROM MainDoc WHERE YearsID = :years AND Ts4StatusDoc = 11"_s.arg(
        programFragment(c.text(u"@ColName"_s)));
    if (where.size() > 2)
        sql += u" AND (%1)"_s.arg(where);
    return c.db().query(sql + c.db().dialect().limit(1),
                        valuesFor(c, sql, {{u"years"_s, c.int64(u"@YearsID_In"_s)}}));
}

// The first row's @ColName in the period's rows of @TableName (only live
// vouchers in MainDoc), narrowed by @Where_Tx and ordered by @Order_Tx
// when they are not empty; column Expr1.
DataSet agFind1ColFromMainTable(ProcedureContext &c)
{
    const QString table = periodTable(c.text(u"@TableName"_s));
    const QString where = programFragment(c.text(u"@Where_Tx"_s));
    const QString order = programFragment(c.text(u"@Order_Tx"_s));
    QString sql = u"SELECT %1 AS Expr1 FROM %2 WHERE YearsID = :years"_s.arg(programFragment(c.text(u"@ColName"_s)),
                                                                           table);
    if (table == u"MainDoc"_s)
        sql += u" AND Ts4StatusDoc = 11"_s;
    if (!where.isEmpty())
        sql += u" AND (%1)"_s.arg(where);
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    return c.db().query(sql + c.db().dialect().limit(1),
                        valuesFor(c, sql, {{u"years"_s, c.int64(u"@YearsID_In"_s)}}));
}

} // namespace

void registerSingleValueProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AG_Find1Col_FromMainDoc"_s,
                 {u"@ColName"_s, u"@WhereTX"_s, u"@YearsID_In"_s, u"@Value1_In"_s, u"@Value2_In"_s},
                 agFind1ColFromMainDoc);
    registry.add(u"AG_Find1Col_FromMainTable"_s,
                 {u"@ColName"_s, u"@TableName"_s, u"@Where_Tx"_s, u"@Order_Tx"_s, u"@YearsID_In"_s, u"@Value1_In"_s,
                  u"@Value2_In"_s},
                 agFind1ColFromMainTable);
}
