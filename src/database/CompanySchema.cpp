#include "CompanySchema.h"

#include "platform/data/Database.h"

namespace CompanySchema {

QList<SchemaRunner::Script> scripts()
{
    return SchemaRunner::scriptsInFolder(QStringLiteral(":/schema"));
}

int upgrade(Database &db)
{
    return SchemaRunner(db).apply(scripts());
}

} // namespace CompanySchema
