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
            known = known || ProcParams::sameName(declared, given);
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
                throw answerOf(e, ownsTransaction);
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
// next transaction opens a new one), a row refused by a unique key that
// another workstation took a moment earlier - the second run sees that row
// and gives the procedure's own refusal -, or a transaction the engine
// ended so that another workstation's could go on, which by then has.
bool ProcedureRegistry::worthRunningAgain(const DbError &error)
{
    return error.kind() == DbError::Kind::ConnectionLost || error.kind() == DbError::Kind::UniqueKey
           || error.kind() == DbError::Kind::LostToAnother;
}

// A unique key that still refuses is told in the user's words, never with
// the engine's text; so is a transaction lost to another twice, where the
// call owned it (inside a caller's, the owner runs it again and decides).
DbError ProcedureRegistry::answerOf(const DbError &error, bool ownsTransaction)
{
    if (error.kind() == DbError::Kind::UniqueKey)
        return DbError(duplicateText(), DbError::Kind::UniqueKey);
    if (error.kind() == DbError::Kind::LostToAnother && ownsTransaction)
        return DbError(lostToAnotherText(), DbError::Kind::LostToAnother);
    return error;
}

QString ProcedureRegistry::lostToAnotherText()
{
    return QStringLiteral("ایستگاه کاری دیگری در همین حال همین داده ها را ذخیره می کرد و این کار انجام نشد") + QStringLiteral("\r\r")
           + QStringLiteral("چیزی ذخیره نشده است؛ دوباره تلاش کنید");
}

QString ProcedureRegistry::duplicateText()
{
    return QStringLiteral("این مقدار پیش از این ثبت شده است و تکراری پذیرفته نمی شود");
}
