#pragma once

#include "hub/records/TDetails1Stuff.h"
#include "hub/records/TMain1Stuff.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class MemoryTable;

// Fills the current invoice row from a goods item as it enters the row:
// goods, units and barcode, the quantity, the unit price by the price
// source, stock, tax and toll, on sales the discount, marketer percent and
// a service's serial, the reference prices and the booth. The row is
// edited and left for the caller to post.
class GoodsLineFill
{
public:
    // The goods item as the hub's records hold it, with the booth label that
    // chose it (booth 0: none) and whether a touch button did.
    struct Goods
    {
        TMain1Stuff main;
        TDetails1Stuff details;
        qint32 boothId = 0;
        QString boothName;
        double countOrWeight = 0;
        bool fromTouch = false;
    };

    // The invoice's side of the fill.
    struct Context
    {
        int kind = 0;
        bool detailTwin = false;
        qint32 autoPlussValued = 0;
        qint32 autoFeeStuff = 0;
        qint32 whatLvFee4Stuff = 0;
        quint16 accountLevel = 0;        // FeeAccLV_4Sale
        double accountDiscount = 0;      // CentFee_4Acc
        int captionSet = 0;              // the installation's item-caption set
        // The serial a service row of a sale takes (work 2 of the serial
        // range); unset gives none.
        std::function<QString()> nextServiceSerial;
    };

    static constexpr qint64 kServiceRowId = 1000000000;
    static constexpr int kServiceKind = 2;

    static void fill(MemoryTable &rows, const Goods &goods, const Context &context);
    // Raises the row that holds the goods already: by the booth label's
    // count or weight, else by 1; the index and average price follow the
    // goods item. withTax: the detail twin's several-items choice also sets
    // the tax and toll percents as a fill does.
    static void countUp(MemoryTable &rows, const Goods &goods, const Context &context, bool withTax);

    // Store issues carry no tax on their rows.
    static bool isStoreIssue(int kind);
    // The sale kinds whose rows take the counterparty's discount.
    static bool isSaleKind(int kind);

private:
    static void setTaxAndToll(MemoryTable &rows, const Goods &goods, const Context &context);
    static void setSaleTerms(MemoryTable &rows, const Goods &goods, const Context &context);
};
