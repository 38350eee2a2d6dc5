#include "database/procedures/goods/StoreGoodsWriterProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/GoodsNodeMove.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A posting-account set saved under this id and above belongs to the store
// of key id − kStoreBase; goods ids lie below it. The same base marks a
// store root in the goods tree.
constexpr qint64 kStoreBase = 2000000000;

// Store keys travel as one byte.
constexpr qint64 kLastKey = 255;

// The thirteen roles: the column of a store or goods item, the parameter
// of its account and the one of its floating detail account.
struct Role
{
    const char *account;
    const char *detail;
    const char *accountParameter;
    const char *detailParameter;
};

const Role kRoles[] = {
    {"IdAcc4InpLv01_Buy", "IdTafsili4InpLv01_Buy", "@IdAcc4InpLv01_Buy_In", "@IdTafsili4InpLv01_Buy_In"},
    {"IdAcc4InpLv02_2Create", "IdTafsili4InpLv02_2Create", "@IdAcc4InpLv02_2Create_In", "@IdTafsili4InpLv02_2Create_In"},
    {"IdAcc4InpLv03_TrueCreated", "IdTafsili4InpLv03_TrueCreated", "@IdAcc4InpLv03_TrueCreated_In",
     "@IdTafsili4InpLv03_TrueCreated_In"},
    {"IdAcc4Final_Sale", "IdTafsili4Final_Sale", "@IdAcc4Final_Sale_In", "@IdTafsili4Final_Sale_In"},
    {"IDAcc4BesInSale", "IDTafsili4BesInSale", "@IDAcc4BesInSale", "@IDTafsili4BesInSale_In"},
    {"IDAcc4DisCountSale", "IDTafsili4DisCountSale", "@IDAcc4DisCountSale", "@IDTafsili4DisCountSale_In"},
    {"IDAcc4TaxSale", "IDTafsili4TaxSale", "@IDAcc4TaxSale", "@IDTafsili4TaxSale_In"},
    {"IDAcc4ReSale", "IDTafsili4ReSale", "@IDAcc4ReSale", "@IDTafsili4ReSale_In"},
    {"IDAcc4DisCountBuy", "IDTafsili4DisCountBuy", "@IDAcc4DisCountBuy", "@IDTafsili4DisCountBuy_In"},
    {"IDAcc4TaxBuy", "IDTafsili4TaxBuy", "@IDAcc4TaxBuy", "@IDTafsili4TaxBuy_In"},
    {"IDACC4ReBuy", "IDTafsili4ReBuy", "@IDACC4ReBuy", "@IDTafsili4ReBuy_In"},
    {"IDACC4CostSalary", "IDTafsili4CostSalary", "@IDACC4CostSalary_In", "@IDTafsili4CostSalary_In"},
    {"IDACC4CostOverHead", "IDTafsili4CostOverHead", "@IDACC4CostOverHead_In", "@IDTafsili4CostOverHead_In"},
};

// ---- stores

// @Work_ID 1 creates a store (the next free key when @KeyNum_In is 0), 2
// edits store @ID_In. Answers ExprID, the store's key number; 0 when nothing
// was done: an empty name, or a key another store holds.
DataSet aaCreateEditStore(ProcedureContext &c)
{
    Database &db = c.db();
    QVariantMap v{{u"name"_s, nonNullText(c.text(u"@Name_In"_s).trimmed())},
                  {u"creator"_s, c.integer(u"@Creator_In"_s) == 2 ? 2 : 1},
                  {u"key"_s, c.int64(u"@KeyNum_In"_s)},
                  {u"id"_s, c.integer(u"@Work_ID"_s) == 1 ? 0 : c.int64(u"@ID_In"_s)}};
    if (v.value(u"name"_s).toString().isEmpty())
        return DataSet({u"ExprID"_s}, {{0}});
    if (v.value(u"key"_s).toLongLong() <= 0 && c.integer(u"@Work_ID"_s) == 1)
        v.insert(u"key"_s, db.scalar(u"SELECT COALESCE(MAX(KeyNum), 0) + 1 FROM Store"_s).toLongLong());
    if (v.value(u"key"_s).toLongLong() > kLastKey
        || db.scalar(u"SELECT COUNT(*) FROM Store WHERE KeyNum = :key AND id <> :id"_s, v).toLongLong() > 0)
        return DataSet({u"ExprID"_s}, {{0}});
    qint64 key = 0;
    if (c.integer(u"@Work_ID"_s) == 1) {
        db.insert(u"INSERT INTO Store (KeyNum, name, Creator) VALUES (:key, :name, :creator)"_s, v, u"id"_s);
        key = v.value(u"key"_s).toLongLong();
    } else if (db.exec(u"UPDATE Store SET KeyNum = CASE WHEN :key > 0 THEN :key ELSE KeyNum END, name = :name, "
                       "Creator = :creator WHERE id = :id"_s,
                       v)
               > 0) {
        key = db.scalar(u"SELECT KeyNum FROM Store WHERE id = :id"_s, v).toLongLong();
    }
    return DataSet({u"ExprID"_s}, {{key}});
}

// 1 deleted; 11 goods still lie under the store; 22 document rows name it;
// 33 the base store (the first one) stays; 0 no such store.
DataSet aaDel1Store(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 key = c.int64(u"@KeyNum"_s);
    const QVariantMap v{{u"key"_s, key},
                        {u"root"_s, kStoreBase + key},
                        {u"listed"_s, u"%,"_s + QString::number(key) + u",%"_s}};
    if (db.scalar(u"SELECT COUNT(*) FROM Store WHERE KeyNum = :key"_s, v).toLongLong() == 0)
        return DataSet::expr1(0);
    if (key == db.scalar(u"SELECT MIN(KeyNum) FROM Store"_s).toLongLong())
        return DataSet::expr1(33);
    if (db.scalar(u"SELECT COUNT(*) FROM MainStuff WHERE ID_Up = :root OR CodeAnbar4Stuff01 = :key "
                  "OR IDStore LIKE :listed"_s,
                  v)
            .toLongLong()
        > 0)
        return DataSet::expr1(11);
    if (db.scalar(u"SELECT (SELECT COUNT(*) FROM RowWorkOnStuff WHERE IDStore = :key) + "
                  "(SELECT COUNT(*) FROM RowMadeStuff WHERE IDStore = :key)"_s,
                  v)
            .toLongLong()
        > 0)
        return DataSet::expr1(22);
    db.exec(u"DELETE FROM Store WHERE KeyNum = :key"_s, v);
    return DataSet::expr1(1);
}

// ---- posting accounts

QList<qint64> descendantsOf(Database &db, qint64 goods)
{
    QList<qint64> out;
    QList<qint64> level{goods};
    while (!level.isEmpty()) {
        QList<qint64> next;
        for (qint64 parent : level) {
            const DataSet rows = db.query(u"SELECT id FROM MainStuff WHERE ID_Up = :up"_s, {{u"up"_s, parent}});
            for (const QVariantList &row : rows.allRows())
                next << row.at(0).toLongLong();
        }
        out << next;
        level = next;
    }
    return out;
}

// The thirteen accounts and detail accounts of store key @Id_In − 2e9, or of
// goods item @Id_In (and with @Ts4DoIDAcc4AllSubRow 1 of every item below
// it). Answers 1, 0 when nothing matched.
DataSet aaCreateEditIDAcc4StoreStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@Id_In"_s);
    QStringList sets{u"Ts4Doc2StoreWork = :switch"_s};
    QVariantMap v{{u"switch"_s, c.integer(u"@Ts4Doc2StoreWork_In"_s)}};
    for (const Role &role : kRoles) {
        const QString account = QString::fromUtf8(role.account);
        const QString detail = QString::fromUtf8(role.detail);
        sets << account + u" = :"_s + account << detail + u" = :"_s + detail;
        v.insert(account, c.int64(QString::fromUtf8(role.accountParameter)));
        v.insert(detail, c.int64(QString::fromUtf8(role.detailParameter)));
    }
    const QString assignments = sets.join(u", "_s);
    if (id >= kStoreBase) {
        v.insert(u"key"_s, id - kStoreBase);
        return DataSet::expr1(db.exec(u"UPDATE Store SET %1 WHERE KeyNum = :key"_s.arg(assignments), v) > 0 ? 1 : 0);
    }
    QList<qint64> goods{id};
    if (c.integer(u"@Ts4DoIDAcc4AllSubRow"_s) == 1)
        goods << descendantsOf(db, id);
    qint64 changed = 0;
    const QString sql = u"UPDATE MainStuff SET %1 WHERE id = :id"_s.arg(assignments);
    for (qint64 g : goods) {
        v.insert(u"id"_s, g);
        changed += db.exec(sql, v);
    }
    return DataSet::expr1(changed > 0 ? 1 : 0);
}

// ---- goods items

constexpr int kDeleteGoods = 30053;
constexpr int kActivation = 50055;
// The goods editors' writes: a new node takes its level from its parent, an
// edit keeps the node's place and kind, and neither may take a code another
// node carries. The index-code editor changes the index code alone.
constexpr int kCreateNode = 10051;
constexpr int kEditNode = 20052;
constexpr int kIndexOnly = 40054;

// The refusal of a goods item's delete, 0 when it may go: 11 it has
// sub-items; 22 goods documents name it; 33 it is the made goods of a bill
// of material, 44 a component of one; 66 a production made it, 77 one
// consumed it.
int refusalOfDelete(Database &db, qint64 id)
{
    const QVariantMap v{{u"id"_s, id}};
    const auto any = [&db, &v](const char *sql) {
        return db.scalar(QString::fromUtf8(sql), v).toLongLong() > 0;
    };
    if (any("SELECT COUNT(*) FROM MainStuff WHERE ID_Up = :id"))
        return 11;
    if (any("SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Stuff = :id"))
        return 22;
    if (any("SELECT COUNT(*) FROM MainMaterial4Stuff WHERE Id_Stuff = :id"))
        return 33;
    if (any("SELECT COUNT(*) FROM RowMaterial4Stuff WHERE Id_Stuff = :id"))
        return 44;
    if (any("SELECT COUNT(*) FROM RowMadeStuff WHERE Id_Stuff = :id"))
        return 66;
    if (any("SELECT COUNT(*) FROM RowSubMadeStuff WHERE Id_Stuff = :id"))
        return 77;
    return 0;
}

DataSet deleteGoods(Database &db, qint64 id)
{
    const int refusal = refusalOfDelete(db, id);
    if (refusal != 0)
        return DataSet::expr1(refusal);
    const QVariantMap v{{u"id"_s, id}};
    for (const char *table : {"DetailStuff", "DetailStuff4Variable", "Fee4Stuff", "StuffKardex"})
        db.exec(u"DELETE FROM %1 WHERE Id_Stuff = :id"_s.arg(QString::fromUtf8(table)), v);
    return DataSet::expr1(db.exec(u"DELETE FROM MainStuff WHERE id = :id"_s, v) > 0 ? 1 : 0);
}

// Makes a goods node, or the store addressed by 2,000,000,000 + key, active
// (1) or inactive (2). Answers 1, 0 when nothing matched or the state is
// neither.
DataSet setActivity(Database &db, qint64 id, int visible)
{
    if (visible != 1 && visible != 2)
        return DataSet::expr1(0);
    QVariantMap v{{u"visible"_s, visible}, {u"id"_s, id}};
    if (id >= kStoreBase) {
        v.insert(u"id"_s, id - kStoreBase);
        return DataSet::expr1(db.exec(u"UPDATE Store SET VisableRow = :visible WHERE KeyNum = :id"_s, v) > 0 ? 1 : 0);
    }
    return DataSet::expr1(db.exec(u"UPDATE MainStuff SET VisableRow = :visible WHERE id = :id"_s, v) > 0 ? 1 : 0);
}

qint64 insertNode(Database &db, const QVariantMap &v, const QString &storeColumn)
{
    return db.insert(
        u"INSERT INTO MainStuff (shakhes, code, Lv_Stuff, name, SubStuff, ID_Up, ID_StuffService, %1, VisableRow, "
        "Desc01, Desc02, Desc03, ID4FinalWorkedFee) VALUES (:shakhes, :code, :level, :name, :sub, :up, :service, "
        ":store, :visible, :desc1, :desc2, :desc3, :final)"_s.arg(storeColumn),
        v, u"id"_s);
}

// Goods documents or productions moved the item :id.
const char *const kUsedInRows = kGoodsUsedInRows;

// Every node below a one-store group head stocks in the group's store.
void moveSubtreeToGroupStore(Database &db, qint64 group)
{
    db.exec(u"WITH RECURSIVE below(id) AS (SELECT id FROM MainStuff WHERE ID_Up = :group "
            "UNION ALL SELECT m.id FROM MainStuff m JOIN below b ON m.ID_Up = b.id) "
            "UPDATE MainStuff SET CodeAnbar4Stuff01 = (SELECT g.CodeAnbar4Stuff01 FROM MainStuff g WHERE g.id = :group) "
            "WHERE id IN (SELECT id FROM below) AND EXISTS (SELECT 1 FROM MainStuff g WHERE g.id = :group "
            "AND g.Lv_Stuff = 1)"_s,
            {{u"group"_s, group}});
}

// The editors' create (id 0) and edit of a node; 0 when the code is not
// above 0, is another node's, or the edited node is not there. The cost
// method of an item that documents moved stays as it is.
DataSet writeNode(Database &db, QVariantMap v, const QString &storeColumn, qint64 id)
{
    const qint64 code = v.value(u"code"_s).toLongLong();
    if (code <= 0
        || db.scalar(u"SELECT COUNT(*) FROM MainStuff WHERE code = :code AND id <> :id"_s,
                     {{u"code"_s, code}, {u"id"_s, id}})
                   .toLongLong()
               > 0)
        return DataSet::expr1(0);
    const bool keyedStore = storeColumn == u"CodeAnbar4Stuff01"_s;
    if (id == 0) {
        const QVariant parentLevel =
            db.scalar(u"SELECT Lv_Stuff FROM MainStuff WHERE id = :up"_s, {{u"up"_s, v.value(u"up"_s)}});
        v.insert(u"level"_s, parentLevel.isNull() ? 1 : parentLevel.toInt() + 1);
        v.insert(u"sub"_s, 1);
        // A new node of the one-store tree stocks in its parent's store, and
        // a new group head gets an index code when none was given.
        if (keyedStore && !parentLevel.isNull())
            v.insert(u"store"_s, db.scalar(u"SELECT CodeAnbar4Stuff01 FROM MainStuff WHERE id = :up"_s,
                                           {{u"up"_s, v.value(u"up"_s)}}));
        if (v.value(u"shakhes"_s).toLongLong() == 0)
            v.insert(u"shakhes"_s, code);
        const qint64 made = insertNode(db, v, storeColumn);
        // A node with children carries no particulars of its own.
        db.exec(u"UPDATE MainStuff SET SubStuff = 2 WHERE id = :up"_s, {{u"up"_s, v.value(u"up"_s)}});
        return DataSet::expr1(made);
    }
    v.insert(u"id"_s, id);
    // In the one-store tree only a group head names its store; the nodes
    // below keep the store they were made in and follow their group.
    const QString store = keyedStore ? u"CASE WHEN Lv_Stuff = 1 AND :store > 0 THEN :store ELSE %1 END"_s.arg(storeColumn)
                                     : u":store"_s;
    const bool changed =
        db.exec(u"UPDATE MainStuff SET shakhes = :shakhes, code = :code, name = :name, %1 = %3, "
                "VisableRow = :visible, Desc01 = :desc1, Desc02 = :desc2, Desc03 = :desc3, "
                "ID4FinalWorkedFee = CASE WHEN Ts4UseInRowWorkStuff > 0 OR %2 THEN ID4FinalWorkedFee ELSE :final END "
                "WHERE id = :id"_s.arg(storeColumn, QString::fromUtf8(kUsedInRows), store),
                v)
        > 0;
    if (changed && keyedStore)
        moveSubtreeToGroupStore(db, id);
    return DataSet::expr1(changed ? id : 0);
}

// One goods item or group of either goods tree: @Work_ID 1 creates it, 2
// edits @Id_In, 10051 and 20052 do the same for the editors (see writeNode),
// 40054 changes its index code alone, 30053 deletes it (see refusalOfDelete), 50055 sets its
// @VisableRow_In (see setActivity). storeColumn is the
// store of the ordinary tree (a key) or the store list of the multi-store
// tree. Answers the item's id, or the delete's answer.
DataSet createEditGoods(ProcedureContext &c, const QString &storeParameter, const QString &storeColumn)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@Id_In"_s);
    const int work = c.integer(u"@Work_ID"_s);
    if (work == kDeleteGoods)
        return deleteGoods(db, id);
    if (work == kActivation)
        return setActivity(db, id, c.integer(u"@VisableRow_In"_s));
    if (work == kIndexOnly)
        return DataSet::expr1(db.exec(u"UPDATE MainStuff SET shakhes = :shakhes WHERE id = :id"_s,
                                      {{u"shakhes"_s, c.int64(u"@Shakhes_In"_s)}, {u"id"_s, id}})
                                      > 0
                                  ? id
                                  : 0);
    QVariantMap v{{u"shakhes"_s, c.int64(u"@Shakhes_In"_s)},
                  {u"code"_s, c.int64(u"@Code_In"_s)},
                  {u"level"_s, c.integer(u"@LvStuff_In"_s)},
                  {u"name"_s, nonNullText(c.text(u"@Name_In"_s).trimmed())},
                  {u"sub"_s, c.integer(u"@SubStuff_In"_s)},
                  {u"up"_s, c.int64(u"@IDUp_In"_s)},
                  {u"service"_s, c.integer(u"@IDStuffService_In"_s) == 2 ? 2 : 1},
                  {u"store"_s, storeColumn == u"IDStore"_s ? QVariant(nonNullText(c.text(storeParameter)))
                                                           : QVariant(c.int64(storeParameter))},
                  {u"visible"_s, c.integer(u"@VisableRow_In"_s)},
                  {u"desc1"_s, nonNullText(c.text(u"@Desc01_In"_s))},
                  {u"desc2"_s, nonNullText(c.text(u"@Desc02_In"_s))},
                  {u"desc3"_s, nonNullText(c.text(u"@Desc03_In"_s))},
                  {u"final"_s, c.integer(u"@ID4FinalWorkedFee_In"_s)}};
    // The trees' move names the node and its new parent and leaves the code
    // at 0; the editors always send a code.
    if (work == kEditNode && v.value(u"code"_s).toLongLong() == 0 && v.value(u"up"_s).toLongLong() > 0)
        return DataSet::expr1(GoodsNodeMove(db, storeColumn == u"CodeAnbar4Stuff01"_s).run(id, v.value(u"up"_s).toLongLong()));
    if (work == kCreateNode || work == kEditNode)
        return writeNode(db, v, storeColumn, work == kCreateNode ? 0 : id);
    if (work == 1) {
        return DataSet::expr1(insertNode(db, v, storeColumn));
    }
    v.insert(u"id"_s, id);
    return DataSet::expr1(
        db.exec(u"UPDATE MainStuff SET shakhes = :shakhes, code = :code, Lv_Stuff = :level, name = :name, "
                "SubStuff = :sub, ID_Up = :up, ID_StuffService = :service, %1 = :store, VisableRow = :visible, "
                "Desc01 = :desc1, Desc02 = :desc2, Desc03 = :desc3, ID4FinalWorkedFee = :final WHERE id = :id"_s
                    .arg(storeColumn),
                v)
                > 0
            ? id
            : 0);
}

DataSet aaCreateEditStuff(ProcedureContext &c)
{
    return createEditGoods(c, u"@CodeAnbar4Stuff01"_s, u"CodeAnbar4Stuff01"_s);
}

DataSet aaCreateEditNewStuff(ProcedureContext &c)
{
    return createEditGoods(c, u"@IDStore_In"_s, u"IDStore"_s);
}

// 2 when goods documents or productions moved the item, 1 when none did.
DataSet tsWorkStuff4OneStuff(ProcedureContext &c)
{
    const bool used = c.db()
                          .scalar(u"SELECT CASE WHEN %1 THEN 1 ELSE 0 END"_s.arg(QString::fromUtf8(kUsedInRows)),
                                  {{u"id"_s, c.int64(u"@Id_Stuff"_s)}})
                          .toLongLong()
                      == 1;
    return DataSet::expr1(used ? 2 : 1);
}

// ---- units of measure

// @ID_In 0 or less makes a unit named @NewName4Unit (the existing one when
// the name is taken) and answers its id; a positive id deletes that unit
// unless a goods item uses it, and answers the id, or 0 when it stays.
DataSet aaCreateNewUnitStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@ID_In"_s);
    if (id > 0) {
        const QVariantMap v{{u"id"_s, id}};
        if (db.scalar(u"SELECT COUNT(*) FROM DetailStuff WHERE id_stuffunit_01 = :id OR id_stuffunit_02 = :id"_s, v)
                .toLongLong()
            > 0)
            return DataSet::expr1(0);
        return DataSet::expr1(db.exec(u"DELETE FROM StuffUnit WHERE id = :id"_s, v) > 0 ? id : 0);
    }
    const QString name = nonNullText(c.text(u"@NewName4Unit"_s).trimmed());
    if (name.isEmpty())
        return DataSet::expr1(0);
    const QVariant existing = db.scalar(u"SELECT MIN(id) FROM StuffUnit WHERE name = :name"_s, {{u"name"_s, name}});
    if (!existing.isNull() && existing.toLongLong() > 0)
        return DataSet::expr1(existing.toLongLong());
    return DataSet::expr1(db.insert(u"INSERT INTO StuffUnit (name) VALUES (:name)"_s, {{u"name"_s, name}}, u"id"_s));
}

QStringList goodsWriterParameters(const QString &storeParameter)
{
    return {u"@Id_In"_s,        u"@Shakhes_In"_s, u"@Code_In"_s,          u"@LvStuff_In"_s,  u"@Name_In"_s,
            u"@SubStuff_In"_s,  u"@IDUp_In"_s,    u"@IDStuffService_In"_s, storeParameter,   u"@VisableRow_In"_s,
            u"@Desc01_In"_s,    u"@Desc02_In"_s,  u"@Desc03_In"_s,         u"@ID4FinalWorkedFee_In"_s,
            u"@Work_ID"_s};
}

QStringList postingParameters()
{
    QStringList out{u"@Id_In"_s, u"@Ts4Doc2StoreWork_In"_s};
    for (int i = 0; i < 4; ++i)
        out << QString::fromUtf8(kRoles[i].accountParameter);
    out << u"@Ts4DoIDAcc4AllSubRow"_s;
    for (int i = 4; i < 13; ++i)
        out << QString::fromUtf8(kRoles[i].accountParameter);
    for (const Role &role : kRoles)
        out << QString::fromUtf8(role.detailParameter);
    out << u"@Work_ID"_s;
    return out;
}

} // namespace

void registerStoreGoodsWriterProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_Store"_s, {u"@ID_In"_s, u"@KeyNum_In"_s, u"@Name_In"_s, u"@Creator_In"_s, u"@Work_ID"_s},
                 aaCreateEditStore);
    registry.add(u"AA_Del1Store"_s, {u"@KeyNum"_s}, aaDel1Store);
    registry.add(u"AA_CreateEdit_IDAcc4StoreStuff"_s, postingParameters(), aaCreateEditIDAcc4StoreStuff);
    registry.add(u"AA_CreateEdit_Stuff"_s, goodsWriterParameters(u"@CodeAnbar4Stuff01"_s), aaCreateEditStuff);
    registry.add(u"AA_CreateEditNew_Stuff"_s, goodsWriterParameters(u"@IDStore_In"_s), aaCreateEditNewStuff);
    registry.add(u"TS_WorkStuff4_OneStuff"_s, {u"@Id_Stuff"_s}, tsWorkStuff4OneStuff);
    registry.add(u"AA_Create_NewUnitStuff"_s, {u"@ID_In"_s, u"@NewName4Unit"_s}, aaCreateNewUnitStuff);
}
