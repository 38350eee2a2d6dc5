#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Database;

// Rows of one table as a copy between companies moves them: read from the
// source with their id and the columns that go over unchanged, and written
// into the target one by one with bound values, the columns the copy sets
// itself (new ids, numbers, dates, users) given beside them.
class CopiedRows
{
public:
    CopiedRows(QString table, QStringList copied, QString idColumn = QStringLiteral("id"));

    // The source rows the condition chooses (its parameters bound), ordered
    // by id: the id first, then the copied columns in their order.
    DataSet read(Database &source, const QString &condition, const QVariantMap &params) const;
    // One row read so into the target, with the columns set; answers its id.
    qint64 insert(Database &target, const QVariantList &row, const QVariantMap &set) const;
    // The value of a copied column in a row read so.
    QVariant value(const QVariantList &row, const QString &column) const;
    static qint64 idOf(const QVariantList &row) { return row.value(0).toLongLong(); }

private:
    QString m_table;
    QStringList m_copied;
    QString m_id;
};
