#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>
#include <optional>

// The decisions of loading an invoice into its form and setting up the row
// grid, kept apart from the widgets: which documents remember the goods of
// their loaded rows, how the remembered payable amount is read, which
// delivery radio and store a loaded header selects, and the row grid's
// titles, alignment, footers, price format and editable columns.
class InvoiceLoadRules
{
public:
    // The kinds whose save recomputes the stock of every goods item the
    // invoice held when loaded: sales, purchases and their returns, the
    // store's receipt and issue of sales, and the store receipts and issues
    // (601721, 602721, 601722, 602722) the form holds, so that an item
    // removed from an edited store document gets its stock back.
    static bool remembersLoadedGoods(int kind);
    // Each goods id as decimal text followed by ", ", in row order; an id in
    // two rows is written twice.
    static QString loadedGoodsText(const QList<qint64> &goodsIds);
    // The payable amount shown with separators as a whole number: "1,250,000"
    // gives 1250000; nothing when the text is no number.
    static std::optional<qint64> payableOf(const QString &shown);
    // A cost-centre or project id edit that names one: neither empty nor "0".
    static bool namesCentre(const QString &idText);
    // The delivery radio (0 to 3) of a stored OrderUse of 10 to 13; -1 leaves
    // the radios as they are.
    static int deliveryRadioOf(int orderUse);
    // The store box's position of the first item holding the store key, -1
    // when no item does.
    static int storeIndexOf(const QList<int> &storeKeys, int storeKeyNum);

    // The number overlay's own format for prices with decimals, and the price
    // column's: the overlay's with decimals, else rials with separators.
    static QString overlayFormat(int realNumber);
    static QString priceFormat(int realNumber);
    // The row grid as a loaded invoice shows it: the quantity buttons'
    // titles, centred discount, tax and toll columns, the row total and the
    // profit amounts summed and left-aligned, the price format, and the
    // serial, unit-2 and marketer-percent columns editable whatever the
    // price-edit setting says.
    static void setUpColumns(QList<GridColumn> &columns, int realNumber);
};
