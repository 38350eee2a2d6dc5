/*
 * Loads a goods item with its prices and stock, refreshes the stock figures for a span of dates,
 * and reads and saves the goods settings of a user. The two item fetches empty both records, call
 * a procedure through open(), raise the selection flag when a row came, let fill() copy it and
 * then set the store key, which fill() leaves alone. The refresh works on top of the loaded
 * records, so names and units from the last fetch remain. Nothing here lowers the flag; callers
 * clear it beforehand.
 */
#include "hub/records/GoodsRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// When Employer2_Ts4UseTafsili has this value, the item fetch goes to AV_MainStuffNew; any other
// value goes to AV_MainStuff.
constexpr int kDetailAccountMode = 11;

// The parameters both goods procedures share, every one 0 or empty.
ProcParams emptyGoodsParams(quint32 id, int years)
{
    // The store filter @IDStore_In is not in the list. Both callers add it themselves because they
    // need different values: one a store list such as ",5,", the other empty text.
    return {{u"@IdStuff"_s, qint64(id)}, {u"@ShakhesStuff"_s, 0}, {u"@SubStuff"_s, 0}, {u"@LvStuff"_s, 0},
            {u"@IdUpStuff"_s, 0},        {u"@VisableRow_In"_s, 0}, {u"@IDUser_In"_s, 0}, {u"@RemainStuff_In"_s, 0},
            {u"@YearsID_In"_s, years},   {u"@Ts4AVGFloat"_s, 0},  {u"@DateUse01"_s, QString()},
            {u"@DateUse02"_s, QString()}};
}

} // namespace

// Turns a list holding one store into its number: ",5," loses its commas, becomes "5" and gives 5.
// Text that is not a whole number gives 0, as toInt does on failure.
qint32 GoodsRecords::storeKeyOfList(const QString &list)
{
    QString digits = list;
    digits.remove(QLatin1Char(','));
    return digits.trimmed().toInt();
}

// Both records are emptied together so that the details of one item never stand beside the master
// data of another. The selection flag and the settings are not touched.
void GoodsRecords::reset()
{
    Main1Stuff = TMain1Stuff();
    Details1Stuff = TDetails1Stuff();
}

// Answers true only when the call succeeded and brought a row, with the data set already on its
// first row. A failure is reported under the procedure's name, and box decides whether the user
// sees it or it is just logged. An empty answer gives false without any report, so callers cannot
// tell the two apart.
bool GoodsRecords::open(const QString &procedure, const ProcParams &params, bool box, DataSet &row)
{
    try {
        row = m_env.connection().call(procedure, params);
    } catch (const std::exception &e) {
        m_env.reportError(&e, box, u"Reading the goods item failed"_s, procedure);
        return false;
    }
    row.First();
    return !row.IsEmpty();
}

// The installation's mode picks one of two procedures. In the detail account mode only the id and
// the store of the arguments count, and the other filters go as 0 or empty text; otherwise all
// arguments but the store are passed on. With id 0 both records end up empty and nothing is read.
void GoodsRecords::PRO_Get_1Stuff_Of_MainStuff(quint32 IdStuff_In, quint32 ShakhesStuff_In, quint8 SubStuff_In,
                                               quint8 LvStuff_In, quint32 IdUpStuff_In, quint8 ShowStore_In,
                                               qint16 VisableRow_In, qint16 RemainStuff_In, int Ts4AVGFloat,
                                               const QString &DateUse01, const QString &DateUse02, int IDStore_In)
{
    reset();
    if (IdStuff_In == 0)
        return;
    const int years = m_env.details().YearsID;
    DataSet row;
    if (m_env.details().Employer2_Ts4UseTafsili == kDetailAccountMode) {
        ProcParams params = emptyGoodsParams(IdStuff_In, years);
        // The store number is wrapped in commas to make a list of one: store 5 is sent as ",5,",
        // and store 0 as ",0,".
        params.set(u"@IDStore_In"_s, u",%1,"_s.arg(IDStore_In));
        if (!open(u"AV_MainStuffNew"_s, params, false, row))
            return;
        m_selectFlag = true;
        fill(row);
        // A store named by the caller wins over the row: with 5 the key is 5, with 0 or less it
        // comes from StoreKeyNumNew. It has to follow fill(), which still needs the same row but
        // does not set this field.
        Main1Stuff.StoreKeyNum = IDStore_In > 0 ? IDStore_In : qint32(RowReader(row).whole("StoreKeyNumNew"));
        return;
    }
    const ProcParams params{{u"@IdStuff"_s, qint64(IdStuff_In)},     {u"@ShakhesStuff"_s, qint64(ShakhesStuff_In)},
                            {u"@SubStuff"_s, SubStuff_In},           {u"@LvStuff"_s, LvStuff_In},
                            {u"@IdUpStuff"_s, qint64(IdUpStuff_In)}, {u"@ShowStore"_s, ShowStore_In},
                            {u"@VisableRow_In"_s, VisableRow_In},    {u"@IDUser_In"_s, 0},
                            {u"@RemainStuff_In"_s, RemainStuff_In},  {u"@YearsID_In"_s, years},
                            {u"@Ts4AVGFloat"_s, Ts4AVGFloat},        {u"@DateUse01"_s, DateUse01},
                            {u"@DateUse02"_s, DateUse02}};
    // Here a failure is shown to the user, whereas the detail account branch above passes false
    // and has it logged.
    if (!open(u"AV_MainStuff"_s, params, true, row))
        return;
    m_selectFlag = true;
    fill(row);
    Main1Stuff.StoreKeyNum = qint32(RowReader(row).whole("StoreKeyNum"));
}

// The unnamed parameters keep the call shaped like the other item fetch, but their values are not
// used. The last one is a store list as text, where the other fetch takes a number.
void GoodsRecords::PRO_Get_1Stuff_Of_MainStuffNew(quint32 IdStuff_In, quint32, quint8, quint8, quint32, quint8,
                                                  qint16, qint16, int, const QString &, const QString &,
                                                  const QString &IDStore_In)
{
    reset();
    if (IdStuff_In == 0)
        return;
    // The multi-store tree is asked for the item alone: the list, the dates
    // and the average switch stay with the caller.
    ProcParams params = emptyGoodsParams(IdStuff_In, m_env.details().YearsID);
    params.set(u"@IDStore_In"_s, QString());
    DataSet row;
    if (!open(u"AV_MainStuffNew"_s, params, false, row))
        return;
    m_selectFlag = true;
    fill(row);
    // The key comes from the caller's list and not from the row: ",5," gives 5 and an empty list
    // gives 0.
    Main1Stuff.StoreKeyNum = IDStore_In.isEmpty() ? 0 : storeKeyOfList(IDStore_In);
}

// Copies the current row into both records by column name, so either procedure must deliver all
// these columns. StoreKeyNum is left out on purpose of the split: the fetches take it from
// different places and set it afterwards.
void GoodsRecords::fill(const DataSet &row)
{
    const RowReader r(row);
    TMain1Stuff &m = Main1Stuff;
    m.IDStuff = quint32(r.whole("Id"));
    m.Id_Up = quint32(r.whole("Id_Up"));
    m.ShakhesStuff = quint32(r.whole("shakhes"));
    m.CodeStuff = quint32(r.whole("code"));
    m.SubStuff = quint16(r.whole("SubStuff"));
    m.Lv4Stuff = quint16(r.whole("Lv_Stuff"));
    m.NameUpFull = r.text("NameUpFull");
    m.Nm4Stuff = r.text("name");
    m.NmUp4Stuff = r.text("NameUp");
    m.ID4FinalWorkedFee = quint16(r.whole("ID4FinalWorkedFee"));
    m.ID_StuffService = quint16(r.whole("ID_StuffService"));
    m.VisableRow = qint16(r.whole("VisableRow"));
    m.IDStore = r.text("IDStore");
    m.Ts4UseInRowWorkStuff = qint32(r.whole("Ts4UseInRowWorkStuff"));
    m.Ts4Doc2StoreWork = qint32(r.whole("Ts4Doc2StoreWork"));
    m.IdAcc4InpLv01_Buy = qint32(r.whole("IdAcc4InpLv01_Buy"));
    m.IdAcc4InpLv02_2Create = qint32(r.whole("IdAcc4InpLv02_2Create"));
    m.IdAcc4InpLv03_TrueCreated = qint32(r.whole("IdAcc4InpLv03_TrueCreated"));
    m.IdAcc4Final_Sale = qint32(r.whole("IdAcc4Final_Sale"));
    m.IDAcc4BesInSale = qint32(r.whole("IDAcc4BesInSale"));
    m.IDAcc4DisCountSale = qint32(r.whole("IDAcc4DisCountSale"));
    m.IDAcc4TaxSale = qint32(r.whole("IDAcc4TaxSale"));
    m.IDAcc4ReSale = qint32(r.whole("IDAcc4ReSale"));
    m.IDAcc4DisCountBuy = qint32(r.whole("IDAcc4DisCountBuy"));
    m.IDAcc4TaxBuy = qint32(r.whole("IDAcc4TaxBuy"));
    m.IDACC4ReBuy = qint32(r.whole("IDACC4ReBuy"));
    m.IDACC4CostSalary = qint32(r.whole("IDACC4CostSalary"));
    m.IDACC4CostOverHead = qint32(r.whole("IDACC4CostOverHead"));
    m.Desc01 = r.text("Desc01");
    m.Desc02 = r.text("Desc02");
    m.Desc03 = r.text("Desc03");

    TDetails1Stuff &d = Details1Stuff;
    d.IdUnit01 = quint32(r.whole("id_stuffunit_01"));
    d.IdUnit02 = quint32(r.whole("id_stuffunit_02"));
    d.NameUnit01 = r.text("NmUnit01");
    d.NameUnit02 = r.text("NmUnit02");
    d.RespectUnit = r.real("RespectUnit");
    d.FrFeeUn01 = r.whole("FirstFeeUnit01");
    d.FrStoreUn01 = r.real("FirstStoreUnit01");
    d.FrStoreUn02 = r.real("FirstStoreUnit02");
    d.NowStoreUn01 = r.real("NowStoreUnit01");
    d.NowStoreUn02 = r.real("NowStoreUnit02");
    d.MaxStoreUn02 = r.real("MaxStoreUnit01");
    d.MinStoreUn01 = r.real("MinStoreUnit01");
    // The four price levels are read as whole numbers, while the average and last prices below are
    // read as real numbers and can keep a fraction.
    d.Fee01 = r.whole("FeeLv01");
    d.Fee02 = r.whole("FeeLv02");
    d.Fee03 = r.whole("FeeLv03");
    d.Fee04 = r.whole("FeeLv04");
    d.AvgFee = r.real("AvgFee");
    d.LastFeeSale = r.real("LastFeeSale");
    d.LastFeeBuy = r.real("LastFeeBuy");
    d.Barcode = r.text("Barcode");
    d.ProfitCent = r.real("ProfitCent");
    d.DiscountCent = r.real("DiscountCent");
    d.TaxCent = r.real("TaxCent");
    d.TollCent = r.real("TollCent");
    d.SellerCent = r.real("SellerCent");
    d.Num4Tozin = qint32(r.whole("Num4Tozin"));
    d.ExpDate = r.text("ExpDate");
    d.CreateDate = r.text("CreateDate");
    d.NtswStuffID = r.text("NtswStuffID");
    d.TaxStuffID = r.text("TaxStuffID");
    d.IranCodeStuffID = r.text("IranCodeStuffID");
}

// Needs the item fetched beforehand if names, units or price levels are wanted, since it replaces
// just the id, the stock and the average and last prices. With id 0 it returns before clearing
// anything, so the old figures stay.
void GoodsRecords::PRO_Get_1Stuff2DetailsAndAVGFee(quint32 IdStuff_In, const QString &DateUse01,
                                                   const QString &DateUse02)
{
    if (IdStuff_In == 0)
        return;
    // Cleared before the read so that a failed or empty answer cannot leave old stock beside the
    // new dates. An IDStuff of 0 afterwards tells the caller that no row came.
    Main1Stuff.IDStuff = 0;
    Details1Stuff.NowStoreUn01 = 0;
    Details1Stuff.NowStoreUn02 = 0;
    Details1Stuff.AvgFee = 0;
    Details1Stuff.LastFeeSale = 0;
    Details1Stuff.LastFeeBuy = 0;
    // The kardex belongs to the store-document area; until it registers
    // this function the read fails and is reported like any other failure.
    DataSet row;
    if (!open(u"FnAv_GetLastRowKardex"_s,
              {{u"@Id_Stuff"_s, qint64(IdStuff_In)},
               {u"@DocDate01"_s, DateUse01},
               {u"@DocDate02"_s, DateUse02},
               {u"@ID4_TypeFee"_s, 1},
               {u"@YearsID_In"_s, m_env.details().YearsID}},
              true, row))
        return;
    m_selectFlag = true;
    const RowReader r(row);
    Main1Stuff.IDStuff = quint32(r.whole("Id_Stuff"));
    Details1Stuff.NowStoreUn01 = r.real("RemainUnit01");
    Details1Stuff.NowStoreUn02 = r.real("RemainUnit02");
    // The average price is taken from the InpFee column of the row.
    Details1Stuff.AvgFee = r.real("InpFee");
}

void GoodsRecords::PRO_Setting4_Stuff()
{
    Setting4_Stuff = TSetting4_Stuff();
    // Set before the call so that the record still names the current user if the read fails. After
    // a successful call the value from the answer replaces it.
    Setting4_Stuff.ID_User = m_env.details().UserID;
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_Setting4_Stuff"_s, {{u"@ID_In"_s, 0},
                                                                {u"@IDTypeFee_In"_s, 0},
                                                                {u"@IDUser_In"_s, m_env.details().UserID}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the goods settings failed"_s, u"PRO_Setting4_Stuff"_s);
        return;
    }
    // An empty answer is read as it stands: no row gives zeros.
    row.First();
    const RowReader r(row);
    Setting4_Stuff.Id = qint32(r.whole("ID"));
    Setting4_Stuff.ID_TypeFee = qint32(r.whole("ID_TypeFee"));
    Setting4_Stuff.ID_AvgFee = qint32(r.whole("ID_AvgFee"));
    Setting4_Stuff.ID_User = qint32(r.whole("ID_User"));
    Setting4_Stuff.PrintFileNameBarCode = r.text("PrintFileNameBarCode");
}

// Saves for the user passed in, who need not be the current one. Setting4_Stuff is not updated
// here, so PRO_Setting4_Stuff has to run again before the record shows saved values. A failure is
// shown but not returned to the caller.
void GoodsRecords::PRO_CreateEdit_Setting4_Stuff(int IDTypeFee_In, const QString &PrintFileNameBarCode_In,
                                                 int IDAvgFee_In, int IdUser_In)
{
    try {
        m_env.connection().call(u"AA_CreateEdit_Setting4_Stuff"_s,
                                {{u"@IDTypeFee_In"_s, IDTypeFee_In},
                                 {u"@PrintFileNameBarCode_In"_s, PrintFileNameBarCode_In},
                                 {u"@IDAvgFee_In"_s, IDAvgFee_In},
                                 {u"@IDUser_In"_s, IdUser_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Saving the goods settings failed"_s, u"PRO_CreateEdit_Setting4_Stuff"_s);
    }
}
