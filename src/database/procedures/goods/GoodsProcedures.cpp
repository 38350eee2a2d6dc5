#include "database/procedures/goods/GoodsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/GoodsRowQuery.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

const char *const kPostingAccounts =
    "IdAcc4InpLv01_Buy, IdAcc4InpLv02_2Create, IdAcc4InpLv03_TrueCreated, IdAcc4Final_Sale, IDAcc4BesInSale, "
    "IDAcc4DisCountSale, IDAcc4TaxSale, IDAcc4ReSale, IDAcc4DisCountBuy, IDAcc4TaxBuy, IDACC4ReBuy, "
    "IDACC4CostSalary, IDACC4CostOverHead";

// Stores by id, key number or creator kind; 0 leaves a filter open.
DataSet avReportStore(ProcedureContext &c)
{
    return c.db().query(
        p("SELECT id, KeyNum, name, CASE WHEN Creator = 2 THEN :made ELSE :plain END AS StrCreator, VisableRow, Creator, Ts4Doc2StoreWork, %1 FROM Store "
          "WHERE (:id = 0 OR id = :id) AND (:key = 0 OR KeyNum = :key) AND (:creator = 0 OR Creator = :creator) "
          "ORDER BY KeyNum")
            .arg(p(kPostingAccounts)),
        {{p("id"), c.int64(p("@ID_In"))}, {p("key"), c.int64(p("@KeyNum_In"))},
         {p("creator"), c.int64(p("@Creator_In"))}, {p("made"), QStringLiteral("انبار کالای ساخته شده")},
         {p("plain"), QStringLiteral("انبار عادی")}});
}

// Units of measure: @Id_In -1 every unit, otherwise that one; a name narrows
// the list to the units of that name.
DataSet avStuffUnit(ProcedureContext &c)
{
    return c.db().query(p("SELECT id, name, WorkType, TaxCode, NtswCode, IranCode FROM StuffUnit "
                          "WHERE (:id < 0 OR id = :id) AND (:name = '' OR name = :name) ORDER BY id"),
                        {{p("id"), c.int64(p("@Id_In"))}, {p("name"), nonNullText(c.text(p("@Name_In")).trimmed())}});
}

DataSet avSetting4Stuff(ProcedureContext &c)
{
    return c.db().query(p("SELECT ID, ID_TypeFee, ID_AvgFee, ID_User, PrintFileNameBarCode FROM Setting4_Stuff "
                          "WHERE (:id = 0 OR ID = :id) AND ID_User = :user"),
                        {{p("id"), c.int64(p("@ID_In"))}, {p("user"), c.int64(p("@IDUser_In"))}});
}

// One settings row a user: the first save makes it, later saves change it.
DataSet aaCreateEditSetting4Stuff(ProcedureContext &c)
{
    const QVariantMap v{{p("fee"), c.int64(p("@IDTypeFee_In"))},
                        {p("file"), nonNullText(c.text(p("@PrintFileNameBarCode_In")))},
                        {p("avg"), c.int64(p("@IDAvgFee_In"))},
                        {p("user"), c.int64(p("@IDUser_In"))}};
    if (c.db().exec(p("UPDATE Setting4_Stuff SET ID_TypeFee = :fee, PrintFileNameBarCode = :file, "
                      "ID_AvgFee = :avg WHERE ID_User = :user"),
                    v)
        > 0)
        return DataSet::expr1(1);
    c.db().insert(p("INSERT INTO Setting4_Stuff (ID_TypeFee, PrintFileNameBarCode, ID_AvgFee, ID_User) "
                    "VALUES (:fee, :file, :avg, :user)"),
                  v, p("ID"));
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
    return c.db().query(p("SELECT b.id AS BoothID, b.BoothName, s.id FROM MainBooth b "
                          "JOIN MainStuff s ON s.code = :code AND s.SubStuff = 1 "
                          "WHERE b.BoothCode = :booth ORDER BY b.id, s.id"),
                        {{p("booth"), c.int64(p("@BoothCode_In"))}, {p("code"), c.int64(p("@Code_In"))}});
}

// The goods lines of a scale label, as the scale recorded them.
DataSet riloTozinSadr4SadrDetail(ProcedureContext &c)
{
    return c.db().query(p("SELECT t.StuffID, t.Weight, t.QTY, t.Uprice, t.IDBooth, COALESCE(b.BoothName, '') "
                          "AS BoothName FROM TozinSadrDetail t LEFT JOIN MainBooth b ON b.id = t.IDBooth "
                          "WHERE t.TotalBarcode = :label ORDER BY t.ID"),
                        {{p("label"), nonNullText(c.text(p("@TotalBarcode_In")).trimmed())}});
}

QStringList goodsParameters(const char *storeParameter)
{
    return {p("@IdStuff"),       p("@ShakhesStuff"),   p("@SubStuff"),   p("@LvStuff"),    p("@IdUpStuff"),
            p(storeParameter),   p("@VisableRow_In"),  p("@IDUser_In"),  p("@RemainStuff_In"),
            p("@YearsID_In"),    p("@Ts4AVGFloat"),    p("@DateUse01"),  p("@DateUse02")};
}

} // namespace

void registerGoodsProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AV_ReportStore"), {p("@ID_In"), p("@KeyNum_In"), p("@Creator_In")}, avReportStore);
    registry.add(p("AV_StuffUnit"), {p("@Id_In"), p("@Name_In")}, avStuffUnit);
    registry.add(p("AV_Setting4_Stuff"), {p("@ID_In"), p("@IDTypeFee_In"), p("@IDUser_In")}, avSetting4Stuff);
    registry.add(p("AA_CreateEdit_Setting4_Stuff"),
                 {p("@IDTypeFee_In"), p("@PrintFileNameBarCode_In"), p("@IDAvgFee_In"), p("@IDUser_In")},
                 aaCreateEditSetting4Stuff);
    registry.add(p("AV_MainStuff"), goodsParameters("@ShowStore"), avMainStuff);
    registry.add(p("AV_MainStuffNew"), goodsParameters("@IDStore_In"), avMainStuffNew);
    registry.add(p("AG_Stuff_With_BoothCode"), {p("@BoothCode_In"), p("@Code_In"), p("@IDWork")},
                 agStuffWithBoothCode);
    registry.add(p("Rilo_TozinSadr4SADR_Detail"), {p("@TotalBarcode_In")}, riloTozinSadr4SadrDetail);
}
