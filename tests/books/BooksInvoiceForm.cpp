/*
 * Opens the application's invoice form in a host window so that tests can fill and save it. The
 * constructor picks the form by the company's kind and opens a saved document or starts a new one;
 * callers then find the loaded goods rows, move to a row and have it filled.
 */
#include "BooksInvoiceForm.h"

#include "BooksCompany.h"

#include "invoices/TForm_SaleStuff.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

BooksInvoiceForm::BooksInvoiceForm(BooksCompany &company, int kind, qint64 editing)
    : m_holder(std::make_unique<QWidget>())
{
    InvoiceFormServices &s = company.invoiceServices();
    if (company.detail())
        m_form.reset(new TForm_SaleStuffNew(s, m_holder.get()));
    else
        m_form.reset(new TForm_SaleStuff(s, m_holder.get()));
    edit("Ed_Id_InputDoc")->setText(QString::number(kind));
    if (editing > 0) {
        edit("Ed_IdMain")->setText(QString::number(editing));
        edit("Ed_TsEdit")->setText(u"1"_s);
    }
    m_holder->resize(1300, 740);
    m_holder->show();
    m_form->show();
    QApplication::setActiveWindow(m_holder.get());
    if (editing <= 0)
        button("Bit_New")->click();
}

BooksInvoiceForm::~BooksInvoiceForm()
{
    // The form is a child of the holder, so it goes first; the holder would otherwise delete it as
    // well.
    m_form.reset();
    m_holder.reset();
}

void BooksInvoiceForm::putRow(BooksCompany &company, MemoryTable &rows, const BooksInvoices::Row &r)
{
    rows.Edit();
    // Only the detail company keeps a store per row.
    if (company.detail())
        rows.setValue(u"IDStore"_s, r.store);
    rows.setValue(u"Id_Stuff"_s, r.goods);
    rows.setValue(u"Shakhes"_s, company.goodsIndex(r.goods));
    rows.setValue(u"ValueUnit01"_s, r.quantity);
    rows.setValue(u"Fee"_s, double(r.fee));
    rows.setValue(u"Discount02"_s, r.discountPercent);
    rows.setValue(u"Discount01"_s, r.discountPerUnit);
    rows.setValue(u"Tax02"_s, r.taxPercent);
    rows.setValue(u"SellerCent"_s, r.marketerPercent);
    rows.Post();
}

QList<int> BooksInvoiceForm::goodsRowNumbers(MemoryTable &rows)
{
    QList<int> out;
    // Record numbers start at 1. The scan moves the current row, so callers must position the
    // table again.
    for (int i = 1; i <= rows.RecordCount(); ++i) {
        rows.setRecNo(i);
        if (rows.value(u"Id_Stuff"_s).toLongLong() > 0)
            out << i;
    }
    return out;
}
