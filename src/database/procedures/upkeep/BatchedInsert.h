#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// Rows into one table of the target many to a statement, every value bound:
// a copy of a few hundred thousand rows to a server costs a round trip per
// statement, not per row. The rows go when a statement is full and at
// finish(); a scope left without finish() drops what is waiting.
class BatchedInsert
{
public:
    BatchedInsert(Database &target, QString table, QStringList columns);

    void add(const QVariantList &values);   // one value per column, in order
    void finish();

private:
    void flush();

    Database &m_target;
    QString m_head;
    qsizetype m_columns;
    qsizetype m_rowsPerStatement;
    QVariantList m_waiting;
};
