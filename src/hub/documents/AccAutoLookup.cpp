/*
 * Looks up accounts through stored procedures, taking the connection's caller, the logged-in user
 * and the error box from the document engine context. The plain bindings go through a data set
 * that is configured first and opened afterwards, either by the caller or by the lookup itself.
 * The other lookups call their procedure directly and copy the row into out arguments.
 */
#include "hub/documents/AccAutoLookup.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the view and the single lookup so both query the same procedure. The data set is
// closed first and its old filter and parameters dropped, since it may be reused from an earlier
// lookup.
void configureAccAuto(DataSet &ds, ProcedureCaller &caller, quint32 id, quint32 acc, quint32 unit, quint32 user)
{
    ds.Close();
    ds.clearFilter();
    ds.setProcedure(u"AV_AccAuto"_s);
    ds.setCaller(&caller);
    ds.Parameters().clear();
    ds.Parameters()
        .add(u"@ID_In"_s, id)
        .add(u"@IdAcc_In"_s, acc)
        .add(u"@IdUnit_In"_s, unit)
        .add(u"@IdUser_In"_s, user);
}

} // namespace

AccAutoLookup::AccAutoLookup(DocumentEngineContext &ctx) : m_ctx(ctx) {}

// The context may come without an error box; the failure then shows only in the 0 the lookup
// answers.
void AccAutoLookup::report(const std::exception &e, const QString &where) const
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&e, true, QString(), where);
}

quint32 AccAutoLookup::PRO_ViewAccAuto(quint32 IDAcc_In, quint32 IdUnit_In, quint32 IdUser_In, DataSet &ds)
{
    // An id of 0 is passed here, where PRO_GetAccAuto passes the id it was given.
    configureAccAuto(ds, m_ctx.caller, 0, IDAcc_In, IdUnit_In, IdUser_In);
    return 1;
}

quint32 AccAutoLookup::PRO_GetAccAuto(quint32 Id_In, quint32 IDAcc_In, quint32 IdUnit_In, quint32 IdUser_In,
                                      bool Ts4CloseDataSP)
{
    quint32 account = 0;
    try {
        configureAccAuto(DataSP_AV_AccAuto, m_ctx.caller, Id_In, IDAcc_In, IdUnit_In, IdUser_In);
        DataSP_AV_AccAuto.Open();
        DataSP_AV_AccAuto.First();
        if (!DataSP_AV_AccAuto.IsEmpty())
            account = DataSP_AV_AccAuto.value(u"Id_Acc"_s).toUInt();
    } catch (const std::exception &e) {
        report(e, u"PRO_GetAccAuto"_s);
        account = 0;
    }
    // Runs after a failure as well; the account has already been copied out, so closing the rows
    // does not affect the answer.
    if (Ts4CloseDataSP)
        DataSP_AV_AccAuto.Close();
    return account;
}

qint32 AccAutoLookup::PRO_GetAccAutoNew(qint32 IdUnit_In, qint32 IdUser_In, qint32 &Id_Acc, qint32 &IDTafsili,
                                        QString &NameAcc, QString &NameTafsili, qint32 &Ts4Tafsili, bool)
{
    // Reset before the call, so an empty result answers zeros and empty names without passing
    // through the error path. Ts4Tafsili is left out of the reset on purpose of keeping the
    // caller's value.
    Id_Acc = 0;
    IDTafsili = 0;
    NameAcc.clear();
    NameTafsili.clear();
    const qint32 user = IdUser_In == 0 ? m_ctx.app.UserID : IdUser_In;
    try {
        const DataSet ds =
            m_ctx.caller.call(u"ACAv_AccAutoNew"_s, {{u"@IdUnit_In"_s, IdUnit_In}, {u"@IdUser_In"_s, user}});
        if (ds.IsEmpty())
            return 0;
        Id_Acc = ds.value(u"Id_Acc"_s).toInt();
        IDTafsili = ds.value(u"IDTafsili"_s).toInt();
        NameAcc = ds.value(u"NameAcc"_s).toString();
        NameTafsili = ds.value(u"NameTafsili"_s).toString();
        Ts4Tafsili = ds.value(u"Ts4Tafsili"_s).toInt();
        return Id_Acc;
    } catch (const std::exception &e) {
        report(e, u"PRO_GetAccAutoNew"_s);
        // A read can throw after some fields are filled; clearing them again keeps a half-read
        // account from reaching the caller.
        Id_Acc = 0;
        IDTafsili = 0;
        NameAcc.clear();
        NameTafsili.clear();
        return 0;
    }
}

quint32 AccAutoLookup::PRO_GetAcc4User_InUnit(quint32 InpUnit_Code, QString &NameAcc4_Exp, qint32 &ShakhesAcc4_Exp)
{
    try {
        const DataSet ds = m_ctx.caller.call(u"AV_Acc4User_InUnit"_s,
                                             {{u"@IdUser_In"_s, m_ctx.app.UserID}, {u"@InpUnitCode_In"_s, InpUnit_Code}});
        // No row is not reported, and the name and code keep whatever the caller had in them.
        if (ds.IsEmpty())
            return 0;
        NameAcc4_Exp = ds.value(u"AccName"_s).toString();
        ShakhesAcc4_Exp = ds.value(u"Accshakhes"_s).toInt();
        return ds.value(u"Id_Acc"_s).toUInt();
    } catch (const std::exception &e) {
        report(e, u"PRO_GetAcc4User_InUnit"_s);
        return 0;
    }
}

quint32 AccAutoLookup::userAccountOf(HubEnvironment &env, quint32 unit, QString &name)
{
    // The lookup holds the context by reference, so the context is kept in this local until the
    // call has returned.
    std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env);
    if (!ctx)
        return 0;
    qint32 code = 0;
    return AccAutoLookup(*ctx).PRO_GetAcc4User_InUnit(unit, name, code);
}
