#include "database/procedures/documents/DocumentProcedureAreas.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The headers whose edits are counted (schema 0121).
QString versionedTable(const QString &name)
{
    static const QStringList tables{u"MainWorkOnStuff"_s, u"MainChek"_s, u"MainMadeStuff"_s,
                                    u"MainMaterial4Stuff"_s, u"MainDoc"_s};
    for (const QString &table : tables)
        if (table.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return table;
    throw DbError(u"جدول %1 شماره ویرایش ندارد"_s.arg(name.trimmed()));
}

// Expr1: the header's edit number, or -1 when there is no such header.
DataSet avDocumentEditVersion(ProcedureContext &c)
{
    const QVariant version =
        c.db().scalar(u"SELECT EditVersion FROM %1 WHERE id = :id"_s.arg(versionedTable(c.text(u"@Table_In"_s))),
                      {{u"id"_s, c.int64(u"@Id_In"_s)}});
    return DataSet::expr1(version.isNull() ? -1 : version.toLongLong());
}

// Takes the next edit number while the header has @Version_In (any number
// when it is below 0); Expr1 the new number, or -1 when the header has
// another one or is gone. The update holds the header's row until the
// transaction ends: a second edit of the same header waits for the first
// and then finds its number taken.
DataSet auDocumentEditVersion(ProcedureContext &c)
{
    const QString table = versionedTable(c.text(u"@Table_In"_s));
    const qint64 id = c.int64(u"@Id_In"_s);
    const qint64 expected = c.int64(u"@Version_In"_s);
    QVariantMap params{{u"id"_s, id}};
    QString sql = u"UPDATE %1 SET EditVersion = EditVersion + 1 WHERE id = :id"_s.arg(table);
    if (expected >= 0) {
        sql += u" AND EditVersion = :expected"_s;
        params.insert(u"expected"_s, expected);
    }
    const qint64 taken = c.db().exec(sql, params);
    if (taken == 0)
        return DataSet::expr1(-1);
    return DataSet::expr1(
        c.db().scalar(u"SELECT EditVersion FROM %1 WHERE id = :id"_s.arg(table), {{u"id"_s, id}}).toLongLong());
}

} // namespace

void registerDocumentVersionProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_DocumentEditVersion"_s, {u"@Table_In"_s, u"@Id_In"_s}, avDocumentEditVersion);
    registry.add(u"AU_DocumentEditVersion"_s, {u"@Table_In"_s, u"@Id_In"_s, u"@Version_In"_s},
                 auDocumentEditVersion);
}
