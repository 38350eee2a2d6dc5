#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One invoice of the developer panel's spreadsheet send, built from a sheet
// whose first row holds the keys and whose third row holds the header's
// values (it is also the first goods row). A member whose key is in no
// column, or whose cell is empty, is null.
class TaxSheetInvoice
{
public:
    // The sheet's cells as texts, row by row from the first; a short row
    // has empty cells after its end.
    using Cells = QList<QStringList>;

    struct Built
    {
        QString text;          // the invoice: header, body, one empty payment, no extension
        QString factorInno;    // the "inno" column's cell of the third row, if any
        QString factorDate;    // the "date" column's cell of the third row, if any
        int goodsColumn = 0;   // the column of "sstid" this sheet's rows were read by
    };

    // The header keys the sheet fills, in their order.
    static QStringList headerKeys();
    // The goods-row keys, in their order.
    static QStringList rowKeys();

    // The goods rows are the rows from the third on whose cell in the
    // "sstid" column is not empty; a sheet without that key takes the
    // column the previous sheet used (0 for the first sheet).
    static Built build(const Cells &cells, int previousGoodsColumn);

private:
    // "key":value of the key's column in the row; null when the sheet has no
    // such column or the cell is empty.
    static QString member(const QString &key, const Cells &cells, int row, bool quoted);
    static QString headerText(const Cells &cells);
    static QString rowText(const Cells &cells, int row);
};
