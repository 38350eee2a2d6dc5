/*
 * Holds the filter texts of a grid and turns them into one row test. The setters store trimmed
 * texts and drop blank ones, which isEmpty(), narrows() and predicate() rely on. predicate()
 * resolves field names and parses numbers once, so that the test it returns compares ready values
 * row by row. narrows() compares two filters by their texts alone, without looking at rows.
 */
#include "GridFilter.h"

#include "DisplayFormat.h"

#include <QStringMatcher>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

// A text looked for in a field, ignoring case as the database's LIKE did:
// in the table's packed case-folded copy of the field, which a search
// through many rows scans much faster than the values themselves.
struct Needle
{
    QStringMatcher folded;

    // Folding the text here allows a plain case-sensitive scan, provided recordText is folded in
    // the same way.
    explicit Needle(const QString &text = QString()) : folded(text.toCaseFolded(), Qt::CaseSensitive) {}

    bool in(const MemoryTable &table, int record, int field) const
    {
        return folded.indexIn(table.recordText(record, field)) >= 0;
    }
};

// One test on one field. makeCondition sets at most one of the two flags; with neither set, the
// text is looked for.
struct Condition
{
    int field = -1;
    bool integer = false;
    bool real = false;
    qint64 whole = 0;
    double number = 0;
    Needle text;

    bool matches(const MemoryTable &table, int record) const
    {
        if (integer)   // an empty amount reads as 0, as the forms read it
            return table.recordWhole(record, field) == whole;
        if (real) {
            const QVariant &v = table.recordValue(record, field);
            // The tolerance grows with the number: 1e-9 up to 1, but 0.002 for 2,000,000. Unlike
            // in a whole-number field, a null never matches, not even 0.
            return !v.isNull()
                   && std::fabs(MemoryTable::realNumberOf(v) - number) < 1e-9 * qMax(1.0, std::fabs(number));
        }
        return text.in(table, record, field);
    }
};

// Only a text that could be part of a written number is looked for in number columns.
bool couldBeNumber(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(',');
    });
}

// Empty when the text cannot filter the field (unknown field, or not a number
// for a number field).
std::optional<Condition> makeCondition(const MemoryTable &table, const QString &field, const QString &text)
{
    Condition c;
    c.field = table.fieldIndex(field);
    if (c.field < 0)
        return std::nullopt;
    if (table.isIntegerField(c.field)) {
        const auto n = DisplayFormat::parseInteger(text);
        if (!n)
            return std::nullopt;
        c.integer = true;
        c.whole = *n;
    } else if (table.isNumericField(c.field)) {
        const auto d = DisplayFormat::parseReal(text);
        if (!d)
            return std::nullopt;
        c.real = true;
        c.number = *d;
    } else {
        c.text = Needle(text);
    }
    return c;
}

} // namespace

bool GridFilter::isEmpty() const
{
    return m_searchText.isEmpty() && m_rowFilters.isEmpty() && m_quickText.isEmpty();
}

void GridFilter::clear()
{
    m_searchField.clear();
    m_searchText.clear();
    m_rowFilters.clear();
    m_quickText.clear();
}

void GridFilter::setColumnSearch(const QString &field, const QString &text)
{
    m_searchText = text.trimmed();
    m_searchField = m_searchText.isEmpty() ? QString() : field;
}

void GridFilter::setRowFilter(const QString &field, const QString &text)
{
    // Keys are lower-cased so that a field has one entry however its name is written. A blank text
    // removes the entry; a stored blank would keep isEmpty() false.
    if (text.trimmed().isEmpty())
        m_rowFilters.remove(field.toLower());
    else
        m_rowFilters.insert(field.toLower(), text.trimmed());
}

bool GridFilter::accepts(const MemoryTable &table, const QString &field, const QString &text)
{
    return text.trimmed().isEmpty() || makeCondition(table, field, text.trimmed()).has_value();
}

// Answers false in doubt: "1,000" after "1000" is the same number but a different text, and does
// not count as narrower.
bool GridFilter::narrows(const GridFilter &previous, const MemoryTable &table) const
{
    const auto narrower = [&table](const QString &field, const QString &before, const QString &now) {
        if (before.isEmpty())
            return true;
        // A filter that was removed lets rows back in. A row filter missing from m_rowFilters
        // arrives here as an empty text.
        if (now.isEmpty())
            return false;
        if (table.isNumericField(table.fieldIndex(field)))
            return now == before;   // equality: only the same number refuses the same rows
        // Whatever contains "abc" also contains "ab", so going from "ab" to "abc" can only lose
        // rows.
        return now.toCaseFolded().contains(before.toCaseFolded());
    };
    if (!previous.m_searchText.isEmpty()
        && (m_searchField.compare(previous.m_searchField, Qt::CaseInsensitive) != 0
            || !narrower(m_searchField, previous.m_searchText, m_searchText)))
        return false;
    for (auto it = previous.m_rowFilters.cbegin(); it != previous.m_rowFilters.cend(); ++it)
        if (!narrower(it.key(), it.value(), m_rowFilters.value(it.key())))
            return false;
    // Holds for the choice of columns too: a text containing one that is not number-like is not
    // number-like itself, so number columns can drop out but not come in.
    return previous.m_quickText.isEmpty()
           || m_quickText.toCaseFolded().contains(previous.m_quickText.toCaseFolded());
}

MemoryTable::RowPredicate GridFilter::predicate(const MemoryTable &table, const QStringList &quickFields) const
{
    QVector<Condition> all;
    // A text that cannot filter its field yields no condition and is passed over; it does not
    // refuse all rows.
    if (!m_searchText.isEmpty())
        if (const auto c = makeCondition(table, m_searchField, m_searchText))
            all.append(*c);
    for (auto it = m_rowFilters.cbegin(); it != m_rowFilters.cend(); ++it)
        if (const auto c = makeCondition(table, it.key(), it.value()))
            all.append(*c);
    QVector<int> quick;
    // Number columns are left out for a text such as "abc". For "12" they are searched by
    // containment like the others, not by equality.
    const bool numberLike = couldBeNumber(m_quickText);
    for (const QString &f : quickFields) {
        const int field = m_quickText.isEmpty() ? -1 : table.fieldIndex(f);
        if (field >= 0 && (numberLike || !table.isNumericField(field)))
            quick.append(field);
    }
    if (all.isEmpty() && m_quickText.isEmpty())
        return nullptr;
    const Needle quickText(m_quickText);
    // Tells "no quick text" from "no column to search": with a text given but quick empty, the
    // test refuses every row.
    const bool quickGiven = !m_quickText.isEmpty();
    // Everything is captured by value, so the test stays valid after this filter changes or goes.
    // The field indexes come from the table given to predicate(), so t must have the same field
    // order.
    return [all, quick, quickText, quickGiven](const MemoryTable &t, int record) {
        for (const Condition &c : all)
            if (!c.matches(t, record))
                return false;
        if (!quickGiven)
            return true;
        for (int f : quick)
            if (quickText.in(t, record, f))
                return true;
        return false;
    };
}
