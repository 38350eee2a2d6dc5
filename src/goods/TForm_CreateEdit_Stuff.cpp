#include "goods/TForm_CreateEdit_Stuff.h"

using namespace Qt::Literals::StringLiterals;

TForm_CreateEdit_Stuff::TForm_CreateEdit_Stuff(AccountHub &accounts, GoodsRecords &goods, StoreRecords &stores,
                                               StockServices &stock, QWidget *parent)
    : GoodsEditorDialog(GoodsEditorWork::Layout::OneStore, accounts, goods, stores, stock, parent)
{
    setObjectName(u"Form_CreateEdit_Stuff"_s);
    // It stays on top of the tree that opened it, with a fixed border.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}
