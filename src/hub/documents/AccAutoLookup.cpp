#include "hub/documents/AccAutoLookup.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/ProcedureCaller.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

void configureAccAuto(DataSet &ds, ProcedureCaller &caller, quint32 id, quint32 acc, quint32 unit, quint32 user)
{
    ds.Close();
    ds.clearFilter();
    ds.setProcedure(p("AV_AccAuto"));
    ds.setCaller(&caller);
    ds.Parameters().clear();
    ds.Parameters()
        .add(p("@ID_In"), id)
        .add(p("@IdAcc_In"), acc)
        .add(p("@IdUnit_In"), unit)
        .add(p("@IdUser_In"), user);
}

} // namespace

AccAutoLookup::AccAutoLookup(DocumentEngineContext &ctx) : m_ctx(ctx) {}

void AccAutoLookup::report(const std::exception &e, const QString &where) const
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&e, true, QString(), where);
}

quint32 AccAutoLookup::PRO_ViewAccAuto(quint32 IDAcc_In, quint32 IdUnit_In, quint32 IdUser_In, DataSet &ds)
{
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
            account = DataSP_AV_AccAuto.value(p("Id_Acc")).toUInt();
    } catch (const std::exception &e) {
        report(e, p("PRO_GetAccAuto"));
        account = 0;
    }
    if (Ts4CloseDataSP)
        DataSP_AV_AccAuto.Close();
    return account;
}

qint32 AccAutoLookup::PRO_GetAccAutoNew(qint32 IdUnit_In, qint32 IdUser_In, qint32 &Id_Acc, qint32 &IDTafsili,
                                        QString &NameAcc, QString &NameTafsili, qint32 &Ts4Tafsili, bool)
{
    Id_Acc = 0;
    IDTafsili = 0;
    NameAcc.clear();
    NameTafsili.clear();
    const qint32 user = IdUser_In == 0 ? m_ctx.app.UserID : IdUser_In;
    try {
        const DataSet ds =
            m_ctx.caller.call(p("ACAv_AccAutoNew"), {{p("@IdUnit_In"), IdUnit_In}, {p("@IdUser_In"), user}});
        if (ds.IsEmpty())
            return 0;
        Id_Acc = ds.value(p("Id_Acc")).toInt();
        IDTafsili = ds.value(p("IDTafsili")).toInt();
        NameAcc = ds.value(p("NameAcc")).toString();
        NameTafsili = ds.value(p("NameTafsili")).toString();
        Ts4Tafsili = ds.value(p("Ts4Tafsili")).toInt();
        return Id_Acc;
    } catch (const std::exception &e) {
        report(e, p("PRO_GetAccAutoNew"));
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
        const DataSet ds = m_ctx.caller.call(p("AV_Acc4User_InUnit"),
                                             {{p("@IdUser_In"), m_ctx.app.UserID}, {p("@InpUnitCode_In"), InpUnit_Code}});
        if (ds.IsEmpty())
            return 0;
        NameAcc4_Exp = ds.value(p("AccName")).toString();
        ShakhesAcc4_Exp = ds.value(p("Accshakhes")).toInt();
        return ds.value(p("Id_Acc")).toUInt();
    } catch (const std::exception &e) {
        report(e, p("PRO_GetAcc4User_InUnit"));
        return 0;
    }
}
