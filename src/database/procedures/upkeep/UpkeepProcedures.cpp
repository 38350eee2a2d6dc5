#include "UpkeepProcedures.h"

#include "database/procedures/upkeep/DatabaseCareProcedures.h"
#include "database/engine/EngineRestore.h"
#include "platform/data/Database.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"

#include <QRegularExpression>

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

// A folder the program can write backups into from any working folder: an
// absolute path, or one on a drive.
bool isFullPath(const QString &folder)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return folder.startsWith(QLatin1Char('/')) || drive.match(folder).hasMatch();
}

// After an upgrade: when any user's automatic-backup folder is no full
// path, every user gets the folder given, with automatic and compressed
// backups switched on. Answers Expr1 = 1.
DataSet backupFolderAfterUpgrade(ProcedureContext &c)
{
    Database &db = c.db();
    const QString folder = c.text(QStringLiteral("@AdressAutoBk"));
    const DataSet rows = db.query(QStringLiteral("SELECT AdressAutoCreateBackUp FROM TableK"));
    bool anyPartial = false;
    for (const QVariantList &row : rows.allRows())
        anyPartial = anyPartial || !isFullPath(row.value(0).toString().trimmed());
    if (anyPartial)
        db.exec(QStringLiteral("UPDATE TableK SET AdressAutoCreateBackUp = :f, StrAutoCreateBackUp = :on, "
                               "StrCompressAutoCreateBackUp = :on"),
                {{QStringLiteral("f"), folder}, {QStringLiteral("on"), QStringLiteral("11111")}});
    DataSet out({kExpr1});
    out.appendRow({1});
    return out;
}

} // namespace

void registerUpkeepProcedures(ProcedureRegistry &registry)
{
    registerDatabaseCareProcedures(registry);
    registry.add(QStringLiteral("AV_DetailsBackFile"), {QStringLiteral("@FilePath"), QStringLiteral("@IdWork")},
                 backupDetails);
    registry.add(QStringLiteral("AV_DetailsPathDBVarda"), {QStringLiteral("@DBName"), QStringLiteral("@IdWork")},
                 databaseLocation);
    registry.add(QStringLiteral("AU_TableK_AutoBackUpAfterUpDate"), {QStringLiteral("@AdressAutoBk")},
                 backupFolderAfterUpgrade);
}
