/*
 * Writes document headers and related rows by binding arguments to stored procedures. Most methods
 * go through the private call(), which reports a failure and hands back a fallback value, so
 * callers judge success by the number returned. The cheque-status update makes its own call
 * because it reports differently and returns nothing. The object holds only a reference to the hub
 * environment, which must outlive it and supplies the connection, the fiscal period and the user.
 */
#include "hub/documents/ProductionPaymentServices.h"

#include "database/vocabulary/DocumentKinds.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/ReportedCall.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

// Read from the environment at each write and not kept, so a changed fiscal period applies from
// the next call on.
int ProductionPaymentServices::years() const
{
    return int(m_env.details().YearsID);
}

// Used for the cheque header and the cheque book only; the other writers that record a user take
// the ids from their caller.
int ProductionPaymentServices::user() const
{
    return m_env.details().UserID;
}

// Common path of the writers that answer a number. The location names the method in the error
// report, and onFailure is what the caller receives after a failure. It defaults to 0, so a method
// for which 0 is a meaningful answer has to pass another value.
qint64 ProductionPaymentServices::call(const QString &procedure, const ProcParams &params, const QString &location,
                                       qint64 onFailure)
{
    return reportedExpr1(m_env, procedure, params, location, true, onFailure);
}

// The operation in ID4_Work and the ids are passed on unchecked, so the caller must keep them
// consistent. The 64-bit answer is narrowed to an unsigned 32-bit id: 0 stays the failure value,
// but a negative answer would arrive as a large positive number, -1 as 4294967295.
quint32 ProductionPaymentServices::PRO_CreateEdit_MainMaterial4Stuff(
    quint32 Id_In, quint32 Id_Stuff_In, const QString &StuffDesc_In, const QString &DocDate_In, qint64 Fee_In,
    int CostTime_In, quint32 ID_Input_In, quint32 Id_CreateUser_In, quint32 Id_EditUser_In,
    const QString &Explanation_In, quint16 ID4_Work, int IDStore_In)
{
    return quint32(call(u"AA_CreateEdit_MainMaterial4Stuff"_s,
                        {{u"@ID_In"_s, Id_In},
                         {u"@Id_Stuff_In"_s, Id_Stuff_In},
                         {u"@StuffDesc_In"_s, StuffDesc_In},
                         {u"@IDStore_In"_s, IDStore_In},
                         {u"@DocDate_In"_s, DocDate_In},
                         {u"@Fee_In"_s, Fee_In},
                         {u"@CostTime_In"_s, CostTime_In},
                         {u"@ID_Input_In"_s, ID_Input_In},
                         {u"@Id_CreateUser_In"_s, Id_CreateUser_In},
                         {u"@Id_EditUser_In"_s, Id_EditUser_In},
                         {u"@Explanation_In"_s, Explanation_In},
                         {u"@YearsID_In"_s, years()},
                         {u"@Id_Work"_s, ID4_Work}},
                        u"PRO_CreateEdit_MainMaterial4Stuff"_s));
}

// Takes both the creating and the editing user from the caller, whichever operation is asked for;
// only the fiscal period is filled in here.
quint32 ProductionPaymentServices::PRO_CreateEdit_MainMadeStuff(quint32 Id_In, quint32 IDInput_In, int Id_Acc_In,
                                                                const QString &AccDesc_In, int IDTafsili_In,
                                                                int IDDoc_In, const QString &DocDate_In,
                                                                quint32 PaperNum_In, quint32 Id_CreateUser_In,
                                                                quint32 Id_EditUser_In, const QString &Explanation_In,
                                                                quint16 ID4_Work)
{
    // The caller's input kind is translated to the kind under which such documents are stored, and
    // the procedure sees only the translated value. Among these writers only this one does so; the
    // others bind their kind as given.
    const quint32 kind = quint32(DocumentKinds::storedKindOf(int(IDInput_In)));
    return quint32(call(u"AA_CreateEdit_MainMadeStuff"_s,
                        {{u"@ID_In"_s, Id_In},
                         {u"@IDInput_In"_s, kind},
                         {u"@Id_Acc_In"_s, Id_Acc_In},
                         {u"@AccDesc_In"_s, AccDesc_In},
                         {u"@IDTafsili_In"_s, IDTafsili_In},
                         {u"@IDDoc_In"_s, IDDoc_In},
                         {u"@DocDate_In"_s, DocDate_In},
                         {u"@PaperNum_In"_s, PaperNum_In},
                         {u"@Id_CreateUser_In"_s, Id_CreateUser_In},
                         {u"@Id_EditUser_In"_s, Id_EditUser_In},
                         {u"@Explanation_In"_s, Explanation_In},
                         {u"@YearsID_In"_s, years()},
                         {u"@Id_Work"_s, ID4_Work}},
                        u"PRO_CreateEdit_MainMadeStuff"_s));
}

// The procedure's answer is dropped. A failure is still reported by call(), but the caller gets no
// sign of it and cannot make a later step depend on success.
void ProductionPaymentServices::PRO_CreateEdit_RowSubMadeStuff(quint32 IDMain_MadeStuff, qint16 ID4_TypeFee,
                                                               qint16 ID_Work)
{
    call(u"AA_CreateEdit_RowSubMadeStuff"_s,
         {{u"@IDMain_MadeStuff"_s, IDMain_MadeStuff},
          {u"@ID4_TypeFee"_s, ID4_TypeFee},
          {u"@Id_Work"_s, ID_Work},
          {u"@YearsID_In"_s, years()}},
         u"PRO_CreateEdit_RowSubMadeStuff"_s);
}

// Binds neither the fiscal period nor the current user from the environment; everything the
// procedure receives comes from the arguments. WordDate_In is the value bound to @WorkDate_In.
quint32 ProductionPaymentServices::PRO_CreateEdit_OnePayment4Sale(quint32 Id_In, quint32 IdMain_In,
                                                                  quint32 IDMainWorkStuff_In,
                                                                  const QString &WordDate_In, quint32 Id_CreateUser_In,
                                                                  quint32 Id_EditUser_In, quint32 IDWork)
{
    return quint32(call(u"AA_CreateEdit_Payment4Sale"_s,
                        {{u"@ID_In"_s, Id_In},
                         {u"@IDMain_In"_s, IdMain_In},
                         {u"@IDMainWorkStuff_In"_s, IDMainWorkStuff_In},
                         {u"@WorkDate_In"_s, WordDate_In},
                         {u"@Id_CreateUser_In"_s, Id_CreateUser_In},
                         {u"@Id_EditUser_In"_s, Id_EditUser_In},
                         {u"@IdWork"_s, IDWork}},
                        u"PRO_CreateEdit_OnePayment4Sale"_s));
}

quint32 ProductionPaymentServices::PRO_PreSellOrBuy_2_SellOrBuy(quint32 IdMain_In, const QString &DocDate_In,
                                                                quint32 IDInput_Work, quint32 IDCreateUser_In)
{
    // Id 0 names no document to convert. The 0 returned here equals the failure value, but no
    // error is reported, so a caller cannot tell the two apart by the result.
    if (IdMain_In == 0)
        return 0;
    return quint32(call(u"AA_PreSellOrBuy_2_SellOrBuy"_s,
                        {{u"@IDMain_In"_s, IdMain_In},
                         {u"@DocDate_In"_s, DocDate_In},
                         {u"@IDInput_Work"_s, IDInput_Work},
                         {u"@IDCreateUser_In"_s, IDCreateUser_In}},
                        u"PRO_PreSellOrBuy_2_SellOrBuy"_s));
}

// Picks the operation from the id itself: ID_Row 0 or -1 binds @Id_Work 1, while 57 binds 2. The
// id is bound unchanged in either case, negative values included. Two users are sent: Id_WorkUser
// as the caller gives it and @IdUser from the environment. Removing a header is not possible
// through this method, as no other operation value can arise.
quint32 ProductionPaymentServices::PRO_CreateEdit_MainChek(int ID_Row, int ID_Doc, const QString &DocDate,
                                                           const QString &PaperNum, int Id_Acc, const QString &AccDesc,
                                                           const QString &Explanation, int Id_WorkUser, int ID_Input,
                                                           qint16 CommericalType, int IDTafsili_In,
                                                           double ProfitCent_In)
{
    return quint32(call(u"AA_CreateEdit_MainChek"_s,
                        {{u"@id"_s, ID_Row},
                         {u"@ID_Doc"_s, ID_Doc},
                         {u"@DocDate"_s, DocDate},
                         {u"@PaperNum"_s, PaperNum},
                         {u"@Id_Acc"_s, Id_Acc},
                         {u"@IDTafsili_In"_s, IDTafsili_In},
                         {u"@AccDesc"_s, AccDesc},
                         {u"@Explanation"_s, Explanation},
                         {u"@CommericalType"_s, CommericalType},
                         {u"@Id_WorkUser"_s, Id_WorkUser},
                         {u"@ID_Input"_s, ID_Input},
                         {u"@ProfitCent_In"_s, ProfitCent_In},
                         {u"@YearsID_In"_s, years()},
                         {u"@IdUser"_s, user()},
                         {u"@Id_Work"_s, ID_Row <= 0 ? 1 : 2}},
                        u"PRO_CreateEdit_MainChek"_s));
}

// Goes to the connection directly, because call() would ask for a message box and this update has
// its own error caption. The line ids travel as one text parameter, which lets a single call cover
// several cheque lines.
void ProductionPaymentServices::PRO_AU_UpDateRowChek_AccLastStatus(int IdAccLast_In, int IDAccLastTafsili_In,
                                                                   int IdStatus_In, const QString &DateLastWork_In,
                                                                   const QString &IDRow_4UpDate)
{
    try {
        m_env.connection().call(u"AU_UpDateRowChek_AccLastStatus"_s, {{u"@IdAccLast_In"_s, IdAccLast_In},
                                                                       {u"@IDAccLastTafsili_In"_s, IDAccLastTafsili_In},
                                                                       {u"@IdStatus_In"_s, IdStatus_In},
                                                                       {u"@DateLastWork_In"_s, DateLastWork_In},
                                                                       {u"@IDRow_4UpDate"_s, IDRow_4UpDate}});
    } catch (const std::exception &e) {
        // The false argument keeps the box away. The exception ends here, so the caller continues
        // as if after a success; code that depends on the new status has to read it back.
        m_env.reportError(&e, false, u"خطا: وضعیت اقساط"_s, u"PRO_AU_UpDateRowChek_AccLastStatus"_s);
    }
}

// Returns a signed int so that the failure value -1 survives, unlike in the unsigned writers. This
// keeps a failed call distinct from a procedure that answers 0; callers must therefore compare
// with -1 and not test for zero. The user is taken from the environment, but no fiscal period is
// bound.
int ProductionPaymentServices::PRO_AU_UpDateCheckBook(int Id_In, int IDAcc_In, int IDTafsili_In,
                                                      int IdMain4MainCheck, const QString &SerialCheck_In,
                                                      const QString &SayyadNum_In, int IdSource_In,
                                                      qint16 IdStatus_In, const QString &WorkDate_In, int IDWork)
{
    return int(call(u"AU_UpDateCheckBook"_s,
                    {{u"@Id_In"_s, Id_In},
                     {u"@IdAcc_In"_s, IDAcc_In},
                     {u"@IDTafsili_In"_s, IDTafsili_In},
                     {u"@IdMain4MainCheck"_s, IdMain4MainCheck},
                     {u"@SerialCheck_In"_s, SerialCheck_In},
                     {u"@SayyadNum_In"_s, SayyadNum_In},
                     {u"@IdSource_In"_s, IdSource_In},
                     {u"@IDStatus_In"_s, IdStatus_In},
                     {u"@WorkDate_In"_s, WorkDate_In},
                     {u"@IdUser_In"_s, user()},
                     {u"@IDWork"_s, IDWork}},
                    u"PRO_AU_UpDateCheckBook"_s, -1));
}
