#include "database/procedures/goods/GoodsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/CostAccGroupProcedures.h"
#include "database/procedures/goods/GoodsBulkEditProcedures.h"
#include "database/procedures/goods/GoodsDetailsProcedures.h"
#include "database/procedures/goods/GoodsEditorProcedures.h"
#include "database/procedures/goods/LabItemProcedures.h"
#include "database/procedures/goods/OneStoreGoodsProcedures.h"
#include "database/procedures/goods/OpeningStockProcedures.h"
#include "database/procedures/goods/GoodsRowQuery.h"
#include "database/procedures/goods/KardexProcedures.h"
#include "database/procedures/goods/StockProcedures.h"
#include "database/procedures/goods/StockCountProcedures.h"
#include "database/procedures/goods/TransferLineProcedures.h"
#include "database/procedures/goods/StoreGoodsWriterProcedures.h"
#include "database/procedures/goods/StuffUnitProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const char *const kPostingAccounts =
    "IdAcc4InpLv01_Buy, IdAcc4InpLv02_2Create, IdAcc4InpLv03_TrueCreated, IdAcc4Final_Sale, IDAcc4BesInSale, "
    "IDAcc4DisCountSale, IDAcc4TaxSale, IDAcc4ReSale, IDAcc4DisCountBuy, IDAcc4TaxBuy, IDACC4ReBuy, "
    "IDACC4CostSalary, IDACC4CostOverHead";

// Stores by id, key number or creator kind; 0 leaves a filter open. IdNew is
// the id the store is addressed by among goods (2,000,000,000 + key), the one
// the activation of AA_CreateEdit_Stuff takes.
DataSet avReportStore(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT id, KeyNum, name, CASE WHEN Creator = 2 THEN :made ELSE :plain END AS StrCreator, VisableRow, Creator, Ts4Doc2StoreWork, %1, 2000000000 + KeyNum AS IdNew FROM Store "
          "WHERE (:id = 0 OR id = :id) AND (:key = 0 OR KeyNum = :key) AND (:creator = 0 OR Creator = :creator) "
          "ORDER BY KeyNum"_s
            .arg(QString::fromUtf8(kPostingAccounts)),
        {{u"id"_s, c.int64(u"@ID_In"_s)}, {u"key"_s, c.int64(u"@KeyNum_In"_s)},
         {u"creator"_s, c.int64(u"@Creator_In"_s)}, {u"made"_s, QStringLiteral("انبار کالای ساخته شده")},
         {u"plain"_s, QStringLiteral("انبار عادی")}});
}

// Units of measure: @Id_In 0 or -1 every unit, otherwise that one; a name
// narrows the list to the units of that name. TSUsed_Int is 2 for a unit no
// goods item uses, 1 for one in use; the kind and the use come as text too.
DataSet avStuffUnit(ProcedureContext &c)
{
    return c.db().query(u"SELECT u.id, u.name, u.WorkType, CASE WHEN u.WorkType = 2 THEN :counted ELSE :measured END "
                          "AS WorkType_Str, u.TaxCode, u.NtswCode, u.IranCode, "
                          "CASE WHEN %1 THEN :used ELSE :free END AS TSUsed_Str, CASE WHEN %1 THEN 1 ELSE 2 END "
                          "AS TSUsed_Int FROM StuffUnit u "
                          "WHERE (:id <= 0 OR u.id = :id) AND (:name = '' OR u.name = :name) ORDER BY u.id"_s
                            .arg(u"EXISTS (SELECT 1 FROM DetailStuff d WHERE d.id_stuffunit_01 = u.id "
                                  "OR d.id_stuffunit_02 = u.id)"_s),
                        {{u"id"_s, c.int64(u"@Id_In"_s)}, {u"name"_s, nonNullText(c.text(u"@Name_In"_s).trimmed())},
                         {u"counted"_s, u"تعدادی"_s}, {u"measured"_s, u"مقداری"_s}, {u"used"_s, u"استفاده شده"_s},
                         {u"free"_s, u"استفاده نشده"_s}});
}

// The goods cost settings hold for the company (the row of user 0); the
// barcode template is the user's own. No row at all answers no row.
DataSet avSetting4Stuff(ProcedureContext &c)
{
    const qint64 user = c.int64(u"@IDUser_In"_s);
    const DataSet rows = c.db().query(u"SELECT ID, ID_TypeFee, ID_AvgFee, ID_User, PrintFileNameBarCode "
                                        "FROM Setting4_Stuff WHERE ID_User = 0 OR ID_User = :user ORDER BY ID_User"_s,
                                      {{u"user"_s, user}});
    if (rows.allRows().isEmpty())
        return DataSet({u"ID"_s, u"ID_TypeFee"_s, u"ID_AvgFee"_s, u"ID_User"_s, u"PrintFileNameBarCode"_s});
    QVariantList answer{0, 0, 0, user, QString()};
    for (const QVariantList &row : rows.allRows()) {
        if (row.at(3).toLongLong() == 0) {
            answer[1] = row.at(1);
            answer[2] = row.at(2);
        }
        if (row.at(3).toLongLong() == user) {
            answer[0] = row.at(0);
            answer[4] = row.at(4);
        }
    }
    return DataSet({u"ID"_s, u"ID_TypeFee"_s, u"ID_AvgFee"_s, u"ID_User"_s, u"PrintFileNameBarCode"_s}, {answer});
}

// Changes only what it is given: a type or method above 0 goes to the
// company's row, a template to the user's row; 0 and an empty template keep
// the stored value, so the cost form and the barcode form keep each other's.
DataSet aaCreateEditSetting4Stuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 fee = c.int64(u"@IDTypeFee_In"_s);
    const qint64 avg = c.int64(u"@IDAvgFee_In"_s);
    const QString file = nonNullText(c.text(u"@PrintFileNameBarCode_In"_s));
    const auto ensureRow = [&db](qint64 user) {
        if (db.scalar(u"SELECT COUNT(*) FROM Setting4_Stuff WHERE ID_User = :user"_s, {{u"user"_s, user}}).toLongLong()
            == 0)
            db.insert(u"INSERT INTO Setting4_Stuff (ID_User) VALUES (:user)"_s, {{u"user"_s, user}}, u"ID"_s);
    };
    if (fee > 0 || avg > 0) {
        ensureRow(0);
        db.exec(u"UPDATE Setting4_Stuff SET ID_TypeFee = CASE WHEN :fee > 0 THEN :fee ELSE ID_TypeFee END, "
                 "ID_AvgFee = CASE WHEN :avg > 0 THEN :avg ELSE ID_AvgFee END WHERE ID_User = 0"_s,
                {{u"fee"_s, fee}, {u"avg"_s, avg}});
    }
    if (!file.isEmpty()) {
        const qint64 user = c.int64(u"@IDUser_In"_s);
        ensureRow(user);
        db.exec(u"UPDATE Setting4_Stuff SET PrintFileNameBarCode = :file WHERE ID_User = :user"_s,
                {{u"file"_s, file}, {u"user"_s, user}});
    }
    return DataSet::expr1(1);
}

DataSet avMainStuff(ProcedureContext &c)
{
    return GoodsRowQuery(c, GoodsRowQuery::Tree::OneStore).run();
}

DataSet avMainStuffNew(ProcedureContext &c)
{
    return GoodsRowQuery(c, GoodsRowQuery::Tree::MultiStore).run();
}

// The booth of a booth label and the goods item its code names.
DataSet agStuffWithBoothCode(ProcedureContext &c)
{
    return c.db().query(u"SELECT b.id AS BoothID, b.BoothName, s.id FROM MainBooth b "
                          "JOIN MainStuff s ON s.code = :code AND s.SubStuff = 1 "
                          "WHERE b.BoothCode = :booth ORDER BY b.id, s.id"_s,
                        {{u"booth"_s, c.int64(u"@BoothCode_In"_s)}, {u"code"_s, c.int64(u"@Code_In"_s)}});
}

// The goods lines of a scale label, as the scale recorded them.
DataSet riloTozinSadr4SadrDetail(ProcedureContext &c)
{
    return c.db().query(u"SELECT t.StuffID, t.Weight, t.QTY, t.Uprice, t.IDBooth, COALESCE(b.BoothName, '') "
                          "AS BoothName FROM TozinSadrDetail t LEFT JOIN MainBooth b ON b.id = t.IDBooth "
                          "WHERE t.TotalBarcode = :label ORDER BY t.ID"_s,
                        {{u"label"_s, nonNullText(c.text(u"@TotalBarcode_In"_s).trimmed())}});
}

QStringList goodsParameters(const char *storeParameter)
{
    return {u"@IdStuff"_s,       u"@ShakhesStuff"_s,   u"@SubStuff"_s,   u"@LvStuff"_s,    u"@IdUpStuff"_s,
            QString::fromUtf8(storeParameter),   u"@VisableRow_In"_s,  u"@IDUser_In"_s,  u"@RemainStuff_In"_s,
            u"@YearsID_In"_s,    u"@Ts4AVGFloat"_s,    u"@DateUse01"_s,  u"@DateUse02"_s};
}

} // namespace

void registerGoodsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReportStore"_s, {u"@ID_In"_s, u"@KeyNum_In"_s, u"@Creator_In"_s}, avReportStore);
    registry.add(u"AV_StuffUnit"_s, {u"@Id_In"_s, u"@Name_In"_s}, avStuffUnit);
    registry.add(u"AV_Setting4_Stuff"_s, {u"@ID_In"_s, u"@IDTypeFee_In"_s, u"@IDUser_In"_s}, avSetting4Stuff);
    registry.add(u"AA_CreateEdit_Setting4_Stuff"_s,
                 {u"@IDTypeFee_In"_s, u"@PrintFileNameBarCode_In"_s, u"@IDAvgFee_In"_s, u"@IDUser_In"_s},
                 aaCreateEditSetting4Stuff);
    registry.add(u"AV_MainStuff"_s, goodsParameters("@ShowStore"), avMainStuff);
    registry.add(u"AV_MainStuffNew"_s, goodsParameters("@IDStore_In"), avMainStuffNew);
    registry.add(u"AG_Stuff_With_BoothCode"_s, {u"@BoothCode_In"_s, u"@Code_In"_s, u"@IDWork"_s},
                 agStuffWithBoothCode);
    registry.add(u"Rilo_TozinSadr4SADR_Detail"_s, {u"@TotalBarcode_In"_s}, riloTozinSadr4SadrDetail);
    registerStockProcedures(registry);
    registerKardexProcedures(registry);
    registerTransferLineProcedures(registry);
    registerStockCountProcedures(registry);
    registerStoreGoodsWriterProcedures(registry);
    registerGoodsEditorProcedures(registry);
    registerOneStoreGoodsProcedures(registry);
    registerLabItemProcedures(registry);
    registerStuffUnitProcedures(registry);
    registerGoodsBulkEditProcedures(registry);
    registerCostAccGroupProcedures(registry);
    registerOpeningStockProcedures(registry);
    registerGoodsDetailsProcedures(registry);
}
