/*
 * Sets up the shared goods editor for the multi-store tree. QDialog ends both accepting and
 * rejecting in done(), so the override clears the detail account either way.
 */
#include "goods/TForm_CreateEditNew_Stuff.h"

#include "hub/records/DetailAccountRecords.h"

using namespace Qt::Literals::StringLiterals;

TForm_CreateEditNew_Stuff::TForm_CreateEditNew_Stuff(AccountHub &accounts, DetailAccountRecords &detailAccounts,
                                                     GoodsRecords &goods, StoreRecords &stores, StockServices &stock,
                                                     QWidget *parent)
    : GoodsEditorDialog(GoodsEditorWork::Layout::MultiStore, accounts, goods, stores, stock, parent),
      m_detailAccounts(detailAccounts)
{
    setObjectName(u"Form_CreateEditNew_Stuff"_s);
}

void TForm_CreateEditNew_Stuff::done(int result)
{
    // Cleared before the base closes the dialog, so the waiting caller finds it empty.
    m_detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(0);
    GoodsEditorDialog::done(result);
}
