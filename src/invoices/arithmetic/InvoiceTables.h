#pragma once

#include "invoices/arithmetic/InvoiceAdditionLine.h"
#include "invoices/arithmetic/InvoiceRow.h"

#include <QVector>
#include <optional>

class MemoryTable;

// Reads an invoice's rows and addition lines out of the form's memory tables
// (MemTable_Work, MemTable_Detail01WorkStuff) by column name, and writes the
// computed figures back. Only values that changed are written, so that
// rows the arithmetic leaves as they were stay unchanged in the cache. A
// column the table lacks is read as empty and not written.
class InvoiceTables
{
public:
    // Every visible row, in order; a pending edit is part of its row.
    static QVector<InvoiceRow> readRows(const MemoryTable &rows);
    static InvoiceRow readRow(const MemoryTable &rows, int position);
    // Writes the row's figures and the inputs the arithmetic resets; with a
    // store key (the plain form) the row's IDStore becomes it. The current
    // row stays where it was, posted.
    static void writeRow(MemoryTable &rows, int position, const InvoiceRow &row, std::optional<int> storeKey);
    static void writeRows(MemoryTable &rows, const QVector<InvoiceRow> &values, std::optional<int> storeKey);

    static QVector<InvoiceAdditionLine> readLines(const MemoryTable &lines);
    // Deletes the table's lines missing from values, writes the kept ones
    // and appends those without a row (Id_Main 0 until the save).
    static void writeLines(MemoryTable &lines, const QVector<InvoiceAdditionLine> &values);
};
