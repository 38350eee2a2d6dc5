#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MemoryTable;

// The rules of the consumed goods of a production typed without a bill of
// material, on the memory table its grid shows (the columns of
// AC_ConfigRowSubMadeStuff): each goods item at most once, free-text rows
// with a typed cost, the row cost, the total the made good costs and the
// rows a save keeps, stored at 4 decimals. Nothing here needs a screen.
class ConsumedRows
{
public:
    static const QStringList &fieldNames();

    // The goods item the goods picker handed over.
    struct PickedGoods
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
        QString unitName;
        double averageCost = 0;
        qint64 storeKey = 0;     // the store a made good enters
    };

    // Row cost: the unit cost as it is, not its whole-rial part, times the
    // quantity, so the grid, the stored line costs and the voucher agree.
    static double rowCost(double fee, double quantity);
    // A quantity or unit cost as stored: 4 decimals.
    static double toFourDecimals(double value);

    explicit ConsumedRows(MemoryTable &rows) : m_rows(rows) {}

    void appendEmptyRow();
    // The picked goods item goes to the row that already holds it (its name,
    // unit and costs refreshed) or else to the current row with quantity 0.
    // Answers the row it went to (1-based).
    int takePicked(const PickedGoods &goods);
    // F2 in the goods column: the current row becomes a free-text row.
    void makeFreeText();
    // The unit cost may be typed only on a row without a catalogue goods item.
    bool feeEditable() const;
    bool setTypedFee(double fee);
    bool computeRow();
    double rollUp();
    double sumOfRows() const;
    // F8: a receipt keeps at least one consumed row. Answers whether one went.
    bool deleteCurrent();
    bool currentComplete() const;

    // Before a save: drops every row without goods or with a quantity of 0.
    int dropIncomplete();
    // The total cost of the consumed goods with the quantities and unit
    // costs as typed (SumFee4Create), then each stored at 4 decimals with its
    // row cost.
    double storeAtFourDecimals();

private:
    qint64 whole(const QString &field) const;
    double real(const QString &field) const;

    MemoryTable &m_rows;
};
