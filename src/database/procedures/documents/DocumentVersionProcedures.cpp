#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/EditVersionClaim.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Expr1: the header's edit number, or -1 when there is no such header.
DataSet avDocumentEditVersion(ProcedureContext &c)
{
    const QString table = EditVersionClaim::tableOf(c.text(u"@Table_In"_s));
    const QVariant version =
        c.db().scalar(u"SELECT EditVersion FROM %1 WHERE id = :id"_s.arg(table), {{u"id"_s, c.int64(u"@Id_In"_s)}});
    return DataSet::expr1(version.isNull() ? -1 : version.toLongLong());
}

// Takes the next edit number while the header has @Version_In (any number
// when it is below 0); Expr1 the new number, or -1 when the header has
// another one or is gone.
DataSet auDocumentEditVersion(ProcedureContext &c)
{
    return DataSet::expr1(EditVersionClaim::claim(c.db(), c.text(u"@Table_In"_s), c.int64(u"@Id_In"_s),
                                                  c.int64(u"@Version_In"_s)));
}

} // namespace

void registerDocumentVersionProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_DocumentEditVersion"_s, {u"@Table_In"_s, u"@Id_In"_s}, avDocumentEditVersion);
    registry.add(u"AU_DocumentEditVersion"_s, {u"@Table_In"_s, u"@Id_In"_s, u"@Version_In"_s},
                 auDocumentEditVersion);
}
