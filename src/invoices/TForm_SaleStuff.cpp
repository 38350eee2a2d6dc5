/*
 * Supplies what is particular to the plain-account invoice: its grid columns, its header entry and
 * the values a new invoice starts with. newInvoiceSteps reads the settings and the kind, so both
 * must be in place before it runs.
 */
#include "invoices/TForm_SaleStuff.h"

#include "invoices/InvoiceGridColumns.h"
#include "invoices/InvoiceKinds.h"
#include "invoices/header/InvoiceHeaderEntry.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

TForm_SaleStuff::TForm_SaleStuff(InvoiceFormServices &services, QWidget *parent)
    : InvoiceFormBase(services, false, parent)
{
    setObjectName(u"Form_SaleStuff"_s);
    // The last argument is null here, where the detail form passes itself.
    m_header = new InvoiceHeaderEntry(*this, services, nullptr);
}

QList<GridColumn> TForm_SaleStuff::workColumns() const
{
    return InvoiceGridColumns::plain();
}

// The due date, the user's default counterparty of the kind and the
// optional counterparty buttons.
void TForm_SaleStuff::newInvoiceSteps()
{
    // isVisible is also false while a parent is hidden, so the due date is worked out only with
    // the edit on screen. If one condition or the date service is missing, the fixed text
    // 1300/01/01 is set instead.
    const bool dueDate = SettingThisWorkStuff.ShowDatePayment == 11 && MaskEdit_Payment->isVisible()
                         && RzCheckBox_403->isChecked();
    MaskEdit_Payment->setText(dueDate && m_services.dateIncDec
                                  ? m_services.dateIncDec(invoiceDate(), SettingThisWorkStuff.Day4Payment)
                                  : u"1300/01/01"_s);
    // Unit 0 means the kind has no default counterparty, which gives account 0. The account found
    // is kept in Details4Sale even when SelectedAcc isn't 11; the setting only decides whether the
    // edits are filled.
    const int unit = InvoiceKinds::defaultCounterpartyUnit(kind());
    Details4Sale.IDAcc_4AutoSallerOrBuyer = unit != 0 && m_services.accAuto ? m_services.accAuto(unit) : 0;
    const quint32 account = Details4Sale.IDAcc_4AutoSallerOrBuyer;
    QString code;
    QString name;
    // The lookup writes into locals, so when it fails the three edits stay as they were and never
    // show a half-filled counterparty.
    if (SettingThisWorkStuff.SelectedAcc == 11 && account != 0 && m_services.account
        && m_services.account(account, code, name)) {
        Ed_Code->setText(code);
        Ed_NameAcc->setText(name);
        Ed_IdAcc->setText(QString::number(account));
    }
    m_header->PRO_PhoneAdd();
}
