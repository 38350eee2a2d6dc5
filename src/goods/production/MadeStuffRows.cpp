/*
 * Fills, costs and checks the made rows of a production in a memory table that the caller owns.
 * Most methods act on the table's current row and share its cursor with the grid, so they post a
 * pending edit before moving and some put the cursor back afterwards. Row costs are plain
 * floating-point products, while amounts for a voucher are worked out in exact integers.
 * dropIncomplete readies the table for storing, and the finders after it read by index without
 * moving the cursor.
 */
#include "goods/production/MadeStuffRows.h"

#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/Decimal.h"
#include "platform/money/WideInteger.h"

#include <QtNumeric>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

void post(MemoryTable &t)
{
    // Outside an edit or insert there is nothing to post, so callers may call this at any time.
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.Post();
}

} // namespace

const QStringList &MadeStuffRows::fieldNames()
{
    static const QStringList names{
        u"id"_s,           u"Id_Main"_s,          u"Id_MainMaterial4Stuff"_s, u"Id_Stuff"_s,
        u"Shakhes"_s,      u"StuffDesc"_s,        u"NameUnit01"_s,            u"ValueUnit01"_s,
        u"FeeAVG"_s,       u"Fee"_s,              u"Fee4Row"_s,               u"IDStore"_s,
        u"StoreKeyNum"_s,  u"IdCostCentral"_s,    u"IdProjectCentral"_s,      u"CodeCostCentral"_s,
        u"NameCostCentral"_s, u"shakhesCostCentral"_s, u"CodeProjectCentral"_s, u"NameProjectCentral"_s,
        u"shakhesProjectCentral"_s};
    return names;
}

double MadeStuffRows::rowCost(double fee, double quantity)
{
    return fee * quantity;
}

std::optional<qint64> MadeStuffRows::amountOf(double quantity, double fee)
{
    const auto q = Decimal::fromDouble(quantity);
    const auto f = Decimal::fromDouble(fee);
    if (!q || !f)
        return std::nullopt;
    // The product of the two decimals, exactly, in 128 bits: a large cost
    // at 4 decimals times a fractional quantity passes 64 bits before it is
    // brought to rials.
    using WideInteger::Wide;
    // A quantity of 2.5 at a fee of 1.4 multiplies to exactly 3.5, which goes to 4; 2.5 at a fee
    // of 1 is 2.5 and goes to 2. In binary floating point a half could land just beside the tie
    // and round the other way.
    Wide product = Wide(q->digits()) * f->digits();
    int exponent = q->exponent() + f->exponent();
    for (; exponent > 0; --exponent) {
        product *= 10;
        // The amount has to fit 64 bits in the end, so giving up as soon as it passes them also
        // keeps further multiplying by ten from overflowing the wide type.
        if (product > Wide(std::numeric_limits<qint64>::max()) || product < Wide(std::numeric_limits<qint64>::min()))
            return std::nullopt;
    }
    constexpr int kWidestScale = 36;   // 10^36 stays inside 128 bits
    // Integer division cuts the digits past the 36th place before the rounding: an exponent of -38
    // loses its last two digits.
    for (; exponent < -kWidestScale; ++exponent)
        product /= 10;
    Wide scale = 1;
    for (int i = 0; i < -exponent; ++i)
        scale *= 10;
    // One rounding at the very end, from the scaled product, avoids the error of rounding twice.
    return WideInteger::narrow(WideInteger::roundedQuotient(product, scale, Rounding::Rule::HalfEven));
}

qint64 MadeStuffRows::whole(const QString &field) const
{
    return MemoryTable::wholeNumberOf(m_rows.value(field));
}

double MadeStuffRows::real(const QString &field) const
{
    return MemoryTable::realNumberOf(m_rows.value(field));
}

void MadeStuffRows::appendEmptyRow()
{
    post(m_rows);
    m_rows.Append();
    // The keys and figures start at zero rather than unset; the text fields and the id are not
    // filled here.
    for (const char16_t *field : {u"Id_Main", u"Id_Stuff", u"Shakhes", u"Id_MainMaterial4Stuff", u"IDStore",
                                  u"StoreKeyNum", u"IdCostCentral", u"IdProjectCentral"})
        m_rows.setValue(QString::fromUtf16(field), qint64(0));
    for (const char16_t *field : {u"ValueUnit01", u"Fee", u"FeeAVG", u"Fee4Row"})
        m_rows.setValue(QString::fromUtf16(field), 0.0);
    m_rows.Post();
}

int MadeStuffRows::takePicked(const PickedBill &bill)
{
    post(m_rows);
    const int current = m_rows.RecNo();
    bool found = false;
    // A bill already in the table is not entered twice: the cursor stops on its row, which keeps
    // its quantity and store and takes just the unit and fee anew.
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        if (whole(u"Id_MainMaterial4Stuff"_s) == bill.bill) {
            found = true;
            break;
        }
    if (!found) {
        // The search has run past the last row, so the cursor returns to the row the user was on,
        // and that row takes the bill, with a quantity of 0 until one is typed.
        m_rows.setRecNo(current);
        m_rows.setValue(u"Id_Stuff"_s, bill.stuff);
        m_rows.setValue(u"Shakhes"_s, bill.shakhes);
        m_rows.setValue(u"Id_MainMaterial4Stuff"_s, bill.bill);
        m_rows.setValue(u"StuffDesc"_s, bill.name);
        m_rows.setValue(u"ValueUnit01"_s, 0.0);
        m_rows.setValue(u"IDStore"_s, bill.storeKey);
        m_rows.setValue(u"StoreKeyNum"_s, bill.storeKey);
    }
    m_rows.setValue(u"NameUnit01"_s, bill.unitName);
    m_rows.setValue(u"FeeAVG"_s, bill.fee);
    m_rows.setValue(u"Fee"_s, bill.fee);
    m_rows.Post();
    // A reused row has a quantity already, so the new fee must be carried into its cost at once.
    // The returned row number tells the caller where the bill ended up.
    computeRow();
    return m_rows.RecNo();
}

void MadeStuffRows::makeFreeText()
{
    if (m_rows.IsEmpty())
        return;
    // The free-text id is positive, so the row still passes currentHasGoods and dropIncomplete.
    // The quantity, fees and store stay as they were.
    m_rows.setValue(u"Id_Stuff"_s, ProductionCodes::kFreeTextStuff);
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"Id_MainMaterial4Stuff"_s, qint64(0));
    m_rows.setValue(u"StuffDesc"_s, QString());
    m_rows.Post();
}

void MadeStuffRows::setCostCentre(const Centre &centre)
{
    m_rows.setValue(u"IdCostCentral"_s, centre.id);
    m_rows.setValue(u"CodeCostCentral"_s, centre.code);
    m_rows.setValue(u"NameCostCentral"_s, centre.name);
    m_rows.setValue(u"shakhesCostCentral"_s, centre.shakhes);
    m_rows.Post();
}

void MadeStuffRows::setProject(const Centre &project)
{
    m_rows.setValue(u"IdProjectCentral"_s, project.id);
    m_rows.setValue(u"CodeProjectCentral"_s, project.code);
    m_rows.setValue(u"NameProjectCentral"_s, project.name);
    m_rows.setValue(u"shakhesProjectCentral"_s, project.shakhes);
    m_rows.Post();
}

void MadeStuffRows::clearCostCentre()
{
    // Goes through the setter with an empty Centre, so all four fields are overwritten together
    // and no old name stays beside a cleared id.
    setCostCentre({});
}

void MadeStuffRows::clearProject()
{
    setProject({});
}

bool MadeStuffRows::computeRow()
{
    if (m_rows.IsEmpty())
        return false;
    post(m_rows);
    // The cost is stored whatever the quantity, and the answer says whether that is above 0: -2 at
    // a fee of 50 stores -100 and returns false.
    m_rows.setValue(u"Fee4Row"_s, rowCost(real(u"Fee"_s), real(u"ValueUnit01"_s)));
    m_rows.Post();
    return real(u"ValueUnit01"_s) > 0;
}

double MadeStuffRows::rollUp()
{
    post(m_rows);
    const int current = m_rows.RecNo();
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        computeRow();
    // With no current row at the start there is no place to return to.
    if (current > 0)
        m_rows.setRecNo(current);
    return sumOfRows();
}

double MadeStuffRows::sumOfRows() const
{
    const int field = m_rows.fieldIndex(u"Fee4Row"_s);
    return field < 0 ? 0.0 : m_rows.sumReal(field);
}

void MadeStuffRows::deleteCurrent()
{
    post(m_rows);
    // When the cursor is on no row, the last one is deleted.
    if (!m_rows.IsEmpty() && m_rows.RecNo() < 1)
        m_rows.Last();
    if (!m_rows.IsEmpty())
        m_rows.Delete();
    // The grid is never left without a row to type in.
    if (m_rows.IsEmpty())
        appendEmptyRow();
}

bool MadeStuffRows::currentHasGoods() const
{
    return !m_rows.IsEmpty() && whole(u"Id_Stuff"_s) > 0;
}

int MadeStuffRows::dropIncomplete()
{
    post(m_rows);
    const int before = m_rows.RecordCount();
    m_rows.First();
    while (!m_rows.Eof()) {
        // After a delete the following row is the current one, so Next belongs to the other
        // branch; calling it here too would skip a row. A negative quantity is not 0 and stays,
        // for firstNegativeRow to report.
        if (whole(u"Id_Stuff"_s) <= 0 || real(u"ValueUnit01"_s) == 0)
            m_rows.Delete();
        else
            m_rows.Next();
    }
    m_rows.First();
    return before - m_rows.RecordCount();
}

int MadeStuffRows::firstNegativeRow() const
{
    const int field = m_rows.fieldIndex(u"ValueUnit01"_s);
    for (int at = 0; at < m_rows.RecordCount(); ++at)
        if (MemoryTable::realNumberOf(m_rows.valueAt(at, field)) < 0)
            return at + 1;
    return 0;
}

QList<qint64> MadeStuffRows::storeKeys() const
{
    const int field = m_rows.fieldIndex(u"StoreKeyNum"_s);
    QList<qint64> keys;
    for (int at = 0; at < m_rows.RecordCount(); ++at) {
        const qint64 key = MemoryTable::wholeNumberOf(m_rows.valueAt(at, field));
        // Keys keep the order of first appearance, and a row without a store contributes 0: stores
        // 3, 0, 3 give 3, 0.
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}
