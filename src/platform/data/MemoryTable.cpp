/*
 * Holds a result set in memory to be navigated, edited, filtered, sorted and written back. Rows
 * live in m_records; m_order lists the undeleted record numbers in sort order, m_view those the
 * filter passes, and m_pos points into m_view. Rows appended later go last in both lists. Edits
 * gather in m_buffer and reach the record at Post(), which moves call by themselves. Deleted rows
 * stay as records until ApplyUpdates has passed the changes to a writer in one transaction and
 * merged them. Packed copies of single fields serve the scans, and signals wait while controls are
 * disabled.
 */
#include "MemoryTable.h"

#include "CollationRanks.h"
#include "CompanyConnection.h"
#include "Database.h"
#include "DbError.h"
#include "TransactionScope.h"
#include "platform/money/Money.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Takes out thousands commas and outer blanks: "1,250,000 " becomes 1250000, and a text of blanks
// alone comes out empty, which coerce reads as no value.
QString numberText(const QVariant &value)
{
    return value.toString().remove(QLatin1Char(',')).trimmed();
}

// The values of one sort key for every record being sorted, worked out once
// so that the comparisons of a sort over many rows stay cheap. A text is
// compared by its rank in the collation's order (CollationRanks): texts the
// collation holds equal share a rank.
class SortColumn
{
public:
    SortColumn(const MemoryTable::SortKey &key, bool integer, bool real)
        : m_order(key.order), m_integer(integer), m_real(real) {}

    // Gives each record one slot, in the order of records; the other methods speak of slots, not
    // record numbers. Whole numbers and text ranks both end up in m_ints, reals in m_reals.
    void fill(const QVector<int> &records, const std::function<const QVariant &(int)> &valueOf,
              const QCollator &collator)
    {
        m_null.reserve(records.size());
        std::vector<QStringView> texts;
        // The views gathered in texts point into these strings, so they have to live until the
        // ranks are worked out.
        std::deque<QString> converted;   // the texts of values held otherwise
        for (int r : records) {
            const QVariant &v = valueOf(r);
            m_null.push_back(v.isNull());
            if (m_integer)
                m_ints.push_back(MemoryTable::wholeNumberOf(v));
            else if (m_real)
                m_reals.push_back(MemoryTable::realNumberOf(v));
            else
                texts.push_back(v.typeId() == QMetaType::QString ? *static_cast<const QString *>(v.constData())
                                                                 : converted.emplace_back(v.toString()));
        }
        if (!m_integer && !m_real)
            m_ints = CollationRanks::of(texts, collator);
    }

    // <0, 0 or >0 for the records at slots a and b; empty values sort first.
    int compare(int a, int b) const
    {
        int c = 0;
        // An empty a against a filled b gives 0 - 1 = -1 and goes first; two empty ones give 0 and
        // leave the decision to the next key.
        if (m_null[a] || m_null[b])
            c = int(m_null[b]) - int(m_null[a]);
        else if (m_real)
            c = m_reals[a] < m_reals[b] ? -1 : (m_reals[a] > m_reals[b] ? 1 : 0);
        else
            c = m_ints[a] < m_ints[b] ? -1 : (m_ints[a] > m_ints[b] ? 1 : 0);
        // Descending order turns the whole result round, empty values included, so these then come
        // last.
        return m_order == Qt::AscendingOrder ? c : -c;
    }

    // Puts the slots 0 .. n-1 in this key's order, ties in slot order,
    // through one array of (key, slot) pairs rather than comparisons that
    // reach into every column; false (sorted untouched) for a column of
    // reals or one holding the least whole number, which the pairs would
    // mistake for empty.
    bool orderAlone(std::vector<int> &sorted) const
    {
        constexpr qint64 kEmpty = std::numeric_limits<qint64>::min();
        if (m_real)
            return false;
        // Pairs compare by key and then by slot, so an ordinary std::sort leaves ties in slot
        // order just as a stable sort would.
        std::vector<std::pair<qint64, int>> keyed(sorted.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            // sorted has not been written to at this point, so the caller can go on with its
            // stable sort from the untouched slots.
            if (!m_null[i] && m_ints[i] == kEmpty)
                return false;
            // In descending order the keys 5 and 7 become -6 and -8, which puts 7 first, and
            // kEmpty becomes the greatest value.
            const qint64 key = m_null[i] ? kEmpty : m_ints[i];
            // ~key reverses the order over the whole range: empty ones last.
            keyed[i] = {m_order == Qt::AscendingOrder ? key : ~key, int(i)};
        }
        // Rows loaded in the order asked for (a list the engine sorted) need
        // no sort.
        if (!std::is_sorted(keyed.begin(), keyed.end()))
            std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i)
            sorted[i] = keyed[i].second;
        return true;
    }

private:
    Qt::SortOrder m_order;
    bool m_integer;
    bool m_real;
    // A null value also takes a slot in m_ints or m_reals to keep the slots aligned; what stands
    // there is not used for ordering.
    std::vector<bool> m_null;
    std::vector<qint64> m_ints;   // whole numbers, or the texts' ranks
    std::vector<double> m_reals;
};

// The state of a row read from the database (not appended since) whose
// values are now these.
MemoryTable::RowState stateOf(const QVariantList &values, const QVariantList &original)
{
    return values == original ? MemoryTable::RowState::Unchanged : MemoryTable::RowState::Modified;
}

// The same for a row that was unchanged before the given fields were
// written: the fields not written still hold their original values.
MemoryTable::RowState stateAfterWriting(const QVariantList &values, const QVariantList &original,
                                        const QList<std::pair<int, QVariant>> &written)
{
    // The first differing field settles it; the row counts as unchanged when each written value
    // equals the original one.
    for (const auto &w : written)
        if (values.at(w.first) != original.at(w.first))
            return MemoryTable::RowState::Modified;
    return MemoryTable::RowState::Unchanged;
}

QCollator persianCollator()
{
    QCollator c{QLocale(QLocale::Persian, QLocale::Iran)};
    // Texts that differ in case alone tie, so the next sort key, or else the record order, decides
    // between them.
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);   // codes kept as text sort 9 before 10
    return c;
}

} // namespace

// ---------------------------------------------------------------- packed fields

// Copies of single fields laid out one value after another, for scans over
// every row (sums, searches) that would otherwise visit each row's own block
// of memory. A field is packed on first use and kept in step as records change.
class MemoryTable::Packed
{
public:
    // The columns are indexed by record number, so they must be dropped whenever records are
    // replaced or renumbered. The next scan packs a field again.
    void clear()
    {
        m_wholes.clear();
        m_reals.clear();
        m_texts.clear();
    }

    // Adds a blank slot to the fields packed so far. It must run right after a record is added, or
    // the columns would be shorter than m_records and a later update would write past their end.
    void append()
    {
        for (auto &c : m_wholes)
            if (c)
                c->push_back(0);
        for (auto &c : m_reals)
            if (c)
                c->push_back(0);
        for (auto &t : m_texts)
            if (t)
                t->put(int(t->start.size()), QVariant());
    }

    void removeLast()
    {
        for (auto &c : m_wholes)
            if (c)
                c->pop_back();
        for (auto &c : m_reals)
            if (c)
                c->pop_back();
        for (auto &t : m_texts)
            if (t) {
                // The arena is not rewound; the removed row's characters merely stay behind
                // unused.
                t->start.pop_back();
                t->length.pop_back();
            }
    }

    void update(int record, const QVariantList &values)
    {
        for (int f = 0; f < int(values.size()); ++f)
            updateField(record, f, values.at(f));
    }

    // One field of a record given its new value.
    void updateField(int record, int field, const QVariant &value)
    {
        // The lists reach only as far as the highest field scanned so far, and hold null for
        // fields skipped in between; such fields need no upkeep.
        if (field < int(m_wholes.size()) && m_wholes[field])
            (*m_wholes[field])[record] = wholeNumberOf(value);
        if (field < int(m_reals.size()) && m_reals[field])
            (*m_reals[field])[record] = realNumberOf(value);
        if (field < int(m_texts.size()) && m_texts[field])
            m_texts[field]->put(record, value);   // the old text stays unused in the arena
    }

    // Packs the field on its first use. The reference survives the packing of other fields,
    // because each column sits behind its own pointer, but not a clear().
    const std::vector<qint64> &wholes(int field, const QVector<Record> &records)
    {
        auto &c = slot(m_wholes, field);
        if (!c) {
            c = std::make_unique<std::vector<qint64>>(records.size());
            for (int r = 0; r < records.size(); ++r)
                (*c)[r] = wholeNumberOf(records.at(r).values.at(field));
        }
        return *c;
    }

    const std::vector<double> &reals(int field, const QVector<Record> &records)
    {
        auto &c = slot(m_reals, field);
        if (!c) {
            c = std::make_unique<std::vector<double>>(records.size());
            for (int r = 0; r < records.size(); ++r)
                (*c)[r] = realNumberOf(records.at(r).values.at(field));
        }
        return *c;
    }

    // Answers the text with its case folded, not as stored. The view points into the arena, which
    // a later put may move, so it must not be kept across a change to the rows.
    QStringView text(int field, int record, const QVector<Record> &records)
    {
        auto &t = slot(m_texts, field);
        if (!t)
            t = packedText(field, records);
        return QStringView(t->arena).mid(t->start[record], t->length[record]);
    }

    // Packs those of the fields not packed yet, each on a thread of its own
    // when the rows are many: a search over several fields would otherwise
    // pack them one after another as its first keys reach them.
    void packTexts(std::vector<int> fields, const QVector<Record> &records)
    {
        // With duplicates removed, a field given twice is not packed twice.
        std::sort(fields.begin(), fields.end());
        fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
        std::erase_if(fields, [this](int f) { return f < int(m_texts.size()) && m_texts[size_t(f)]; });
        // Each thread writes its own element of made and only reads the records, so no lock is
        // needed. m_texts, which slot may resize, is filled after all threads have joined.
        std::vector<std::unique_ptr<Text>> made(fields.size());
        const auto pack = [&](size_t i) { made[i] = packedText(fields[i], records); };
        if (fields.size() > 1 && records.size() >= kRowsPackedApart) {
            std::vector<std::thread> threads;
            for (size_t i = 1; i < fields.size(); ++i)
                threads.emplace_back(pack, i);
            // This thread packs the first field itself, so three fields take two extra threads.
            pack(0);
            for (std::thread &t : threads)
                t.join();
        } else {
            for (size_t i = 0; i < fields.size(); ++i)
                pack(i);
        }
        for (size_t i = 0; i < fields.size(); ++i)
            slot(m_texts, fields[i]) = std::move(made[i]);
    }

private:
    // Rows from which fields are packed on threads of their own.
    static constexpr qsizetype kRowsPackedApart = 10000;

    struct Text;

    // Reads the records only, so that several fields may be packed at once.
    static std::unique_ptr<Text> packedText(int field, const QVector<Record> &records)
    {
        auto t = std::make_unique<Text>();
        // Sized from a sample up front: growing a large arena step by step
        // copies it again and again.
        qsizetype sample = 0;
        QString spare;
        const int probe = int(qMin(records.size(), qsizetype(256)));
        for (int r = 0; r < probe; ++r)
            sample += textOf(records.at(r).values.at(field), spare).size();
        // With 10000 records and 5120 characters in the 256 probed, the estimate is 200000; a
        // quarter more and 4096 make 254096. A sample that misleads does no harm to the result,
        // since put enlarges the arena when needed.
        t->arena.resize(probe ? sample * records.size() / probe * 5 / 4 + 4096 : 4096);
        t->start.reserve(size_t(records.size()));
        t->length.reserve(size_t(records.size()));
        for (int r = 0; r < records.size(); ++r)
            t->put(r, records.at(r).values.at(field));
        return t;
    }

    // The folded texts of one field, end to end in a single string. Record r's text starts at
    // start[r] and runs for length[r] characters.
    struct Text
    {
        QString arena;            // grown by doubling; used up to 'used'
        qsizetype used = 0;
        std::vector<qsizetype> start;
        std::vector<int> length;

        // Writes at the end of the used part even when the record already had a text, so a longer
        // new value cannot run into its neighbour. The record is an existing one or the next in
        // line, which gets its slot here.
        void put(int record, const QVariant &value)
        {
            QString spare;
            const QStringView text = textOf(value, spare);
            // At least doubling keeps the number of copies small when many rows are added one by
            // one.
            if (used + text.size() > arena.size())
                arena.resize(qMax(2 * arena.size(), used + text.size() + 4096));
            QChar *out = arena.data() + used;
            for (QChar c : text)
                *out++ = folded(c);
            if (record == int(start.size())) {
                start.push_back(0);
                length.push_back(0);
            }
            start[record] = used;
            length[record] = int(text.size());
            used += text.size();
        }

        // Folds one code unit to one code unit, so a folded text is as long as its source and fits
        // the room put has made. The common ranges are answered first, without a Unicode table
        // lookup.
        static QChar folded(QChar c)
        {
            const char16_t u = c.unicode();
            if (u >= u'A' && u <= u'Z')
                return QChar(char16_t(u + 32));
            if (u < 0x80 || (u >= 0x0600 && u <= 0x06FF))   // Latin lower case, Arabic script: no case
                return c;
            return c.toCaseFolded();
        }
    };

    // Lengthens the list to reach the field and answers its pointer, which may still be null for
    // the caller to fill. Reaching a higher field later may move the list, so the reference is for
    // immediate use.
    template<typename T>
    static std::unique_ptr<T> &slot(std::vector<std::unique_ptr<T>> &byField, int field)
    {
        if (field >= int(byField.size()))
            byField.resize(field + 1);
        return byField[field];
    }

    // By field; empty until a field is first scanned.
    std::vector<std::unique_ptr<std::vector<qint64>>> m_wholes;
    std::vector<std::unique_ptr<std::vector<double>>> m_reals;
    std::vector<std::unique_ptr<Text>> m_texts;
};

// ---------------------------------------------------------------- Change

QVariant MemoryTable::Change::oldValue(const QString &field) const
{
    // An inserted row carries no old values; value(i) then answers an invalid QVariant for a known
    // field, while an unknown name raises.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).size() == field.size() && fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return oldValues.value(i);
    throw DbError(QStringLiteral("Field not found: %1").arg(field));
}

QVariant MemoryTable::Change::newValue(const QString &field) const
{
    // For a deleted row these are its original values, as changes() fills them in.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).size() == field.size() && fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return newValues.value(i);
    throw DbError(QStringLiteral("Field not found: %1").arg(field));
}

// ---------------------------------------------------------------- loading

MemoryTable::MemoryTable(QObject *parent) : QObject(parent), m_packed(std::make_unique<Packed>()) {}

MemoryTable::~MemoryTable() = default;

void MemoryTable::Open()
{
    if (!m_source)
        throw DbError(QStringLiteral("Memory table has no data set"));
    m_source->Open();
    load(*m_source);
}

// Replaces all records, dropping an open edit and any changes not yet written. The filter and sort
// stay when the field names are the same as before, and are applied to the new rows.
void MemoryTable::load(const DataSet &rows)
{
    const QStringList fields = rows.fieldNames();
    if (fields != m_fields) {
        // Filter and sort name fields by position; they mean nothing for other columns.
        m_filter = nullptr;
        m_sort.clear();
    }
    m_fields = fields;
    m_packed->clear();
    m_records.clear();
    m_records.reserve(rows.allRows().size());
    for (const QVariantList &row : rows.allRows()) {
        Record rec;
        // Both lists share one block of memory until an edit detaches values, so an untouched row
        // is not stored twice.
        rec.values = row;
        rec.original = row;
        // The counter runs on from load to load, so an id remembered from earlier rows does not
        // match a new one by chance.
        rec.id = m_nextId++;
        m_records.append(std::move(rec));
    }
    // Has to come before rebuildOrder, which chooses between number and text comparison by these
    // types.
    detectFieldTypes();
    m_buffer.clear();
    m_state = State::Browse;
    rebuildOrder();
    rebuildView();
    m_pos = 0;
    m_bof = true;
    notifyLoaded();
}

// Changes not yet written go with the records. Field names, types, filter and sort are left in
// place for a later load.
void MemoryTable::Close()
{
    m_packed->clear();
    m_records.clear();
    m_order.clear();
    m_view.clear();
    m_buffer.clear();
    m_pos = 0;
    m_bof = true;
    m_state = State::Inactive;
    notifyLoaded();
}

void MemoryTable::detectFieldTypes()
{
    m_types = QVector<int>(m_fields.size(), QMetaType::UnknownType);
    // Row after row, each row's values read together, until every field has
    // met a value: the fields empty in the first rows are found in one walk
    // rather than one walk over the rows each.
    std::vector<int> unknown(size_t(m_fields.size()));
    std::iota(unknown.begin(), unknown.end(), 0);
    for (const Record &rec : std::as_const(m_records)) {
        if (unknown.empty())
            break;
        // Dropping a field from unknown fixes its type as that of its first value. A field empty
        // in every row keeps UnknownType, and coerce then takes values of whatever type for it.
        std::erase_if(unknown, [this, &rec](int f) {
            const QVariant &v = rec.values.at(f);
            if (v.isNull())
                return false;
            m_types[f] = v.typeId();
            return true;
        });
    }
}

// ---------------------------------------------------------------- fields

int MemoryTable::fieldIndex(const QString &name) const
{
    // Comparing lengths first spares the case-insensitive comparison for names of another length.
    // Where two fields share a name, the first is found.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).size() == name.size() && m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int MemoryTable::requireField(const QString &name) const
{
    const int f = fieldIndex(name);
    if (f < 0)
        throw DbError(QStringLiteral("Field not found: %1").arg(name));
    return f;
}

bool MemoryTable::isWholeNumberType(int metaType)
{
    switch (metaType) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool MemoryTable::isRealType(int metaType)
{
    return metaType == QMetaType::Double || metaType == QMetaType::Float;
}

bool MemoryTable::isNumericField(int field) const
{
    return isIntegerField(field) || (field >= 0 && field < m_types.size() && isRealType(m_types.at(field)));
}

bool MemoryTable::isIntegerField(int field) const
{
    // An index outside the columns answers false, so the -1 of fieldIndex may be passed in.
    return field >= 0 && field < m_types.size() && isWholeNumberType(m_types.at(field));
}

// Whether the field holds the value as it is: an empty value with no type,
// or one of the field's own type, or any value of a field that converts none.
bool MemoryTable::heldAsIs(int field, const QVariant &value) const
{
    if (!value.isValid())
        return true;
    // A null that carries a type goes on to coerce, which replaces it with an untyped empty value.
    if (value.isNull())
        return false;
    const int type = m_types.at(field);
    // An int is missing from this list on purpose of the storage: a whole-number field takes
    // written values as qint64, so coerce widens it.
    if (value.typeId() == type && (type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::QString))
        return true;
    return !isWholeNumberType(type) && !isRealType(type) && type != QMetaType::QString;
}

// Brings a written value to the field's type, so that sorting and totals can go by the column's
// type. A value that cannot be converted raises DbError; callers convert before they change a
// record, which leaves the row intact.
QVariant MemoryTable::coerce(int field, const QVariant &value) const
{
    if (value.isNull())
        return QVariant();
    if (heldAsIs(field, value))
        return value;
    const int type = m_types.at(field);
    const bool isText = value.typeId() == QMetaType::QString;
    if (isWholeNumberType(type)) {
        // An edit cleared to blanks means no value, not zero.
        if (isText && numberText(value).isEmpty())
            return QVariant();
        bool ok = false;
        const qint64 n = isText ? numberText(value).toLongLong(&ok) : value.toLongLong(&ok);
        // A real with a fraction is refused, not rounded: whatever whole number 2.5 converts to
        // differs from 2.5, whereas 3.0 is taken as 3.
        if (!ok || (isRealType(value.typeId()) && double(n) != value.toDouble()))
            throw DbError(QStringLiteral("Not a whole number for %1: %2").arg(m_fields.at(field), value.toString()));
        return QVariant::fromValue<qint64>(n);
    }
    if (isRealType(type)) {
        if (isText && numberText(value).isEmpty())
            return QVariant();
        bool ok = false;
        const double d = isText ? numberText(value).toDouble(&ok) : value.toDouble(&ok);
        if (!ok)
            throw DbError(QStringLiteral("Not a number for %1: %2").arg(m_fields.at(field), value.toString()));
        return d;
    }
    if (type == QMetaType::QString)
        return value.toString();
    return value;
}

// ---------------------------------------------------------------- navigation

int MemoryTable::currentRecord() const
{
    // m_pos may stand one past the last row, or at 0 in an empty view; both mean that there is no
    // current record.
    return m_pos >= 0 && m_pos < m_view.size() ? m_view.at(m_pos) : -1;
}

// Post writes to the record under m_pos, so an open edit must be posted before the position, the
// order or the view changes; otherwise its values would land in another row.
void MemoryTable::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
}

// Does no range check of its own; callers pass a position within the view or the one just past its
// end.
void MemoryTable::setPosition(int pos)
{
    m_pos = pos;
    // A move made while controls are disabled is not reported here; EnableControls sends the final
    // position.
    if (!ControlsDisabled())
        emit currentChanged(m_pos);
}

void MemoryTable::First()
{
    checkBrowseMode();
    setPosition(0);
    m_bof = true;
}

void MemoryTable::Last()
{
    checkBrowseMode();
    setPosition(m_view.isEmpty() ? 0 : int(m_view.size()) - 1);
    m_bof = m_view.isEmpty();
}

void MemoryTable::Next()
{
    checkBrowseMode();
    // From the last row this steps to m_view.size(), where no record is current; a further call
    // stays there.
    if (m_pos < m_view.size())
        setPosition(m_pos + 1);
    m_bof = false;
}

void MemoryTable::Prior()
{
    checkBrowseMode();
    if (m_pos > 0) {
        setPosition(m_pos - 1);
        m_bof = false;
    } else {
        // The first row stays current, and the flag alone tells that there was nothing before it.
        m_bof = true;
    }
}

// Counts from 1 within the view, so the number changes with filter and sort; 0 means that no row
// is current.
int MemoryTable::RecNo() const
{
    return currentRecord() < 0 ? 0 : m_pos + 1;
}

void MemoryTable::setRecNo(int recNo)
{
    checkBrowseMode();
    // With 10 rows, 3 gives position 2 and 0 is held at position 0, while 11 or more gives 10,
    // past the last row.
    setPosition(qBound(0, recNo - 1, int(m_view.size())));
    m_bof = m_pos == 0;
}

bool MemoryTable::Locate(const QString &field, const QVariant &value)
{
    const int f = requireField(field);
    checkBrowseMode();
    // Searches from the top of the view, so a row the filter hides is not found and the first
    // match wins. Without a match the position stays as it was.
    for (int p = 0; p < m_view.size(); ++p) {
        const QVariant &v = m_records.at(m_view.at(p)).values.at(f);
        // The comparison as text lets "12" find the number 12; an empty field does not match an
        // empty text that way.
        if (v == value || (!v.isNull() && v.toString() == value.toString())) {
            setPosition(p);
            return true;
        }
    }
    return false;
}

Field MemoryTable::FieldByName(const QString &name) const
{
    const int f = requireField(name);
    const int rec = currentRecord();
    // Without a current row a known field reads as null; an unknown name has already raised.
    if (rec < 0)
        return Field(m_fields.at(f), QVariant());
    // During an edit the buffer is read, so a caller sees values it has set before they are
    // posted.
    const bool editing = m_state == State::Edit || m_state == State::Insert;
    return Field(m_fields.at(f), editing ? m_buffer.at(f) : m_records.at(rec).values.at(f));
}

void MemoryTable::setValue(const QString &name, const QVariant &value)
{
    const int f = requireField(name);
    // The first write opens the edit by itself. On an empty table Edit() appends a row instead,
    // and the write goes into that.
    if (m_state == State::Browse)
        Edit();
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    // Only the buffer takes the value; the record, its state and the packed columns follow at
    // Post().
    m_buffer[f] = coerce(f, value);
    notifyRow(&MemoryTable::rowChanged, m_pos);
}

// ---------------------------------------------------------------- editing

void MemoryTable::Edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    if (m_view.isEmpty()) {
        Append();   // as the platform did: editing an empty table adds a row
        return;
    }
    // After a loop has run past the end, the last row is the one edited; without this step the
    // index into m_view would be out of range.
    if (m_pos >= m_view.size())
        m_pos = int(m_view.size()) - 1;
    // Edits work on this copy, so Cancel() has only to drop it.
    m_buffer = m_records.at(m_view.at(m_pos)).values;
    m_state = State::Edit;
}

// The empty row becomes a record at once, last in m_records, m_order and m_view, and what is typed
// goes into the buffer. Cancel() relies on that last place to take the row out again.
void MemoryTable::Append()
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    checkBrowseMode();
    Record rec;
    for (int i = 0; i < m_fields.size(); ++i)
        rec.values.append(QVariant());
    rec.state = RowState::Inserted;
    // fresh lasts until the changes are merged, even once state says Deleted: it tells that the
    // database does not know the row.
    rec.fresh = true;
    rec.id = m_nextId++;
    m_records.append(rec);
    m_packed->append();
    m_order.append(int(m_records.size()) - 1);
    m_view.append(int(m_records.size()) - 1);
    m_buffer = rec.values;
    m_state = State::Insert;
    const int pos = int(m_view.size()) - 1;
    notifyRow(&MemoryTable::rowInserted, pos);
    setPosition(pos);
    m_bof = false;
}

// The values by field position as the fields hold them, missing ones empty;
// values held as they are keep the list as given.
QVariantList MemoryTable::held(const QVariantList &values) const
{
    QVariantList out = values;
    // A list longer than the fields is cut to their number.
    if (out.size() != m_fields.size())
        out.resize(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const QVariant &v = std::as_const(out).at(i);
        if (!heldAsIs(i, v))
            out[i] = coerce(i, v);
    }
    return out;
}

// A new row appended after every other, in the order and the view.
void MemoryTable::appendRecord(QVariantList values)
{
    Record rec;
    rec.values = std::move(values);
    rec.state = RowState::Inserted;
    rec.fresh = true;
    rec.id = m_nextId++;
    const int record = int(m_records.size());
    m_records.append(std::move(rec));
    // The packed columns need a slot for the new record before update can write into it.
    m_packed->append();
    m_packed->update(record, m_records.at(record).values);
    m_order.append(record);
    // The row is shown without asking the filter or the sort; they apply to it at the next
    // rebuild.
    m_view.append(record);
}

void MemoryTable::appendRow(const QVariantList &values)
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    checkBrowseMode();
    // held() may raise for a value the field cannot take, and does so before a record is added.
    appendRecord(held(values));
    const int pos = int(m_view.size()) - 1;
    notifyRow(&MemoryTable::rowInserted, pos);
    setPosition(pos);
    m_bof = false;
}

void MemoryTable::appendRows(const QVector<QVariantList> &rows)
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    if (rows.isEmpty())
        return;
    checkBrowseMode();
    // All rows are converted before the first is appended, so a bad value in the last one leaves
    // the table without any of them.
    QVector<QVariantList> values;
    values.reserve(rows.size());
    for (const QVariantList &row : rows)
        values.append(held(row));
    appendHeld(std::move(values));
}

void MemoryTable::appendCopies(const QVariantList &line, const QList<int> &fields, const QVariantList &values)
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    if (fields.isEmpty() || values.size() < fields.size())
        return;
    checkBrowseMode();
    const QVariantList base = held(line);
    QVector<QVariantList> rows;
    rows.reserve(values.size() / fields.size());
    // Each group of fields.size() values makes one row, a copy of line with those fields replaced.
    // Two fields and seven values give three rows; the seventh value is too few for a group and is
    // ignored.
    for (qsizetype from = 0; from + fields.size() <= values.size(); from += fields.size()) {
        QVariantList row = base;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const int field = fields.at(i);
            const QVariant &value = values.at(from + i);
            row[field] = heldAsIs(field, value) ? value : coerce(field, value);
        }
        rows.append(std::move(row));
    }
    appendHeld(std::move(rows));
}

// Rows whose values the fields hold as they are, appended after every
// other; the last one becomes the current row.
void MemoryTable::appendHeld(QVector<QVariantList> &&rows)
{
    const qsizetype wanted = m_records.size() + rows.size();
    // Reserving exactly what is wanted would copy the records again at each small batch. Adding 10
    // rows to 1000 reserves 2000, which leaves room for the batches to come.
    if (m_records.capacity() < wanted)
        m_records.reserve(qMax(wanted, 2 * m_records.size()));
    for (QVariantList &row : rows)
        appendRecord(std::move(row));
    // The position is set directly because one reset announces all the new rows and the current
    // one together.
    m_pos = int(m_view.size()) - 1;
    m_bof = false;
    notifyReset();
}

// Writes straight into the record at a view position, without the edit buffer and without moving
// the current row. The row also keeps its place: neither sort nor filter runs again.
void MemoryTable::setValuesAt(int pos, const QList<std::pair<int, QVariant>> &values)
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("The table is not open"));
    // Posting does not reorder the view, so pos still means the same row afterwards.
    checkBrowseMode();
    if (values.isEmpty())
        return;
    // Every value is held before any is written, so that a value the field
    // cannot hold leaves the row as it was.
    QVarLengthArray<QVariant, 16> heldValues;
    heldValues.reserve(values.size());
    for (const auto &[field, value] : values)
        heldValues.append(coerce(field, value));
    const int record = m_view.at(pos);
    Record &rec = m_records[record];
    for (qsizetype i = 0; i < values.size(); ++i)
        rec.values[values.at(i).first] = std::move(heldValues[i]);
    // Only the fields written can have left an unchanged row; a modified
    // one may have come back to its original values as a whole.
    if (!rec.fresh)
        rec.state = rec.state == RowState::Unchanged ? stateAfterWriting(rec.values, rec.original, values)
                                                     : stateOf(rec.values, rec.original);
    // The new values were moved out of heldValues, so the packed columns take theirs from the
    // record.
    for (const auto &w : values)
        m_packed->updateField(record, w.first, rec.values.at(w.first));
    notifyRow(&MemoryTable::rowChanged, pos);
}

// Moves the buffer into the record and its packed columns. The row stays where it is in the view
// even if its new values would sort or filter differently; in other states the call does nothing.
void MemoryTable::Post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    Record &rec = m_records[m_view.at(m_pos)];
    rec.values = m_buffer;
    // An edit that restores the original values makes the row unchanged again, and it is not
    // written. A fresh row stays Inserted whatever it holds.
    if (!rec.fresh)
        rec.state = stateOf(rec.values, rec.original);
    m_packed->update(m_view.at(m_pos), rec.values);
    m_buffer.clear();
    m_state = State::Browse;
    notifyRow(&MemoryTable::rowChanged, m_pos);
}

void MemoryTable::Cancel()
{
    // The record itself was not touched during the edit, so dropping the buffer is enough to undo
    // it.
    if (m_state == State::Edit) {
        m_buffer.clear();
        m_state = State::Browse;
        notifyRow(&MemoryTable::rowChanged, m_pos);
        return;
    }
    if (m_state != State::Insert)
        return;
    // The appended row is the newest record, last in every list: nothing
    // re-sorts or re-filters while it is pending.
    m_records.removeLast();
    m_packed->removeLast();
    m_order.removeLast();
    m_view.removeLast();
    m_buffer.clear();
    m_state = State::Browse;
    const int removed = m_pos;
    notifyRow(&MemoryTable::rowRemoved, removed);
    // Removing position 4 of five rows leaves four, and min(4, 3) makes position 3 current; an
    // emptied view gives 0.
    setPosition(qMax(0, qMin(removed, int(m_view.size()) - 1)));
}

void MemoryTable::Delete()
{
    if (m_state == State::Insert) {
        Cancel();
        return;
    }
    // An open edit is thrown away rather than posted, since the row is going anyway.
    if (m_state == State::Edit) {
        m_buffer.clear();
        m_state = State::Browse;
    }
    const int rec = currentRecord();
    if (rec < 0)
        throw DbError(QStringLiteral("There is no row to delete"));
    // The record stays in m_records so that changes() can report the deletion; only the order and
    // the view lose it.
    m_records[rec].state = RowState::Deleted;
    m_order.removeAt(m_order.indexOf(rec));
    const int removed = m_pos;
    m_view.removeAt(removed);
    notifyRow(&MemoryTable::rowRemoved, removed);
    // The row that followed has moved up into this position and becomes current; after the last
    // row, the one before it does.
    setPosition(qMax(0, qMin(removed, int(m_view.size()) - 1)));
}

// Tells the state as of the last Post(): values still in the buffer do not show here.
MemoryTable::RowState MemoryTable::UpdateStatus() const
{
    const int rec = currentRecord();
    return rec < 0 ? RowState::Unchanged : m_records.at(rec).state;
}

// ---------------------------------------------------------------- cached updates

bool MemoryTable::UpdatesPending() const
{
    // A row added and deleted again before it was written is left out, as the database has nothing
    // to remove. An edit of an existing row counts once it is posted.
    for (const Record &rec : m_records)
        if (rec.state != RowState::Unchanged && !(rec.fresh && rec.state == RowState::Deleted))
            return true;
    return false;
}

QList<MemoryTable::Change> MemoryTable::changes() const
{
    // Deletions go first so that a row deleted and typed again with the same
    // unique code does not collide with itself.
    QList<Change> list;
    for (RowState kind : {RowState::Deleted, RowState::Modified, RowState::Inserted}) {
        for (const Record &rec : m_records) {
            if (rec.state != kind || (rec.fresh && kind == RowState::Deleted))
                continue;
            Change c;
            c.state = kind;
            c.fields = m_fields;
            // Without old values a writer can tell that there is no stored row to look for.
            c.oldValues = rec.fresh ? QVariantList() : rec.original;
            // A row edited and then deleted is reported with the values it was loaded with, not
            // the edited ones.
            c.newValues = kind == RowState::Deleted ? rec.original : rec.values;
            list.append(c);
        }
    }
    return list;
}

QList<MemoryTable::Change> MemoryTable::everyRowAsChange() const
{
    QList<Change> list = changes();
    // Untouched rows follow the real changes, as modified rows whose old and new values are equal;
    // deleted ones come only from changes().
    for (const Record &rec : m_records) {
        if (rec.state != RowState::Unchanged)
            continue;
        Change c;
        c.state = RowState::Modified;
        c.fields = m_fields;
        c.oldValues = rec.original;
        c.newValues = rec.values;
        list.append(c);
    }
    return list;
}

// Keeps the records with their states and originals, but not an open edit. The vector is shared
// until one side changes, so taking a snapshot copies little.
MemoryTable::Snapshot MemoryTable::snapshot() const
{
    Snapshot saved;
    saved.records = m_records;
    const int rec = currentRecord();
    // The id is kept rather than the position, which may be another one after restore has sorted
    // and filtered; 0 stands for no current row.
    saved.current = rec < 0 ? 0 : m_records.at(rec).id;
    return saved;
}

void MemoryTable::restore(const Snapshot &saved)
{
    m_buffer.clear();
    if (m_state != State::Inactive)
        m_state = State::Browse;
    m_records = saved.records;
    // Record numbers may now belong to other rows, so columns packed before would answer wrong
    // values.
    m_packed->clear();
    // The order must be rebuilt before the view, which is filtered out of it.
    rebuildOrder();
    rebuildView();
    const int pos = positionOfRowId(saved.current);
    m_pos = pos < 0 ? 0 : pos;
    notifyReset();
}

void MemoryTable::ApplyUpdates(Database &db, const Writer &writer)
{
    // An open edit is posted first, so that it is among the changes written.
    checkBrowseMode();
    const QList<Change> list = changes();
    if (list.isEmpty())
        return;
    {
        // If the writer raises, neither commit() nor the merge below is reached, and the table
        // keeps its changes as pending, so the call can be repeated.
        TransactionScope tx(db);
        for (const Change &c : list)
            writer(c);
        tx.commit();
    }
    // Runs once the commit has gone through; merging earlier would mark rows as unchanged that
    // were not stored.
    mergeChangeLog();
}

void MemoryTable::ApplyUpdates(CompanyConnection &connection, const Writer &writer)
{
    ApplyUpdates(connection.db(), writer);
}

void MemoryTable::mergeChangeLog()
{
    // Maps old record numbers to new ones as deleted records drop out. With record 1 of four
    // deleted it holds 0, -1, 1, 2, and a view of 3, 0, 2 becomes 2, 0, 1.
    QVector<int> newIndex(m_records.size(), -1);
    QVector<Record> kept;
    kept.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        Record rec = m_records.at(i);
        if (rec.state == RowState::Deleted)
            continue;
        // The values just written become the ones later edits are compared with.
        rec.original = rec.values;
        rec.state = RowState::Unchanged;
        rec.fresh = false;
        newIndex[i] = int(kept.size());
        kept.append(rec);
    }
    m_records = kept;
    m_packed->clear();
    // Delete() took deleted records out of both lists, so no -1 gets in here. The rows keep their
    // places, and no reset is sent.
    for (int &r : m_order)
        r = newIndex.at(r);
    for (int &r : m_view)
        r = newIndex.at(r);
}

void MemoryTable::CancelUpdates()
{
    // The id must be noted before the records are renumbered. If the current row was a fresh one
    // it disappears, and the first row becomes current.
    const quint64 current = currentRecord() < 0 ? 0 : m_records.at(currentRecord()).id;
    m_buffer.clear();
    if (m_state != State::Inactive)
        m_state = State::Browse;
    QVector<Record> kept;
    kept.reserve(m_records.size());
    for (Record rec : std::as_const(m_records)) {
        // Fresh rows go for good, deleted or not; the remaining ones, deleted ones among them,
        // return with their original values.
        if (rec.fresh)
            continue;
        rec.values = rec.original;
        rec.state = RowState::Unchanged;
        kept.append(rec);
    }
    m_records = kept;
    m_packed->clear();
    rebuildOrder();
    rebuildView();
    const int pos = positionOfRowId(current);
    m_pos = pos < 0 ? 0 : pos;
    notifyReset();
}

// ---------------------------------------------------------------- filter and sort

void MemoryTable::setFilter(RowPredicate filter, bool narrowing)
{
    // Posting comes first because the new view may no longer hold the row being edited.
    checkBrowseMode();
    const quint64 current = currentRecord() < 0 ? 0 : m_records.at(currentRecord()).id;
    // With narrowing the caller vouches that the new filter passes no row the old one refused, as
    // when one more letter is typed; testing the rows in view is then enough. This is worked out
    // before m_filter is replaced, since it asks whether there was a filter.
    const bool narrow = narrowing && m_filter && filter;
    m_filter = std::move(filter);
    if (narrow)
        m_view.removeIf([this](int r) { return !m_filter(*this, r); });
    else
        rebuildView();
    // The same row stays current if it is still shown; otherwise the first one takes over.
    const int pos = positionOfRowId(current);
    m_pos = pos < 0 ? 0 : pos;
    m_bof = m_pos == 0;
    notifyReset();
}

void MemoryTable::clearFilter()
{
    setFilter(nullptr);
}

void MemoryTable::sortBy(const QList<SortKey> &keys)
{
    checkBrowseMode();
    const quint64 current = currentRecord() < 0 ? 0 : m_records.at(currentRecord()).id;
    // The keys are kept for later rebuilds, so a reload with the same fields sorts again. An empty
    // list brings back the record order.
    m_sort = keys;
    rebuildOrder();
    rebuildView();
    const int pos = positionOfRowId(current);
    m_pos = pos < 0 ? 0 : pos;
    notifyReset();
}

void MemoryTable::rebuildOrder()
{
    QVector<int> live;
    live.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records.at(i).state != RowState::Deleted)
            live.append(i);
    // Record order is the order of loading, with rows added since at the end.
    if (m_sort.isEmpty()) {
        m_order = live;
        return;
    }
    const QCollator collator = persianCollator();
    std::vector<SortColumn> columns;
    for (const SortKey &key : std::as_const(m_sort)) {
        // A key for a field that does not exist is passed over, and the remaining keys still
        // apply.
        if (key.field < 0 || key.field >= m_fields.size())
            continue;
        columns.emplace_back(key, isIntegerField(key.field), isRealType(m_types.at(key.field)));
        const int f = key.field;
        columns.back().fill(live, [this, f](int r) -> const QVariant & { return m_records.at(r).values.at(f); },
                            collator);
    }
    // Holds slots, that is places in live, not record numbers. With live 0, 2, 3 a sorted 2, 0, 1
    // gives the order 3, 0, 2 at the end.
    std::vector<int> sorted(live.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // A single key tries the faster sort of pairs; several keys, or a column it refuses, take the
    // stable sort. When no key is usable all rows tie and keep record order.
    if (columns.size() != 1 || !columns.front().orderAlone(sorted))
        std::stable_sort(sorted.begin(), sorted.end(), [&columns](int a, int b) {
            for (const SortColumn &c : columns) {
                const int r = c.compare(a, b);
                if (r != 0)
                    return r < 0;
            }
            return false;
        });
    m_order.resize(live.size());
    for (int i = 0; i < int(sorted.size()); ++i)
        m_order[i] = live.at(sorted[i]);
}

void MemoryTable::rebuildView()
{
    if (!m_filter) {
        m_view = m_order;
        return;
    }
    m_view.clear();
    m_view.reserve(m_order.size());
    // The filter is given a record number, not a view position, and finds the posted values there,
    // not those in the buffer.
    for (int r : std::as_const(m_order))
        if (m_filter(*this, r))
            m_view.append(r);
}

// ---------------------------------------------------------------- direct reading

const QVariant &MemoryTable::valueAt(int pos, int field) const
{
    // The row being edited is read from the buffer, so a grid shows what has been typed so far.
    // The reference is good only until the table next changes.
    if (pos == m_pos && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer.at(field);
    return m_records.at(m_view.at(pos)).values.at(field);
}

QVariantList MemoryTable::rowAt(int pos) const
{
    if (pos == m_pos && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer;
    return m_records.at(m_view.at(pos)).values;
}

MemoryTable::RowState MemoryTable::rowStateAt(int pos) const
{
    return m_records.at(m_view.at(pos)).state;
}

quint64 MemoryTable::rowIdAt(int pos) const
{
    return m_records.at(m_view.at(pos)).id;
}

int MemoryTable::positionOfRowId(quint64 id) const
{
    // Callers pass 0 when there was no current row. A row that is hidden or deleted also gives -1,
    // since only the view is searched.
    if (id == 0)
        return -1;
    for (int p = 0; p < m_view.size(); ++p)
        if (m_records.at(m_view.at(p)).id == id)
            return p;
    return -1;
}

// ---------------------------------------------------------------- totals

namespace {

// Sum of a packed column of reals over the given view positions, or over the
// whole view.
double sumColumn(const std::vector<double> &column, const QVector<int> &view, const QVector<int> *positions)
{
    double sum = 0;
    // The column is indexed by record number, so view positions are first translated through view.
    // A null list means the whole view, while an empty list sums to 0.
    if (positions) {
        for (int p : *positions)
            sum += column[view.at(p)];
    } else {
        for (int r : view)
            sum += column[r];
    }
    return sum;
}

} // namespace

std::optional<qint64> MemoryTable::sumWhole(int field, const QVector<int> *positions) const
{
    // The packed column holds posted values, so an open edit is not yet part of the total; hidden
    // and deleted rows are left out as they are not in the view.
    const std::vector<qint64> &column = m_packed->wholes(field, m_records);
    Money::Sum sum;
    if (positions) {
        for (int p : *positions)
            sum.add(column[m_view.at(p)]);
    } else {
        for (int r : m_view)
            sum.add(column[r]);
    }
    return sum.value();
}

double MemoryTable::sumReal(int field, const QVector<int> *positions) const
{
    return sumColumn(m_packed->reals(field, m_records), m_view, positions);
}

const QVariant &MemoryTable::recordValue(int record, int field) const
{
    return m_records.at(record).values.at(field);
}

qint64 MemoryTable::recordWhole(int record, int field) const
{
    // The first call for a field packs it for all records, later ones only index it. Although
    // const, it may thus change m_packed, so it must not run on two threads at once.
    return m_packed->wholes(field, m_records)[record];
}

QStringView MemoryTable::recordText(int record, int field) const
{
    // Gives the case-folded copy, unlike recordValue, which gives the value as held.
    return m_packed->text(field, record, m_records);
}

void MemoryTable::prepareTextSearch(int field) const
{
    prepareTextSearch(QList<int>{field});
}

void MemoryTable::prepareTextSearch(const QList<int> &fields) const
{
    if (m_records.isEmpty())
        return;
    // Unknown and numeric fields are skipped. This step only saves time: recordText packs a field
    // by itself when it has to.
    std::vector<int> texts;
    for (int field : fields)
        if (field >= 0 && field < m_fields.size() && !isNumericField(field))
            texts.push_back(field);
    m_packed->packTexts(std::move(texts), m_records);
}

// ---------------------------------------------------------------- signals

void MemoryTable::DisableControls()
{
    // Calls may nest; signals resume when the outermost one has been matched by EnableControls.
    ++m_disabled;
}

void MemoryTable::EnableControls()
{
    // The first test ignores a call without a matching DisableControls, which would otherwise take
    // the counter below zero.
    if (m_disabled == 0 || --m_disabled > 0)
        return;
    if (m_loadedWhileDisabled)
        emit loaded();
    if (m_changedWhileDisabled)
        emit rowsReset();
    m_loadedWhileDisabled = m_changedWhileDisabled = false;
    // Sent even if nothing else was noted, because setPosition keeps no trace of a move made in
    // the meantime.
    emit currentChanged(m_pos);
}

void MemoryTable::notifyLoaded()
{
    if (ControlsDisabled())
        m_loadedWhileDisabled = true;
    else
        emit loaded();
    // New rows also invalidate what listeners show, so a reset follows loaded(), or is noted for
    // later together with it.
    notifyReset();
}

void MemoryTable::notifyReset()
{
    if (ControlsDisabled()) {
        m_changedWhileDisabled = true;
        return;
    }
    emit rowsReset();
    emit currentChanged(m_pos);
}

void MemoryTable::notifyRow(void (MemoryTable::*signal)(int), int pos)
{
    // While controls are disabled, signals for single rows melt into one rowsReset(): a thousand
    // changed rows then cost the listeners a single refresh.
    if (ControlsDisabled()) {
        m_changedWhileDisabled = true;
        return;
    }
    emit (this->*signal)(pos);
}
