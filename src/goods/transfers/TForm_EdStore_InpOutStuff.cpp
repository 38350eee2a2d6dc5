/*
 * Passes false to TransferListForm for the store-per-goods list, then sets its object name and
 * title.
 */
#include "goods/transfers/TForm_EdStore_InpOutStuff.h"

TForm_EdStore_InpOutStuff::TForm_EdStore_InpOutStuff(TransferListServices services, QWidget *parent)
    : TransferListForm(std::move(services), false, parent)
{
    setObjectName(QStringLiteral("Form_EdStore_InpOutStuff"));
    setWindowTitle(QStringLiteral("ویرایش سند"));
}
