#include "hub/documents/DocumentHeaderParams.h"

#include "platform/data/MemoryTable.h"

namespace {

using W = DocumentKindProfile::HeaderWriter;

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

// 1 creates the header, 2 edits it.
int workOf(const DocumentHeader &h)
{
    return h.Details4ThisWork_Ts4NewWork ? 1 : 2;
}

QVariant firstRowValue(const MemoryTable *rows, const char *field, const QVariant &none)
{
    if (!rows || !rows->Active() || rows->IsEmpty() || !rows->hasField(p(field)))
        return none;
    return rows->valueAt(0, rows->fieldIndex(p(field)));
}

} // namespace

QString DocumentHeaderParams::procedureOf(W writer)
{
    switch (writer) {
    case W::MainChek:
        return p("AA_CreateEdit_MainChek");
    case W::MainWorkOnStuff:
        return p("AA_CreateEdit_MainWork_OnStuff");
    case W::Payment4Sale:
        return p("AA_CreateEdit_OnePayment4Sale");
    case W::MainMaterial4Stuff:
        return p("AA_CreateEdit_MainMaterial4Stuff");
    case W::MainMadeStuff:
        return p("AA_CreateEdit_MainMadeStuff");
    case W::None:
        break;
    }
    return QString();
}

ProcParams DocumentHeaderParams::of(W writer, const DocumentHeader &header, const DocumentHeaderIds &ids,
                                    const MemoryTable *rows, Session session)
{
    switch (writer) {
    case W::MainChek:
        return mainChek(header, ids, session);
    case W::MainWorkOnStuff:
        return mainWorkOnStuff(header, ids, session);
    case W::Payment4Sale:
        return payment4Sale(rows, session);
    case W::MainMaterial4Stuff:
        return mainMaterial4Stuff(header, ids, session);
    case W::MainMadeStuff:
        return mainMadeStuff(header, ids, session);
    case W::None:
        break;
    }
    return {};
}

ProcParams DocumentHeaderParams::mainChek(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{p("@id"), h.IdMain_4Work},
            {p("@ID_Doc"), h.IDMnDoc_UseInSave},
            {p("@DocDate"), h.MaskDate},
            {p("@PaperNum"), h.Edt_PaperNum},
            {p("@Id_Acc"), ids.account},
            {p("@IDTafsili_In"), h.IDTafsili_In},
            {p("@AccDesc"), h.Edt_DescName},
            {p("@Explanation"), h.Edt_Explan},
            {p("@CommericalType"), h.CommericalTypeCheck},
            {p("@Id_WorkUser"), s.user},
            {p("@ID_Input"), h.ID_Input},
            {p("@ProfitCent_In"), 0.0},
            {p("@YearsID_In"), s.years},
            {p("@IdUser"), s.user},
            {p("@Id_Work"), h.IdMain_4Work <= 0 ? 1 : 2}};
}

ProcParams DocumentHeaderParams::mainWorkOnStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    ProcParams params{{p("@ID_In"), h.IdMain_4Work},
                      {p("@IdWokInput_In"), 0},
                      {p("@DecisiveNum_In"), 0},
                      {p("@DocDate_In"), h.MaskDate},
                      {p("@PaperNum_In"), h.Edt_PaperNum},
                      {p("@IdReference_In"), h.IdReference_4In},
                      {p("@OrderUse_In"), h.OrderUse4_In},
                      {p("@IDTafsili_In"), h.IDTafsili_In},
                      {p("@IdAcc_In"), ids.account},
                      {p("@AccDesc_In"), h.Edt_DescName},
                      {p("@IdAcc02_In"), h.IdAcc02_4In},
                      {p("@AccDesc02_In"), h.AccDesc02_4In},
                      {p("@WorkDate_In"), h.DatePayment_4WorkStuff},
                      {p("@WorkDate02_In"), h.WorkDate02_4In},
                      {p("@IDDoc_In"), h.IDMnDoc_UseInSave},
                      {p("@Discount01_In"), h.Fee_DiscountDown01},
                      {p("@Discount02_In"), h.Cent_DiscountDown02},
                      {p("@Tax01_In"), h.Tax01},
                      {p("@Tax02_In"), h.Tax02},
                      {p("@Explanation_In"), h.Edt_Explan},
                      {p("@CarNumber_In"), h.Edt_CarNum},
                      {p("@Transferee_In"), h.Edt_Trans},
                      {p("@IDSaller_In"), ids.seller},
                      {p("@ID4Distribution_In"), ids.distributor},
                      {p("@ID4DriverCar_In"), ids.driver},
                      {p("@DriverCarName_In"), h.DriverCarNameInWorkStuff},
                      {p("@IDInput_In"), h.ID_Input},
                      {p("@Ts4Print_In"), h.Ts4Print_4In},
                      {p("@IdStatus_In"), h.IdStatus_4In},
                      {p("@YearsID_In"), s.years}};
    params.add(p("@DestinationCityID_In"), h.DestinationCityID_4In)
        .add(p("@DestinationName_In"), h.DestinationName_4In)
        .add(p("@DestinationTel_In"), h.DestinationTel_4In)
        .add(p("@DestinationEcoCode_In"), h.DestinationEcoCode_4In)
        .add(p("@DestinationPostcode_In"), h.DestinationPostcode_4In)
        .add(p("@DestinationMelicode_In"), h.DestinationMelicode_4In)
        .add(p("@DestinationAddress_In"), h.DestinationAddress_4In)
        .add(p("@ItemLang_In"), 0)
        .add(p("@Id_WorkUser"), s.user)
        .add(p("@IdCostCentral_In"), h.IdCostCentral_In)
        .add(p("@IdProjectCentral_In"), h.IdProjectCentral_In)
        .add(p("@IDTafsiliSaller_In"), h.IDTafsiliSaller_In)
        .add(p("@IDTafsiliDistribution_In"), h.IDTafsiliDistribution_In)
        .add(p("@IDTafsiliDriverCar_In"), h.IDTafsiliDriverCar_In)
        .add(p("@FlyType_In"), h.FlyType_In)
        .add(p("@Id_Work"), 1)
        .add(p("@ID4Cous"), 0);
    return params;
}

// A settlement is always a new record of the pre-invoice its first row names.
ProcParams DocumentHeaderParams::payment4Sale(const MemoryTable *rows, Session s)
{
    return {{p("@Id_In"), 0},
            {p("@IdMain_In"), 0},
            {p("@IDMainWorkStuff_In"), firstRowValue(rows, "IDMainWorkStuff", 0)},
            {p("@WordDate_In"), firstRowValue(rows, "WorkDate", QString())},
            {p("@Id_CreateUser_In"), s.user},
            {p("@Id_EditUser_In"), s.user},
            {p("@IDWork"), 1}};
}

ProcParams DocumentHeaderParams::mainMaterial4Stuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{p("@Id_In"), h.IdMain_4Work},       {p("@Id_Stuff_In"), ids.account},
            {p("@StuffDesc_In"), h.Edt_DescName}, {p("@DocDate_In"), h.MaskDate},
            {p("@Fee_In"), h.Fee4_MaterialStuff}, {p("@CostTime_In"), h.CostTime_In},
            {p("@ID_Input_In"), h.ID_Input},      {p("@Id_CreateUser_In"), s.user},
            {p("@Id_EditUser_In"), s.user},       {p("@Explanation_In"), h.Edt_Explan},
            {p("@ID4_Work"), workOf(h)},          {p("@IDStore_In"), 0}};
}

ProcParams DocumentHeaderParams::mainMadeStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{p("@Id_In"), h.IdMain_4Work},
            {p("@IDInput_In"), h.ID_Input},
            {p("@Id_Acc_In"), ids.account},
            {p("@AccDesc_In"), h.Edt_DescName},
            {p("@IDTafsili_In"), h.IDTafsili_In},
            {p("@IDDoc_In"), h.IDMnDoc_UseInSave},
            {p("@DocDate_In"), h.MaskDate},
            {p("@PaperNum_In"), h.Edt_PaperNum.trimmed().toLongLong()},
            {p("@Id_CreateUser_In"), s.user},
            {p("@Id_EditUser_In"), s.user},
            {p("@Explanation_In"), h.Edt_Explan},
            {p("@ID4_Work"), workOf(h)}};
}
