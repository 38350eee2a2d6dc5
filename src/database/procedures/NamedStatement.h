#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/PreparedStatement.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class Database;

// A read written with named placeholders (":name", each as often as the
// text needs it) run through a statement on the
// connection's own handle, so that a long answer is read row by row straight
// into what the caller builds instead of through the driver's copy of every
// value. The placeholders become positional ones as
// PreparedStatement::positional makes them.
class NamedStatement
{
public:
    NamedStatement(Database &db, const QString &sql, const QVariantMap &params);   // throws DbError

    bool next() { return m_statement->next(); }
    // Every row left, as a data set under these names, one a column in order.
    DataSet rest(const QStringList &columns);
    const PreparedStatement &row() const { return *m_statement; }

private:
    std::unique_ptr<PreparedStatement> m_statement;
};
