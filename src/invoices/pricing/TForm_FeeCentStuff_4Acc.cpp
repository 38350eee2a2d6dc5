/*
 * Edits one list of accounts with a discount percentage each. The base class calls the overrides
 * below to read, show, fill and save the list, and the work on the rows themselves is done by
 * AccountPriceLists. A picked account goes into the row first, then the cursor moves on to the
 * percentage.
 */
#include "invoices/pricing/TForm_FeeCentStuff_4Acc.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

namespace {

GridColumn column(const QString &field, const QString &title, int width, bool readOnly, bool visible = true)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.Visible = visible;
    return c;
}

// Shared by the column binding, the picker test and the jump after a pick, which must all name the
// same field.
const QString kCentField = u"CentFee"_s;

} // namespace

TForm_FeeCentStuff_4Acc::TForm_FeeCentStuff_4Acc(AccountHub &hub, QWidget *parent) : AccountListForm(hub, parent)
{
    setObjectName(u"Form_FeeCentStuff_4Acc"_s);
    setWindowTitle(u"قیمت گذاری درصدی کالا"_s);
    addList(u"DBGridEh_01"_s, 0, 0, 0);
    resize(620, 520);
}

// The list argument is ignored because the constructor adds just one list, at level 0.
DataSet TForm_FeeCentStuff_4Acc::read(const List &)
{
    return hub().environment().connection().call(
        u"AV_FeeCentStuff_4Acc"_s,
        {{u"@IdAcc_In"_s, 0}, {u"@IdUser_In"_s, 0}, {u"@IdStuff_In"_s, 0}, {u"@ID4_Help"_s, kHelpCode}});
}

// Only the percentage can be typed; the account columns are filled by picking. The two goods group
// columns have no field name and stay hidden.
void TForm_FeeCentStuff_4Acc::bindColumns(List &list)
{
    list.grid->setGridColumns({column(u"Shakhes"_s, u"گروه حساب|شاخص"_s, 80, true),
                               column(u"NameAcc"_s, u"گروه حساب|نام"_s, 220, true),
                               column(kCentField, u"درصد تخفیف"_s, 90, false),
                               column(QString(), u"گروه کالا|شاخص"_s, 80, true, false),
                               column(QString(), u"گروه کالا|نام"_s, 160, true, false)});
}

// Every column but the percentage opens the account picker, and so does an empty current field
// name, since it differs from CentFee too.
bool TForm_FeeCentStuff_4Acc::pickerColumn(const List &list) const
{
    return list.grid->currentFieldName().compare(kCentField, Qt::CaseInsensitive) != 0;
}

void TForm_FeeCentStuff_4Acc::placePick(List &list, const AccountPriceLists::Account &account)
{
    AccountPriceLists::pickIntoDiscountList(list.table, account);
    list.grid->setFocus();
    list.grid->setCurrentField(kCentField);
    // Opens the editor on the cell just made current, so setCurrentField() has to come first. The
    // cast reaches the public one-index edit() of QAbstractItemView, whatever edit() the grid
    // class declares itself.
    static_cast<QAbstractItemView *>(list.grid)->edit(list.grid->currentIndex());
}

void TForm_FeeCentStuff_4Acc::appendEmpty(List &list)
{
    AccountPriceLists::appendEmptyDiscountRow(list.table);
    // A new row starts on an account column, where the picker opens, because the account is chosen
    // before its percentage.
    list.grid->setCurrentField(u"Shakhes"_s);
}

void TForm_FeeCentStuff_4Acc::tidy(List &list)
{
    AccountPriceLists::tidyDiscountList(list.table);
}

void TForm_FeeCentStuff_4Acc::write(CompanyConnection &company)
{
    AccountPriceLists::saveDiscountList(m_lists.front()->table, company);
}
