/*
 * Serves a memory table to the grid's views as a flat list of rows, with display text, tick boxes,
 * sort markers, footers and in-place edits. A row map stands between view rows and table
 * positions: rows equal positions in plain mode, while groups and trees are laid out as extra or
 * folded rows of the same flat list. The table's signals drive everything, each handler deciding
 * between a narrow change signal and a full reset that rebuilds the map. Filters and sort keys are
 * kept here and handed to the table, so they can be set before it is open and applied once it
 * loads. Sums are worked out on first request and cached until rows, columns or ticks change.
 * Ticks are held by row id, so they stay with their records when positions move.
 */
#include "DataGridModel.h"

#include "DisplayFormat.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <numeric>

namespace {

const QColor kGroupHeaderColour(0xE4, 0xEA, 0xF2);

// A number as typed into a number cell: without its grouping, in Latin
// digits, and a whole number as a number. A table that read no rows knows no
// field types, and would keep the typed text as it is.
QVariant typedNumber(const QString &text)
{
    // "1,250" becomes the integer 1250. Text that is no whole number, such as "12.5", goes on as
    // plain text for the table to convert or refuse.
    const QString plain = DisplayFormat::plainNumberText(text);
    if (const std::optional<qint64> whole = DisplayFormat::parseInteger(plain))
        return QVariant::fromValue<qint64>(*whole);
    return plain;
}

} // namespace

DataGridModel::DataGridModel(QObject *parent) : QAbstractTableModel(parent) {}

// ---------------------------------------------------------------- table and columns

void DataGridModel::setTable(MemoryTable *table)
{
    beginResetModel();
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    m_ticks.clear();
    // With the remembered field list gone, onLoaded takes the new table's fields as unseen and
    // hands it the filter and sort keys kept here.
    m_fieldsSeen.clear();
    if (m_table) {
        connect(m_table, &MemoryTable::loaded, this, &DataGridModel::onLoaded);
        connect(m_table, &MemoryTable::rowsReset, this, &DataGridModel::onRowsReset);
        connect(m_table, &MemoryTable::rowChanged, this, &DataGridModel::onRowChanged);
        connect(m_table, &MemoryTable::rowInserted, this, &DataGridModel::onRowInserted);
        connect(m_table, &MemoryTable::rowRemoved, this, &DataGridModel::onRowRemoved);
        // The table speaks in positions and the views in rows, so the position is translated on
        // its way out. A record inside a closed node has no row and gives a negative number.
        connect(m_table, &MemoryTable::currentChanged, this,
                [this](int pos) { emit currentRecordChanged(m_rowMap.rowOfPosition(pos)); });
    }
    bindColumns();
    endResetModel();
    // A table that is already open will not announce a load for this connection, so the load
    // handler is called by hand.
    if (m_table && m_table->Active())
        onLoaded();
}

void DataGridModel::setColumns(const QList<GridColumn> &columns)
{
    // An empty list is a request for automatic columns. The flag is kept so that bindColumns can
    // make them afresh whenever the fields of the table change.
    m_autoColumns = columns.isEmpty();
    m_columns = columns;
    bindColumns();
}

void DataGridModel::bindColumns()
{
    beginResetModel();
    if (m_autoColumns) {
        // A grid without designed columns shows every field, as bound by default.
        m_columns.clear();
        for (const QString &f : m_table ? m_table->fieldNames() : QStringList()) {
            GridColumn c;
            c.FieldName = f;
            c.Title = f;
            c.Index = int(m_columns.size());
            m_columns.append(c);
        }
    }
    // This list runs parallel to m_columns and is rebuilt with it. Tick columns, and every column
    // while there is no table, get -1; a non-negative entry therefore implies a table, which
    // callers of fieldOf rely on.
    m_fieldOfColumn.clear();
    for (const GridColumn &c : std::as_const(m_columns))
        m_fieldOfColumn.append(m_table && !c.Checkbox ? m_table->fieldIndex(c.FieldName) : -1);
    // The map must be ready before the reset ends, because views ask for the row count as soon as
    // they hear of it. The footer caches are keyed by column number and would answer for the wrong
    // column if they outlived the old list.
    rebuildRowMap();
    invalidateFooter();
    endResetModel();
}

int DataGridModel::columnOf(const QString &fieldName) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns.at(c).FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int DataGridModel::tickColumn() const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns.at(c).Checkbox)
            return c;
    return -1;
}

bool DataGridModel::isNumericColumn(int column) const
{
    const int field = fieldOf(column);
    // Either test is enough: a column designed as an amount counts as numeric even when the table
    // does not report its field as a number.
    return (field >= 0 && m_table->isNumericField(field))
           || (column >= 0 && column < m_columns.size() && m_columns.at(column).isAmount());
}

int DataGridModel::alignment(int column) const
{
    // The forms give physical edges: a right-aligned column keeps its text at
    // the right edge in a right-to-left grid too.
    return int(m_columns.at(column).Alignment | Qt::AlignAbsolute);
}

int DataGridModel::fieldOf(int column) const
{
    return column >= 0 && column < m_fieldOfColumn.size() ? m_fieldOfColumn.at(column) : -1;
}

// ---------------------------------------------------------------- table signals

void DataGridModel::onLoaded()
{
    m_ticks.clear();
    const QStringList fields = m_table ? m_table->fieldNames() : QStringList();
    // An equal field list skips the rebinding and spares the table a second filter and sort. For
    // new fields the order matters: columns are bound first, because the quick filter takes its
    // fields from the visible columns.
    if (fields == m_fieldsSeen)
        return;   // the table kept its filter and order for the same fields
    m_fieldsSeen = fields;
    bindColumns();
    if (!m_filter.isEmpty())
        applyFilter();
    if (!m_sortKeys.isEmpty())
        applySort();
}

void DataGridModel::onRowsReset()
{
    resetRows();
}

void DataGridModel::resetRows()
{
    // The only path for changes that may move rows about. The row map is replaced between the two
    // reset signals, so no view is told of rows from a half-built map.
    beginResetModel();
    rebuildRowMap();
    invalidateFooter();
    endResetModel();
}

bool DataGridModel::rowKeysChanged(int pos) const
{
    // Compares the keys stored when the map was built with the values now in the table. A row
    // edited from group "A" to group "B" still carries key "A", so the answer is true. Call it
    // only in group or tree mode, as it takes every mode other than groups for a tree.
    const int row = m_rowMap.rowOfPosition(pos);
    // A record folded away has no row to compare with, so a change of its keys cannot be ruled out
    // and the caller rebuilds.
    if (row < 0)
        return true;
    const GridRowMap::Row &r = m_rowMap.row(row);
    if (m_rowMap.mode() == GridRowMap::Mode::Groups)
        return m_table->valueAt(pos, m_table->fieldIndex(m_groupField)).toString() != r.key;
    return m_table->valueAt(pos, m_table->fieldIndex(m_treeIdField)).toString() != r.key
           || m_table->valueAt(pos, m_table->fieldIndex(m_treeParentField)).toString() != r.parentKey;
}

void DataGridModel::onRowChanged(int pos)
{
    // The caches go first, so that whoever reads the new data on dataChanged gets fresh sums. In
    // plain mode the position is the row number, and one row's signal is enough.
    invalidateFooter();
    if (m_rowMap.mode() == GridRowMap::Mode::Plain) {
        emit dataChanged(index(pos, 0), index(pos, columnCount() - 1));
        return;
    }
    if (rowKeysChanged(pos))
        resetRows();
    else if (rowCount() > 0)   // group headers carry sums of their rows
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DataGridModel::onRowInserted(int pos)
{
    // In a group or a tree the new record can belong anywhere, or inside a closed node, so its
    // position says nothing about its row and the map is rebuilt.
    if (m_rowMap.mode() != GridRowMap::Mode::Plain) {
        resetRows();
        return;
    }
    beginInsertRows(QModelIndex(), pos, pos);
    endInsertRows();
    invalidateFooter();
}

void DataGridModel::onRowRemoved(int pos)
{
    // Removing a record can also empty a group or take away a parent, which a single-row signal
    // could not express.
    if (m_rowMap.mode() != GridRowMap::Mode::Plain) {
        resetRows();
        return;
    }
    beginRemoveRows(QModelIndex(), pos, pos);
    endRemoveRows();
    invalidateFooter();
}

void DataGridModel::rebuildRowMap()
{
    // Without an open table all three indexes stay -1 and the map falls back to plain.
    const bool active = m_table && m_table->Active();
    const int idField = active ? m_table->fieldIndex(m_treeIdField) : -1;
    const int parentField = active ? m_table->fieldIndex(m_treeParentField) : -1;
    const int groupField = active ? m_table->fieldIndex(m_groupField) : -1;
    // The tree needs both of its fields and takes precedence: with tree and group fields both
    // present, the group field has no effect. The closed keys go into the build, which is why each
    // fold or unfold ends in a rebuild.
    if (idField >= 0 && parentField >= 0)
        m_rowMap.buildTree(*m_table, idField, parentField, m_collapsed);
    else if (groupField >= 0)
        m_rowMap.buildGroups(*m_table, groupField, m_collapsed);
    else
        m_rowMap.setPlain();
}

// ---------------------------------------------------------------- model

int DataGridModel::rowCount(const QModelIndex &parent) const
{
    // No row has child rows in the sense of Qt's model. Tree depth is reported through
    // TreeLevelRole instead, which lets a plain table view show it.
    if (parent.isValid() || !m_table || !m_table->Active())
        return 0;
    return m_rowMap.rowCount(*m_table);
}

int DataGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns.size())
        return QVariant();
    // Answered before the split below, so that data rows also give a definite true or false.
    if (role == GroupHeaderRole)
        return isGroupHeader(index.row());
    if (isGroupHeader(index.row()))
        return groupHeaderData(index.row(), index.column(), role);
    return cellData(index.row(), index.column(), role);
}

QVariant DataGridModel::cellData(int row, int column, int role) const
{
    // Display gives the formatted text and edit the raw value, so an editor does not start from
    // the thousands separators. The three tree roles answer only in the column that carries the
    // marker; elsewhere they are empty.
    const GridColumn &col = m_columns.at(column);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case Qt::EditRole:
        return value(row, column);
    case Qt::TextAlignmentRole:
        return alignment(column);
    case Qt::CheckStateRole:
        if (col.Checkbox)
            return isTicked(row) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case TreeLevelRole:
        return isTree() && column == treeColumn() ? m_rowMap.row(row).level : QVariant();
    case HasChildrenRole:
        return isTree() && column == treeColumn() ? m_rowMap.row(row).hasChildren : QVariant();
    case ExpandedRole:
        return isTree() && column == treeColumn() ? isExpanded(row) : QVariant();
    default:
        return QVariant();
    }
}

int DataGridModel::leadingColumn() const
{
    // The data column the grid was designed to show first.
    int best = -1;
    // Picks the visible column with the smallest design Index, passing over tick columns. With a
    // tick column at Index 0, Name at 2 and Code at 1, Code is chosen. On equal Index the earlier
    // column stays, and column 0 is the answer when none qualifies.
    for (int c = 0; c < m_columns.size(); ++c) {
        const GridColumn &col = m_columns.at(c);
        if (!col.Checkbox && col.Visible && (best < 0 || col.Index < m_columns.at(best).Index))
            best = c;
    }
    return qMax(0, best);
}

int DataGridModel::groupLabelColumn() const
{
    // The label belongs under the title of the grouped field; when that field has no column, the
    // leading column takes it.
    const int c = columnOf(m_groupField);
    return c >= 0 ? c : leadingColumn();
}

int DataGridModel::treeColumn() const
{
    const int c = columnOf(m_treeField);
    return c >= 0 ? c : leadingColumn();
}

QVariant DataGridModel::groupHeaderData(int row, int column, int role) const
{
    // Valid only for rows where isGroupHeader is true, since it reads the group number of the row.
    // The label, for example "Tehran (3)" for three records, takes precedence over a footer figure
    // in the same column.
    const GridRowMap::Group &g = m_rowMap.group(m_rowMap.row(row).group);
    switch (role) {
    case Qt::DisplayRole:
        if (column == groupLabelColumn()) {
            const QString shown = DisplayFormat::format(g.value, m_columns.at(column).DisplayFormat);
            return QStringLiteral("%1 (%2)").arg(shown).arg(g.positions.size());
        }
        if (m_columns.at(column).FooterKind != GridColumn::Footer::None) {
            // Group and column are packed into one key: group 2, column 5 gives 2 * 4096 + 5 =
            // 8197. Keys stay distinct while there are fewer than 4096 columns. The sum is kept
            // because each repaint asks for it again.
            const qint64 key = qint64(m_rowMap.row(row).group) * 4096 + column;
            auto it = m_groupSumCache.find(key);
            if (it == m_groupSumCache.end())
                it = m_groupSumCache.insert(key, footerOver(column, &g.positions));
            return formatFooter(column, *it);
        }
        return QVariant();
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole:
        return QBrush(kGroupHeaderColour);
    case Qt::TextAlignmentRole:
        return alignment(column);
    case HasChildrenRole:
        return true;
    case ExpandedRole:
        return isExpanded(row);
    default:
        return QVariant();
    }
}

bool DataGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !m_table || isGroupHeader(index.row()))
        return false;
    const GridColumn &col = m_columns.at(index.column());
    if (role == Qt::CheckStateRole && col.Checkbox) {
        setTicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    const int field = fieldOf(index.column());
    // Columns without a field and read-only columns are refused here as well as in flags(), so a
    // direct call cannot write to them either.
    if (role != Qt::EditRole || field < 0 || col.ReadOnly)
        return false;
    const QVariant v =
        isNumericColumn(index.column()) && value.typeId() == QMetaType::QString ? typedNumber(value.toString()) : value;
    // The table writes to its current record, so the edited row has to become current first. An
    // edit thereby moves the table's RecNo.
    m_table->setRecNo(recNoAt(index.row()));
    try {
        m_table->setValue(m_table->fieldNames().at(field), v);
        m_table->Post();
    } catch (const DbError &) {
        // A refused value is rolled back, leaving the table out of edit mode, and false tells the
        // view that nothing was stored. On success no dataChanged is sent from here; onRowChanged
        // sends it when the table reports the change.
        m_table->Cancel();
        return false;
    }
    return true;
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Group headers can be selected but neither ticked nor edited, for there is no record behind
    // them.
    if (isGroupHeader(index.row()))
        return f;
    const GridColumn &col = m_columns.at(index.column());
    if (col.Checkbox)
        return f | Qt::ItemIsUserCheckable;
    if (!col.ReadOnly && fieldOf(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section >= rowCount())
            return QVariant();
        // Record numbers start at 1, so 0 marks a group header, whose row title stays blank.
        const int recNo = recNoAt(section);
        return recNo > 0 ? QVariant(recNo) : QVariant();
    }
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    const GridColumn &col = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        // "|" separates the levels of a title: "Amount|Debit" shows "Debit" here and gives
        // "Amount" as its TitleGroupRole. Only the last part is split off, so "A|B|C" yields "C"
        // and "A|B".
        return col.Title.section(QLatin1Char('|'), -1);
    case TitleGroupRole:
        return col.Title.contains(QLatin1Char('|')) ? col.Title.section(QLatin1Char('|'), 0, -2) : QString();
    case SortMarkerRole:
    case SortIndexRole:
        // The marker is 2 for ascending, 1 for descending and 0 for unsorted. The index counts
        // keys from 1, but stays 0 for a lone key, where a number would tell the user nothing.
        for (int i = 0; i < m_sortKeys.size(); ++i) {
            if (m_sortKeys.at(i).first.compare(col.FieldName, Qt::CaseInsensitive) != 0)
                continue;
            if (role == SortIndexRole)
                return m_sortKeys.size() > 1 ? i + 1 : 0;
            return m_sortKeys.at(i).second == Qt::AscendingOrder ? 2 : 1;
        }
        return 0;
    default:
        return QVariant();
    }
}

// ---------------------------------------------------------------- rows

int DataGridModel::recNoAt(int row) const
{
    // Positions count from 0 and RecNo from 1: position 4 is RecNo 5. rowOfRecNo takes the same
    // step backwards.
    const int pos = m_rowMap.positionAt(row);
    return pos < 0 ? 0 : pos + 1;
}

int DataGridModel::rowOfRecNo(int recNo) const
{
    return m_rowMap.rowOfPosition(recNo - 1);
}

bool DataGridModel::isGroupHeader(int row) const
{
    return m_rowMap.mode() == GridRowMap::Mode::Groups && m_rowMap.positionAt(row) < 0;
}

QVariant DataGridModel::value(int row, int column) const
{
    const int pos = m_rowMap.positionAt(row);
    const int field = fieldOf(column);
    // Group headers, tick columns and positions beyond the table's present records all give an
    // empty value.
    if (!m_table || pos < 0 || field < 0 || pos >= m_table->RecordCount())
        return QVariant();
    return m_table->valueAt(pos, field);
}

QString DataGridModel::displayText(int row, int column) const
{
    if (isGroupHeader(row))
        return groupHeaderData(row, column, Qt::DisplayRole).toString();
    return DisplayFormat::format(value(row, column), m_columns.at(column).DisplayFormat);
}

// ---------------------------------------------------------------- filters

QStringList DataGridModel::quickFields() const
{
    QStringList fields;
    for (const GridColumn &c : m_columns)
        if (c.Visible && !c.Checkbox)
            fields << c.FieldName;
    return fields;
}

void DataGridModel::applyFilter()
{
    // Without an open table the filter simply waits in m_filter, and onLoaded applies it.
    if (!m_table || !m_table->Active())
        return;
    // The comparison is with the filter last handed over, so m_appliedFilter may be updated only
    // after setFilter. Narrowing is claimed only while the table is filtered, since otherwise
    // there is no earlier result to narrow.
    const bool narrowing = m_table->Filtered() && m_filter.narrows(m_appliedFilter, *m_table);
    m_table->setFilter(m_filter.predicate(*m_table, quickFields()), narrowing);
    m_appliedFilter = m_filter;
    emit filterChanged();
}

bool DataGridModel::setColumnSearch(const QString &fieldName, const QString &text)
{
    // Text that does not suit the field is refused before m_filter is touched, so the filter in
    // force stays as it was. Before the table is open the check cannot be made and the text is
    // taken as given.
    if (m_table && m_table->Active() && !GridFilter::accepts(*m_table, fieldName, text))
        return false;
    m_filter.setColumnSearch(fieldName, text);
    applyFilter();
    return true;
}

bool DataGridModel::setFilterRowText(const QString &fieldName, const QString &text)
{
    if (m_table && m_table->Active() && !GridFilter::accepts(*m_table, fieldName, text))
        return false;
    m_filter.setRowFilter(fieldName, text);
    applyFilter();
    return true;
}

void DataGridModel::setQuickFilter(const QString &text)
{
    m_filter.setQuickText(text);
    applyFilter();
}

void DataGridModel::prepareColumnSearch(const QString &fieldName)
{
    if (m_table && m_table->Active())
        m_table->prepareTextSearch(m_table->fieldIndex(fieldName));
}

void DataGridModel::prepareQuickFilter()
{
    if (!m_table || !m_table->Active())
        return;
    // Uses the same field list as the quick filter itself, so that what is prepared is what will
    // be searched.
    QList<int> fields;
    for (const QString &field : quickFields())
        fields << m_table->fieldIndex(field);
    m_table->prepareTextSearch(fields);
}

void DataGridModel::clearFilters()
{
    m_filter.clear();
    applyFilter();
}

// ---------------------------------------------------------------- sorting

void DataGridModel::applySort()
{
    if (m_table && m_table->Active()) {
        QList<MemoryTable::SortKey> keys;
        // A key whose field the table lacks is passed over but remains in m_sortKeys, ready for a
        // later load that has the field.
        for (const auto &k : std::as_const(m_sortKeys))
            if (m_table->fieldIndex(k.first) >= 0)
                keys.append({m_table->fieldIndex(k.first), k.second});
        m_table->sortBy(keys);
    }
    // The titles are told even when no table is open, because their markers come from m_sortKeys
    // and not from the table's order.
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    emit sortChanged();
}

void DataGridModel::setSortKeys(const SortKeys &keys)
{
    m_sortKeys = keys;
    applySort();
}

void DataGridModel::toggleSort(const QString &fieldName, bool addKey)
{
    int at = -1;
    for (int i = 0; i < m_sortKeys.size(); ++i)
        if (m_sortKeys.at(i).first.compare(fieldName, Qt::CaseInsensitive) == 0)
            at = i;
    const auto flipped = [this](int i) {
        return m_sortKeys.at(i).second == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
    // With keys A and B ascending, a plain click on B leaves B alone, ascending; a second click
    // turns it descending, as it is then the only key. With addKey, A flips in its own place and
    // keeps its rank, while an unknown field joins at the end.
    SortKeys keys = m_sortKeys;
    if (addKey && at >= 0)
        keys[at].second = flipped(at);
    else if (addKey)
        keys.append({fieldName, Qt::AscendingOrder});
    else
        keys = {{fieldName, at >= 0 && m_sortKeys.size() == 1 ? flipped(at) : Qt::AscendingOrder}};
    setSortKeys(keys);
}

void DataGridModel::sort(int column, Qt::SortOrder order)
{
    if (column >= 0 && column < m_columns.size())
        setSortKeys({{m_columns.at(column).FieldName, order}});
}

// ---------------------------------------------------------------- footer

void DataGridModel::forgetTicked()
{
    // Drops what was derived from the ticks, not the ticks themselves. Changing a tick needs only
    // this, since the footers over all rows and the group sums do not depend on ticks.
    m_tickedCache.clear();
    m_tickedValid = false;
}

void DataGridModel::invalidateFooter()
{
    m_footerCache.clear();
    // The tick set may be unchanged, but the positions worked out from it are stale once rows
    // move.
    forgetTicked();
    m_groupSumCache.clear();
    emit footerChanged();
}

const QVector<int> &DataGridModel::tickedPositions() const
{
    if (m_tickedValid)
        return m_tickedPositions;
    // Scans the table once and keeps the result, in ascending order, until forgetTicked. Ticked
    // ids not found among the table's present records are left out. The reference points at the
    // member, so its content changes with the next rebuild.
    m_tickedPositions.clear();
    if (m_table && !m_ticks.isEmpty())
        for (int p = 0; p < m_table->RecordCount(); ++p)
            if (m_ticks.contains(m_table->rowIdAt(p)))
                m_tickedPositions.append(p);
    m_tickedValid = true;
    return m_tickedPositions;
}

QVariant DataGridModel::sumOf(int column, const QVector<int> *positions) const
{
    // A null list of positions means all records of the table. A field the table knows as integer
    // is summed as whole numbers, and only a non-amount numeric field is summed as real.
    const int field = fieldOf(column);
    if (field < 0)
        return QVariant();
    if (m_table->isIntegerField(field))
        return sumOrOverflow(m_table->sumWhole(field, positions));
    if (m_table->isNumericField(field) && !m_columns.at(column).isAmount())
        return m_table->sumReal(field, positions);   // quantities and rates; rials never come here
    // Amounts held as text (a column read empty and typed in): added up exactly.
    Money::Sum sum;
    const int n = positions ? int(positions->size()) : m_table->RecordCount();
    try {
        // Either the conversion or the running total can go out of range, and both end in the same
        // overflow text instead of an exception in the middle of painting.
        for (int i = 0; i < n; ++i)
            sum.add(Field(QString(), m_table->valueAt(positions ? positions->at(i) : i, field)).AsLargeInt());
    } catch (const AmountOutOfRange &) {
        return sumOrOverflow(std::nullopt);
    }
    return sumOrOverflow(sum.value());
}

// A sum past 64 bits shows as such in the footer, never as a wrapped figure.
QVariant DataGridModel::sumOrOverflow(std::optional<qint64> sum)
{
    // The result is text on overflow and a 64-bit integer otherwise, so code that calculates with
    // a footer value must check which it got.
    if (!sum)
        return overflowText();
    return QVariant::fromValue<qint64>(*sum);
}

QString DataGridModel::overflowText()
{
    return QStringLiteral("بیرون از محدوده");
}

QVariant DataGridModel::footerOver(int column, const QVector<int> *positions) const
{
    switch (m_columns.at(column).FooterKind) {
    case GridColumn::Footer::Sum:
        return sumOf(column, positions);
    case GridColumn::Footer::Count:
        return positions ? int(positions->size()) : m_table->RecordCount();
    default:
        return QVariant();
    }
}

QString DataGridModel::formatFooter(int column, const QVariant &value) const
{
    // A count ignores the column's DisplayFormat, which is meant for the values in the cells.
    if (m_columns.at(column).FooterKind == GridColumn::Footer::Count)
        return value.toString();
    return DisplayFormat::format(value, m_columns.at(column).DisplayFormat);
}

QVariant DataGridModel::footerValue(int column) const
{
    if (!m_table || column < 0 || column >= m_columns.size())
        return QVariant();
    // A tick column reports its ticks whatever its FooterKind. The figure bypasses m_footerCache,
    // which is not cleared when a tick changes.
    if (m_columns.at(column).Checkbox)
        return tickedCount();
    auto it = m_footerCache.find(column);
    if (it == m_footerCache.end())
        it = m_footerCache.insert(column, footerOver(column, nullptr));
    return *it;
}

QString DataGridModel::footerText(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QString();
    // Text set from outside wins over the computed figure. Names are lowered on storing and on
    // lookup, giving the same case-blind match as columnOf. With nothing ticked, the tick column
    // shows a blank, not "0".
    const auto given = m_footerTexts.constFind(m_columns.at(column).FieldName.toLower());
    if (given != m_footerTexts.cend())
        return *given;
    if (m_columns.at(column).Checkbox)
        return tickedCount() > 0 ? QString::number(tickedCount()) : QString();
    return formatFooter(column, footerValue(column));
}

QString DataGridModel::footerText(const QString &fieldName) const
{
    // An unknown field gives column -1, which the overload turns into an empty text.
    return footerText(columnOf(fieldName));
}

QVariant DataGridModel::tickedFooterValue(int column) const
{
    if (!m_table || column < 0 || column >= m_columns.size())
        return QVariant();
    // Same figures as the main footer, but over the ticked records and in a cache of their own, so
    // that ticking a row does not throw away the sums over the whole table.
    auto it = m_tickedCache.find(column);
    if (it == m_tickedCache.end())
        it = m_tickedCache.insert(column, footerOver(column, &tickedPositions()));
    return *it;
}

QString DataGridModel::tickedFooterText(int column) const
{
    // The tick column stays blank here because its count already stands in the main footer.
    if (column < 0 || column >= m_columns.size() || m_columns.at(column).Checkbox)
        return QString();
    const auto given = m_tickedFooterTexts.constFind(m_columns.at(column).FieldName.toLower());
    if (given != m_tickedFooterTexts.cend())
        return *given;
    return formatFooter(column, tickedFooterValue(column));
}

void DataGridModel::setFooterTextOf(const QString &fieldName, const QString &text)
{
    m_footerTexts.insert(fieldName.toLower(), text);
    emit footerChanged();
}

void DataGridModel::setTickedFooterTextOf(const QString &fieldName, const QString &text)
{
    m_tickedFooterTexts.insert(fieldName.toLower(), text);
    emit footerChanged();
}

void DataGridModel::clearFooterTexts()
{
    m_footerTexts.clear();
    emit footerChanged();
}

void DataGridModel::clearTickedFooterTexts()
{
    m_tickedFooterTexts.clear();
    emit footerChanged();
}

// ---------------------------------------------------------------- ticks

bool DataGridModel::isTicked(int row) const
{
    const int pos = m_rowMap.positionAt(row);
    return m_table && pos >= 0 && pos < m_table->RecordCount() && m_ticks.contains(m_table->rowIdAt(pos));
}

void DataGridModel::setTicked(int row, bool ticked)
{
    const int pos = m_rowMap.positionAt(row);
    // Setting a tick to the state it already has ends here, so listeners to ticksChanged hear of
    // real changes only. Group headers have no position and cannot be ticked.
    if (!m_table || pos < 0 || pos >= m_table->RecordCount() || isTicked(row) == ticked)
        return;
    if (ticked)
        m_ticks.insert(m_table->rowIdAt(pos));
    else
        m_ticks.remove(m_table->rowIdAt(pos));
    forgetTicked();
    const int c = tickColumn();
    if (c >= 0)
        emit dataChanged(index(row, c), index(row, c), {Qt::CheckStateRole});
    emit footerChanged();
    emit ticksChanged();
}

void DataGridModel::tickAll()
{
    if (!m_table)
        return;
    // Adds to the set without emptying it, so ticks on records not among the present ones survive;
    // clearTicks drops those too.
    for (int p = 0; p < m_table->RecordCount(); ++p)
        m_ticks.insert(m_table->rowIdAt(p));
    forgetTicked();
    const int c = tickColumn();
    // With no rows, the last index would be row -1, so the cell signal is left out. The footer and
    // tick signals still go out.
    if (c >= 0 && rowCount() > 0)
        emit dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::CheckStateRole});
    emit footerChanged();
    emit ticksChanged();
}

void DataGridModel::clearTicks()
{
    m_ticks.clear();
    forgetTicked();
    const int c = tickColumn();
    if (c >= 0 && rowCount() > 0)
        emit dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::CheckStateRole});
    emit footerChanged();
    emit ticksChanged();
}

int DataGridModel::tickedCount() const
{
    return int(tickedPositions().size());
}

QList<int> DataGridModel::tickedRecNos() const
{
    QList<int> recNos;
    for (int p : tickedPositions())
        recNos.append(p + 1);
    return recNos;
}

// ---------------------------------------------------------------- grouping and tree

void DataGridModel::setGroupField(const QString &fieldName)
{
    m_groupField = fieldName;
    // Closed nodes are remembered by key. Keys of the former field could match values of the new
    // one and close groups the user never touched.
    m_collapsed.clear();
    resetRows();
}

void DataGridModel::setTreeFields(const QString &idField, const QString &parentField, const QString &shownIn)
{
    m_treeIdField = idField;
    m_treeParentField = parentField;
    m_treeField = shownIn;
    // As with a new group field, the remembered keys belong to the old ids.
    m_collapsed.clear();
    resetRows();
}

bool DataGridModel::isExpanded(int row) const
{
    if (m_rowMap.mode() == GridRowMap::Mode::Plain || row < 0 || row >= rowCount())
        return false;
    // Only closed keys are stored, so a node starts open when it first appears.
    return !m_collapsed.contains(m_rowMap.row(row).key);
}

bool DataGridModel::hasChildren(int row) const
{
    if (m_rowMap.mode() == GridRowMap::Mode::Plain || row < 0 || row >= rowCount())
        return false;
    return m_rowMap.row(row).hasChildren || isGroupHeader(row);
}

int DataGridModel::treeParentRow(int row) const
{
    if (!isTree() || row < 0 || row >= rowCount())
        return -1;
    // Searches upwards from the row for the one whose key equals this row's parent key. A root,
    // whose parent is not among the rows above, gives -1.
    const QString parent = m_rowMap.row(row).parentKey;
    for (int r = row - 1; r >= 0; --r)
        if (m_rowMap.row(r).key == parent)
            return r;
    return -1;
}

void DataGridModel::setExpanded(int row, bool expanded)
{
    // An unchanged state returns early, which spares the views a full reset.
    if (m_rowMap.mode() == GridRowMap::Mode::Plain || row < 0 || row >= rowCount()
        || isExpanded(row) == expanded)
        return;
    if (expanded)
        m_collapsed.remove(m_rowMap.row(row).key);
    else
        m_collapsed.insert(m_rowMap.row(row).key);
    resetRows();
}

void DataGridModel::expandAll()
{
    m_collapsed.clear();
    resetRows();
}

// A grid of plain rows has no node to fold.
void DataGridModel::collapseAll()
{
    if (m_rowMap.mode() == GridRowMap::Mode::Plain)
        return;
    // Only the key set changes inside the loop. The map stays as it was until resetRows, so the
    // row numbers remain valid throughout.
    for (int r = 0; r < rowCount(); ++r)
        if (m_rowMap.row(r).hasChildren)
            m_collapsed.insert(m_rowMap.row(r).key);
    resetRows();
}
