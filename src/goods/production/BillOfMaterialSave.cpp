/*
 * Turns a bill's header and rows into one request for the hub's final save and supplies the
 * callbacks that save works with. The save method trims and recomputes the rows, fills the request
 * and, on success, takes the stored id back into the header. rowWriter maps a changed row to the
 * stored procedure for its state; rowsPass is a separate check that save does not call itself. The
 * context is held by reference and must outlive this object and the writers made from it.
 */
#include "goods/production/BillOfMaterialSave.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialRows.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFirstDate = u"1300/01/01"_s;

// Reads the new values, so it serves inserts and updates alike. @ID is left out because an insert
// has none to give; the update adds it.
ProcParams rowParams(const MemoryTable::Change &change)
{
    const auto whole = [&change](const QString &f) { return MemoryTable::wholeNumberOf(change.newValue(f)); };
    const auto real = [&change](const QString &f) { return MemoryTable::realNumberOf(change.newValue(f)); };
    const auto text = [&change](const QString &f) { return change.newValue(f).toString(); };
    return {{u"@Id_Main"_s, whole(u"Id_Main"_s)},       {u"@Id_Stuff"_s, whole(u"Id_Stuff"_s)},
            {u"@IDStore"_s, whole(u"IDStore"_s)},       {u"@StoreName"_s, text(u"StoreName"_s)},
            {u"@Shakhes"_s, whole(u"Shakhes"_s)},       {u"@StuffDesc"_s, text(u"StuffDesc"_s)},
            {u"@NameUnit01"_s, text(u"NameUnit01"_s)},  {u"@ValueUnit01"_s, real(u"ValueUnit01"_s)},
            {u"@Fee"_s, whole(u"Fee"_s)},               {u"@FeeAVG"_s, whole(u"FeeAVG"_s)},
            {u"@Fee4Row"_s, real(u"Fee4Row"_s)}};
}

} // namespace

MemoryTable::Writer BillOfMaterialSave::rowWriter(DocumentEngineContext &ctx)
{
    return [&ctx](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        switch (change.state) {
        case S::Deleted:
            ctx.caller.call(u"AC_ConfigRowMaterial4Stuff_Delete"_s,
                            {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s))}});
            return;
        case S::Modified: {
            ProcParams p = rowParams(change);
            // The key is the old id, so the update reaches the stored row even if the cell was
            // changed in memory.
            p.set(u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"id"_s)));
            ctx.caller.call(u"AC_ConfigRowMaterial4Stuff_Update"_s, p);
            return;
        }
        case S::Inserted:
            // A result of 0 or less means no row was stored; throwing keeps that from passing as a
            // success.
            if (ctx.caller.call(u"AC_ConfigRowMaterial4Stuff_Insert"_s, rowParams(change)).Expr1() <= 0)
                throw std::runtime_error("the bill row was not stored");
            return;
        default:
            return;
        }
    };
}

// An empty table is refused before the hub's check runs, with a message only if the prompt hook is
// set. Otherwise the check gets computeRow as its callback, which answers whether the quantity is
// above 0.
bool BillOfMaterialSave::rowsPass(qint64 idMain, MemoryTable &rows)
{
    if (rows.IsEmpty()) {
        if (m_ctx.prompts.message)
            m_ctx.prompts.message(u"هیچ ردیفی برای ذخیره وارد نشده است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    BillOfMaterialRows rules(rows);
    return RowCheck(m_ctx).PRO_RowUpdate_SaveDoc(&rows, idMain, [&rules](bool) { return rules.computeRow(); },
                                                 m_kind, true, true);
}

// Rows are dropped, then counted, then summed, so the cost price covers only rows that remain: 2 ×
// 500 beside an empty row gives 1000.
BillOfMaterialSave::Outcome BillOfMaterialSave::save(BillOfMaterialHeader &header, MemoryTable &rows)
{
    BillOfMaterialRows rules(rows);
    rules.dropIncomplete();
    if (rows.IsEmpty())
        return Outcome::NoRows;
    const double sum = rules.rollUp();

    FinalSaveRequest r;
    r.Details4ThisWork_Ts4NewWork = header.newBill;
    r.Ts_NewDoc = header.newBill;
    // This field carries the id both ways: 0 goes in for a new bill, and the id is read back after
    // the save.
    r.IdMain_4Work = header.newBill ? 0 : header.idMain;
    r.IDMnDoc_UseInSave = 0;
    r.ID_Input = m_kind;
    r.MaskDate = header.date;
    r.Edt_IDAcc = QString::number(header.productId);
    r.Edt_DescName = header.productDesc;
    r.Edt_Explan = header.explanation.trimmed();
    // A sum past 64 bits raises here, before the final save starts and with the header unchanged.
    r.Fee4_MaterialStuff = BillOfMaterialRows::savedCost(sum);
    r.CostTime_In = header.costTime;
    r.DatePayment_4WorkStuff = kFirstDate;
    r.WorkDate02_4In = kFirstDate;
    r.OrderUse4_In = 11;
    r.CommericalTypeCheck = 1;
    r.MemTableEh_Work = &rows;
    r.RowWriter = rowWriter(m_ctx);
    r.TS4_WorkOn_MemTable = true;
    // The callback refers to the local rules object, so it is valid only during this call.
    r.PRO_CalculateFeeRow_WorkStuff = [&rules](bool) { return rules.computeRow(); };
    r.Ts4_SaveDoc = false;
    r.Ts4_FullRowDoc = false;
    r.TS4_GoTo_ManageObject = true;
    r.TS4_MultiSave = true;
    r.PrintAfterSave_In = 0;
    r.PrintCount_In = 0;
    r.ShowPrint_In = 0;
    r.TS4GoTo_StatusObject_AfterSaveDoc = true;

    if (!FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r))
        return Outcome::Failed;
    // The header changes only after success, so a new bill whose save failed is still new on the
    // next try.
    header.idMain = r.IdMain_4Work;
    header.newBill = false;
    return Outcome::Saved;
}
