/*
 * Applies the editing rules of a bill's component rows to a memory table it holds by reference, so
 * the table must outlive the object. Picking goods or typing a price ends in computeRow, which
 * settles the unit price and writes Fee4Row; rollUp repeats that for the whole table and sums the
 * column. Open edits are posted before a walk or a deletion. Walking moves the cursor: rollUp puts
 * it back, the dropping methods do not.
 */
#include "goods/production/BillOfMaterialRows.h"

#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"
#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kLargestPriceForPlus = 999999999;

// Posts only when a row is open in Edit or Insert, so callers can run it before moving the cursor
// without knowing the table's state.
void post(MemoryTable &t)
{
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.Post();
}

} // namespace

const QStringList &BillOfMaterialRows::fieldNames()
{
    static const QStringList names{u"id"_s,         u"Id_Main"_s,    u"Id_Stuff"_s,    u"IDStore"_s,
                                   u"StoreName"_s,  u"Shakhes"_s,    u"StuffDesc"_s,   u"NameUnit01"_s,
                                   u"ValueUnit01"_s, u"Fee"_s,       u"FeeAVG"_s,      u"Fee4Row"_s};
    return names;
}

double BillOfMaterialRows::rowCost(qint64 fee, double quantity)
{
    return double(fee) * quantity;
}

qint64 BillOfMaterialRows::savedCost(double sumOfRows)
{
    return Rounding::toRials(sumOfRows, Rounding::Rule::HalfEven);
}

// The box cuts where savedCost rounds, so the two can differ by one rial: a sum of 1251.5 shows as
// 1,251 and is saved as 1252.
QString BillOfMaterialRows::costBoxText(double sumOfRows)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(
        QString::number(Rounding::toRials(sumOfRows, Rounding::Rule::TowardZero)));
}

// Repeated use stops by itself: 5 becomes 5,000, then 5,000,000, then 5,000,000,000, which is over
// the limit and comes back unchanged. The limit also keeps the product far inside 64 bits.
qint64 BillOfMaterialRows::priceTimesThousand(qint64 price)
{
    return price <= kLargestPriceForPlus ? price * 1000 : price;
}

qint64 BillOfMaterialRows::whole(const QString &field) const
{
    return MemoryTable::wholeNumberOf(m_rows.value(field));
}

double BillOfMaterialRows::real(const QString &field) const
{
    return MemoryTable::realNumberOf(m_rows.value(field));
}

// Gives every column but id a value, so later reads find zeros and empty texts instead of unset
// cells.
void BillOfMaterialRows::appendEmptyRow(qint64 storeKey, const QString &storeName)
{
    post(m_rows);
    m_rows.Append();
    m_rows.setValue(u"Id_Main"_s, qint64(0));
    m_rows.setValue(u"Id_Stuff"_s, qint64(0));
    m_rows.setValue(u"IDStore"_s, storeKey);
    m_rows.setValue(u"StoreName"_s, storeName);
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"StuffDesc"_s, QString());
    m_rows.setValue(u"NameUnit01"_s, QString());
    m_rows.setValue(u"ValueUnit01"_s, 0.0);
    m_rows.setValue(u"Fee"_s, qint64(0));
    m_rows.setValue(u"FeeAVG"_s, qint64(0));
    m_rows.setValue(u"Fee4Row"_s, 0.0);
    m_rows.Post();
}

// With Shakhes 12, Fee 900, FeeAVG 1000 and quantity 2.5, Fee becomes 1000 and Fee4Row 2500; with
// Shakhes 0 the 900 stays and the cost is 2250. The cost is written even when the answer is false,
// except on an empty table.
bool BillOfMaterialRows::computeRow()
{
    if (m_rows.IsEmpty())
        return false;
    post(m_rows);
    // A catalogue goods item is always priced at its average cost; only a
    // free-text or empty row keeps a typed price.
    if (whole(u"Shakhes"_s) >= 1 && whole(u"Fee"_s) != whole(u"FeeAVG"_s))
        m_rows.setValue(u"Fee"_s, whole(u"FeeAVG"_s));
    m_rows.setValue(u"Fee4Row"_s, rowCost(whole(u"Fee"_s), real(u"ValueUnit01"_s)));
    m_rows.Post();
    return real(u"ValueUnit01"_s) > 0;
}

double BillOfMaterialRows::rollUp()
{
    post(m_rows);
    // The loop ends past the last row, so the row number is kept here and restored below when it
    // names a row.
    const int current = m_rows.RecNo();
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        computeRow();
    if (current > 0)
        m_rows.setRecNo(current);
    return sumOfRows();
}

// Adds the Fee4Row values as they stand and recomputes nothing, so rows changed since their last
// computeRow count with their old cost. A table without the column sums to 0.
double BillOfMaterialRows::sumOfRows() const
{
    const int field = m_rows.fieldIndex(u"Fee4Row"_s);
    return field < 0 ? 0.0 : m_rows.sumReal(field);
}

// A row that already holds the goods keeps its quantity and store, and the cursor stays on it
// rather than on the row the user was on. computeRow comes last because the fresh average cost
// changes the row cost.
int BillOfMaterialRows::takePicked(const PickedGoods &goods)
{
    post(m_rows);
    const int current = m_rows.RecNo();
    bool found = false;
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        if (whole(u"Id_Stuff"_s) == goods.id) {
            found = true;
            break;
        }
    // The failed search left the cursor past the last row, so it first returns to the user's row.
    // The quantity goes back to 0 because the old one measured other goods.
    if (!found) {
        m_rows.setRecNo(current);
        m_rows.setValue(u"Id_Stuff"_s, goods.id);
        m_rows.setValue(u"IDStore"_s, goods.storeKey);
        m_rows.setValue(u"Shakhes"_s, goods.shakhes);
        m_rows.setValue(u"ValueUnit01"_s, 0.0);
    }
    m_rows.setValue(u"StuffDesc"_s, goods.name);
    m_rows.setValue(u"NameUnit01"_s, goods.unitName);
    m_rows.setValue(u"FeeAVG"_s, goods.averageCost);
    m_rows.setValue(u"Fee"_s, goods.averageCost);
    m_rows.Post();
    computeRow();
    return m_rows.RecNo();
}

// Shakhes 0 is what marks the row for the other methods: priceEditable then allows typing and
// computeRow leaves Fee alone. Quantity, unit and prices already in the row stay.
void BillOfMaterialRows::makeFreeText()
{
    if (m_rows.IsEmpty())
        return;
    m_rows.setValue(u"Id_Stuff"_s, ProductionCodes::kFreeTextStuff);
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"StuffDesc"_s, QString());
    m_rows.Post();
}

bool BillOfMaterialRows::priceEditable() const
{
    return !m_rows.IsEmpty() && whole(u"Shakhes"_s) < 1;
}

// Zero is accepted, a negative price is not. The check for Shakhes below 1 also ensures that
// computeRow does not replace the typed price with the average cost.
bool BillOfMaterialRows::setTypedPrice(qint64 price)
{
    if (!priceEditable() || price < 0)
        return false;
    m_rows.setValue(u"Fee"_s, price);
    m_rows.Post();
    computeRow();
    return true;
}

bool BillOfMaterialRows::deleteCurrent()
{
    if (m_rows.RecordCount() < 2)
        return false;
    post(m_rows);
    m_rows.Delete();
    return true;
}

bool BillOfMaterialRows::currentComplete() const
{
    return !m_rows.IsEmpty() && whole(u"Id_Stuff"_s) > 0 && real(u"ValueUnit01"_s) > 0;
}

BillOfMaterialRows::LeftMove BillOfMaterialRows::leftFrom(const QString &field, bool storePerRow) const
{
    return leftMove(m_rows, field, u"StuffDesc"_s, storePerRow ? u"Fee"_s : u"Fee4Row"_s);
}

BillOfMaterialRows::LeftMove BillOfMaterialRows::leftMove(const MemoryTable &rows, const QString &field,
                                                          const QString &nameField, const QString &priceGuardField)
{
    if (rows.IsEmpty())
        return LeftMove::Go;
    const auto nothingIn = [&rows](const QString &name) { return MemoryTable::realNumberOf(rows.value(name)) <= 0; };
    // Tests Id_Stuff rather than the code in the cell, since a free-text row has goods set while
    // its Shakhes is 0.
    if (field == u"Shakhes"_s)
        return MemoryTable::wholeNumberOf(rows.value(u"Id_Stuff"_s)) <= 0 ? LeftMove::Pick : LeftMove::Go;
    if (field == nameField)
        return rows.value(nameField).toString().trimmed().isEmpty() ? LeftMove::Pick : LeftMove::Go;
    if (field == u"ValueUnit01"_s)
        return nothingIn(u"ValueUnit01"_s) ? LeftMove::Stay : LeftMove::Go;
    // The guarded cell may be another column, but the value tested is Fee: with Fee4Row as the
    // guard, a Fee of 0 holds the cursor in the row cost cell.
    if (field == priceGuardField)
        return nothingIn(u"Fee"_s) ? LeftMove::Stay : LeftMove::Go;
    return LeftMove::Go;
}

void BillOfMaterialRows::appendCopied(const DataSet &billRows, bool keepStores)
{
    post(m_rows);
    const auto at = [&billRows](const QVariantList &row, const char16_t *name) {
        return row.at(billRows.fieldIndex(QString::fromUtf16(name)));
    };
    for (const QVariantList &row : billRows.allRows()) {
        if (MemoryTable::wholeNumberOf(at(row, u"IDStuff4_Row")) <= 0)
            continue;
        m_rows.Append();
        m_rows.setValue(u"Id_Main"_s, qint64(0));
        m_rows.setValue(u"IDStore"_s, keepStores ? MemoryTable::wholeNumberOf(at(row, u"IDStore4_Row")) : 0);
        m_rows.setValue(u"StoreName"_s, keepStores ? at(row, u"StoreName4_Row").toString() : QString());
        m_rows.setValue(u"Id_Stuff"_s, MemoryTable::wholeNumberOf(at(row, u"IDStuff4_Row")));
        m_rows.setValue(u"StuffDesc"_s, at(row, u"StuffDesc4_Row").toString());
        m_rows.setValue(u"ValueUnit01"_s, MemoryTable::realNumberOf(at(row, u"ValueUnit01")));
        // Fee and FeeAVG are both filled from FeeAvg4_Row, so a copied row starts at the average
        // cost whatever its Shakhes.
        m_rows.setValue(u"Fee"_s, MemoryTable::wholeNumberOf(at(row, u"FeeAvg4_Row")));
        m_rows.setValue(u"NameUnit01"_s, at(row, u"NameUnit01_Row").toString());
        m_rows.setValue(u"Shakhes"_s, MemoryTable::wholeNumberOf(at(row, u"Shakhes4_Row")));
        m_rows.setValue(u"FeeAVG"_s, MemoryTable::wholeNumberOf(at(row, u"FeeAvg4_Row")));
        m_rows.setValue(u"Fee4Row"_s, 0.0);
        m_rows.Post();
    }
    rollUp();
    // Scans the whole table, so rows that stood here before the copy also go when their quantity
    // is 0.
    deleteWhere([](qint64, double quantity) { return quantity == 0; });
    m_rows.First();
}

int BillOfMaterialRows::dropIncomplete()
{
    post(m_rows);
    const int before = m_rows.RecordCount();
    deleteWhere([](qint64 goods, double quantity) { return goods <= 0 || quantity <= 0; });
    return before - m_rows.RecordCount();
}

// For rows with goods and quantities 3, 0 and -2, this removes one row where dropIncomplete
// removes two.
int BillOfMaterialRows::dropUnfilled()
{
    post(m_rows);
    const int before = m_rows.RecordCount();
    deleteWhere([](qint64 goods, double quantity) { return goods == 0 || quantity == 0; });
    return before - m_rows.RecordCount();
}

// The cursor advances only past a row that stays: Delete is relied on to bring the following row
// under the cursor, and a Next after it would skip that row untested. Callers post open edits
// first and find the cursor at the end afterwards.
void BillOfMaterialRows::deleteWhere(bool (*drop)(qint64 goods, double quantity))
{
    m_rows.First();
    while (!m_rows.Eof()) {
        if (drop(whole(u"Id_Stuff"_s), real(u"ValueUnit01"_s)))
            m_rows.Delete();
        else
            m_rows.Next();
    }
}
