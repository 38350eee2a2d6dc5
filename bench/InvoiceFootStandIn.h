#pragma once

// The foot edits and labels of an invoice form that the invoice arithmetic
// reads and writes, on a bare widget, and the arithmetic's form over the
// row and line tables, for the benchmarks that compute invoices without
// the invoice form.
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdio>

namespace bench {

struct InvoiceFootStandIn
{
    QWidget form;
    TDetails4ThisWorkSale totals;
    TSettingThisWorkStuff settings;

    InvoiceFootStandIn()
    {
        auto *layout = new QVBoxLayout(&form);
        for (const char *name : {"Ed_Discount01", "Ed_Discount02", "Ed_Tax02", "Ed_Fee_Final"}) {
            auto *e = new QLineEdit(&form);
            e->setObjectName(QLatin1String(name));
            layout->addWidget(e);
        }
        for (const char *name : {"Label_SumDisCount_Fee", "Label_SumTax_Fee", "Lab_FeePluss", "Lab_FeeMinus"}) {
            auto *l = new QLabel(&form);
            l->setObjectName(QLatin1String(name));
            layout->addWidget(l);
        }
    }

    void setFoot(const char *edit, const QString &text) { form.findChild<QLineEdit *>(QLatin1String(edit))->setText(text); }

    // The plain twin's arithmetic over the tables, failures printed.
    InvoiceFormArithmetic::Form over(MemoryTable &rows, MemoryTable &lines)
    {
        InvoiceFormArithmetic::Form f;
        f.form = &form;
        f.rows = &rows;
        f.lines = &lines;
        f.names = &InvoiceTwinNames::plain();
        f.totals = &totals;
        f.settings = &settings;
        f.report = [](const std::exception &e, const QString &) { std::fprintf(stderr, "error: %s\n", e.what()); };
        return f;
    }
};

} // namespace bench
