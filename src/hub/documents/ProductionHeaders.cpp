#include "hub/documents/ProductionHeaders.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

TMain1MadeStuff madeHeaderOf(const DataSet &ds)
{
    TMain1MadeStuff r;
    r.IdMain = ds.value(p("IdMain")).toLongLong();
    r.ID_Input = ds.value(p("ID_Input")).toInt();
    r.PaperNum = ds.value(p("PaperNum")).toLongLong();
    r.Id_WorkInput = ds.value(p("Id_WorkInput")).toLongLong();
    r.Id_Acc = ds.value(p("Id_Acc")).toLongLong();
    r.ShakhesAcc = ds.value(p("ShakhesAcc")).toLongLong();
    r.NameAcc = ds.value(p("NameAcc")).toString();
    r.AccDesc = ds.value(p("AccDesc")).toString();
    r.ID_Doc = ds.value(p("ID_Doc")).toLongLong();
    r.DocDate = ds.value(p("DocDate")).toString();
    r.Explanation = ds.value(p("Explanation")).toString();
    return r;
}

} // namespace

bool ProductionHeaders::firstRow(const QString &procedure, const ProcParams &params, const QString &location,
                                 DataSet &answer, bool *opened)
{
    try {
        answer = m_ctx.caller.call(procedure, params);
        if (opened)
            *opened = true;
        answer.First();
        return !answer.IsEmpty();
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), location);
        return false;
    }
}

bool ProductionHeaders::PRO_Get_1MainMaterial4Stuff(quint32 IdMain_In, quint32 IdStuff_In, const QString &DocDate01,
                                                    const QString &DocDate02, qint32 IDInput_In, bool TS4AvgFee)
{
    Main1Material4Stuff = {};
    DataSet ds;
    // The bill's read raises the hub's selection flag whenever its answer
    // opened, also when no bill matched.
    if (!firstRow(p("AV_MainMaterial4Stuff"),
                  {{p("@IDMain_In"), qint64(IdMain_In)},
                   {p("@IDStuff_In"), qint64(IdStuff_In)},
                   {p("@DocDate01"), DocDate01},
                   {p("@DocDate02"), DocDate02},
                   {p("@IDInput_In"), IDInput_In},
                   {p("@YearsID_In"), int(m_ctx.app.YearsID)},
                   {p("@TS4AvgFee_In"), TS4AvgFee ? 1 : 0}},
                  p("PRO_Get_1MainMaterial4Stuff"), ds, m_ctx.selectFlag))
        return false;
    TMain1Material4Stuff &r = Main1Material4Stuff;
    r.Id = ds.value(p("Id")).toLongLong();
    r.Id_Stuff = ds.value(p("Id_Stuff")).toLongLong();
    r.shakhes = ds.value(p("shakhes")).toLongLong();
    r.NameStuff = ds.value(p("NameStuff")).toString();
    r.StuffDesc = ds.value(p("StuffDesc")).toString();
    r.DocDate = ds.value(p("DocDate")).toString();
    r.Fee = qRound64(ds.value(p("Fee")).toDouble());
    r.CostTime = ds.value(p("CostTime")).toLongLong();
    r.ID_Input = ds.value(p("ID_Input")).toInt();
    r.Explanation = ds.value(p("Explanation")).toString();
    return true;
}

bool ProductionHeaders::PRO_Get_1MainMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString &DocDate01,
                                               const QString &DocDate02)
{
    Main1MadeStuff = {};
    DataSet ds;
    if (!firstRow(p("AV_MainMadeStuff"),
                  {{p("@IdMain_In"), qint64(IdMain_In)},
                   {p("@IDInput_In"), qint64(IDInput_In)},
                   {p("@DocDate01"), DocDate01},
                   {p("@DocDate02"), DocDate02}},
                  p("PRO_Get_1MainMadeStuff"), ds))
        return false;
    Main1MadeStuff = madeHeaderOf(ds);
    return true;
}

bool ProductionHeaders::PRO_Get_1RowMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString &DocDate01,
                                              const QString &DocDate02)
{
    Main1MadeStuff = {};
    RowMade1Stuff = {};
    DataSet ds;
    if (!firstRow(p("AV_MainRow_MadeStuff"),
                  {{p("@IDMain_In"), qint64(IdMain_In)},
                   {p("@IDInput_In"), qint64(IDInput_In)},
                   {p("@DocDate01"), DocDate01},
                   {p("@DocDate02"), DocDate02}},
                  p("PRO_Get_1RowMadeStuff"), ds))
        return false;
    Main1MadeStuff = madeHeaderOf(ds);
    RowMade1Stuff.IDRow = ds.value(p("IDRow")).toLongLong();
    RowMade1Stuff.Id_Stuff = ds.value(p("Id_Stuff")).toLongLong();
    RowMade1Stuff.shakhes = ds.value(p("shakhes")).toLongLong();
    RowMade1Stuff.StuffDesc = ds.value(p("StuffDesc")).toString();
    return true;
}
