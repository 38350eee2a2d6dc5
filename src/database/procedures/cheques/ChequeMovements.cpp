#include "database/procedures/cheques/ChequeMovements.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"

#include <QSet>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a line keeps of the header of the operation `op` (an SQL expression
// of the operation's id): the header's id, kind and voucher, 0 each when
// there is no such header.
QString headerOf(const QString &op)
{
    QStringList sets;
    for (const auto &[kept, column] : {std::pair{u"LastOpHeader", u"id"}, std::pair{u"LastOpKind", u"ID_Input"},
                                       std::pair{u"LastOpDoc", u"ID_Doc"}})
        sets << u"%1 = COALESCE((SELECT h.%2 FROM MainChek h WHERE h.id = %3), 0)"_s.arg(
            QString::fromUtf16(kept), QString::fromUtf16(column), op);
    return sets.join(u", "_s);
}

// The latest operation a line is moved by, once it is: the columns the line
// keeps of it, set from :op and :years.
QString movedBy()
{
    return u"UPDATE RowChekLv01 SET LastOpMain = :op, LastOpYears = :years, "_s + headerOf(u":op"_s) + u" "_s;
}

// Only a later movement than the one the line keeps replaces it.
const char16_t *const kIsLater = u"(LastOpMain < :op OR (LastOpMain = :op AND LastOpYears < :years))";

// The latest movement of the line RowChekLv01.ID among its rows but those of
// operation :gone (0 keeps them all): its operation, that row's year and
// what the line keeps of the operation's header.
QString recount()
{
    const QString latest = u"(SELECT MAX(m.Id_Main) FROM RowChekLv02 m WHERE m.Id_Source = RowChekLv01.ID "
                           "AND m.Id_Main <> :gone)"_s;
    return u"UPDATE RowChekLv01 SET LastOpMain = COALESCE(%1, 0), LastOpYears = COALESCE((SELECT MAX(l.YearsID) "
           "FROM RowChekLv02 l WHERE l.Id_Source = RowChekLv01.ID AND l.Id_Main = %1), 0), %2 "_s.arg(
               latest, headerOf(latest));
}

} // namespace

qint64 ChequeMovements::add(Database &db, qint64 operation, qint64 line, const QString &date, qint64 years)
{
    const qint64 id = db.insert(
        u"INSERT INTO RowChekLv02 (Id_Main, Id_Source, DocDate, YearsID) VALUES (:op, :line, :date, :years)"_s,
        {{u"op"_s, operation}, {u"line"_s, line}, {u"date"_s, date}, {u"years"_s, years}}, u"ID"_s);
    db.exec(movedBy() + u"WHERE ID = :line AND "_s + QString::fromUtf16(kIsLater),
            {{u"op"_s, operation}, {u"line"_s, line}, {u"years"_s, years}});
    return id;
}

void ChequeMovements::addMany(Database &db, const QList<Movement> &movements)
{
    BulkInsert insert(db, u"RowChekLv02"_s, {u"Id_Main"_s, u"Id_Source"_s, u"DocDate"_s, u"YearsID"_s});
    QSet<std::pair<qint64, qint64>> operations;
    for (const Movement &m : movements) {
        insert.add({m.operation, m.line, nonNullText(m.date), m.years});
        operations.insert({m.operation, m.years});
    }
    insert.flush();
    // One operation of one year moves its lines as add() moves each.
    for (const auto &[operation, years] : operations)
        db.exec(movedBy()
                    + u"WHERE ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = :op AND YearsID = :years) AND "_s
                    + QString::fromUtf16(kIsLater),
                {{u"op"_s, operation}, {u"years"_s, years}});
}

void ChequeMovements::removeOperation(Database &db, qint64 operation)
{
    db.exec(recount()
                + u"WHERE LastOpMain = :gone AND ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = :gone)"_s,
            {{u"gone"_s, operation}});
    db.exec(u"DELETE FROM RowChekLv02 WHERE Id_Main = :op"_s, {{u"op"_s, operation}});
}

QList<ChequeMovements::Operation> ChequeMovements::operationsOf(Database &db, const QString &lines,
                                                               const QVariantMap &values)
{
    const DataSet rows = db.query(
        u"SELECT l.ChekNumber, COALESCE(lh.ID_Input, 0), v.Id_Main, COALESCE(m.ID_Input, 0), "
          "COALESCE(m.DocDate, v.DocDate) FROM RowChekLv02 v JOIN RowChekLv01 l ON l.ID = v.Id_Source "
          "LEFT JOIN MainChek lh ON lh.id = l.Id_Main LEFT JOIN MainChek m ON m.id = v.Id_Main "
          "WHERE v.Id_Main <> l.Id_Main AND ("_s
            + lines + u") ORDER BY l.ID, v.Id_Main"_s,
        values);
    QList<Operation> operations;
    for (const QVariantList &row : rows.allRows())
        operations.append({row.at(0).toString(), row.at(1).toInt(), row.at(2).toLongLong(), row.at(3).toInt(),
                           row.at(4).toString()});
    return operations;
}

void ChequeMovements::recountAll(Database &db)
{
    db.exec(u"UPDATE RowChekLv01 SET LastOpMain = 0, LastOpYears = 0, LastOpHeader = 0, LastOpKind = 0, "
            "LastOpDoc = 0 WHERE LastOpMain <> 0 OR LastOpYears <> 0 OR LastOpHeader <> 0 OR LastOpKind <> 0 "
            "OR LastOpDoc <> 0"_s);
    // Each line written once, as a line written again and again leaves
    // PostgreSQL a table as many times its size to read until it is vacuumed.
    db.exec(u"UPDATE RowChekLv01 SET LastOpMain = t.lastMain, LastOpYears = t.lastYears, "
            "LastOpHeader = COALESCE(h.id, 0), LastOpKind = COALESCE(h.ID_Input, 0), LastOpDoc = COALESCE(h.ID_Doc, 0) "
            "FROM (SELECT l.Id_Source, l.Id_Main AS lastMain, MAX(l.YearsID) AS lastYears FROM RowChekLv02 l "
            "JOIN (SELECT Id_Source, MAX(Id_Main) AS lastMain FROM RowChekLv02 GROUP BY Id_Source) x "
            "ON x.Id_Source = l.Id_Source AND x.lastMain = l.Id_Main GROUP BY l.Id_Source, l.Id_Main) t "
            "LEFT JOIN MainChek h ON h.id = t.lastMain WHERE RowChekLv01.ID = t.Id_Source"_s);
}

void ChequeMovements::showHeaders(Database &db, const QString &headers, const QVariantMap &values)
{
    db.exec(u"UPDATE RowChekLv01 SET LastOpHeader = h.id, LastOpKind = h.ID_Input, LastOpDoc = h.ID_Doc "
            "FROM MainChek h WHERE h.id = RowChekLv01.LastOpMain AND h.id IN (%1) "
            "AND RowChekLv01.ID IN (SELECT l.Id_Source FROM RowChekLv02 l WHERE l.Id_Main IN (%1)) "
            "AND (RowChekLv01.LastOpHeader <> h.id OR RowChekLv01.LastOpKind <> h.ID_Input "
            "OR RowChekLv01.LastOpDoc <> h.ID_Doc)"_s.arg(headers),
            values);
}
