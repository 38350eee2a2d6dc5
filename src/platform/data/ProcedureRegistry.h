#pragma once

#include "DataSet.h"
#include "ProcParams.h"
#include "ProcedureContext.h"

#include <QHash>
#include <QStringList>
#include <functional>

class Database;
class DbError;

// The company database's stored procedures, as C++ bodies registered under
// their names with their parameter names. A call checks the name and every
// parameter before the body runs, and runs the body in one transaction: an
// error leaves the database as it was. A call that owns its transaction runs
// once more after a lost connection that had written nothing, after a
// unique key refused its row (the second run answers the procedure's own
// refusal of a duplicate), and after the engine ended it for another
// workstation's transaction (a deadlock), so every procedure gets the same
// answer there.
class ProcedureRegistry
{
public:
    using Body = std::function<DataSet(ProcedureContext &)>;

    void add(const QString &name, const QStringList &parameters, Body body);
    bool contains(const QString &name) const;
    QStringList parameters(const QString &name) const;
    QStringList names() const;

    DataSet call(Database &db, const QString &name, const ProcParams &params) const;

    // What the user is told when a unique key refuses a row even on the
    // second run.
    static QString duplicateText();
    // What the user is told when another workstation's transaction cost an
    // action its place twice.
    static QString lostToAnotherText();
    // Whether a transaction that failed so left nothing behind and a second
    // run of it may answer properly.
    static bool worthRunningAgain(const DbError &error);

private:
    struct Entry
    {
        QString name;
        QStringList parameters;
        Body body;
    };
    static DataSet run(Database &db, const Entry &entry, const ProcParams &params);
    static DbError answerOf(const DbError &error, bool ownsTransaction);

    QHash<QString, Entry> m_entries;   // key: lower-case name
};
