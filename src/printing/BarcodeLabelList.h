#pragma once

#include <QString>
#include <QtGlobal>

class MemoryTable;

// The goods list of the barcode labels, kept in memory only: one line a
// goods with its number of labels (Col2RowRepeat). The same goods picked
// again raises its count instead of adding a line.
class BarcodeLabelList
{
public:
    struct Goods
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
        QString barcode;
    };
    enum class Added { Filled, Raised };

    static qint64 goodsOf(const MemoryTable &rows);   // the current line's goods; 0 for none
    static void appendEmpty(MemoryTable &rows);
    // A goods not in the list fills the current line with one label; one in
    // the list gets a label more, and the list goes to its last line.
    static Added add(MemoryTable &rows, const Goods &goods);
    // Deletes the current line; an emptied list gets one empty line.
    static void deleteCurrent(MemoryTable &rows);
    // Each goods id followed by "," once per label, lines in list order:
    // three labels of 12 and one of 7 give "12,12,12,7,". Lines without a
    // goods or without labels give nothing.
    static QString idList(const MemoryTable &rows);
};
