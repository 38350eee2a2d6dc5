/*
 * Completes cheque lines in two stages. While the lines are read, add() records each one's account
 * ids and sort key and writes its status and type texts. accounts() then gives the ids to look up,
 * and finished() writes the names found, sorts the small key records and moves the rows to match.
 * The stages are joined by position alone, so finished() needs the same lines in the order add()
 * got them.
 */
#include "database/procedures/documents/ChequePickerRows.h"

#include "database/procedures/KeyedLookup.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/MemoryTable.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString &statusNameColumn()
{
    static const QString name = u"Str_Status"_s;
    return name;
}

const QString &typeNameColumn()
{
    static const QString name = u"CommericalType_Str"_s;
    return name;
}

// The slot given value: a copy swapped in takes a good part less work than
// QVariant's assignment, line after line.
void put(QVariant &slot, const QVariant &value)
{
    QVariant(value).swap(slot);
}

} // namespace

bool ChequePickerRows::fills(const QString &column, const QList<Name> &names)
{
    // fillStatus() writes these two columns whatever names holds, so they count as filled even
    // when names is empty.
    if (column.compare(statusNameColumn(), Qt::CaseInsensitive) == 0
        || column.compare(typeNameColumn(), Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(names.cbegin(), names.cend(),
                       [&column](const Name &n) { return column.compare(n.column, Qt::CaseInsensitive) == 0; });
}

ChequePickerRows::Constants ChequePickerRows::blanks(const Constants &constants, const QList<Name> &names)
{
    // Only the value is cleared; name and position stay as they were. The constructor still needs
    // the original constants, since fill() falls back on their values.
    Constants blank = constants;
    for (PreparedStatement::FixedColumn &c : blank)
        if (fills(c.name, names))
            c.value = QVariant();
    return blank;
}

ChequePickerRows::ChequePickerRows(const QStringList &columns, const QList<Name> &names, const Constants &constants)
    : m_constants(constants)
{
    const auto indexOf = [&columns](const QString &name) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    m_kind = indexOf(u"ID_Input"_s);
    m_status = indexOf(u"Id_Status"_s);
    m_type = indexOf(u"CommericalType"_s);
    m_statusName = indexOf(statusNameColumn());
    m_typeName = indexOf(typeNameColumn());
    m_main = indexOf(u"Id_Main"_s);
    m_line = indexOf(u"ID"_s);
    for (const Name &n : names) {
        const int key = indexOf(n.key);
        const int column = indexOf(n.column);
        if (key < 0 || column < 0)
            continue;
        // Names sharing an id column share one entry in m_keys, so the id is stored once a line.
        // Two names keyed by column 4 give one key, index 0, and two fills with key 0.
        auto it = std::find(m_keys.begin(), m_keys.end(), key);
        if (it == m_keys.end())
            it = m_keys.insert(m_keys.end(), key);
        const auto constant = std::find_if(m_constants.cbegin(), m_constants.cend(),
                                           [column](const PreparedStatement::FixedColumn &c) {
                                               return c.position == column;
                                           });
        m_fills.push_back({size_t(it - m_keys.begin()), column, n.field,
                           constant == m_constants.cend() ? -1 : constant - m_constants.cbegin()});
    }
}

void ChequePickerRows::add(QVariantList &line)
{
    const qsizetype r = qsizetype(m_order.size());
    m_order.push_back({MemoryTable::wholeNumberOf(line.at(m_main)), MemoryTable::wholeNumberOf(line.at(m_line)), r});
    for (size_t k = 0; k < m_keys.size(); ++k) {
        // m_ids is one flat run, so the same column's id in the line above lies m_keys.size()
        // back: with 2 keys, at r = 3 and k = 1, the size is 7 and entry 5 is compared, which is 2
        // * 2 + 1.
        const qint64 id = MemoryTable::wholeNumberOf(line.at(m_keys[k]));
        // Lines in a row often name the same account.
        if (r == 0 || id != m_ids[m_ids.size() - m_keys.size()])
            m_accounts.insert(id);
        m_ids.push_back(id);
    }
    fillStatus(line);
}

DataSet ChequePickerRows::finished(DataSet &&lines, const KeyedLookup &found) &&
{
    // The lines are named in the order they were read, which is the order
    // they lie in memory, and only then moved into the list's order: a walk
    // in the list's order would meet each line's values far from the last.
    // Each name the line before was given (none for an account not found
    // or a null field), taken again for the same account.
    QStringList columns = lines.fieldNames();
    QVector<QVariantList> rows = std::move(lines).allRows();
    std::vector<qint64> lastId(m_keys.size());
    // These point into the rows of found, so a name is copied only when put in a line; found must
    // stay unchanged throughout the loop.
    std::vector<const QVariant *> names(m_fills.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (size_t k = 0; k < m_keys.size(); ++k) {
            const qint64 id = m_ids[size_t(r) * m_keys.size() + k];
            // lastId starts as zeros, so without the r == 0 test an id of 0 in the first line
            // would not be looked up.
            if (r == 0 || id != lastId[k]) {
                const QVariantList &account = found.valuesOf(id);
                lookUp(k, account.isEmpty() ? nullptr : &account, names);
                lastId[k] = id;
            }
        }
        fill(rows[r], names);
    }
    // Main 7 with ids 2 and 5 and main 9 with id 1 come out as 9/1, 7/5, 7/2.
    std::sort(m_order.begin(), m_order.end(), [](const Line &a, const Line &b) {
        return a.main != b.main ? a.main > b.main : a.id > b.id;
    });
    QVector<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (const Line &line : m_order)
        sorted.append(std::move(rows[line.row]));
    return DataSet(std::move(columns), std::move(sorted));
}

void ChequePickerRows::lookUp(size_t key, const QVariantList *account, std::vector<const QVariant *> &names) const
{
    for (size_t f = 0; f < m_fills.size(); ++f) {
        if (m_fills[f].key != key)
            continue;
        const QVariant *name = account ? &account->at(m_fills[f].field) : nullptr;
        // A null field counts as no name, so fill() falls back as it does for a missing account.
        names[f] = name && !name->isNull() ? name : nullptr;
    }
}

void ChequePickerRows::fill(QVariantList &row, const std::vector<const QVariant *> &names) const
{
    for (size_t f = 0; f < m_fills.size(); ++f) {
        const Fill &fill = m_fills[f];
        if (names[f])
            put(row[fill.column], *names[f]);
        else if (fill.otherwise >= 0)
            put(row[fill.column], m_constants.at(fill.otherwise).value);
    }
}

void ChequePickerRows::fillStatus(QVariantList &row)
{
    const int kind = int(MemoryTable::wholeNumberOf(row.at(m_kind)));
    const int status = int(MemoryTable::wholeNumberOf(row.at(m_status)));
    const int type = int(MemoryTable::wholeNumberOf(row.at(m_type)));
    // Lines in a row are mostly of one status and type.
    if (!m_named || kind != m_namedKind || status != m_namedStatus) {
        m_statusText = ChequeCodes::statusName(kind, status);
        m_namedKind = kind;
        m_namedStatus = status;
    }
    if (!m_named || type != m_namedType) {
        m_typeText = ChequeCodes::commercialTypeName(type);
        m_namedType = type;
    }
    // Set only after both tests: the remembered numbers start at 0, so with an earlier set a first
    // line of type 0 would leave m_typeText invalid.
    m_named = true;
    put(row[m_statusName], m_statusText);
    put(row[m_typeName], m_typeText);
}
