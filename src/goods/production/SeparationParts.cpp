/*
 * Keeps the part rows of a separation in step with its separated quantity. Taking a definition
 * replaces the rows and sets the base to 1; after that, entering the quantity box records the base
 * and leaving it scales the rows from that base to the new value. The base and the rows must
 * change together, or the next scaling starts from a wrong quantity. The check for unfilled parts
 * only reads the rows.
 */
#include "goods/production/SeparationParts.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void post(MemoryTable &t)
{
    // Post is called only while a row is being edited or inserted, so a half-typed cell is stored
    // before the rows are walked or removed.
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.Post();
}

} // namespace

double SeparationParts::quantityOf(const QString &text)
{
    QString number = text.trimmed();
    // The slash is no fraction: "2/5" reads as 2.5. "1/2/3" turns into "1.2.3", fails to convert
    // and gives 0.
    number.replace(u'/', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

double SeparationParts::scaled(double quantity, double from, double to)
{
    // from must not be 0; leaveQuantity() checks that first. A part of 3 at quantity 2 becomes 5 *
    // (3 / 2) = 7.5 at quantity 5.
    return to * (quantity / from);
}

void SeparationParts::takeDefinition(const DataSet &definitionRows)
{
    post(m_parts);
    m_parts.First();
    while (!m_parts.IsEmpty())
        m_parts.Delete();
    // Values are found by field name, so the order of the definition's columns does not matter.
    const auto at = [&definitionRows](const QVariantList &row, const char16_t *name) {
        return row.at(definitionRows.fieldIndex(QString::fromUtf16(name)));
    };
    for (const QVariantList &row : definitionRows.allRows()) {
        m_parts.Append();
        m_parts.setValue(u"Id_MainMaterial4Stuff"_s, MemoryTable::wholeNumberOf(at(row, u"IDMain")));
        m_parts.setValue(u"Id_Stuff"_s, MemoryTable::wholeNumberOf(at(row, u"IDStuff4_Row")));
        m_parts.setValue(u"NameStuff"_s, at(row, u"NameStuff4_Row").toString());
        m_parts.setValue(u"ID_MainMadeStuff"_s, qint64(0));
        m_parts.setValue(u"Id_RowMadeStuff"_s, qint64(0));
        m_parts.setValue(u"ValueUnit01"_s, MemoryTable::realNumberOf(at(row, u"ValueUnit01")));
        m_parts.setValue(u"Fee"_s, MemoryTable::realNumberOf(at(row, u"Fee4_Row")));
        m_parts.setValue(u"NameUnit01"_s, at(row, u"NameUnit01_Row").toString());
        m_parts.setValue(u"Shakhes"_s, MemoryTable::wholeNumberOf(at(row, u"Shakhes4_Row")));
        m_parts.setValue(u"FeeAVG"_s, MemoryTable::realNumberOf(at(row, u"FeeAvg4_Row")));
        m_parts.setValue(u"Fee4Row"_s, MemoryTable::realNumberOf(at(row, u"Fee4_Row")));
        m_parts.Post();
    }
    m_parts.First();
    // The quantities just loaded are those for one separated unit, so scaling must start from 1.
    m_base = 1;
}

void SeparationParts::enterQuantity(const QString &text)
{
    m_base = quantityOf(text);
}

void SeparationParts::leaveQuantity(const QString &text)
{
    const double to = quantityOf(text);
    // A base or new value of 0 leaves the parts alone, since scaling from 0 would divide by it and
    // scaling to 0 would lose the proportions.
    if (m_base > 0 && to > 0 && to != m_base) {
        post(m_parts);
        // The loop moves the current row, so its number is kept and restored for the grid's user.
        const int current = m_parts.RecNo();
        for (m_parts.First(); !m_parts.Eof(); m_parts.Next()) {
            m_parts.setValue(u"ValueUnit01"_s,
                             scaled(MemoryTable::realNumberOf(m_parts.value(u"ValueUnit01"_s)), m_base, to));
            m_parts.Post();
        }
        if (current > 0)
            m_parts.setRecNo(current);
    }
    m_base = to;
}

int SeparationParts::firstUnfilled() const
{
    const int goods = m_parts.fieldIndex(u"Id_Stuff"_s);
    const int quantity = m_parts.fieldIndex(u"ValueUnit01"_s);
    // Table rows count from 0 and the answer from 1, which leaves 0 free to mean that no part is
    // unfilled.
    for (int row = 0; row < m_parts.RecordCount(); ++row)
        if (MemoryTable::wholeNumberOf(m_parts.valueAt(row, goods)) == 0
            || MemoryTable::realNumberOf(m_parts.valueAt(row, quantity)) <= 0)
            return row + 1;
    return 0;
}
