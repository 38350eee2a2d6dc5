#include "hub/documents/ProductionHeaders.h"

#include "platform/money/Rounding.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TMain1MadeStuff madeHeaderOf(const DataSet &ds)
{
    TMain1MadeStuff r;
    r.IdMain = ds.value(u"IdMain"_s).toLongLong();
    r.ID_Input = ds.value(u"ID_Input"_s).toInt();
    r.PaperNum = ds.value(u"PaperNum"_s).toLongLong();
    r.Id_WorkInput = ds.value(u"Id_WorkInput"_s).toLongLong();
    r.Id_Acc = ds.value(u"Id_Acc"_s).toLongLong();
    r.ShakhesAcc = ds.value(u"ShakhesAcc"_s).toLongLong();
    r.NameAcc = ds.value(u"NameAcc"_s).toString();
    r.AccDesc = ds.value(u"AccDesc"_s).toString();
    r.ID_Doc = ds.value(u"ID_Doc"_s).toLongLong();
    r.DocDate = ds.value(u"DocDate"_s).toString();
    r.Explanation = ds.value(u"Explanation"_s).toString();
    return r;
}

} // namespace

bool ProductionHeaders::firstRow(const QString &procedure, const ProcParams &params, const QString &location,
                                 DataSet &answer)
{
    try {
        answer = m_ctx.caller.call(procedure, params);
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
    if (!firstRow(u"AV_MainMaterial4Stuff"_s,
                  {{u"@IDMain_In"_s, qint64(IdMain_In)},
                   {u"@IDStuff_In"_s, qint64(IdStuff_In)},
                   {u"@DocDate01"_s, DocDate01},
                   {u"@DocDate02"_s, DocDate02},
                   {u"@IDInput_In"_s, IDInput_In},
                   {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                   {u"@TS4AvgFee_In"_s, TS4AvgFee ? 1 : 0}},
                  u"PRO_Get_1MainMaterial4Stuff"_s, ds))
        return false;
    TMain1Material4Stuff &r = Main1Material4Stuff;
    r.Id = ds.value(u"Id"_s).toLongLong();
    r.Id_Stuff = ds.value(u"Id_Stuff"_s).toLongLong();
    r.shakhes = ds.value(u"shakhes"_s).toLongLong();
    r.NameStuff = ds.value(u"NameStuff"_s).toString();
    r.StuffDesc = ds.value(u"StuffDesc"_s).toString();
    r.DocDate = ds.value(u"DocDate"_s).toString();
    r.Fee = Rounding::toRials(ds.value(u"Fee"_s), Rounding::Rule::HalfAwayFromZero);
    r.CostTime = ds.value(u"CostTime"_s).toLongLong();
    r.ID_Input = ds.value(u"ID_Input"_s).toInt();
    r.Explanation = ds.value(u"Explanation"_s).toString();
    return true;
}

bool ProductionHeaders::PRO_Get_1MainMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString &DocDate01,
                                               const QString &DocDate02)
{
    Main1MadeStuff = {};
    DataSet ds;
    if (!firstRow(u"AV_MainMadeStuff"_s,
                  {{u"@IdMain_In"_s, qint64(IdMain_In)},
                   {u"@IDInput_In"_s, qint64(IDInput_In)},
                   {u"@DocDate01"_s, DocDate01},
                   {u"@DocDate02"_s, DocDate02}},
                  u"PRO_Get_1MainMadeStuff"_s, ds))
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
    if (!firstRow(u"AV_MainRow_MadeStuff"_s,
                  {{u"@IDMain_In"_s, qint64(IdMain_In)},
                   {u"@IDInput_In"_s, qint64(IDInput_In)},
                   {u"@DocDate01"_s, DocDate01},
                   {u"@DocDate02"_s, DocDate02}},
                  u"PRO_Get_1RowMadeStuff"_s, ds))
        return false;
    Main1MadeStuff = madeHeaderOf(ds);
    RowMade1Stuff.IDRow = ds.value(u"IDRow"_s).toLongLong();
    RowMade1Stuff.Id_Stuff = ds.value(u"Id_Stuff"_s).toLongLong();
    RowMade1Stuff.shakhes = ds.value(u"shakhes"_s).toLongLong();
    RowMade1Stuff.StuffDesc = ds.value(u"StuffDesc"_s).toString();
    return true;
}
