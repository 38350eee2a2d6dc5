/*
 * Puts the account's index code and name before the shared voucher columns, which gives the base
 * form the column order that its numbered column handling relies on.
 */
#include "accounts/TForm_CreateDoc.h"

#include "accounts/VoucherGridColumns.h"

using namespace Qt::Literals::StringLiterals;

TForm_CreateDoc::TForm_CreateDoc(VoucherFormServices &services, QWidget *parent)
    : TForm_CreateDocBase(services, parent)
{
    setObjectName(u"Form_CreateDoc"_s);
}

QList<GridColumn> TForm_CreateDoc::workColumns() const
{
    return QList<GridColumn>{VoucherGridColumns::column("Shakhes", u"حساب|شاخص"_s, 60, true),
                             VoucherGridColumns::column("NameAcc", u"حساب|نام"_s, 150, true)}
           + VoucherGridColumns::sharedColumns();
}
