/*
 * Reads bills of material and production sheets through stored procedures and keeps the first row
 * of each answer in the object's public records. Every read clears its records, lets firstRow make
 * the call and position the answer, and maps columns only when a row is there. Callers should
 * therefore test the returned bool before using a record, and copy what they need before the next
 * read, which overwrites it.
 */
#include "hub/documents/ProductionHeaders.h"

#include "platform/money/Rounding.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Maps the row the answer currently stands on and never moves it, so firstRow must have succeeded
// before. Both production reads share this mapping, which means both procedures have to answer
// with these column names.
TMainMade1Stuff madeHeaderOf(const DataSet &ds)
{
    const RowReader c(ds);
    TMainMade1Stuff r;
    r.IdMain = quint32(c.whole("IdMain"));
    r.ID_Input = quint32(c.whole("ID_Input"));
    r.PaperNum = quint32(c.whole("PaperNum"));
    r.Id_WorkInput = quint32(c.whole("Id_WorkInput"));
    r.Id_Acc = qint32(c.whole("Id_Acc"));
    r.ShakhesAcc = qint32(c.whole("ShakhesAcc"));
    r.NameAcc = c.text("NameAcc");
    r.NameTafsili = c.text("NameTafsili");
    r.AccDesc = c.text("AccDesc");
    r.IDTafsili = qint32(c.whole("IDTafsili"));
    r.ShakhesTafsili = qint32(c.whole("ShakhesTafsili"));
    r.ID_Doc = qint32(c.whole("ID_Doc"));
    r.DocDate = c.text("DocDate");
    r.Explanation = c.text("Explanation");
    r.CreateDate = c.text("CreateDate");
    r.EditDate = c.text("EditDate");
    r.Id_CreateUser = quint32(c.whole("Id_CreateUser"));
    r.Id_EditUser = quint32(c.whole("Id_EditUser"));
    return r;
}

// Reads the made row's columns from the same joined row that supplies the header; IdMain therefore
// ends up in both records.
TRowMade1Stuff madeRowOf(const DataSet &ds)
{
    const RowReader c(ds);
    TRowMade1Stuff r;
    r.Id_Main = qint32(c.whole("IdMain"));
    r.Id_MainMaterial4Stuff = qint32(c.whole("Id_MainMaterial4Stuff"));
    r.shakhes = qint32(c.whole("shakhes"));
    r.Id_Stuff = qint32(c.whole("Id_Stuff"));
    r.StuffDesc = c.text("NameStuff");
    r.ValueUnit01 = c.real("ValueUnit01");
    r.NameUnit01 = c.text("NameUnit01");
    r.AvgFee = c.real("FeeAVG");
    // The answer has one fee column for both fields: a FeeAVG of 1500 sets AvgFee and Fee to 1500
    // alike.
    r.Fee = r.AvgFee;
    r.SumFeeAVG = c.real("SumFeeAVG");
    r.IDRow = c.whole("IDRow");
    return r;
}

} // namespace

// Shared by the three reads. An empty answer and a failed call both give false; only the failure
// is reported, so a caller who must tell them apart needs the opened flag.
bool ProductionHeaders::firstRow(const QString &procedure, const ProcParams &params, const QString &location,
                                 DataSet &answer, bool *opened)
{
    try {
        answer = m_ctx.caller.call(procedure, params);
        // Set after the call has returned and before the emptiness test. When the call throws, the
        // flag keeps its former value, since nothing here resets it.
        if (opened)
            *opened = true;
        answer.First();
        return !answer.IsEmpty();
    } catch (const std::exception &e) {
        // The report callback is optional; without it a failure shows up only as the false result.
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), location);
        return false;
    }
}

bool ProductionHeaders::PRO_Get_1MainMaterial4Stuff(quint32 IdMain_In, quint32 IdStuff_In, const QString &DocDate01,
                                                    const QString &DocDate02, qint32 IDInput_In, bool TS4AvgFee)
{
    // Cleared before the call, so a false result leaves default values and not the bill of an
    // earlier read.
    Main1Material4Stuff = {};
    DataSet ds;
    // The bill's read raises the hub's selection flag whenever its answer
    // opened, also when no bill matched.
    if (!firstRow(u"AV_MainMaterial4Stuff"_s,
                  {{u"@IDMain_In"_s, qint64(IdMain_In)},
                   {u"@IDStuff_In"_s, qint64(IdStuff_In)},
                   {u"@DocDate01"_s, DocDate01},
                   {u"@DocDate02"_s, DocDate02},
                   {u"@IDInput_In"_s, IDInput_In},
                   {u"@YearsID_In"_s, int(m_ctx.app.YearsID)},
                   {u"@TS4AvgFee_In"_s, TS4AvgFee ? 1 : 0}},
                  u"PRO_Get_1MainMaterial4Stuff"_s, ds, m_ctx.selectFlag))
        return false;
    const RowReader c(ds);
    TMain1Material4Stuff &r = Main1Material4Stuff;
    r.IdMain = quint32(c.whole("id"));
    r.Id_Stuff = quint32(c.whole("Id_Stuff"));
    r.shakhes = quint32(c.whole("Shakhes"));
    r.IDStore = quint32(c.whole("IDStore"));
    r.NameStuff = c.text("NameStuff");
    r.NameUnit01 = c.text("NameUnit01");
    r.StuffDesc = c.text("StuffDesc");
    r.DocDate = c.text("DocDate");
    r.ID_Input = qint32(c.whole("ID_Input"));
    // The fee is taken from the raw column value and rounded with halves going away from zero:
    // 1250.5 becomes 1251 and -1250.5 becomes -1251.
    r.Fee = Rounding::toRials(ds.value(u"Fee"_s), Rounding::Rule::HalfAwayFromZero);
    r.CostTime = qint32(c.whole("CostTime"));
    r.CreateDate = c.text("CreateDate");
    r.EditDate = c.text("EditDate");
    r.Id_CreateUser = quint32(c.whole("Id_CreateUser"));
    r.Id_EditUser = quint32(c.whole("Id_EditUser"));
    r.Explanation = c.text("Explanation");
    r.StoreKeyNum = qint32(c.whole("StoreKeyNum"));
    return true;
}

// Reads the header alone and leaves RowMade1Stuff untouched, so that record may still belong to
// another sheet. No flag is handed to firstRow, hence the hub's selection flag stays as it is.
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

bool ProductionHeaders::PRO_Get_1RowMadeStuff(quint32 IdMain_In, quint32 IDInput_In, const QString & /*DocDate01*/,
                                              const QString & /*DocDate02*/)
{
    // Both records are cleared together, so that a failed read cannot pair a new header with an
    // old row.
    Main1MadeStuff = {};
    RowMade1Stuff = {};
    DataSet ds;
    // The row's fee follows the goods settings' fee type; the dates are not
    // passed on.
    const int feeType = m_ctx.goodsFeeType ? m_ctx.goodsFeeType() : 1;
    // Only the header id, the input kind, the fee type and the fiscal period vary; the other
    // filters are bound as 0 or empty text. The fee type is 1 when no goodsFeeType callback is
    // set.
    if (!firstRow(u"AV_MainRow_MadeStuff"_s,
                  {{u"@IDMain_In"_s, qint64(IdMain_In)},
                   {u"@PaperNum_In"_s, 0},
                   {u"@IdMainMaterial4Stuff_In"_s, 0},
                   {u"@IdStuff_In"_s, 0},
                   {u"@DocDate01"_s, QString()},
                   {u"@DocDate02"_s, QString()},
                   {u"@ID4_TypeFee"_s, feeType},
                   {u"@IDInput_In"_s, qint64(IDInput_In)},
                   {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}},
                  u"PRO_Get_1RowMadeStuff"_s, ds))
        return false;
    // Both mappings use the row firstRow stopped on; moving the answer between them would mix two
    // rows.
    Main1MadeStuff = madeHeaderOf(ds);
    RowMade1Stuff = madeRowOf(ds);
    return true;
}
