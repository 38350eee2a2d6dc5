#pragma once

#include <QChar>
#include <QString>
#include <QVariant>
#include <optional>

// The row grid's decisions that need no screen: which typed values Enter
// takes for a misreading, which characters a cell lets through, the "+"
// that multiplies by a thousand, the quantity buttons, the stock warning and
// the warning colours.
class RowGridRules
{
public:
    // The goods id of a row that names no goods and carries free text.
    static constexpr qint64 kServiceGoods = 1000000000;
    static constexpr double kMostBeforeThousand = 999999999.0;

    // A value whose text is too long for its column, or holds "/" (a date or
    // a barcode typed into a number cell), is a misreading Enter replaces by 0.
    static bool misread(const QString &field, const QString &valueText);

    // The characters a cell lets through; "+" in the price and row-total
    // cells is handled before (timesThousand).
    enum class Filter { None, Quantity, Whole, Refuse };
    static Filter filterOf(const QString &field, bool pricesEditable);
    static bool passes(Filter filter, QChar c);
    // "+" after 25 gives 25,000; a value above 999,999,999 stays.
    static std::optional<double> timesThousand(double value);

    // The quantity buttons "کم" and "زیاد" on a row with goods (or a service
    // row) and a quantity: the new quantity, or nothing to delete the row.
    struct QuantityStep
    {
        bool acts = false;           // false: the row is left as it is
        bool deletes = false;
        double quantity = 0;
    };
    static QuantityStep quantityClick(bool plus, qint64 goods, double quantity);

    // The warning that a quantity exceeds the stock, in the kinds that issue
    // goods, unless negative stock is allowed (ValueNegative 11).
    static bool warnsStock(int kind, int valueNegative, double quantity, double stock);

    // Warning colours are drawn in kinds 6, 16, 62 and 601701 while an
    // invoice is entered, and without the counter layout only for an invoice
    // dated today or later (the dates compare as texts).
    static bool drawsWarnings(int kind, bool entering);
    static bool warnsByDate(const QString &invoiceDate, const QString &today);
};
