/*
 * Builds the SQL prefix that walks MainAcc downwards through ID_Up, and runs it for the ids or the
 * depth of a branch. The public clauses differ only in the rows they start from.
 */
#include "database/procedures/accounts/AccountBranch.h"

#include "platform/data/Database.h"

namespace AccountBranch {

namespace {

QString branchFrom(const QString &start)
{
    // UNION ALL drops no repeats, so the depth limit is what ends the recursion should ID_Up form
    // a loop. Rows at depth 5 still add children at depth 6, the deepest.
    return QStringLiteral("WITH RECURSIVE branch(id, depth) AS (%1 UNION ALL "
                          "SELECT m.id, b.depth + 1 FROM MainAcc m JOIN branch b ON m.ID_Up = b.id WHERE b.depth < 6) ")
        .arg(start);
}

} // namespace

QString withClause(bool withRoot)
{
    return branchFrom(withRoot ? QStringLiteral("SELECT id, 0 AS depth FROM MainAcc WHERE id = :root")
                               : QStringLiteral("SELECT id, 1 AS depth FROM MainAcc WHERE ID_Up = :root"));
}

QString withClauseOf(const QString &rootPlaceholders)
{
    return branchFrom(QStringLiteral("SELECT id, 0 AS depth FROM MainAcc WHERE id IN (%1)").arg(rootPlaceholders));
}

QList<qint64> ids(Database &db, qint64 root, bool withRoot)
{
    QList<qint64> result;
    const DataSet rows = db.query(withClause(withRoot) + QStringLiteral("SELECT id FROM branch"),
                                  {{QStringLiteral("root"), root}});
    for (const QVariantList &row : rows.allRows())
        result << row.at(0).toLongLong();
    return result;
}

int depth(Database &db, qint64 root)
{
    // A root that does not exist gives no rows and so also answers 0.
    return db.scalar(withClause(true) + QStringLiteral("SELECT COALESCE(MAX(depth), 0) FROM branch"),
                     {{QStringLiteral("root"), root}})
        .toInt();
}

} // namespace AccountBranch
