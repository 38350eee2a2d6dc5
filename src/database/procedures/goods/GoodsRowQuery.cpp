#include "database/procedures/goods/GoodsRowQuery.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/goods/GoodsStoreScope.h"
#include "database/vocabulary/GoodsTreeCodes.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The first four sale prices, each joined on its level (one row at most,
// the level being part of the key): a join, not a subquery per row, so
// that either engine reads them in step with the goods.
constexpr int kFeeLevels = 4;

QString feeLevel(int level)
{
    return u"COALESCE(f%1.Fee, 0) AS FeeLv0%1"_s.arg(level);
}

QString feeJoins()
{
    QString out;
    for (int level = 1; level <= kFeeLevels; ++level)
        out += u"LEFT JOIN Fee4Stuff f%1 ON f%1.Id_Stuff = s.id AND f%1.LvFee = %1 "_s.arg(level);
    return out;
}

// @LvStuff 100 with a store key as @IdUpStuff asks for every node of that
// store, whatever its level.
constexpr qint64 kStoreGoodsLevel = 100;
// @LvStuff 222 asks for every node below the group heads.
constexpr qint64 kBelowGroupHeads = 222;

} // namespace

// A parent names a node, except where it names a store: at level 100 and
// at level 1 (a group head hangs under its store, never under a node) it is
// a store key, and a store root above 2,000,000,000 is always a store. A
// store so named, or else the first store of the multi-store tree's list,
// keeps the nodes that stock in it.
GoodsRowQuery::Scope GoodsRowQuery::scopeAsked() const
{
    Scope scope{m_c.int64(u"@LvStuff"_s), m_c.int64(u"@IdUpStuff"_s), 0};
    if (m_tree == Tree::MultiStore)
        scope.store = firstStoreOf(m_c.text(u"@IDStore_In"_s));
    if (scope.parent >= GoodsTreeCodes::kStoreBase) {
        scope.store = scope.parent - GoodsTreeCodes::kStoreBase;
        scope.parent = 0;
    } else if (scope.parent > 0 && (scope.level == kStoreGoodsLevel || scope.level == 1)) {
        scope.store = scope.parent;
        scope.parent = 0;
    }
    if (scope.level == kStoreGoodsLevel)
        scope.level = 0;
    return scope;
}

// A group head of the one-store tree keeps no parent of its own and names
// its store by key; in the tree it hangs under that store's row.
QString GoodsRowQuery::treeParent() const
{
    if (m_tree == Tree::MultiStore)
        return u"s.ID_Up"_s;
    return u"CASE WHEN s.ID_Up = 0 AND s.Lv_Stuff = 1 AND sk.KeyNum IS NOT NULL THEN %1 + sk.KeyNum "
           "ELSE s.ID_Up END"_s.arg(GoodsTreeCodes::kStoreBase);
}

qint64 GoodsRowQuery::firstStoreOf(const QString &list)
{
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 key = part.trimmed().toLongLong(&ok);
        if (ok)
            return key;
    }
    return 0;
}

// The one-store tree asks for every node with @ShowStore 1 and no filter;
// its stores then head the tree.
bool GoodsRowQuery::wholeTreeWithStores() const
{
    for (const char *filter : {"@IdStuff", "@ShakhesStuff", "@SubStuff", "@LvStuff", "@IdUpStuff"})
        if (m_c.int64(QString::fromUtf8(filter)) != 0)
            return false;
    return m_c.int64(u"@ShowStore"_s) == 1;
}

// A store row at level 0: its root id (2,000,000,000 + key) as id and tree
// key, its key as code, the columns a store has no value for left empty.
void GoodsRowQuery::appendStoreRows(DataSet &rows) const
{
    const DataSet stores =
        m_c.db().query(u"SELECT KeyNum, name, VisableRow FROM Store WHERE (:visible = 0 OR VisableRow = :visible) "
                        "ORDER BY KeyNum"_s,
                       {{u"visible"_s, m_c.int64(u"@VisableRow_In"_s)}});
    const int width = rows.FieldCount();
    for (const QVariantList &store : stores.allRows()) {
        const qint64 key = store.at(0).toLongLong();
        const qint64 root = GoodsTreeCodes::kStoreBase + key;
        QVariantList row(width);
        const auto put = [&rows, &row](const QString &field, const QVariant &value) {
            row[rows.fieldIndex(field)] = value;
        };
        put(u"Id"_s, root);
        put(u"IdNew"_s, root);
        put(u"Id_Up"_s, 0);
        put(u"IDUp_New"_s, 0);
        put(u"code"_s, key);
        put(u"shakhes"_s, 0);
        put(u"Lv_Stuff"_s, 0);
        put(u"SubStuff"_s, 2);
        put(u"VisableRow"_s, store.at(2));
        put(u"name"_s, store.at(1));
        put(u"FullName"_s, store.at(1));
        put(u"StrCodeStuff"_s, QString::number(key));
        put(u"StoreKeyNum"_s, key);
        rows.appendRow(row);
    }
}

DataSet GoodsRowQuery::run()
{
    const bool multi = m_tree == Tree::MultiStore;
    QString sql = u"SELECT s.id AS Id, s.ID_Up AS Id_Up, s.shakhes, s.code, s.SubStuff, s.Lv_Stuff, "
        "s.id AS IdNew, %6 AS IDUp_New, s.name AS FullName, "
        "CASE WHEN g.name IS NULL THEN COALESCE(u.name, '') ELSE g.name || ' / ' || COALESCE(u.name, '') END "
        "AS NameUpFull, s.name, COALESCE(u.name, st.name, '') AS NameUp, s.ID4FinalWorkedFee, s.ID_StuffService, "
        "s.VisableRow, s.IDStore, s.Ts4UseInRowWorkStuff, s.Ts4Doc2StoreWork, "
        "s.IdAcc4InpLv01_Buy, s.IdAcc4InpLv02_2Create, s.IdAcc4InpLv03_TrueCreated, s.IdAcc4Final_Sale, "
        "s.IDAcc4BesInSale, s.IDAcc4DisCountSale, s.IDAcc4TaxSale, s.IDAcc4ReSale, s.IDAcc4DisCountBuy, "
        "s.IDAcc4TaxBuy, s.IDACC4ReBuy, s.IDACC4CostSalary, s.IDACC4CostOverHead, "
        "s.CodeAnbar4Stuff01 AS StoreKeyNum, 0 AS StoreKeyNumNew, s.Desc01, s.Desc02, s.Desc03, "
        "COALESCE(d.id_stuffunit_01, 0) AS id_stuffunit_01, COALESCE(d.id_stuffunit_02, 0) AS id_stuffunit_02, "
        "COALESCE(n1.name, '') AS NmUnit01, COALESCE(n2.name, '') AS NmUnit02, "
        "COALESCE(d.RespectUnit, 0) AS RespectUnit, COALESCE(v.FirstFeeUnit01, 0) AS FirstFeeUnit01, "
        "COALESCE(v.FirstStoreUnit01, 0) AS FirstStoreUnit01, COALESCE(v.FirstStoreUnit02, 0) AS FirstStoreUnit02, "
        "COALESCE(v.NowStoreUnit01, 0) AS NowStoreUnit01, COALESCE(v.NowStoreUnit02, 0) AS NowStoreUnit02, "
        "COALESCE(d.MaxStoreUnit01, 0) AS MaxStoreUnit01, COALESCE(d.MinStoreUnit01, 0) AS MinStoreUnit01, "
        "%1, %2, %3, %4, COALESCE(v.AvgFee, 0) AS AvgFee, COALESCE(v.LastFeeSale, 0) AS LastFeeSale, "
        "COALESCE(v.LastFeeBuy, 0) AS LastFeeBuy, COALESCE(d.Barcode, '') AS Barcode, "
        "COALESCE(d.ProfitCent, 0) AS ProfitCent, COALESCE(d.DiscountCent, 0) AS DiscountCent, "
        "COALESCE(d.TaxCent, 0) AS TaxCent, COALESCE(d.TollCent, 0) AS TollCent, "
        "COALESCE(d.SellerCent, 0) AS SellerCent, COALESCE(d.Num4Tozin, 0) AS Num4Tozin, "
        "COALESCE(d.ExpDate, '') AS ExpDate, COALESCE(d.CreateDate, '') AS CreateDate, "
        "COALESCE(d.NtswStuffID, '') AS NtswStuffID, COALESCE(d.TaxStuffID, '') AS TaxStuffID, "
        "COALESCE(d.IranCodeStuffID, '') AS IranCodeStuffID, "
        // The goods details report's print tick, always unticked as read.
        "0 AS Check4Print, "
        // The pickers search these: the index and code as typed, the parent
        // alone, and every particular of the item in one text.
        "CAST(s.shakhes AS VARCHAR(20)) AS StrShakhes, CAST(s.code AS VARCHAR(20)) AS StrCodeStuff, "
        "COALESCE(u.name, st.name, '') AS NameUpOnly, "
        "s.name || ' ' || CAST(s.shakhes AS VARCHAR(20)) || ' ' || CAST(s.code AS VARCHAR(20)) || ' ' || "
        "COALESCE(d.Barcode, '') || ' ' || s.Desc01 || ' ' || s.Desc02 || ' ' || s.Desc03 || ' ' || "
        "COALESCE(u.name, st.name, '') AS SearchName "
        "FROM MainStuff s "
        "LEFT JOIN MainStuff u ON u.id = s.ID_Up "
        "LEFT JOIN MainStuff g ON g.id = u.ID_Up "
        "LEFT JOIN Store st ON s.ID_Up >= 2000000000 AND st.KeyNum = s.ID_Up - 2000000000 "
        "LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
        "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
        "LEFT JOIN StuffUnit n2 ON n2.id = d.id_stuffunit_02 "
        "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = s.id AND v.YearsID = :years "
        "LEFT JOIN Store sk ON sk.KeyNum = s.CodeAnbar4Stuff01 %7"
        "WHERE (:id = 0 OR s.id = :id) AND (:shakhes = 0 OR s.shakhes = :shakhes) "
        "AND (:up = 0 OR s.ID_Up = :up) AND (:level = 0 OR s.Lv_Stuff = :level OR (:level = %5 AND s.Lv_Stuff >= 2)) "
        "AND (:sub = 0 OR s.SubStuff = :sub) AND (:visible = 0 OR s.VisableRow = :visible)"_s
                      .arg(feeLevel(1), feeLevel(2), feeLevel(3), feeLevel(4), QString::number(kBelowGroupHeads), treeParent(),
                           feeJoins());
    const Scope scope = scopeAsked();
    QVariantMap params{{u"years"_s, m_c.int64(u"@YearsID_In"_s)},  {u"id"_s, m_c.int64(u"@IdStuff"_s)},
                       {u"shakhes"_s, m_c.int64(u"@ShakhesStuff"_s)}, {u"up"_s, scope.parent},
                       {u"level"_s, scope.level},                    {u"sub"_s, m_c.int64(u"@SubStuff"_s)},
                       {u"visible"_s, m_c.int64(u"@VisableRow_In"_s)}};
    if (scope.store > 0) {
        sql += u" AND "_s + GoodsStoreScope::condition(u"s"_s);
        GoodsStoreScope::bind(params, scope.store);
    }
    DataSet rows = DirectQuery::read(m_c.db(), sql + u" ORDER BY s.id"_s, params);
    if (!multi && wholeTreeWithStores())
        appendStoreRows(rows);
    if (multi) {
        for (rows.First(); !rows.Eof(); rows.Next())
            rows.setValue(u"StoreKeyNumNew"_s, firstStoreOf(rows.value(u"IDStore"_s).toString()));
        rows.First();
    }
    return rows;
}
