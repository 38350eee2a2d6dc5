#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// A table of the connection's own (TEMPORARY) that a procedure fills in
// bulk and then joins in one statement, in place of one statement a row:
// made on its first use on a connection and emptied at each fill (the rows
// of the last use stay until then).
class ScratchTable
{
public:
    // columns: "name TYPE" each, in the order fill() takes the values.
    ScratchTable(Database &db, const QString &name, const QStringList &columns);
    ScratchTable(const ScratchTable &) = delete;
    ScratchTable &operator=(const ScratchTable &) = delete;

    const QString &name() const { return m_name; }
    // The rows, each its values in the columns' order.
    void fill(const QList<QVariantList> &rows);   // throws DbError

private:
    void prepare();

    Database &m_db;
    QString m_name;
    QStringList m_columns;
};
