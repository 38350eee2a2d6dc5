/*
 * Passes true to TransferListForm for the shared-goods list, then sets its object name, title and
 * minimum size.
 */
#include "goods/transfers/TForm_EdStoreNew_InpOutStuff.h"

TForm_EdStoreNew_InpOutStuff::TForm_EdStoreNew_InpOutStuff(TransferListServices services, QWidget *parent)
    : TransferListForm(std::move(services), true, parent)
{
    setObjectName(QStringLiteral("Form_EdStoreNew_InpOutStuff"));
    setWindowTitle(QStringLiteral("ویرایش جابجایی انبار"));
    setMinimumSize(985, 450);
}
