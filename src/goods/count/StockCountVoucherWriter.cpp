/*
 * Replaces or adds the voucher rows of one count through stored procedures. The checks all run
 * before the first procedure call, so a refusal by them leaves the voucher untouched. After that
 * the rows go in one at a time in list order. No transaction is opened here, so undoing a partly
 * written voucher rests with the caller.
 */
#include "goods/count/StockCountVoucherWriter.h"

#include "database/vocabulary/StockCountCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// RowDoc.RowDesc holds 300 characters; a longer text keeps its start.
constexpr int kRowDescLength = 300;

} // namespace

bool StockCountVoucherWriter::PRO_Save_RowDoc(const Target &target, const QList<StockCountVoucherRows::Row> &rows)
{
    if (target.SaveDoc4Work == StockCountCodes::kNoVoucher)
        return true;
    if (target.voucher <= 0 || target.document <= 0)
        return false;
    // A pair without its account (an automatic account the user lacks)
    // would post half a voucher: the save fails instead.
    for (const StockCountVoucherRows::Row &row : rows)
        if (row.Id_Acc <= 0)
            return false;
    // The old rows must go before the inserts, because the new value rows carry the same voucher,
    // kind and document and would match this delete too.
    if (target.editing)
        m_caller.call(u"AA_DelSome_RowDoc"_s, {{u"@Id_Main"_s, target.voucher},
                                               {u"@InpUnit_Code"_s, StockCountCodes::kKind},
                                               {u"@Id_InpUnit"_s, target.document}});
    bool valuePair = false;
    for (const StockCountVoucherRows::Row &row : rows) {
        m_caller.call(u"AC_ConfigRowDoc_Insert"_s,
                      {{u"@Id_Main"_s, target.voucher},
                       {u"@Id_Acc"_s, row.Id_Acc},
                       {u"@IDTafsili"_s, 0},
                       {u"@RowDesc"_s, row.RowDesc.left(kRowDescLength)},
                       {u"@RialBed"_s, row.RialBed},
                       {u"@RialBes"_s, row.RialBes},
                       {u"@InpUnit_Code"_s, row.InpUnit_Code},
                       {u"@Id_InpUnit"_s, target.document},
                       {u"@IdCostCentral"_s, 0},
                       {u"@IdProjectCentral"_s, 0},
                       {u"@Id_CreateUser"_s, target.user},
                       {u"@ID_EditUser"_s, 0},
                       {u"@IDUser4RowViewSel"_s, 0},
                       {u"@Date4RowViewSel"_s, QString()},
                       {u"@Time4RowViewSel"_s, QString()}});
        // Only rows whose source is kKind count; discount, tax and additions rows alone leave the
        // answer false, as does an empty list.
        valuePair = valuePair || row.InpUnit_Code == StockCountCodes::kKind;
    }
    return valuePair;
}
