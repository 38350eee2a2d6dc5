#include "database/procedures/counter/ShopCounterProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEditableList = 301;
constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kDelete = 30;
constexpr int kLongestText = 100;
constexpr int kMainGroup = 11;
constexpr int kAdditionsGroup = 12;

// What tells the booth list from the touch-group list: the table, its
// code and name columns, and the columns only one of them has. The texts
// are this file's own identifiers, never input.
struct CounterList
{
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString ownColumn;       // ManagerName (text) or Ts4SubGroup (kind)
    QString readExtra;       // what the list shows beside the table's columns
};

const CounterList kBooths{u"MainBooth"_s, u"BoothCode"_s, u"BoothName"_s, u"ManagerName"_s, QString()};
const CounterList kTouchGroups{
    u"MainGroupStuffTouch"_s, u"GroupCode"_s, u"GroupName"_s, u"Ts4SubGroup"_s,
    u", CASE WHEN t.Ts4SubGroup = 12 THEN 'اضافات' ELSE 'اصلی' END AS StrTs4SubGroup"_s};

// The list (@IDWork 301): every row, or the row @ID_In, or the rows of a
// code; each with the name of its goods group (empty when not linked).
DataSet readList(ProcedureContext &c, const CounterList &list)
{
    if (c.integer(u"@IDWork"_s) != kEditableList)
        throw DbError(u"Unknown operation of the %1 list"_s.arg(list.table));
    return c.db().query(u"SELECT t.id, t.%1, t.%2, t.WorkName, t.%3, t.IDStuffGroup%4, "
                          "COALESCE(s.name, '') AS StuffName FROM %5 t LEFT JOIN MainStuff s ON s.id = t.IDStuffGroup "
                          "WHERE (:id <= 0 OR t.id = :id) AND (:code = 0 OR t.%1 = :code) ORDER BY t.id"_s
                            .arg(list.codeColumn, list.nameColumn, list.ownColumn, list.readExtra, list.table),
                        {{u"id"_s, c.int64(u"@ID_In"_s)}, {u"code"_s, c.int64(u"@"_s + list.codeColumn + u"_In"_s)}});
}

QString checkedText(ProcedureContext &c, const QString &parameter, bool required)
{
    const QString text = nonNullText(c.text(parameter).trimmed());
    if ((required && text.isEmpty()) || text.size() > kLongestText)
        throw DbError(u"%1 must have %2 to 100 characters"_s.arg(parameter).arg(required ? 1 : 0));
    return text;
}

// The goods group a row links to must be in the goods tree.
qint64 checkedGroup(ProcedureContext &c)
{
    const qint64 group = c.int64(u"@IDStuffGroup_In"_s);
    if (group != 0 && c.db().scalar(u"SELECT COUNT(*) FROM MainStuff WHERE id = :id"_s, {{u"id"_s, group}})
                              .toLongLong() == 0)
        throw DbError(u"The linked goods group %1 is not in the goods tree"_s.arg(group));
    return group;
}

QVariant ownValue(ProcedureContext &c, const CounterList &list)
{
    if (&list == &kBooths)
        return checkedText(c, u"@ManagerName_In"_s, false);
    const int kind = c.integer(u"@Ts4SubGroup_In"_s);
    if (kind != kMainGroup && kind != kAdditionsGroup)
        throw DbError(u"A touch group is main (11) or additions (12), not %1"_s.arg(kind));
    return kind;
}

// One row of a save. A row still linked to a goods group is not removed,
// nor a booth that invoice rows carry; a written row needs a code other
// than 0 and a name (a booth a line of work too).
DataSet writeRow(ProcedureContext &c, const CounterList &list)
{
    Database &db = c.db();
    const int work = c.integer(u"@IDWork"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    if (work == kDelete) {
        const QVariant group =
            db.scalar(u"SELECT IDStuffGroup FROM %1 WHERE id = :id"_s.arg(list.table), {{u"id"_s, id}});
        if (group.toLongLong() != 0)
            throw DbError(u"A row linked to a goods group is not removed"_s);
        if (&list == &kBooths && db.scalar(u"SELECT COUNT(*) FROM RowWorkOnStuff WHERE IDBooth = :id"_s,
                                           {{u"id"_s, id}}).toLongLong() > 0)
            throw DbError(u"The booth is carried by invoice rows"_s);
        return DataSet::expr1(db.exec(u"DELETE FROM %1 WHERE id = :id"_s.arg(list.table), {{u"id"_s, id}}) > 0 ? id : 0);
    }
    if (work != kInsert && work != kUpdate)
        throw DbError(u"Unknown operation of the %1 writer"_s.arg(list.table));
    const qint64 code = c.int64(u"@"_s + list.codeColumn + u"_In"_s);
    if (code == 0)
        throw DbError(u"A row of %1 needs a code other than 0"_s.arg(list.table));
    const QVariantMap values{{u"code"_s, code},
                             {u"name"_s, checkedText(c, u"@"_s + list.nameColumn + u"_In"_s, true)},
                             {u"work"_s, checkedText(c, u"@WorkName_In"_s, &list == &kBooths)},
                             {u"own"_s, ownValue(c, list)},
                             {u"grp"_s, checkedGroup(c)},
                             {u"id"_s, id}};
    if (work == kInsert)
        return DataSet::expr1(db.insert(u"INSERT INTO %1 (%2, %3, WorkName, %4, IDStuffGroup) "
                                          "VALUES (:code, :name, :work, :own, :grp)"_s
                                            .arg(list.table, list.codeColumn, list.nameColumn, list.ownColumn),
                                        values, u"id"_s));
    return DataSet::expr1(db.exec(u"UPDATE %1 SET %2 = :code, %3 = :name, WorkName = :work, %4 = :own, "
                                    "IDStuffGroup = :grp WHERE id = :id"_s
                                      .arg(list.table, list.codeColumn, list.nameColumn, list.ownColumn),
                                  values) > 0
                              ? id
                              : 0);
}

} // namespace

void registerShopCounterProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AvAc_MainBooth"_s, {u"@ID_In"_s, u"@BoothCode_In"_s, u"@IDWork"_s},
                 [](ProcedureContext &c) { return readList(c, kBooths); });
    registry.add(u"AvAc_MainGroupStuffTouch"_s, {u"@ID_In"_s, u"@GroupCode_In"_s, u"@IDWork"_s},
                 [](ProcedureContext &c) { return readList(c, kTouchGroups); });
    registry.add(u"AA_CreateEdit_MainBooth"_s,
                 {u"@ID_In"_s, u"@BoothCode_In"_s, u"@BoothName_In"_s, u"@WorkName_In"_s, u"@ManagerName_In"_s,
                  u"@IDStuffGroup_In"_s, u"@IDWork"_s},
                 [](ProcedureContext &c) { return writeRow(c, kBooths); });
    registry.add(u"AA_CreateEdit_MainGroupStuffTouch"_s,
                 {u"@ID_In"_s, u"@GroupCode_In"_s, u"@GroupName_In"_s, u"@WorkName_In"_s, u"@Ts4SubGroup_In"_s,
                  u"@IDStuffGroup_In"_s, u"@IDWork"_s},
                 [](ProcedureContext &c) { return writeRow(c, kTouchGroups); });
}
