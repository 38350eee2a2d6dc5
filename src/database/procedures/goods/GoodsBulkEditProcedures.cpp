#include "database/procedures/goods/GoodsBulkEditProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kStoreBase = 2000000000;

// The goods and services under top group @Id_StuffUp_In (its whole branch),
// or else of store key @Id_Store_In; @IDStuffService_In 1 or 2 keeps goods
// or services, @IDVisableRow_In 1 or 2 active or inactive rows (0: all).
// Neither a group nor a store: no rows. The two texts show the coded
// columns and are not written back; the level, the store key and the
// parent's code tell where each node's code must lie.
DataSet acConfigMainStuff(ProcedureContext &c)
{
    const qint64 group = c.int64(u"@Id_StuffUp_In"_s);
    const qint64 store = c.int64(u"@Id_Store_In"_s);
    QString branch;
    if (group > 0)
        branch = u"SELECT id FROM MainStuff WHERE ID_Up = :group"_s;
    else if (store > 0)
        branch = u"SELECT id FROM MainStuff WHERE ID_Up = :root OR CodeAnbar4Stuff01 = :store OR IDStore LIKE :listed"_s;
    else
        branch = u"SELECT id FROM MainStuff WHERE 1 = 0"_s;
    return c.db().query(
        u"WITH RECURSIVE branch(id) AS (%1 UNION SELECT m.id FROM MainStuff m JOIN branch b ON m.ID_Up = b.id) "
         "SELECT s.id, s.shakhes AS Shakhes, s.name, s.code, s.ID_StuffService, "
         "CASE WHEN s.ID_StuffService = 2 THEN :service ELSE :goods END AS StrStuffService, s.VisableRow, "
         "CASE WHEN s.VisableRow = 2 THEN :inactive ELSE :active END AS StrVisableRow, s.Desc01, s.Desc02, s.Desc03, "
         "s.Lv_Stuff, s.CodeAnbar4Stuff01 AS StoreKeyNum, COALESCE(p.code, 0) AS ParentCode "
         "FROM MainStuff s LEFT JOIN MainStuff p ON p.id = s.ID_Up WHERE s.id IN (SELECT id FROM branch) "
         "AND (:kind = 0 OR s.ID_StuffService = :kind) AND (:visible = 0 OR s.VisableRow = :visible) "
         "ORDER BY s.code, s.id"_s.arg(branch),
        {{u"group"_s, group},
         {u"store"_s, store},
         {u"root"_s, kStoreBase + store},
         {u"listed"_s, u"%,"_s + QString::number(store) + u",%"_s},
         {u"kind"_s, c.int64(u"@IDStuffService_In"_s)},
         {u"visible"_s, c.int64(u"@IDVisableRow_In"_s)},
         {u"service"_s, u"خدمات"_s},
         {u"goods"_s, u"کالا"_s},
         {u"inactive"_s, u"غیرفعال"_s},
         {u"active"_s, u"فعال"_s}});
}

// One row of the bulk edit. A blank name, a code not above 0 or held by
// another node, or a kind or state other than 1 or 2 is refused with an
// error, so the save it belongs to leaves every row as it was.
DataSet writeMainStuffRow(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap v{{u"id"_s, c.int64(u"@id"_s)},
                        {u"shakhes"_s, c.int64(u"@Shakhes"_s)},
                        {u"name"_s, nonNullText(c.text(u"@name"_s).trimmed())},
                        {u"code"_s, c.int64(u"@code"_s)},
                        {u"kind"_s, c.integer(u"@ID_StuffService"_s)},
                        {u"visible"_s, c.integer(u"@VisableRow"_s)},
                        {u"desc1"_s, nonNullText(c.text(u"@Desc01"_s))},
                        {u"desc2"_s, nonNullText(c.text(u"@Desc02"_s))},
                        {u"desc3"_s, nonNullText(c.text(u"@Desc03"_s))}};
    if (v.value(u"name"_s).toString().isEmpty())
        throw DbError(u"نام کالا خالی است"_s);
    const qint64 code = v.value(u"code"_s).toLongLong();
    if (code <= 0
        || db.scalar(u"SELECT COUNT(*) FROM MainStuff WHERE code = :code AND id <> :id"_s, v).toLongLong() > 0)
        throw DbError(u"کد کالا نادرست یا تکراری است: "_s + QString::number(code));
    const auto coded = [&v](const QString &key) {
        const int value = v.value(key).toInt();
        return value == 1 || value == 2;
    };
    if (!coded(u"kind"_s) || !coded(u"visible"_s))
        throw DbError(u"ساختار یا وضعیت کالا نادرست است"_s);
    const qint64 changed =
        db.exec(u"UPDATE MainStuff SET shakhes = :shakhes, name = :name, code = :code, ID_StuffService = :kind, "
                 "VisableRow = :visible, Desc01 = :desc1, Desc02 = :desc2, Desc03 = :desc3 WHERE id = :id"_s,
                v);
    if (changed == 0)
        throw DbError(u"کالای ویرایش شده پیدا نشد"_s);
    return DataSet::expr1(v.value(u"id"_s));
}

} // namespace

void registerGoodsBulkEditProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigMainStuff"_s,
                 {u"@Id_StuffUp_In"_s, u"@Id_Store_In"_s, u"@IDStuffService_In"_s, u"@IDVisableRow_In"_s},
                 acConfigMainStuff);
    registry.add(u"AC_ConfigMainStuff_Update"_s,
                 {u"@id"_s, u"@Shakhes"_s, u"@name"_s, u"@code"_s, u"@ID_StuffService"_s, u"@VisableRow"_s,
                  u"@Desc01"_s, u"@Desc02"_s, u"@Desc03"_s},
                 writeMainStuffRow);
}
