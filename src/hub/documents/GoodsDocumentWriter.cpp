/*
 * Turns argument structures into named parameters for two stored procedures and returns the number
 * each one answers. Header and line writes both end in one private call, which is where exceptions
 * are caught and reported. The header write adds the period, user and language from shared state,
 * while the line write sends only what its caller supplies. The two are independent calls: no
 * transaction is opened here, and no header id is carried from one to the other.
 */
#include "hub/documents/GoodsDocumentWriter.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

// The bound is exclusive: 8888 goes through as it is, while 1000 and below are dropped in favour
// of the flag, so 0 with Ts_NewSale true gives 1 and with false gives 2.
int GoodsDocumentWriter::operationCode(int IDWork, bool Ts_NewSale)
{
    if (IDWork > 1000)
        return IDWork;
    return Ts_NewSale ? kCreate : kEdit;
}

// Shared end of both writers. The location names the public method in the report, since this
// helper's own name would not tell which write failed.
qint64 GoodsDocumentWriter::call(const QString &procedure, const ProcParams &params, const QString &location)
{
    try {
        return m_ctx.caller.call(procedure, params).Expr1();
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), location);
        // A caller cannot tell this 0 from a 0 the procedure itself answered, so both have to be
        // treated as nothing saved.
        return 0;
    }
}

quint32 GoodsDocumentWriter::PRO_CreateEdit_MainWork_OnStuff(const WorkStuffHeaderArgs &a, bool Ts_NewSale,
                                                             int IDWork)
{
    // Parameters are bound by name, so a name here has to match the procedure's exactly. The
    // values are sent as given, without checks. The driver's name is the one whose field is named
    // differently from its parameter.
    ProcParams p{{u"@ID_In"_s, a.Id_In},
                 {u"@IdWokInput_In"_s, a.IdWokInput_In},
                 {u"@DecisiveNum_In"_s, a.DecisiveNum_In},
                 {u"@DocDate_In"_s, a.DocDate_In},
                 {u"@PaperNum_In"_s, a.PaperNum_In},
                 {u"@IdReference_In"_s, a.IdReference_In},
                 {u"@OrderUse_In"_s, a.OrderUse_In},
                 {u"@IDTafsili_In"_s, a.IDTafsili_In},
                 {u"@IdAcc_In"_s, a.IDAcc_In},
                 {u"@AccDesc_In"_s, a.AccDesc_In},
                 {u"@IdAcc02_In"_s, a.IdAcc02_In},
                 {u"@AccDesc02_In"_s, a.AccDesc02_In},
                 {u"@WorkDate_In"_s, a.WorkDate_In},
                 {u"@WorkDate02_In"_s, a.WorkDate02_In},
                 {u"@IDDoc_In"_s, a.IDDoc_In},
                 {u"@Discount01_In"_s, a.Discount01_In},
                 {u"@Discount02_In"_s, a.Discount02_In},
                 {u"@Tax01_In"_s, a.Tax01_In},
                 {u"@Tax02_In"_s, a.Tax02_In},
                 {u"@Explanation_In"_s, a.Explanation_In},
                 {u"@CarNumber_In"_s, a.CarNumber_In},
                 {u"@Transferee_In"_s, a.Transferee_In},
                 {u"@IDSaller_In"_s, a.IDSaller_In},
                 {u"@ID4Distribution_In"_s, a.ID4Distribution_In},
                 {u"@ID4DriverCar_In"_s, a.ID4DriverCar_In},
                 {u"@DriverCarName_In"_s, a.DriverCarNameInWorkStuff},
                 {u"@IDInput_In"_s, a.IDInput_In},
                 {u"@Ts4Print_In"_s, a.Ts4Print_In},
                 {u"@IdStatus_In"_s, int(a.IdStatus_In)},
                 {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}};
    // Continues the same parameter set. The language was fixed when this object was constructed,
    // whereas the user and the period are read at each call, so a change in the application state
    // reaches the next write.
    p.add(u"@DestinationCityID_In"_s, a.DestinationCityID_In)
        .add(u"@DestinationName_In"_s, a.DestinationName_In)
        .add(u"@DestinationTel_In"_s, a.DestinationTel_In)
        .add(u"@DestinationEcoCode_In"_s, a.DestinationEcoCode_In)
        .add(u"@DestinationPostcode_In"_s, a.DestinationPostcode_In)
        .add(u"@DestinationMelicode_In"_s, a.DestinationMelicode_In)
        .add(u"@DestinationAddress_In"_s, a.DestinationAddress_In)
        .add(u"@ItemLang_In"_s, m_itemLanguage)
        .add(u"@Id_WorkUser"_s, m_ctx.app.UserID)
        .add(u"@IdCostCentral_In"_s, a.IdCostCentral_In)
        .add(u"@IdProjectCentral_In"_s, a.IdProjectCentral_In)
        .add(u"@IDTafsiliSaller_In"_s, a.IDTafsiliSaller_In)
        .add(u"@IDTafsiliDistribution_In"_s, a.IDTafsiliDistribution_In)
        .add(u"@IDTafsiliDriverCar_In"_s, a.IDTafsiliDriverCar_In)
        .add(u"@FlyType_In"_s, a.FlyType_In)
        .add(u"@Id_Work"_s, operationCode(IDWork, Ts_NewSale))
        .add(u"@ID4Cous"_s, kHeaderStamp);
    // The answer is narrowed to 32 bits here, while the line writer returns all 64.
    return quint32(call(u"AA_CreateEdit_MainWork_OnStuff"_s, p, u"PRO_CreateEdit_MainWork_OnStuff"_s));
}

// Everything but the id and the date keeps the default of WorkStuffHeaderArgs, and those defaults
// are sent too, not left out.
quint32 GoodsDocumentWriter::PRO_CreateCancelEdit_MainWork_OnStuff(qint64 Id_In, const QString &DocDate_In,
                                                                   int IDWork)
{
    WorkStuffHeaderArgs args;
    args.Id_In = Id_In;
    args.DocDate_In = DocDate_In;
    // The creation flag decides only for codes up to 1000, which then go as 1; 666666 and 6666661
    // pass through unchanged.
    return PRO_CreateEdit_MainWork_OnStuff(args, true, IDWork);
}

// ID_Work goes to the procedure as it is, without the mapping the header code gets, so the caller
// has to pass the final code. IdMain_In must already hold the id of the document the line belongs
// to.
qint64 GoodsDocumentWriter::Pro_CreateEdit_RowWork_OnStuff(const WorkStuffRowArgs &r, int ID_Work)
{
    const ProcParams p{{u"@IdMain_In"_s, r.IdMain_In},
                       {u"@IDStore_In"_s, r.IDStore_In},
                       {u"@IdStuff_In"_s, r.IdStuff_In},
                       {u"@StuffDesc_In"_s, r.StuffDesc_In},
                       {u"@IdRowUp4_SubRow_In"_s, r.IdRowUp4_SubRow_In},
                       {u"@IDTag4SubGroup_In"_s, r.IDTag4SubGroup_In},
                       {u"@ValueUnit01_In"_s, r.ValueUnit01_In},
                       {u"@ValueUnit02_In"_s, r.ValueUnit02_In},
                       {u"@Fee_In"_s, r.Fee_In},
                       {u"@FeeOut_In"_s, r.FeeOut_In},
                       {u"@Discount01_In"_s, r.Discount01_In},
                       {u"@Discount02_In"_s, r.Discount02_In},
                       {u"@DisCount03_In"_s, r.DisCount03_In},
                       {u"@Tax01_In"_s, r.Tax01_In},
                       {u"@Tax02_In"_s, r.Tax02_In},
                       {u"@Serial_In"_s, r.Serial_In},
                       {u"@RowDesc_In"_s, r.RowDesc_In},
                       {u"@SellerCent_In"_s, r.SellerCent_In},
                       {u"@Id_Work"_s, ID_Work}};
    return call(u"AA_CreateEdit_RowWork_OnStuff"_s, p, u"Pro_CreateEdit_RowWork_OnStuff"_s);
}
