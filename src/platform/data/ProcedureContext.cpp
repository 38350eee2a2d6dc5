/*
 * Reads a procedure's parameters for its body. Each read passes through check first, so a name
 * that was not declared throws instead of reading as null. The typed readers take their value from
 * param and leave its conversion to Field.
 */
#include "ProcedureContext.h"

#include "DbError.h"
#include "ParamName.h"
#include "Field.h"

void ProcedureContext::check(const QString &name) const
{
    for (const QString &d : m_declared)
        if (ParamName::same(d, name))
            return;
    throw DbError(QStringLiteral("Procedure %1 has no parameter %2").arg(m_procedure, name));
}

QVariant ProcedureContext::param(const QString &name) const
{
    check(name);
    return m_params.value(name);
}

bool ProcedureContext::given(const QString &name) const
{
    // Checked here too, or a misspelt name would quietly answer false.
    check(name);
    return m_params.contains(name);
}

QString ProcedureContext::text(const QString &name) const
{
    return Field(name, param(name)).AsString();
}

int ProcedureContext::integer(const QString &name) const
{
    return Field(name, param(name)).AsInteger();
}

qint64 ProcedureContext::int64(const QString &name) const
{
    return Field(name, param(name)).AsLargeInt();
}

double ProcedureContext::real(const QString &name) const
{
    return Field(name, param(name)).AsFloat();
}
