#include "ProcedureRegistry.h"

#include "Database.h"
#include "DbError.h"
#include "ParamName.h"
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
            known = known || ParamName::same(declared, given);
        if (!known)
            throw DbError(QStringLiteral("Procedure %1 has no parameter %2").arg(entry.name, given));
    }
    // Only a call that owns its transaction can run again: inside a caller's
    // transaction the error goes up to whoever owns it.
    const bool ownsTransaction = db.transactionDepth() == 0;
    for (int attempt = 1;; ++attempt) {
        try {
            return run(db, entry, params);
        } catch (const DbError &e) {
            if (!ownsTransaction || attempt > 1 || !worthRunningAgain(e))
                throw answerOf(e);
        }
    }
}

DataSet ProcedureRegistry::run(Database &db, const Entry &entry, const ProcParams &params)
{
    ProcedureContext ctx(db, entry.name, entry.parameters, params);
    TransactionScope tx(db);
    DataSet answer = entry.body(ctx);
    tx.commit();
    return answer;
}

// Run again, once, when the first run left nothing behind and a second one
// can answer properly: a connection lost before anything was written (the
// next transaction opens a new one), or a row refused by a unique key that
// another workstation took a moment earlier - the second run sees that row
// and gives the procedure's own refusal.
bool ProcedureRegistry::worthRunningAgain(const DbError &error)
{
    return error.kind() == DbError::Kind::ConnectionLost || error.kind() == DbError::Kind::UniqueKey;
}

// A unique key that still refuses is told in the user's words, never with
// the engine's text.
DbError ProcedureRegistry::answerOf(const DbError &error)
{
    if (error.kind() != DbError::Kind::UniqueKey)
        return error;
    return DbError(duplicateText(), DbError::Kind::UniqueKey);
}

QString ProcedureRegistry::duplicateText()
{
    return QStringLiteral("این مقدار پیش از این ثبت شده است و تکراری پذیرفته نمی شود");
}
