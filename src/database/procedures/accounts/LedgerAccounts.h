#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

class Database;

// The general-ledger account at the head of each account's branch (the
// account itself when it has no parent), walked up level by level.
namespace LedgerAccounts {

struct Ledger
{
    qint64 id = 0;
    qint64 code = 0;
    QString name;
};

QHash<qint64, Ledger> of(Database &db, const QSet<qint64> &accounts);

} // namespace LedgerAccounts
