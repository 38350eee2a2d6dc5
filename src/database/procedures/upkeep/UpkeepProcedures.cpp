#include "UpkeepProcedures.h"

#include "database/engine/EngineRestore.h"
#include "platform/data/Database.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

const QString kExpr1 = QStringLiteral("Expr1");
const QString kExpr2 = QStringLiteral("Expr2");

// The backup's kind and the version table it carries; a file that is no
// sound backup of ours fails the call.
DataSet backupDetails(ProcedureContext &c)
{
    const EngineRestore::Details details =
        EngineRestore::inspect(c.db().settings(), c.text(QStringLiteral("@FilePath")));
    DataSet out({kExpr1, kExpr2});
    out.appendRow({details.dataName, details.logName});
    return out;
}

DataSet databaseLocation(ProcedureContext &c)
{
    DataSet out({kExpr1});
    out.appendRow({EngineRestore::location(c.db().settings())});
    return out;
}

} // namespace

void registerUpkeepProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("AV_DetailsBackFile"), {QStringLiteral("@FilePath"), QStringLiteral("@IdWork")},
                 backupDetails);
    registry.add(QStringLiteral("AV_DetailsPathDBVarda"), {QStringLiteral("@DBName"), QStringLiteral("@IdWork")},
                 databaseLocation);
}
