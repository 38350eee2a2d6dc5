#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/PeriodHeaderTables.h"

#include "database/vocabulary/DocumentKinds.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPgUp = 33;
constexpr int kPgDn = 34;

struct BrowseFilter
{
    QString table;
    QString idColumn;
    QString where;   // fiscal period, live vouchers, kind
    QVariantMap params;
};

bool browseFilterOf(const ProcedureContext &c, BrowseFilter &f)
{
    f.table = periodHeaderTable(c.text(u"@TableName"_s));
    if (f.table.isEmpty())
        return false;
    f.idColumn = f.table == QLatin1String("MainMaterial4Stuff") ? u"Id"_s : u"id"_s;
    f.where = u"YearsID = :years"_s;
    f.params.insert(u"years"_s, c.integer(u"@YearsID"_s));
    if (f.table == QLatin1String("MainDoc"))
        f.where += u" AND Ts4StatusDoc = 11"_s;
    const int kind = c.integer(u"@ID_DocInput"_s);
    if (kind != 0) {
        const DocumentKindProfile &profile = DocumentKinds::profileOf(kind);
        const int first = profile.browseFirst != 0 ? profile.browseFirst : kind;
        const int last = profile.browseFirst != 0 ? profile.browseLast : kind;
        f.where += u" AND ID_Input BETWEEN :kind1 AND :kind2"_s;
        f.params.insert(u"kind1"_s, first);
        f.params.insert(u"kind2"_s, last);
    }
    return true;
}

qint64 scalarOf(Database &db, const QString &sql, const QVariantMap &params)
{
    return db.scalar(sql, params).toLongLong();
}

// The document next to @IDDoc_4Work in the direction of @Key (PgUp: the next
// higher id, PgDn: the next lower) among the browsed kind's documents of the
// period. A form showing no document starts from the end of the kind, a
// voucher form from the end of its date. Answers 0 when there is none.
DataSet reviewDoc(ProcedureContext &c)
{
    BrowseFilter f;
    if (!browseFilterOf(c, f))
        return DataSet::expr1(0);
    Database &db = c.db();
    qint64 id = c.param(u"@IDDoc_4Work"_s).toLongLong();
    if (c.integer(u"@ID_DocInput"_s) == 0 && id == 0) {
        QVariantMap params = f.params;
        params.insert(u"date"_s, c.text(u"@MaskDate"_s));
        id = scalarOf(db, u"SELECT MAX(%1) FROM %2 WHERE %3 AND DocDate = :date"_s.arg(f.idColumn, f.table, f.where),
                      params) + 1;
    }
    if (id == 0)
        id = scalarOf(db, u"SELECT MAX(%1) FROM %2 WHERE %3"_s.arg(f.idColumn, f.table, f.where), f.params) + 1;
    const int key = c.integer(u"@Key"_s);
    if (key != kPgUp && key != kPgDn)
        return DataSet::expr1(0);
    QVariantMap params = f.params;
    params.insert(u"id"_s, id);
    const QString sql = key == kPgUp ? u"SELECT MIN(%1) FROM %2 WHERE %3 AND %1 > :id"_s
                                     : u"SELECT MAX(%1) FROM %2 WHERE %3 AND %1 < :id"_s;
    return DataSet::expr1(scalarOf(db, sql.arg(f.idColumn, f.table, f.where), params));
}

// The sources of a voucher's rows (InpUnit_Code, Id_InpUnit) with the
// document each row belongs to (Id_InpUnitMain, 0 when the row names none);
// OfDocument 1 where the row posts a line of a cheque, cash or bank document
// that settles the document @IdMain_4Work of kind @ID_Input.
DataSet sourcesOfVoucher(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT DISTINCT r.InpUnit_Code, r.Id_InpUnit, r.Id_InpUnitMain, CASE WHEN :doc > 0 AND EXISTS (SELECT 1 FROM RowChekLv01 l "
          "JOIN MainChek m ON m.id = l.Id_Main WHERE l.ID = r.Id_InpUnit AND m.ID_Input = r.InpUnit_Code "
          "AND l.InpUnit_Code = :kind AND l.Id_InpUnit = :doc) THEN 1 ELSE 0 END AS OfDocument "
          "FROM RowDoc r WHERE r.Id_Main = :voucher"_s,
        {{u"voucher"_s, c.param(u"@Id_Main"_s).toLongLong()},
         {u"kind"_s, c.integer(u"@ID_Input"_s)},
         {u"doc"_s, c.param(u"@IdMain_4Work"_s).toLongLong()}});
}

// How many rows of the kind's row table belong to one header.
DataSet rowsOfHeader(ProcedureContext &c)
{
    const QString table = DocumentKinds::rowTableOf(c.integer(u"@ID_Input"_s));
    if (table.isEmpty())
        return DataSet::expr1(0);
    const QString key = table == QLatin1String("Payment4Sale") ? u"ID_Main"_s : u"Id_Main"_s;
    return DataSet::expr1(scalarOf(c.db(), u"SELECT COUNT(*) FROM %1 WHERE %2 = :id"_s.arg(table, key),
                                   {{u"id"_s, c.param(u"@ID_InMainTable"_s).toLongLong()}}));
}

} // namespace

void registerDocumentLookupProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReviewDoc"_s,
                 {u"@TableName"_s, u"@ID_DocInput"_s, u"@YearsID"_s, u"@IDDoc_4Work"_s, u"@MaskDate"_s, u"@Key"_s},
                 reviewDoc);
    registry.add(u"AV_SourcesOfVoucher"_s, {u"@Id_Main"_s, u"@ID_Input"_s, u"@IdMain_4Work"_s}, sourcesOfVoucher);
    registry.add(u"AG_CountRowsOfMain"_s, {u"@ID_Input"_s, u"@ID_InMainTable"_s}, rowsOfHeader);
}
