#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DataSet;
class MemoryTable;

// The rules of a bill of material's component rows, on the memory table the
// grid shows (the columns of AC_ConfigRowMaterial4Stuff): the row cost, the
// roll-up into the cost price, each goods item at most once, free-text
// rows with a typed price, copying another bill's rows and the rows a save
// keeps. Nothing here needs a screen.
class BillOfMaterialRows
{
public:
    // The row columns, in the order the row set gives them.
    static const QStringList &fieldNames();

    // The goods item the picker handed over.
    struct PickedGoods
    {
        qint64 id = 0;
        qint64 storeKey = 0;
        qint64 shakhes = 0;
        QString name;
        QString unitName;
        qint64 averageCost = 0;
    };

    // Row cost: Fee × ValueUnit01 as a real number, never rounded.
    static double rowCost(qint64 fee, double quantity);
    // The bill's cost price as saved: the sum of the row costs to whole
    // rials, halves to the even neighbour (1250.5 → 1250, 1251.5 → 1252).
    // Raises AmountOutOfRange past 64 bits.
    static qint64 savedCost(double sumOfRows);
    // What the cost price box shows: the sum's whole-rial part, grouped by
    // thousands with ",".
    static QString costBoxText(double sumOfRows);
    // "+" on a typed price: × 1000 while the price is at most 999,999,999.
    static qint64 priceTimesThousand(qint64 price);

    explicit BillOfMaterialRows(MemoryTable &rows) : m_rows(rows) {}

    // An empty row at the end (goods 0, quantity 0, price 0) in the store
    // given (the twin form's row store; 0 in the plain form).
    void appendEmptyRow(qint64 storeKey = 0, const QString &storeName = QString());
    // Recomputes the current row's cost; answers whether its quantity is
    // above 0.
    bool computeRow();
    // Recomputes every row's cost (the cursor stays on its row) and answers
    // the sum of the row costs.
    double rollUp();
    double sumOfRows() const;

    // The picked goods item goes to the row that already holds it (only its
    // name, unit and prices are refreshed) or else to the current row.
    // Answers the row it went to (1-based).
    int takePicked(const PickedGoods &goods);
    // F2 in the goods-code cell: the current row becomes a free-text row.
    void makeFreeText();
    // The price cell may be typed only on a free-text or empty row.
    bool priceEditable() const;
    // Sets the typed price of the current row and its cost; refused (false)
    // on a catalogue goods row.
    bool setTypedPrice(qint64 price);
    // F8: a bill keeps at least one row. Answers whether a row went.
    bool deleteCurrent();
    // The current row has goods and a quantity above 0.
    bool currentComplete() const;
    // Left (the next column, the grid being right to left) from a cell of
    // the current row: it stays in a goods-code cell without goods or a name
    // cell without a name (and the picker opens), in the quantity cell
    // without a quantity above 0 and in the cell after the price (the price
    // cell itself in the per-row-store form) without a price above 0.
    enum class LeftMove { Go, Stay, Pick };
    LeftMove leftFrom(const QString &field, bool storePerRow) const;
    // The same rule over any production row set, naming its goods-name
    // field and the cell guarded by the price.
    static LeftMove leftMove(const MemoryTable &rows, const QString &field, const QString &nameField,
                             const QString &priceGuardField);

    // Appends the rows of another bill as AV_MainRow_Material4Stuff lists
    // them (rows with goods only), rolls up and drops every row whose
    // quantity is exactly 0, the closing empty row among them. Parts carry
    // no store (keepStores false).
    void appendCopied(const DataSet &billRows, bool keepStores = true);
    // Before a save: drops every row without goods or without a quantity
    // above 0, wherever it stands. Answers how many went.
    int dropIncomplete();
    // Before a parts definition's save: drops every row without goods or
    // with a quantity of exactly 0, and leaves a negative quantity to the
    // row check. Answers how many went.
    int dropUnfilled();

private:
    qint64 whole(const QString &field) const;
    double real(const QString &field) const;
    void deleteWhere(bool (*drop)(qint64 goods, double quantity));

    MemoryTable &m_rows;
};
