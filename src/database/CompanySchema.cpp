#include "CompanySchema.h"

#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"

namespace CompanySchema {

QList<SchemaRunner::Script> scripts()
{
    return SchemaRunner::scriptsInFolder(QStringLiteral(":/schema"));
}

// A script may clear the payable amounts the invoice headers keep, when the
// way they are worked out changes: they are stored again at once.
int upgrade(Database &db)
{
    const int ran = SchemaRunner(db).apply(scripts());
    if (ran > 0)
        InvoicePayable::store(db, QStringLiteral("SELECT id FROM MainWorkOnStuff WHERE FeePayable IS NULL"));
    return ran;
}

} // namespace CompanySchema
