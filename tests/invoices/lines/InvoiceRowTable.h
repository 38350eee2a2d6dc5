/*
 * Gives the line tests a table with an invoice's row columns, so that code can address them by
 * name.
 */
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QStringList>

// An invoice's row memory table as a new invoice starts it: every column
// of the row set, no rows.
inline void openInvoiceRows(MemoryTable &rows)
{
    // Built on the first call and shared by later ones. A column that a test or the tested code
    // names has to be listed here.
    static const QStringList columns{
        "id", "Id_Main", "IDStore", "StoreName", "StoreKeyNum", "Id_Stuff", "Shakhes", "StuffDesc", "Id_Unit01",
        "id_stuffunit_01", "Id_Unit02", "id_stuffunit_02", "NameUnit01", "NameUnit02", "RespectUnit",
        "ValueUnit01", "ValueUnit02", "NowStoreUnit01", "NowStoreUnit02", "Barcode", "Serial", "Fee", "FeeOut",
        "Fee4Lv1", "Fee4Lv2", "Fee4Lv3", "Fee4Lv4", "FeeAVG", "FeeLastSale", "FeeLastBuy", "Discount02",
        "Discount01", "Discount03", "Tax02", "Tax01", "Toll01", "Toll02", "SellerCent", "ProfitCent",
        "FinalFeeRow", "FeeTrueRow", "FeeDisCount", "FeeTax", "FeeSallerCent", "FinalFeeRow_OnlyWithDisCount",
        "FeeAVG2Value", "ProfitLosses_AVG_Cent", "ProfitLosses_AVG_Fee", "ProfitLosses_LastBuy_Cent",
        "ProfitLosses_LastBuy_Fee", "ID4_StuffService", "IDBooth", "BoothName", "IDTag4SubGroup",
        "IdRowUp4_SubRow", "NameRowUp4_SubRow", "RowDesc", "Minus4ValueUnit01", "Pluss4ValueUnit01"};
    // Loads a set with columns but no rows, so opening the same table again discards its earlier
    // rows; repeated SetUp calls depend on that.
    rows.load(DataSet(columns));
}
