#pragma once

#include "ProcParams.h"

#include <QStringList>

class Database;

// What a procedure body receives: the connection and its parameters, read by
// their declared names. Asking for a parameter that the procedure did not
// declare is a programming error and raises DbError.
class ProcedureContext
{
public:
    ProcedureContext(Database &db, const QString &procedure, const QStringList &declared,
                     const ProcParams &params)
        : m_db(db), m_procedure(procedure), m_declared(declared), m_params(params) {}

    Database &db() const { return m_db; }
    QString procedure() const { return m_procedure; }

    QVariant param(const QString &name) const;   // null when the caller left it out
    bool given(const QString &name) const;
    QString text(const QString &name) const;
    int integer(const QString &name) const;
    qint64 int64(const QString &name) const;
    double real(const QString &name) const;

private:
    void check(const QString &name) const;

    Database &m_db;
    QString m_procedure;
    QStringList m_declared;
    const ProcParams &m_params;
};
