#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class MemoryTable;

// The rules of a production's made rows, on the memory table its grid shows
// (the columns of AC_ConfigRowMadeStuff): each bill of material at most once,
// the row cost, free-text rows, the cost centre and project of a row and the
// rows a save keeps. Nothing here needs a screen.
class MadeStuffRows
{
public:
    static const QStringList &fieldNames();

    // The bill the bill picker handed over (TMain1Material4Stuff).
    struct PickedBill
    {
        qint64 bill = 0;
        qint64 stuff = 0;
        qint64 shakhes = 0;
        QString name;
        QString unitName;
        double fee = 0;       // the bill's unit cost at average cost as of the date
        qint64 storeKey = 0;
    };

    // A cost centre (group 7) or project (group 6) of the picker.
    struct Centre
    {
        qint64 id = 0;
        qint64 code = 0;
        QString name;
        qint64 shakhes = 0;
    };

    // Row cost: Fee × ValueUnit01 in reals, not rounded.
    static double rowCost(double fee, double quantity);
    // A made row's voucher amount: quantity × unit cost exactly, to whole
    // rials, halves to the even rial (2.5 → 2, 3.5 → 4); empty past 64 bits.
    static std::optional<qint64> amountOf(double quantity, double fee);

    explicit MadeStuffRows(MemoryTable &rows) : m_rows(rows) {}

    void appendEmptyRow();
    // The picked bill goes to the row that already holds it (its unit name
    // and costs refreshed) or else to the current row with quantity 0.
    // Answers the row it went to (1-based).
    int takePicked(const PickedBill &bill);
    // F2 in the first column: the current row becomes a free-text row.
    void makeFreeText();
    void setCostCentre(const Centre &centre);
    void setProject(const Centre &project);
    void clearCostCentre();
    void clearProject();
    // Recomputes the current row's cost; answers whether its quantity is
    // above 0.
    bool computeRow();
    // Recomputes every row (the cursor stays) and answers the sum of Fee4Row.
    double rollUp();
    double sumOfRows() const;
    // F8: removes the current row; the table never stays without a row.
    void deleteCurrent();
    bool currentHasGoods() const;

    // Before a save: drops every row without goods or with a quantity of 0,
    // wherever it stands. Answers how many went.
    int dropIncomplete();
    // The 1-based row of the first row with a quantity below 0, or 0.
    int firstNegativeRow() const;
    // The distinct store keys of the rows, in row order.
    QList<qint64> storeKeys() const;

private:
    qint64 whole(const QString &field) const;
    double real(const QString &field) const;

    MemoryTable &m_rows;
};
