/*
 * Wraps one company procedure call so that a standard exception becomes a report and a fallback
 * value. A caller that must tell failure from a real answer needs an onFailure the procedure
 * cannot return.
 */
#include "hub/ReportedCall.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

qint64 reportedExpr1(HubEnvironment &env, const QString &procedure, const ProcParams &params,
                     const QString &location, bool box, qint64 onFailure)
{
    try {
        return env.connection().call(procedure, params).Expr1();
    } catch (const std::exception &e) {
        env.reportError(&e, box, u"The call of %1 failed"_s.arg(procedure), location);
        return onFailure;
    }
}
