#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

class Database;

// Cheque lines moved by an operation, all in one statement: each to its
// new status, holder (with its detail account) and date, but only while it
// still stands where the operation saw it, so that of two workstations
// moving one cheque at once only the first finds it so. A cost centre or
// project below 0 keeps the line's own.
class ChequeMoves
{
public:
    struct Move
    {
        qint64 id = 0;
        int status = 0;
        qint64 holder = 0;
        qint64 holderTafsili = 0;
        QString date;
        qint64 cost = -1;
        qint64 project = -1;
        int oldStatus = 0;
        qint64 oldHolder = -1;   // below 0: the holder is not looked at
    };

    explicit ChequeMoves(Database &db) : m_db(db) {}

    void add(const Move &move) { m_moves << move; }
    // The lines moved; a line added twice moves at most once.
    QSet<qint64> apply();

private:
    Database &m_db;
    QList<Move> m_moves;
};
