#include "goods/TForm_CreateEditNew_Stuff.h"

using namespace Qt::Literals::StringLiterals;

TForm_CreateEditNew_Stuff::TForm_CreateEditNew_Stuff(AccountHub &accounts, GoodsRecords &goods, StoreRecords &stores,
                                                     StockServices &stock, QWidget *parent)
    : GoodsEditorDialog(GoodsEditorWork::Layout::MultiStore, accounts, goods, stores, stock, parent)
{
    setObjectName(u"Form_CreateEditNew_Stuff"_s);
}
