/*
 * Turns one filled-in document header into the named parameter list of the stored procedure that
 * writes it. A caller takes the procedure name from procedureOf and the list from of, passing the
 * same writer to both, since a list fits only its own procedure. The header supplies texts and
 * values, DocumentHeaderIds the account and party ids already read as numbers, and the session the
 * user and fiscal period. A settlement is the exception: it takes its data from the first document
 * row and ignores the header. Nothing is kept between calls.
 */
#include "hub/documents/DocumentHeaderParams.h"

#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using W = DocumentKindProfile::HeaderWriter;

// 1 creates the header, 2 edits it.
int workOf(const DocumentHeader &h)
{
    // The flag decides here, not the id: at its default of false this gives 2 even when
    // IdMain_4Work is 0, so the form must set it before a bill of material or production document
    // is created.
    return h.Details4ThisWork_Ts4NewWork ? 1 : 2;
}

// Reads one field of the first row, falling back to none when there is no table, it is not active,
// it has no rows or it lacks the field. The caller picks a fallback of the type its parameter
// needs.
QVariant firstRowValue(const MemoryTable *rows, const char *field, const QVariant &none)
{
    // The order matters: the null test must come first because the other tests go through the
    // pointer, and hasField guards the index lookup below.
    if (!rows || !rows->Active() || rows->IsEmpty() || !rows->hasField(QString::fromUtf8(field)))
        return none;
    return rows->valueAt(0, rows->fieldIndex(QString::fromUtf8(field)));
}

} // namespace

// Has to keep the same cases as of: a writer added to one switch only would end up with a name
// without parameters, or parameters without a name.
QString DocumentHeaderParams::procedureOf(W writer)
{
    switch (writer) {
    case W::MainChek:
        return u"AA_CreateEdit_MainChek"_s;
    case W::MainWorkOnStuff:
        return u"AA_CreateEdit_MainWork_OnStuff"_s;
    case W::Payment4Sale:
        return u"AA_CreateEdit_Payment4Sale"_s;
    case W::MainMaterial4Stuff:
        return u"AA_CreateEdit_MainMaterial4Stuff"_s;
    case W::MainMadeStuff:
        return u"AA_CreateEdit_MainMadeStuff"_s;
    case W::None:
        break;
    }
    return QString();
}

// Only Payment4Sale looks at rows, so the other writers can be given a null pointer. None yields
// an empty list, matching the empty name from procedureOf.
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

// Cheque and voucher style header, where create or edit follows from the id alone: IdMain_4Work 0
// sends @Id_Work 1, while 57 sends 2. The create flag used for bills of material and production
// has no effect here.
ProcParams DocumentHeaderParams::mainChek(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{u"@id"_s, h.IdMain_4Work},
            {u"@ID_Doc"_s, h.IDMnDoc_UseInSave},
            {u"@DocDate"_s, h.MaskDate},
            {u"@PaperNum"_s, h.Edt_PaperNum},
            {u"@Id_Acc"_s, ids.account},
            {u"@IDTafsili_In"_s, h.IDTafsili_In},
            {u"@AccDesc"_s, h.Edt_DescName},
            {u"@Explanation"_s, h.Edt_Explan},
            {u"@CommericalType"_s, h.CommericalTypeCheck},
            {u"@Id_WorkUser"_s, s.user},
            {u"@ID_Input"_s, h.ID_Input},
            {u"@ProfitCent_In"_s, 0.0},
            {u"@YearsID_In"_s, s.years},
            {u"@IdUser"_s, s.user},
            {u"@Id_Work"_s, h.IdMain_4Work <= 0 ? 1 : 2}};
}

// Unlike the other header writers, this one sends @Id_Work 1 for new and existing documents alike,
// so the only sign of an edit in the list is a nonzero @ID_In.
ProcParams DocumentHeaderParams::mainWorkOnStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    // Account, seller, distributor and driver come from ids, not from the typed Edt_ texts, which
    // may be blank or not numeric. An @IdWokInput_In of 0 asks for the next number; an imported
    // invoice brings its own.
    ProcParams params{{u"@ID_In"_s, h.IdMain_4Work},
                      {u"@IdWokInput_In"_s, h.IdWokInput_4In},
                      {u"@DecisiveNum_In"_s, 0},
                      {u"@DocDate_In"_s, h.MaskDate},
                      {u"@PaperNum_In"_s, h.Edt_PaperNum},
                      {u"@IdReference_In"_s, h.IdReference_4In},
                      {u"@OrderUse_In"_s, h.OrderUse4_In},
                      {u"@IDTafsili_In"_s, h.IDTafsili_In},
                      {u"@IdAcc_In"_s, ids.account},
                      {u"@AccDesc_In"_s, h.Edt_DescName},
                      {u"@IdAcc02_In"_s, h.IdAcc02_4In},
                      {u"@AccDesc02_In"_s, h.AccDesc02_4In},
                      {u"@WorkDate_In"_s, h.DatePayment_4WorkStuff},
                      {u"@WorkDate02_In"_s, h.WorkDate02_4In},
                      {u"@IDDoc_In"_s, h.IDMnDoc_UseInSave},
                      {u"@Discount01_In"_s, h.Fee_DiscountDown01},
                      {u"@Discount02_In"_s, h.Cent_DiscountDown02},
                      {u"@Tax01_In"_s, h.Tax01},
                      {u"@Tax02_In"_s, h.Tax02},
                      {u"@Explanation_In"_s, h.Edt_Explan},
                      {u"@CarNumber_In"_s, h.Edt_CarNum},
                      {u"@Transferee_In"_s, h.Edt_Trans},
                      {u"@IDSaller_In"_s, ids.seller},
                      {u"@ID4Distribution_In"_s, ids.distributor},
                      {u"@ID4DriverCar_In"_s, ids.driver},
                      {u"@DriverCarName_In"_s, h.DriverCarNameInWorkStuff},
                      {u"@IDInput_In"_s, h.ID_Input},
                      {u"@Ts4Print_In"_s, h.Ts4Print_4In},
                      {u"@IdStatus_In"_s, h.IdStatus_4In},
                      {u"@YearsID_In"_s, s.years}};
    // The list continues on the same object, so these entries follow the ones above in one
    // parameter set.
    params.add(u"@DestinationCityID_In"_s, h.DestinationCityID_4In)
        .add(u"@DestinationName_In"_s, h.DestinationName_4In)
        .add(u"@DestinationTel_In"_s, h.DestinationTel_4In)
        .add(u"@DestinationEcoCode_In"_s, h.DestinationEcoCode_4In)
        .add(u"@DestinationPostcode_In"_s, h.DestinationPostcode_4In)
        .add(u"@DestinationMelicode_In"_s, h.DestinationMelicode_4In)
        .add(u"@DestinationAddress_In"_s, h.DestinationAddress_4In)
        .add(u"@PaymentTypeBuy_In"_s, h.PaymentTypeBuy_4In)
        .add(u"@PaymentTypeSale_In"_s, h.PaymentTypeSale_4In)
        .add(u"@ItemLang_In"_s, 0)
        .add(u"@Id_WorkUser"_s, s.user)
        .add(u"@IdCostCentral_In"_s, h.IdCostCentral_In)
        .add(u"@IdProjectCentral_In"_s, h.IdProjectCentral_In)
        .add(u"@IDTafsiliSaller_In"_s, h.IDTafsiliSaller_In)
        .add(u"@IDTafsiliDistribution_In"_s, h.IDTafsiliDistribution_In)
        .add(u"@IDTafsiliDriverCar_In"_s, h.IDTafsiliDriverCar_In)
        .add(u"@FlyType_In"_s, h.FlyType_In)
        .add(u"@Id_Work"_s, 1)
        .add(u"@ID4Cous"_s, 0);
    return params;
}

// A settlement is always a new record of the pre-invoice its first row names.
ProcParams DocumentHeaderParams::payment4Sale(const MemoryTable *rows, Session s)
{
    // Without a usable first row the pre-invoice id goes out as 0 and the date as an empty text;
    // no error is raised here.
    return {{u"@ID_In"_s, 0},
            {u"@IDMain_In"_s, 0},
            {u"@IDMainWorkStuff_In"_s, firstRowValue(rows, "IDMainWorkStuff", 0)},
            {u"@WorkDate_In"_s, firstRowValue(rows, "WorkDate", QString())},
            {u"@Id_CreateUser_In"_s, s.user},
            {u"@Id_EditUser_In"_s, s.user},
            {u"@IdWork"_s, 1}};
}

// The id that other writers send as the account is sent here as the goods id, and Edt_DescName as
// the goods description. The session user fills both the create and the edit user, whichever work
// is done.
ProcParams DocumentHeaderParams::mainMaterial4Stuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{u"@Id_In"_s, h.IdMain_4Work},       {u"@Id_Stuff_In"_s, ids.account},
            {u"@StuffDesc_In"_s, h.Edt_DescName}, {u"@DocDate_In"_s, h.MaskDate},
            {u"@Fee_In"_s, h.Fee4_MaterialStuff}, {u"@CostTime_In"_s, h.CostTime_In},
            {u"@ID_Input_In"_s, h.ID_Input},      {u"@Id_CreateUser_In"_s, s.user},
            {u"@Id_EditUser_In"_s, s.user},       {u"@Explanation_In"_s, h.Edt_Explan},
            {u"@YearsID_In"_s, s.years},          {u"@Id_Work"_s, workOf(h)},
            {u"@IDStore_In"_s, 0}};
}

// The paper number is sent as a number here, while the cheque and goods writers send the typed
// text. " 120 " becomes 120, but an empty text or "12/A" becomes 0, because toLongLong returns 0
// on failure.
ProcParams DocumentHeaderParams::mainMadeStuff(const DocumentHeader &h, const DocumentHeaderIds &ids, Session s)
{
    return {{u"@Id_In"_s, h.IdMain_4Work},
            {u"@IDInput_In"_s, h.ID_Input},
            {u"@Id_Acc_In"_s, ids.account},
            {u"@AccDesc_In"_s, h.Edt_DescName},
            {u"@IDTafsili_In"_s, h.IDTafsili_In},
            {u"@IDDoc_In"_s, h.IDMnDoc_UseInSave},
            {u"@DocDate_In"_s, h.MaskDate},
            {u"@PaperNum_In"_s, h.Edt_PaperNum.trimmed().toLongLong()},
            {u"@Id_CreateUser_In"_s, s.user},
            {u"@Id_EditUser_In"_s, s.user},
            {u"@Explanation_In"_s, h.Edt_Explan},
            {u"@YearsID_In"_s, s.years},
            {u"@Id_Work"_s, workOf(h)}};
}
