/*
 * Works out the order of grid rows for a flat, grouped or tree view of a table and translates
 * between grid rows and table positions. Both builders start from setPlain, which clears the old
 * state, then fill m_rows in display order and end with indexPositions for the way back. The built
 * rows are a snapshot, so a changed table needs a new build, while plain mode reads the table's
 * count afresh.
 */
#include "GridRowMap.h"

#include "platform/data/MemoryTable.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>

void GridRowMap::setPlain()
{
    m_mode = Mode::Plain;
    m_rows.clear();
    m_groups.clear();
    m_rowOfPos.clear();
}

void GridRowMap::buildGroups(const MemoryTable &table, int field, const QSet<QString> &collapsed)
{
    setPlain();
    m_mode = Mode::Groups;
    QHash<QString, int> byKey;
    QStringList keys;
    for (int p = 0; p < table.RecordCount(); ++p) {
        const QVariant &v = table.valueAt(p, field);
        const QString key = v.toString();
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            // The stored index is good only until the sort below reorders the groups; byKey is not
            // used after that.
            it = byKey.insert(key, int(m_groups.size()));
            m_groups.append(Group{v, {}});
            keys.append(key);
        }
        m_groups[*it].positions.append(p);
    }
    QCollator collator{QLocale(QLocale::Persian, QLocale::Iran)};
    // Numeric mode compares runs of digits as numbers, so "item 2" comes before "item 10".
    collator.setNumericMode(true);
    const bool numeric = table.isNumericField(field);
    // Null values sort first, and groups that compare equal keep the order in which the table
    // first named them.
    std::stable_sort(m_groups.begin(), m_groups.end(), [&](const Group &a, const Group &b) {
        if (a.value.isNull() || b.value.isNull())
            return a.value.isNull() && !b.value.isNull();
        if (numeric)
            return a.value.toDouble() < b.value.toDouble();
        return collator.compare(a.value.toString(), b.value.toString()) < 0;
    });
    for (int g = 0; g < m_groups.size(); ++g) {
        const QString key = m_groups.at(g).value.toString();
        // The header is added before the collapsed test, so a folded group still shows one row.
        m_rows.append(Row{-1, g, 0, true, key, {}});
        if (collapsed.contains(key))
            continue;
        for (int p : m_groups.at(g).positions)
            m_rows.append(Row{p, g, 1, false, key, {}});
    }
    indexPositions(table.RecordCount());
}

// A node's children are kept by the position that stands for its id (the
// last row of that id), so the walk finds them without a look-up by text.
void GridRowMap::buildTree(const MemoryTable &table, int idField, int parentField, const QSet<QString> &collapsed)
{
    setPlain();
    m_mode = Mode::Tree;
    const int n = table.RecordCount();
    QVector<QString> ids(n);
    QHash<QString, int> posOfId;
    posOfId.reserve(n);
    for (int p = 0; p < n; ++p) {
        ids[p] = table.valueAt(p, idField).toString();
        // A repeated id overwrites the earlier position, so the last row of that id stands for it.
        posOfId.insert(ids[p], p);
    }
    QVector<int> standsFor(n);
    QVector<QVector<int>> children(n);
    QVector<int> roots;
    QVector<QString> parents(n);
    for (int p = 0; p < n; ++p) {
        standsFor[p] = posOfId.value(ids[p]);
        const QString parent = table.valueAt(p, parentField).toString();
        parents[p] = parent;
        // An empty parent, or a row naming itself, makes a root just as an unknown parent does.
        const auto found = parent.isEmpty() || parent == ids[p] ? posOfId.cend() : posOfId.constFind(parent);
        if (found == posOfId.cend())
            roots.append(p);
        else
            children[found.value()].append(p);
    }
    QVector<bool> seen(n, false);
    auto walk = [&](int root) {
        // Depth-first with an explicit stack: (position, level, shown)
        struct Item { int pos; int level; bool shown; };
        QVector<Item> stack{{root, 0, true}};
        while (!stack.isEmpty()) {
            const Item it = stack.takeLast();
            if (seen[it.pos])
                continue;
            seen[it.pos] = true;
            // With one id at positions 0 and 3, the children are kept under 3; both rows read that
            // list, and the one walked first places them.
            const QVector<int> &kids = children.at(standsFor.at(it.pos));
            if (it.shown)
                m_rows.append(Row{it.pos, -1, it.level, !kids.isEmpty(), ids[it.pos], parents[it.pos]});
            // Children of a folded row are still walked, only not shown. That marks them as seen;
            // otherwise the last loop would take them for cycle rows and list them as roots.
            const bool open = it.shown && (collapsed.isEmpty() || !collapsed.contains(ids[it.pos]));
            // Pushed backwards because the stack gives back the last item first.
            for (int k = int(kids.size()) - 1; k >= 0; --k)
                stack.append({kids.at(k), it.level + 1, open});
        }
    };
    for (int r : std::as_const(roots))
        walk(r);
    // Of two rows naming each other as parent, the one at the lower position starts at level 0 and
    // the other hangs below it.
    for (int p = 0; p < n; ++p)   // rows caught in a parent cycle
        if (!seen[p])
            walk(p);
    indexPositions(n);
}

void GridRowMap::indexPositions(int tableRows)
{
    m_rowOfPos = QVector<int>(tableRows, -1);
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).pos >= 0)
            m_rowOfPos[m_rows.at(r).pos] = r;
}

int GridRowMap::rowCount(const MemoryTable &table) const
{
    return m_mode == Mode::Plain ? table.RecordCount() : int(m_rows.size());
}

int GridRowMap::positionAt(int row) const
{
    if (m_mode == Mode::Plain)
        return row;
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).pos : -1;
}

int GridRowMap::rowOfPosition(int pos) const
{
    if (m_mode == Mode::Plain)
        return pos;
    return pos >= 0 && pos < m_rowOfPos.size() ? m_rowOfPos.at(pos) : -1;
}
