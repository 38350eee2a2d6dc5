#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// An account and every account below it, read in one recursive query.
namespace AccountBranch {

// SQL of the recursive set "branch(id, depth)" below :root (the root itself
// at depth 0 included when withRoot); put it in front of a SELECT.
QString withClause(bool withRoot);
// The same set below several roots, named by the bound placeholders of an id
// list (":id0, :id1"), the roots themselves included.
QString withClauseOf(const QString &rootPlaceholders);

QList<qint64> ids(Database &db, qint64 root, bool withRoot);
// Levels below the root: 0 for an account without sub-accounts.
int depth(Database &db, qint64 root);

} // namespace AccountBranch
