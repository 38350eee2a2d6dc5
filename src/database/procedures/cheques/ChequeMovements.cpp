#include "database/procedures/cheques/ChequeMovements.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"

#include <QSet>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The latest movement of the line RowChekLv01.ID among its rows but those of
// operation :gone (0 keeps them all): its operation, and that row's year.
const char16_t *const kRecount =
    u"UPDATE RowChekLv01 SET LastOpMain = COALESCE((SELECT MAX(l.Id_Main) FROM RowChekLv02 l "
    "WHERE l.Id_Source = RowChekLv01.ID AND l.Id_Main <> :gone), 0), "
    "LastOpYears = COALESCE((SELECT MAX(l.YearsID) FROM RowChekLv02 l WHERE l.Id_Source = RowChekLv01.ID "
    "AND l.Id_Main = (SELECT MAX(m.Id_Main) FROM RowChekLv02 m WHERE m.Id_Source = RowChekLv01.ID "
    "AND m.Id_Main <> :gone)), 0) ";

} // namespace

qint64 ChequeMovements::add(Database &db, qint64 operation, qint64 line, const QString &date, qint64 years)
{
    const qint64 id = db.insert(
        u"INSERT INTO RowChekLv02 (Id_Main, Id_Source, DocDate, YearsID) VALUES (:op, :line, :date, :years)"_s,
        {{u"op"_s, operation}, {u"line"_s, line}, {u"date"_s, date}, {u"years"_s, years}}, u"ID"_s);
    db.exec(u"UPDATE RowChekLv01 SET LastOpMain = :op, LastOpYears = :years WHERE ID = :line "
            "AND (LastOpMain < :op OR (LastOpMain = :op AND LastOpYears < :years))"_s,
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
        db.exec(u"UPDATE RowChekLv01 SET LastOpMain = :op, LastOpYears = :years WHERE ID IN (SELECT Id_Source "
                "FROM RowChekLv02 WHERE Id_Main = :op AND YearsID = :years) "
                "AND (LastOpMain < :op OR (LastOpMain = :op AND LastOpYears < :years))"_s,
                {{u"op"_s, operation}, {u"years"_s, years}});
}

void ChequeMovements::removeOperation(Database &db, qint64 operation)
{
    db.exec(QString::fromUtf16(kRecount)
                + u"WHERE LastOpMain = :gone AND ID IN (SELECT Id_Source FROM RowChekLv02 WHERE Id_Main = :gone)"_s,
            {{u"gone"_s, operation}});
    db.exec(u"DELETE FROM RowChekLv02 WHERE Id_Main = :op"_s, {{u"op"_s, operation}});
}

void ChequeMovements::recountAll(Database &db)
{
    db.exec(u"UPDATE RowChekLv01 SET LastOpMain = 0, LastOpYears = 0 WHERE LastOpMain <> 0 OR LastOpYears <> 0"_s);
    db.exec(u"UPDATE RowChekLv01 SET LastOpMain = t.lastMain, LastOpYears = t.lastYears FROM (SELECT l.Id_Source, "
            "l.Id_Main AS lastMain, MAX(l.YearsID) AS lastYears FROM RowChekLv02 l JOIN (SELECT Id_Source, "
            "MAX(Id_Main) AS lastMain FROM RowChekLv02 GROUP BY Id_Source) x ON x.Id_Source = l.Id_Source "
            "AND x.lastMain = l.Id_Main GROUP BY l.Id_Source, l.Id_Main) t WHERE RowChekLv01.ID = t.Id_Source"_s);
}
