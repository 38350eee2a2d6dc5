#pragma once

#include "DataSet.h"
#include "ProcParams.h"
#include "ProcedureContext.h"

#include <QHash>
#include <QStringList>
#include <functional>

class Database;

// The company database's stored procedures, as C++ bodies registered under
// their names with their parameter names. A call checks the name and every
// parameter before the body runs, and runs the body in one transaction: an
// error leaves the database as it was.
class ProcedureRegistry
{
public:
    using Body = std::function<DataSet(ProcedureContext &)>;

    void add(const QString &name, const QStringList &parameters, Body body);
    bool contains(const QString &name) const;
    QStringList parameters(const QString &name) const;
    QStringList names() const;

    DataSet call(Database &db, const QString &name, const ProcParams &params) const;

private:
    struct Entry
    {
        QString name;
        QStringList parameters;
        Body body;
    };
    QHash<QString, Entry> m_entries;   // key: lower-case name
};
