/*
 * Copies the chart of accounts, the goods, or both from a source database into the context's own.
 * Each part first empties its target tables and then fills them row by row through copyRows, which
 * takes the column list from the source's result. Ids are kept, so references between the copied
 * tables still hold; contacts are the exception and get new ids.
 */
#include "ChartGoodsCopy.h"

#include "database/procedures/upkeep/CopySource.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureContext.h"

#include <QRegularExpression>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value that switches a part of the copy on; any other number leaves that part of the target
// untouched.
constexpr int kOn = 11;

// A column name as the source gave it, taken only when it is a plain name.
const QString &checkedName(const QString &name)
{
    // Column names cannot be bound as values and go into the INSERT as text, so anything beyond
    // letters, digits and underscores ends the copy with an error.
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!plain.match(name).hasMatch())
        throw DbError(u"Unexpected column name in a copied table"_s);
    return name;
}

// Every row of a source table into the target, each column as it is; the
// identity column left out when the target numbers the rows itself.
void copyRows(Database &source, Database &target, const QString &table, const QString &condition = u"1 = 1"_s,
              const QVariantMap &params = {}, const QString &freshIdColumn = QString())
{
    const DataSet rows = source.query(u"SELECT * FROM "_s + table + u" WHERE "_s + condition, params);
    QStringList columns;
    QList<int> positions;
    const QStringList names = rows.fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        // With no column given, the empty name matches none and every column is copied. With "Id"
        // left out of Id, Name, Tel, positions holds 1 and 2, and the marks are :c0 and :c1.
        if (names.at(i).compare(freshIdColumn, Qt::CaseInsensitive) == 0)
            continue;
        columns << checkedName(names.at(i));
        positions << i;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << u":c%1"_s.arg(i);
    const QString insert = u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                           + marks.join(u", "_s) + u")"_s;
    for (const QVariantList &row : rows.allRows()) {
        QVariantMap values;
        for (int i = 0; i < positions.size(); ++i)
            values.insert(u"c%1"_s.arg(i), row.value(positions.at(i)));
        target.exec(insert, values);
    }
}

// Deletes nothing itself: the caller has to have emptied the table, or the copied ids could
// collide with those there. Rows inserted with their own ids may leave the target's numbering
// behind, so it is moved past the highest id where the dialect gives a statement for that.
void replaceTable(Database &source, Database &target, const QString &table, const QString &idColumn = QString())
{
    copyRows(source, target, table);
    if (idColumn.isEmpty())
        return;
    const QString past = target.dialect().identityPastHighest(table, idColumn);
    if (!past.isEmpty())
        target.query(past);
}

void copyChart(Database &source, Database &target)
{
    for (const char *table : {"GrohAcc", "MainAcc", "DetailAcc", "PhoneGroup"})
        target.exec(u"DELETE FROM "_s + QString::fromUtf8(table));
    replaceTable(source, target, u"GrohAcc"_s, u"id"_s);
    replaceTable(source, target, u"MainAcc"_s, u"id"_s);
    replaceTable(source, target, u"DetailAcc"_s);
    // The target's contacts of no copied account stay; the source's come
    // beside them under new ids.
    target.exec(u"DELETE FROM PhoneBook WHERE Id_Acc IN (SELECT id FROM MainAcc)"_s);
    // The DELETE before this finds contacts by the accounts just copied, so it has to follow the
    // copy of MainAcc; with that table still empty it would remove none.
    copyRows(source, target, u"PhoneBook"_s, u"1 = 1"_s, {}, u"Id"_s);
    replaceTable(source, target, u"PhoneGroup"_s, u"ID"_s);
}

// The goods arrive with no stock and no prices of the period; the price
// lists per account stay empty.
void copyGoods(Database &source, Database &target, int years)
{
    // DetailStuff4Variable is emptied for every period, but only rows of the period asked for are
    // made again below.
    for (const char *table : {"Store", "MainStuff", "DetailStuff", "DetailStuff4Variable", "Fee4Stuff",
                              "FeeStuff_4Acc", "FeeCentStuff_4Acc"})
        target.exec(u"DELETE FROM "_s + QString::fromUtf8(table));
    replaceTable(source, target, u"Store"_s, u"id"_s);
    replaceTable(source, target, u"MainStuff"_s, u"id"_s);
    replaceTable(source, target, u"DetailStuff"_s);
    // Only the goods ids are taken from the source, and only of goods with a row in this same
    // period; every figure starts at 0.
    const DataSet variables = source.query(u"SELECT Id_Stuff FROM DetailStuff4Variable WHERE YearsID = :years"_s,
                                           {{u"years"_s, years}});
    for (const QVariantList &row : variables.allRows())
        target.exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstFeeUnit01, FirstStoreUnit01, "
                      "NowStoreUnit01, FirstStoreUnit02, NowStoreUnit02, AvgFee, LastFeeSale, LastFeeBuy) "
                      "VALUES (:goods, :years, 0, 0, 0, 0, 0, 0, 0, 0)"_s,
                    {{u"goods"_s, row.value(0)}, {u"years"_s, years}});
    replaceTable(source, target, u"Fee4Stuff"_s);
}

} // namespace

// Each part runs only if its switch is on, accounts before goods, and the answer is 1 even when
// neither was asked for; a failure leaves as an exception.
DataSet ChartGoodsCopy::run(ProcedureContext &c)
{
    Database &target = c.db();
    CopySource source(target, c.text(u"@DB4First"_s));
    if (c.integer(u"@Accounts_In"_s) == kOn)
        copyChart(source.db(), target);
    if (c.integer(u"@Goods_In"_s) == kOn)
        copyGoods(source.db(), target, c.integer(u"@YearsID4Last"_s));
    return DataSet::expr1(1);
}
