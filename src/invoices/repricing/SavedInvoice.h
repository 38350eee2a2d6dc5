#pragma once

#include "database/vocabulary/StoreAccountRoles.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceAdditionLine.h"
#include "invoices/arithmetic/InvoiceTwin.h"
#include "invoices/arithmetic/InvoiceValue.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QtGlobal>

class CompanyConnection;

// A saved invoice worked out again outside its form, as its save works it
// out: its rows, its additions and deductions and its rounding line through
// the invoice form's own arithmetic (the marketer share of the company's
// mode), with the settings and automatic accounts of the user who saved it
// last. Storing puts the new lines and payable back, and posts the voucher
// rows the form's save would post in their place. No widgets.
class SavedInvoice
{
public:
    SavedInvoice(CompanyConnection &company, int yearsId, InvoiceTwin twin);

    // Reads the header, the rows, the lines and the user's settings.
    void read(qint64 idMain);
    // The totals of the rows as they are stored now; with a rounding setting
    // the rounding line is made again on the new payable.
    TDetails4ThisWorkSale workOut();
    // The worked-out rows and lines, the invoice discount as taken and the
    // header's payable stored, and the voucher rows of the last workOut() in
    // place of the earlier ones: none when the user keeps the kind off the
    // voucher, none without a voucher. Throws when a row cannot be written,
    // with the reason of a missing account.
    void store();

private:
    struct Settings
    {
        bool showSellerRow = false;
        bool separation = false;
        bool postsVoucher = true;
        int fee4Round = 0;
    };

    QString text(const char *column) const;
    qint64 number(const char *column) const;
    int kind() const;
    void readSettings();
    qint64 autoAccount(int unit) const;
    InvoiceAdditionLine roundingLine() const;
    QString counterpartyName() const;
    void storeRows();
    void storeLines();
    void storeFoot();
    void postVoucher();
    void postPlainVoucher();
    StoreAccountRoles::AccountSet storeAccounts() const;

    CompanyConnection &m_company;
    int m_yearsId;
    InvoiceTwin m_twin;
    qint64 m_id = 0;
    int m_user = 0;
    int m_storeKey = 0;   // the plain rows hold the key of their store
    DataSet m_header;
    InvoiceValue m_value;
    MemoryTable m_rows;
    MemoryTable m_lines;
    Settings m_settings;
    InvoiceFoot m_foot;   // as the last workOut() took it
    TDetails4ThisWorkSale m_totals;
};
