#include "hub/documents/DocumentServices.h"

#include "database/vocabulary/DocumentKinds.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentHeaderParams.h"
#include "hub/documents/ChequeRowReader.h"
#include "hub/documents/WorkStuffHeaderReader.h"
#include "platform/data/DbError.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"

#include <QSet>

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void DocumentServices::report(const std::exception &error, const QString &location) const
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&error, true, QString(), location);
}

void DocumentServices::requireProcedure(const QString &name) const
{
    if (m_ctx.registry && !m_ctx.registry->contains(name))
        throw DbError(QStringLiteral("عملیات %1 در این نسخه برنامه وجود ندارد؛ سند ذخیره نمی شود").arg(name));
}

qint64 DocumentServices::expr1Of(const QString &procedure, const ProcParams &params, const QString &location)
{
    try {
        return m_ctx.caller.call(procedure, params).Expr1();
    } catch (const std::exception &e) {
        report(e, location);
        return 0;
    }
}

// The user and the fiscal period are always the logged-in ones.
qint64 DocumentServices::PRO_CreateEdit_MainDoc(const TMainDocHeader &h)
{
    const ProcParams params{{p("@id_In"), h.Id_In},
                            {p("@ID4_UnYr_In"), h.ID4_UnYr_In},
                            {p("@DecisiveNum_In"), h.DecisiveNum_In},
                            {p("@IdReference_In"), h.IdReference_In},
                            {p("@DayNum_In"), h.DayNum_In},
                            {p("@DocDayNum_In"), h.DocDayNum_In},
                            {p("@DocDate_In"), h.DocDate_In},
                            {p("@Explanation_In"), h.Explanation_In},
                            {p("@Decisive_In"), h.Decisive_In},
                            {p("@DocType_In"), h.DocType_In},
                            {p("@GroupNum_In"), h.GroupNum_In},
                            {p("@Id_WorkUser_In"), m_ctx.app.UserID},
                            {p("@Ts4StatusDoc_In"), h.Ts4StatusDoc_In},
                            {p("@Ts4Print_In"), h.Ts4Print_In},
                            {p("@Date4Print_In"), h.Date4Print_In},
                            {p("@Time4Print_In"), h.Time4Print_In},
                            {p("@IDUser4Print_In"), h.IDUser4Print_In},
                            {p("@YearsID_In"), int(m_ctx.app.YearsID)},
                            {p("@InpUnit_Code_In"), h.InpUnit_Code_In},
                            {p("@Work_ID"), h.Work_ID}};
    return expr1Of(p("AA_CreateEdit_MainDoc"), params, p("PRO_CreateEdit_MainDoc"));
}

qint64 DocumentServices::writeHeader(DocumentKindProfile::HeaderWriter writer, const DocumentHeader &header,
                                     const DocumentHeaderIds &ids, const MemoryTable *rows)
{
    const QString procedure = DocumentHeaderParams::procedureOf(writer);
    if (procedure.isEmpty())
        return header.IdMain_4Work;
    try {
        requireProcedure(procedure);
    } catch (const std::exception &e) {
        report(e, procedure);
        return 0;
    }
    const DocumentHeaderParams::Session session{m_ctx.app.UserID, int(m_ctx.app.YearsID)};
    return expr1Of(procedure, DocumentHeaderParams::of(writer, header, ids, rows, session), procedure);
}

bool DocumentServices::PRO_Get_1MainRowChek(qint64 IDRow_In, qint64 IdMain_In, TMainAndRow_ChekLv01 &r)
{
    r = {};
    try {
        DataSet ds = m_ctx.caller.call(p("AV_ViewChek_4Lv01"), {{p("@IDRow_In"), IDRow_In}, {p("@IDMain_In"), IdMain_In}});
        if (ds.IsEmpty())
            return false;
        ds.First();
        r = ChequeRowReader::read(ds);
        return true;
    } catch (const std::exception &e) {
        report(e, p("PRO_Get_1MainRowChek"));
        return false;
    }
}

bool DocumentServices::PRO_Get_1MainWorkStuff(qint64 IdMain_In, TMain1WorkStuff &r)
{
    r = {};
    try {
        DataSet ds = m_ctx.caller.call(p("AV_MainWorkOnStuff"), {{p("@IdMain_In"), IdMain_In}});
        if (ds.IsEmpty())
            return false;
        ds.First();
        WorkStuffHeaderReader::readAll(ds, r);
        return true;
    } catch (const std::exception &e) {
        report(e, p("PRO_Get_1MainWorkStuff"));
        return false;
    }
}

// Months 1 to 6 have 31 days, 7 to 12 have 30.
int DocumentServices::PRO_GetDay_4DayNumDoc(const QString &DocDate_4Work, const QString &)
{
    const QStringList parts = DocDate_4Work.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return 0;
    const int month = parts.at(1).toInt();
    const int day = parts.at(2).toInt();
    if (month < 1 || month > 12 || day < 1)
        return 0;
    return (month <= 6 ? (month - 1) * 31 : 186 + (month - 7) * 30) + day;
}

// Only the cheque, cash and bank kinds share vouchers between documents.
bool DocumentServices::PRO_TsRowDoc_4OneImpUnit(qint64 Id_MainDoc, int ID_Input, MemoryTable *MemTableEh_Work)
{
    if (!DocumentKinds::isChequeKind(ID_Input))
        return true;
    try {
        QSet<qint64> own;
        if (MemTableEh_Work && MemTableEh_Work->Active() && MemTableEh_Work->hasField(p("Id_Main"))) {
            const int field = MemTableEh_Work->fieldIndex(p("Id_Main"));
            for (int pos = 0; pos < MemTableEh_Work->RecordCount(); ++pos)
                own.insert(MemTableEh_Work->valueAt(pos, field).toLongLong());
        }
        DataSet ds = m_ctx.caller.call(p("AV_InpUnitsOfVoucher"),
                                       {{p("@Id_Main"), Id_MainDoc}, {p("@InpUnit_Code"), ID_Input}});
        for (ds.First(); !ds.Eof(); ds.Next())
            if (!own.contains(ds.value(p("Id_InpUnit")).toLongLong()))
                return false;
        return true;
    } catch (const std::exception &e) {
        report(e, p("PRO_TsRowDoc_4OneImpUnit"));
        return false;
    }
}

bool DocumentServices::PRO_TsExist_RowInSubTable_FromMainTable(qint64 ID_InMainTable, const QString &Where_Tx,
                                                               int ID_Input)
{
    Q_UNUSED(Where_Tx)
    try {
        return m_ctx.caller
                   .call(p("AG_CountRowsOfMain"), {{p("@ID_Input"), ID_Input}, {p("@ID_InMainTable"), ID_InMainTable}})
                   .Expr1()
               > 0;
    } catch (const std::exception &e) {
        report(e, p("PRO_TsExist_RowInSubTable_FromMainTable"));
        return false;
    }
}

qint64 DocumentServices::PRO_GetDecisiveNum_4MainDoc(qint64 IdMain_4Work, int InpUnitCode_In)
{
    return expr1Of(p("AG_GetDecisiveNum_4MainDoc"), {{p("@IdMain_4Work"), IdMain_4Work}, {p("@InpUnitCode_In"), InpUnitCode_In}},
                   p("PRO_GetDecisiveNum_4MainDoc"));
}

qint64 DocumentServices::PRO_DelSome_RowDoc(qint64 Id_Main, int InpUnit_Code, qint64 Id_InpUnit)
{
    return expr1Of(p("AA_DelSome_RowDoc"),
                   {{p("@Id_Main"), Id_Main}, {p("@InpUnit_Code"), InpUnit_Code}, {p("@Id_InpUnit"), Id_InpUnit}},
                   p("PRO_DelSome_RowDoc"));
}

qint64 DocumentServices::voucherOfDocType(int DocType_In)
{
    try {
        const DataSet ds = m_ctx.caller.call(p("AV_ViewMainDoc"), {{p("@DocType_In"), DocType_In},
                                                                   {p("@YearsID_In"), int(m_ctx.app.YearsID)}});
        return ds.IsEmpty() ? 0 : ds.value(p("Id")).toLongLong();
    } catch (const std::exception &e) {
        report(e, p("PRO_Get_1Doc_Of_MainDoc"));
        return 0;
    }
}

void DocumentServices::PRO_UpDateRemainStuff(qint64 IDStuff, const QString &StartDate, const QString &EndDate,
                                             qint64 IdWorkStuff, int WhatUnit, int TS4_AVGFee)
{
    requireProcedure(p("AU_UpDateRemainStuff"));
    m_ctx.caller.call(p("AU_UpDateRemainStuff"), {{p("@IdStuff"), IDStuff},
                                                  {p("@StartDate"), StartDate},
                                                  {p("@EndDate"), EndDate},
                                                  {p("@IdWorkStuff"), IdWorkStuff},
                                                  {p("@WhatUnit"), WhatUnit},
                                                  {p("@TS4_AVGFee"), TS4_AVGFee},
                                                  {p("@YearsID"), int(m_ctx.app.YearsID)}});
}

void DocumentServices::PRO_UpDateRemainStuff_4Custom(const QString &IdStuff_4Edit, qint64 IdWorkStuff, int WhatUnit,
                                                     int TS4_AVGFee)
{
    requireProcedure(p("AU_UpDateRemainStuff_4Custom"));
    m_ctx.caller.call(p("AU_UpDateRemainStuff_4Custom"), {{p("@IdStuff"), IdStuff_4Edit},
                                                          {p("@IdWorkStuff"), IdWorkStuff},
                                                          {p("@WhatUnit"), WhatUnit},
                                                          {p("@TS4_AVGFee"), TS4_AVGFee},
                                                          {p("@YearsID"), int(m_ctx.app.YearsID)}});
}

qint64 DocumentServices::PRO_UpDateRemainStuff_PreSell2SaleBuy(qint64 IDMain_Payment4Sale_In)
{
    requireProcedure(p("AU_UpDateRemainStuff_PreSell2SaleBuy"));
    return m_ctx.caller
        .call(p("AU_UpDateRemainStuff_PreSell2SaleBuy"), {{p("@IDMain_Payment4Sale_In"), IDMain_Payment4Sale_In}})
        .Expr1();
}

void DocumentServices::PRO_CreateEdit_RowSubMadeStuff(qint64 IDMain_MadeStuff, int ID4_TypeFee, int ID_Work)
{
    requireProcedure(p("AA_CreateEdit_RowSubMadeStuff"));
    m_ctx.caller.call(p("AA_CreateEdit_RowSubMadeStuff"), {{p("@IDMain_MadeStuff"), IDMain_MadeStuff},
                                                           {p("@ID4_TypeFee"), ID4_TypeFee},
                                                           {p("@Id_Work"), ID_Work},
                                                           {p("@YearsID_In"), int(m_ctx.app.YearsID)}});
}

qint64 DocumentServices::PRO_PreSellOrBuy_2_SellOrBuy(qint64 IdMain_In, const QString &DocDate_In, int IDInput_Work,
                                                      qint64 IDCreateUser_In)
{
    if (IdMain_In == 0)
        return 0;
    requireProcedure(p("AA_PreSellOrBuy_2_SellOrBuy"));
    return m_ctx.caller
        .call(p("AA_PreSellOrBuy_2_SellOrBuy"), {{p("@IDMain_In"), IdMain_In},
                                                 {p("@DocDate_In"), DocDate_In},
                                                 {p("@IDInput_Work"), IDInput_Work},
                                                 {p("@IDCreateUser_In"), IDCreateUser_In}})
        .Expr1();
}
