#pragma once

#include "BooksInvoices.h"

#include "invoices/InvoiceFormBase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

class BooksCompany;
class MemoryTable;

// An invoice form of the company's twin inside a host window, as a tab
// host holds one; new, or opened on a saved document for editing. Invoices
// and the store receipts and issues the same forms enter share it.
class BooksInvoiceForm
{
public:
    BooksInvoiceForm(BooksCompany &company, int kind, qint64 editing);
    ~BooksInvoiceForm();

    InvoiceFormBase &form() { return *m_form; }
    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return m_form->findChild<QPushButton *>(QLatin1String(name)); }
    template <typename T>
    T *named(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    // Types one goods row into the grid's current row.
    static void putRow(BooksCompany &company, MemoryTable &rows, const BooksInvoices::Row &r);
    // The goods rows of a loaded document, in their order.
    static QList<int> goodsRowNumbers(MemoryTable &rows);

private:
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<InvoiceFormBase> m_form;
};
