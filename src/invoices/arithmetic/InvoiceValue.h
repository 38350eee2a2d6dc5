#pragma once

#include "invoices/arithmetic/InvoiceAdditionLine.h"
#include "invoices/arithmetic/InvoiceFoot.h"
#include "invoices/arithmetic/InvoiceRow.h"

#include <QVector>

// An invoice as its arithmetic needs it, free of any widget or table: the
// rows, the addition and deduction lines and the foot inputs. The form, the
// save and the procedures fill one and hand it to InvoiceArithmetic.
struct InvoiceValue
{
    QVector<InvoiceRow> rows;
    QVector<InvoiceAdditionLine> lines;
    InvoiceFoot foot;
};
