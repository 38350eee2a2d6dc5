#pragma once

#include "invoices/arithmetic/InvoiceTwin.h"

class DataSet;
class MemoryTable;

// Appends the stored goods rows of another invoice or store document to the
// rows of the invoice being entered: the goods, units, quantity and the
// goods item's prices and stock as they were, nothing worked out. A store
// document receiving the rows takes no price, discount, tax, toll, marketer
// share, serial or booth. The plain form keeps the source's store key in
// both store columns, the detail form the source row's store.
class InvoiceRowCopy
{
public:
    // Store receipts and issues: 601702, 601720 to 601729, 602701, 602720 to 602729.
    static bool isStoreDocument(int kind);

    InvoiceRowCopy(InvoiceTwin twin, int targetKind) : m_twin(twin), m_storeDocument(isStoreDocument(targetKind)) {}

    // Appends every source row after the rows already there and answers how
    // many were added. A row that cannot be written throws, leaving the rows
    // appended before it.
    int append(DataSet &source, MemoryTable &rows) const;

private:
    void writeRow(const DataSet &source, MemoryTable &rows) const;

    InvoiceTwin m_twin;
    bool m_storeDocument;
};
