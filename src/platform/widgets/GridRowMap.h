#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

class MemoryTable;

// Which grid row shows which table row. Plainly every grid row is the table
// row at the same position. Grouped by a column, each group starts with a
// header row (its value, its count) followed by its rows unless collapsed.
// As a tree, rows follow their parent (id and parent-id columns), depth
// first, children in table order; a row whose parent is not among the rows
// is a root, and rows of a parent cycle become roots rather than vanish.
class GridRowMap
{
public:
    enum class Mode { Plain, Groups, Tree };

    struct Row
    {
        int pos = -1;              // table position; -1 for a group header
        int group = -1;
        int level = 0;
        bool hasChildren = false;
        QString key;               // group value or node id, as text
        QString parentKey;         // parent id of a tree row, as text
    };

    struct Group
    {
        QVariant value;
        QVector<int> positions;
    };

    void setPlain();
    void buildGroups(const MemoryTable &table, int field, const QSet<QString> &collapsed);
    void buildTree(const MemoryTable &table, int idField, int parentField, const QSet<QString> &collapsed);

    Mode mode() const { return m_mode; }
    int rowCount(const MemoryTable &table) const;
    int positionAt(int row) const;           // -1 for a group header
    int rowOfPosition(int pos) const;        // -1 when folded away
    const Row &row(int r) const { return m_rows.at(r); }
    const Group &group(int g) const { return m_groups.at(g); }

private:
    void indexPositions(int tableRows);

    Mode m_mode = Mode::Plain;
    QVector<Row> m_rows;
    QVector<Group> m_groups;
    QVector<int> m_rowOfPos;
};
