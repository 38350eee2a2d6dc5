#pragma once

#include "DataSet.h"
#include "Field.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CompanyConnection;
class Database;

// Rows held in memory with cached updates: the link between a procedure's
// data set and an editing grid. The editing chain of an entry form is
//
//     DataSet (procedure and parameters)  -- setDataSet() -->  MemoryTable
//     MemoryTable  -->  DataGridModel (the data source)  -->  DBGridEh
//
// Open() runs the data set and copies its rows in; from then on rows are
// edited, appended and deleted here only, each with its row state, while the
// values as read are kept beside them. CancelUpdates() brings the read state
// back. ApplyUpdates() hands every changed row to the form's writer (the form's
// AC_ / ACAv_ procedure calls) inside one transaction: either every change
// lands and the cache is merged (all rows become unchanged), or nothing is
// written and the cached edits stay exactly as they were, so the user does
// not lose them when the database refuses a row.
//
// Forms walk and edit the rows the way they walked the platform's memory
// table: First/Next/Eof, FieldByName, Edit/Append/Post/Cancel/Delete,
// RecordCount and RecNo. setValue() in browse state starts an edit by itself,
// as a data source with auto-edit does. Moving to another row posts a pending
// edit first.
//
// The rows that navigation sees are the visible ones: not deleted, passing
// the filter, in sort order. Grids read them by position (0-based, RecNo - 1)
// through valueAt() and follow the signals. A row edited or appended stays
// visible until the filter or the order is set again. Writers run after the
// pending edit is posted; ApplyUpdates inside an outer transaction merges
// when its own level completes, and the outer rollback is then the caller's.
//
// Fields keep the type their first non-empty value had when read: a whole-
// number field takes "1,250,000" as 1250000 and refuses "abc" or 1.5.
class MemoryTable : public QObject
{
    Q_OBJECT
public:
    enum class RowState { Unchanged, Modified, Inserted, Deleted };
    enum class State { Inactive, Browse, Edit, Insert };

    // One changed row as the writer receives it.
    struct Change
    {
        RowState state = RowState::Unchanged;
        QStringList fields;
        QVariantList oldValues;   // as read; empty for an inserted row
        QVariantList newValues;   // as edited; the read values for a deleted row

        QVariant oldValue(const QString &field) const;
        QVariant newValue(const QString &field) const;
        Field field(const QString &name) const { return Field(name, newValue(name)); }
        Field oldField(const QString &name) const { return Field(name, oldValue(name)); }
    };

    // Writes one change; throws (DbError or any std::exception) to refuse it.
    using Writer = std::function<void(const Change &change)>;
    // A filter sees each row by its record number and reads it through
    // recordValue(), recordWhole() and recordText().
    using RowPredicate = std::function<bool(const MemoryTable &table, int record)>;
    struct SortKey
    {
        int field = 0;
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    explicit MemoryTable(QObject *parent = nullptr);
    ~MemoryTable() override;

    // Loading
    void setDataSet(DataSet *source) { m_source = source; }
    DataSet *dataSet() const { return m_source; }
    void Open();                         // runs the data set and loads its rows; throws DbError
    void load(const DataSet &rows);      // replaces every row, all unchanged
    void Close();
    bool Active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Fields
    QStringList fieldNames() const { return m_fields; }
    int FieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString &name) const;   // case-insensitive, -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    bool isNumericField(int field) const;
    bool isIntegerField(int field) const;
    static bool isWholeNumberType(int metaType);   // the QMetaType ids of whole numbers
    static bool isRealType(int metaType);

    // Reads for scans over many rows (sums, sorting, filtering) that skip
    // the conversion machinery when the value already has the wanted type.
    static qint64 wholeNumberOf(const QVariant &v);
    static double realNumberOf(const QVariant &v);
    static QStringView textOf(const QVariant &v, QString &spare);   // spare holds a converted value

    // Navigation over the visible rows
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return m_pos >= m_view.size(); }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_view.isEmpty(); }
    int RecordCount() const { return int(m_view.size()); }
    int RecNo() const;                   // 1-based; 0 when there is no current row
    void setRecNo(int recNo);
    bool Locate(const QString &field, const QVariant &value);

    // Values of the current row (the edit buffer while editing)
    Field FieldByName(const QString &name) const;   // throws DbError for an unknown name
    QVariant value(const QString &name) const { return FieldByName(name).Value(); }
    void setValue(const QString &name, const QVariant &value);   // throws DbError for a value the field cannot hold

    // Editing
    void Edit();
    void Append();
    // Appends and posts one row at once: values by field position (missing
    // ones empty), each held as setValue would hold it. The new row becomes
    // the current one.
    void appendRow(const QVariantList &values);
    // Appends many rows as appendRow would one by one, heard as one reset
    // rather than a signal a row: a row whose values the fields hold as
    // they are is kept as given, shared, not copied value by value. The
    // last row becomes the current one. A value a field cannot hold throws
    // before any row is appended.
    void appendRows(const QVector<QVariantList> &rows);
    // appendRows of rows alike but for a few fields: one row a group of
    // values (as many as fields, row after row), a copy of line with those
    // fields (by position) set to the group's values in their order. The
    // line is held once, the values one by one.
    void appendCopies(const QVariantList &line, const QList<int> &fields, const QVariantList &values);
    // Writes values (by field position) into the visible row at pos
    // (0-based) as setValue and Post would with that row current, without
    // moving to it: a pending edit is posted first, each value is held as
    // setValue holds it and the row's state follows. For a walk that fills
    // computed fields of many rows.
    void setValuesAt(int pos, const QList<std::pair<int, QVariant>> &values);
    void Post();
    void Cancel();                       // drops the pending edit or the appended row
    void Delete();
    RowState UpdateStatus() const;       // state of the current row

    // Cached updates
    bool UpdatesPending() const;
    QList<Change> changes() const;       // deletions, then modifications, then insertions
    // The same, with every row that is kept and unchanged handed over as a
    // modification too: a save that rewrites the whole document (its rows
    // carry the header id) writes rows whose values did not change.
    QList<Change> everyRowAsChange() const;
    void CancelUpdates();
    void ApplyUpdates(Database &db, const Writer &writer);
    void ApplyUpdates(CompanyConnection &connection, const Writer &writer);

    // The rows with their cached edits as they are now, to be put back when
    // a step that changes them (a save that drops or stamps rows) fails.
    class Snapshot;
    Snapshot snapshot() const;
    void restore(const Snapshot &saved);

    // Which rows are visible and in what order
    // narrowing: the new filter refuses every row the current one refuses
    // (a search text grown by a key), so only the visible rows are tested.
    void setFilter(RowPredicate filter, bool narrowing = false);
    void clearFilter();
    bool Filtered() const { return bool(m_filter); }
    void sortBy(const QList<SortKey> &keys);   // stable; an empty list gives the read order
    QList<SortKey> sortKeys() const { return m_sort; }

    // Direct reading by visible position (0-based), for grids and sums
    const QVariant &valueAt(int pos, int field) const;
    QVariantList rowAt(int pos) const;
    RowState rowStateAt(int pos) const;
    quint64 rowIdAt(int pos) const;      // stable for the life of the loaded rows
    int positionOfRowId(quint64 id) const;   // -1 when the row is not visible

    // Totals over visible rows: all of them (nullptr) or the given positions.
    // Whole numbers add up as qint64; a sum past 64 bits is empty. Sums and
    // filters read packed copies of the fields they scan, so that they stay
    // quick over many rows.
    std::optional<qint64> sumWhole(int field, const QVector<int> *positions = nullptr) const;
    double sumReal(int field, const QVector<int> *positions = nullptr) const;

    // A row as filters read it; record numbers hold until rows are loaded,
    // merged or restored again.
    const QVariant &recordValue(int record, int field) const;
    qint64 recordWhole(int record, int field) const;
    QStringView recordText(int record, int field) const;   // case-folded, for searching

    // Builds the packed copy a text search of the field scans, so that the
    // first key typed does not pay for it. Call when a search box opens.
    void prepareTextSearch(int field) const;
    void prepareTextSearch(const QList<int> &fields) const;   // packed at once

    // Signals stay quiet between these, as in a long walk over the rows;
    // EnableControls reports everything that happened meanwhile as one reset.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disabled > 0; }

signals:
    void loaded();                       // new rows (Open, load) or none (Close)
    void rowsReset();                    // rows, order or filter changed as a whole
    void rowChanged(int pos);
    void rowInserted(int pos);
    void rowRemoved(int pos);
    void currentChanged(int pos);

private:
    struct Record
    {
        QVariantList values;
        QVariantList original;
        RowState state = RowState::Unchanged;
        bool fresh = false;              // appended since the rows were read
        quint64 id = 0;
    };

    int requireField(const QString &name) const;
    int currentRecord() const;
    void checkBrowseMode();
    QVariant coerce(int field, const QVariant &value) const;
    bool heldAsIs(int field, const QVariant &value) const;
    QVariantList held(const QVariantList &values) const;
    void appendHeld(QVector<QVariantList> &&rows);
    void appendRecord(QVariantList values);
    void detectFieldTypes();
    void rebuildOrder();
    void rebuildView();
    void mergeChangeLog();
    void setPosition(int pos);
    void notifyLoaded();
    void notifyReset();
    void notifyRow(void (MemoryTable::*signal)(int), int pos);

    DataSet *m_source = nullptr;
    QStringList m_fields;
    QVector<int> m_types;                // QMetaType ids found in the rows, Unknown when all null
    QVector<Record> m_records;           // every row, deleted ones included
    QVector<int> m_order;                // records not deleted, in sort order
    QVector<int> m_view;                 // m_order passing the filter
    int m_pos = 0;
    bool m_bof = true;
    State m_state = State::Inactive;
    QVariantList m_buffer;
    RowPredicate m_filter;
    QList<SortKey> m_sort;
    quint64 m_nextId = 1;
    int m_disabled = 0;
    bool m_changedWhileDisabled = false;
    bool m_loadedWhileDisabled = false;
    class Packed;
    std::unique_ptr<Packed> m_packed;
};

class MemoryTable::Snapshot
{
    friend class MemoryTable;
    QVector<Record> records;
    quint64 current = 0;
};

inline qint64 MemoryTable::wholeNumberOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return *static_cast<const qlonglong *>(v.constData());
    case QMetaType::ULongLong:   // PostgreSQL's BIGINT as its driver reads it
        return qint64(*static_cast<const qulonglong *>(v.constData()));
    case QMetaType::Int:
        return *static_cast<const int *>(v.constData());
    default:
        return v.toLongLong();
    }
}

inline double MemoryTable::realNumberOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double *>(v.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong *>(v.constData()));
    default:
        return v.toDouble();
    }
}

inline QStringView MemoryTable::textOf(const QVariant &v, QString &spare)
{
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());
    spare = v.toString();
    return spare;
}
