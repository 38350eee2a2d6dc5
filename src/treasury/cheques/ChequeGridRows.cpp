/*
 * Treats a memory table as a list of cheques, reading its rows as ChequeLine values and refusing a
 * cheque it already holds. A row with no positive id is a blank one: add fills it when it is
 * current, and appendEmptyRow keeps one at the end for typing. Methods that change the table first
 * post a row still in editing, so pending input is stored before the cursor moves. completeLines
 * removes unfinished rows from the table itself, not just from its answer.
 */
#include "treasury/cheques/ChequeGridRows.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isComplete(const ChequeLine &line)
{
    // A number of spaces counts as missing. A negative amount passes, since only 0 is refused.
    return !line.number.trimmed().isEmpty() && line.fee != 0;
}

} // namespace

ChequeLine ChequeGridRows::lineAt(int pos) const
{
    return ChequeLine::fromRow([this, pos](const QString &column) {
        const int field = m_table.fieldIndex(column);
        // A column the table lacks gives an invalid QVariant, which fromRow turns into 0 or an
        // empty text.
        return field < 0 ? QVariant() : m_table.valueAt(pos, field);
    });
}

QList<ChequeLine> ChequeGridRows::lines() const
{
    QList<ChequeLine> out;
    if (!m_table.Active())
        return out;
    for (int pos = 0; pos < m_table.RecordCount(); ++pos)
        out << lineAt(pos);
    return out;
}

bool ChequeGridRows::holdsId(qint64 id) const
{
    const QList<ChequeLine> all = lines();
    return std::any_of(all.cbegin(), all.cend(), [id](const ChequeLine &l) { return l.id == id; });
}

// The grids keep a copy of the number in ChekAccNumber and look there.
bool ChequeGridRows::holdsNumber(const QString &number) const
{
    // A blank number is never reported as held, so cheques without a number do not block one
    // another. Surrounding spaces are ignored on both sides.
    const int field = m_table.fieldIndex(u"ChekAccNumber"_s);
    if (field < 0 || number.trimmed().isEmpty())
        return false;
    for (int pos = 0; pos < m_table.RecordCount(); ++pos)
        if (m_table.valueAt(pos, field).toString().trimmed() == number.trimmed())
            return true;
    return false;
}

bool ChequeGridRows::currentRowIsEmpty() const
{
    // RecNo counts from 1 and lineAt from 0, hence the minus one; the first test keeps position -1
    // from being read when there is no current row.
    return m_table.RecNo() > 0 && lineAt(m_table.RecNo() - 1).id <= 0;
}

bool ChequeGridRows::add(const DataSet &cheque, bool byNumber)
{
    if (cheque.IsEmpty())
        return false;
    const qint64 id = cheque.value(u"ID"_s).toLongLong();
    const QString number = cheque.value(u"ChekNumber"_s).toString();
    // The duplicate test comes before any Post, Edit or Append, so a refused cheque leaves the
    // table as it was.
    if (holdsId(id) || (byNumber && holdsNumber(number)))
        return false;
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    if (currentRowIsEmpty())
        m_table.Edit();
    else
        m_table.Append();
    // Columns of the cheque that the grid does not have are skipped.
    for (const QString &field : cheque.fieldNames())
        if (m_table.hasField(field))
            m_table.setValue(field, cheque.value(field));
    // Written after the copy so that it replaces any ChekAccNumber the cheque brought along;
    // holdsNumber searches this column.
    m_table.setValue(u"ChekAccNumber"_s, number);
    m_table.Post();
    return true;
}

void ChequeGridRows::appendEmptyRow()
{
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    // Repeated calls add no second blank row at the end. The IsEmpty test comes first because an
    // empty table would make the position -1.
    if (!m_table.IsEmpty() && lineAt(m_table.RecordCount() - 1).id <= 0)
        return;
    m_table.Append();
    m_table.setValue(u"ChekNumber"_s, QString());
    m_table.setValue(u"Fee"_s, 0);
    m_table.Post();
}

QList<ChequeLine> ChequeGridRows::completeLines()
{
    if (!m_table.Active())
        return {};
    if (m_table.state() != MemoryTable::State::Browse)
        m_table.Post();
    // Goes from the last row up, so a deletion moves only rows already looked at. With positions 1
    // and 2 of three incomplete, 2 goes, then 1, and position 0 is tested last; counting upwards
    // would skip the row that slides into a freed place.
    for (int pos = m_table.RecordCount() - 1; pos >= 0; --pos) {
        if (isComplete(lineAt(pos)))
            continue;
        m_table.setRecNo(pos + 1);
        m_table.Delete();
    }
    return lines();
}

std::optional<qint64> ChequeGridRows::total() const
{
    qint64 sum = 0;
    // qAddOverflow reports a sum that does not fit instead of letting it wrap to a wrong total.
    for (const ChequeLine &line : lines())
        if (qAddOverflow(sum, line.fee, &sum))
            return std::nullopt;
    return sum;
}

int ChequeGridRows::count() const
{
    const QList<ChequeLine> all = lines();
    // Blank rows are not counted: ids 5, 8 and 0 give 2.
    return int(std::count_if(all.cbegin(), all.cend(), [](const ChequeLine &l) { return l.id > 0; }));
}
