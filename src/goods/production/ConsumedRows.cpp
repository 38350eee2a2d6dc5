/*
 * Keeps the rules for consumed goods on a memory table held by reference, which must outlive the
 * object. Picking goods or typing a cost ends in computeRow, which writes Fee4Row from Fee and the
 * quantity; rollUp does so for the whole table and adds the results. Unit costs are real numbers
 * here, and the save steps trim the rows and then round what is stored.
 */
#include "goods/production/ConsumedRows.h"

#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/MemoryTable.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

void post(MemoryTable &t)
{
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.Post();
}

} // namespace

const QStringList &ConsumedRows::fieldNames()
{
    static const QStringList names{u"id"_s,         u"Id_RowMadeStuff"_s, u"ID_MainMadeStuff"_s,
                                   u"Id_MainMaterial4Stuff"_s, u"Id_Stuff"_s, u"Shakhes"_s,
                                   u"NameStuff"_s,  u"NameUnit01"_s,      u"ValueUnit01"_s,
                                   u"FeeAVG"_s,     u"Fee"_s,             u"Fee4Row"_s};
    return names;
}

double ConsumedRows::rowCost(double fee, double quantity)
{
    return fee * quantity;
}

// Rounds by way of decimal text, so 2.34567 becomes 2.3457.
double ConsumedRows::toFourDecimals(double value)
{
    return QString::number(value, 'f', 4).toDouble();
}

qint64 ConsumedRows::whole(const QString &field) const
{
    return MemoryTable::wholeNumberOf(m_rows.value(field));
}

double ConsumedRows::real(const QString &field) const
{
    return MemoryTable::realNumberOf(m_rows.value(field));
}

// The new row starts with kNoBill, the mark that it comes from no bill of material.
void ConsumedRows::appendEmptyRow()
{
    post(m_rows);
    m_rows.Append();
    m_rows.setValue(u"ID_MainMadeStuff"_s, qint64(0));
    m_rows.setValue(u"Id_RowMadeStuff"_s, qint64(0));
    m_rows.setValue(u"Id_Stuff"_s, qint64(0));
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"Id_MainMaterial4Stuff"_s, ProductionCodes::kNoBill);
    for (const char16_t *field : {u"ValueUnit01", u"Fee", u"FeeAVG", u"Fee4Row"})
        m_rows.setValue(QString::fromUtf16(field), 0.0);
    m_rows.Post();
}

// Goods already listed keep their quantity and bill reference and get only the name, unit and
// costs afresh. The cursor ends on the row that took the goods.
int ConsumedRows::takePicked(const PickedGoods &goods)
{
    post(m_rows);
    const int current = m_rows.RecNo();
    bool found = false;
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        if (whole(u"Id_Stuff"_s) == goods.id) {
            found = true;
            break;
        }
    // Back to the user's row after the search ran off the end. Its quantity and bill reference
    // belonged to other goods, so both are reset.
    if (!found) {
        m_rows.setRecNo(current);
        m_rows.setValue(u"Id_Stuff"_s, goods.id);
        m_rows.setValue(u"Shakhes"_s, goods.shakhes);
        m_rows.setValue(u"ValueUnit01"_s, 0.0);
        m_rows.setValue(u"Id_MainMaterial4Stuff"_s, ProductionCodes::kNoBill);
    }
    m_rows.setValue(u"NameStuff"_s, goods.name);
    m_rows.setValue(u"NameUnit01"_s, goods.unitName);
    m_rows.setValue(u"FeeAVG"_s, goods.averageCost);
    m_rows.setValue(u"Fee"_s, goods.averageCost);
    m_rows.Post();
    computeRow();
    return m_rows.RecNo();
}

void ConsumedRows::makeFreeText()
{
    if (m_rows.IsEmpty())
        return;
    m_rows.setValue(u"Id_Stuff"_s, ProductionCodes::kFreeTextStuff);
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"NameStuff"_s, QString());
    m_rows.Post();
}

// Shakhes below 1 covers free-text and empty rows. This is the only guard on a typed cost, because
// computeRow uses Fee as it stands and does not restore FeeAVG.
bool ConsumedRows::feeEditable() const
{
    return !m_rows.IsEmpty() && whole(u"Shakhes"_s) < 1;
}

bool ConsumedRows::setTypedFee(double fee)
{
    if (!feeEditable() || fee < 0)
        return false;
    m_rows.setValue(u"Fee"_s, fee);
    m_rows.Post();
    computeRow();
    return true;
}

bool ConsumedRows::computeRow()
{
    if (m_rows.IsEmpty())
        return false;
    post(m_rows);
    m_rows.setValue(u"Fee4Row"_s, rowCost(real(u"Fee"_s), real(u"ValueUnit01"_s)));
    m_rows.Post();
    return real(u"ValueUnit01"_s) > 0;
}

// The cursor returns to its row after the walk, so a recalculation does not move the user's place
// in the grid.
double ConsumedRows::rollUp()
{
    post(m_rows);
    const int current = m_rows.RecNo();
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        computeRow();
    if (current > 0)
        m_rows.setRecNo(current);
    return sumOfRows();
}

double ConsumedRows::sumOfRows() const
{
    const int field = m_rows.fieldIndex(u"Fee4Row"_s);
    return field < 0 ? 0.0 : m_rows.sumReal(field);
}

bool ConsumedRows::deleteCurrent()
{
    if (m_rows.RecordCount() < 2)
        return false;
    post(m_rows);
    m_rows.Delete();
    return true;
}

bool ConsumedRows::currentComplete() const
{
    return !m_rows.IsEmpty() && whole(u"Id_Stuff"_s) > 0 && real(u"ValueUnit01"_s) > 0;
}

// Only an exact 0 counts, so a row with quantity -1 stays. Next runs only for a kept row, since
// Delete is relied on to bring up the following one.
int ConsumedRows::dropIncomplete()
{
    post(m_rows);
    const int before = m_rows.RecordCount();
    m_rows.First();
    while (!m_rows.Eof()) {
        if (whole(u"Id_Stuff"_s) == 0 || real(u"ValueUnit01"_s) == 0)
            m_rows.Delete();
        else
            m_rows.Next();
    }
    m_rows.First();
    return before - m_rows.RecordCount();
}

// The total is taken before rounding and can differ from sumOfRows afterwards: quantity 0.33333 at
// cost 3 adds 0.99999, while the row is stored as 0.3333 with a cost of 0.9999.
double ConsumedRows::storeAtFourDecimals()
{
    post(m_rows);
    double total = 0;
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next()) {
        const double quantity = real(u"ValueUnit01"_s);
        const double fee = real(u"Fee"_s);
        total += quantity * fee;
        m_rows.setValue(u"ValueUnit01"_s, toFourDecimals(quantity));
        m_rows.setValue(u"Fee"_s, toFourDecimals(fee));
        m_rows.Post();
        // Runs after both values are rounded, so the stored row cost is the product of the stored
        // quantity and unit cost.
        computeRow();
    }
    return total;
}
