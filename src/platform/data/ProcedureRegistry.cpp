#include "ProcedureRegistry.h"

#include "Database.h"
#include "DbError.h"
#include "TransactionScope.h"

void ProcedureRegistry::add(const QString &name, const QStringList &parameters, Body body)
{
    const QString key = name.trimmed().toLower();
    if (m_entries.contains(key))
        throw DbError(QStringLiteral("Procedure registered twice: %1").arg(name));
    m_entries.insert(key, Entry{name.trimmed(), parameters, std::move(body)});
}

bool ProcedureRegistry::contains(const QString &name) const
{
    return m_entries.contains(name.trimmed().toLower());
}

QStringList ProcedureRegistry::parameters(const QString &name) const
{
    return m_entries.value(name.trimmed().toLower()).parameters;
}

QStringList ProcedureRegistry::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.name;
    out.sort();
    return out;
}

DataSet ProcedureRegistry::call(Database &db, const QString &name, const ProcParams &params) const
{
    const auto it = m_entries.constFind(name.trimmed().toLower());
    if (it == m_entries.cend())
        throw DbError(QStringLiteral("Could not find stored procedure '%1'").arg(name));
    const Entry &entry = it.value();
    for (const QString &given : params.names()) {
        bool known = false;
        for (const QString &declared : entry.parameters)
            known = known || ProcParams::normalized(declared) == ProcParams::normalized(given);
        if (!known)
            throw DbError(QStringLiteral("Procedure %1 has no parameter %2").arg(entry.name, given));
    }
    ProcedureContext ctx(db, entry.name, entry.parameters, params);
    TransactionScope tx(db);
    DataSet answer = entry.body(ctx);
    tx.commit();
    return answer;
}
