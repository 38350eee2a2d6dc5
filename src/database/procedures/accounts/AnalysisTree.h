#pragma once

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class Database;

// One of the analysis trees kept beside the chart: the floating detail
// accounts (MainTafsili) or one group of MainWorkCentral (projects, cost
// centres). Both keep their items under ID_Up (0 at the top) with a level,
// a sub-item flag, a code unique within the tree and a name. The table name
// is one of the two fixed ones, never input.
class AnalysisTree
{
public:
    static AnalysisTree details(Database &db);
    // Group 0: both groups of MainWorkCentral (index numbers and child codes
    // count over the whole table).
    static AnalysisTree workCentral(Database &db, int group);

    struct Item
    {
        bool found = false;
        qint64 id = 0;
        qint64 parent = 0;
        int level = 0;
        int group = 0;
        qint64 code = 0;
        QString name;
    };

    Item read(qint64 id) const;
    // The item and (withRoot) every item below it.
    QList<qint64> branch(qint64 root, bool withRoot) const;
    // SQL of the recursive set "branch(id, depth)": the items named by the
    // bound placeholders of an id list (":id0, :id1") that belong to the
    // tree, and every item below them; put it in front of a SELECT and bind
    // the parameters through withGroup.
    QString branchClauseOf(const QString &rootPlaceholders) const;
    QVariantMap withGroup(QVariantMap params) const;
    // Levels below the item: 0 for an item without children.
    int depth(qint64 root) const;
    // True when another item of the tree has the code; 0 is "no code" and
    // never taken.
    bool codeTaken(qint64 code, qint64 exceptId) const;
    // The highest code among the parent's children plus 1; 1 without children.
    qint64 nextChildCode(qint64 parent) const;
    // The highest index number of the table plus 1; 1 for an empty table.
    qint64 nextIndex() const;
    // Items named `name`: under the parent (siblings), or anywhere in the
    // table when wide or when the parent is 0; `self` is left out.
    DataSet sameName(const QString &name, qint64 parent, qint64 self, bool wide) const;
    // The items of the tree that hold the code, `self` left out.
    DataSet codeHolders(qint64 code, qint64 self) const;
    // Sets the parent's sub-item flag from its children (1 none, 2 some).
    void refreshSubFlag(qint64 parent) const;

    const QString &table() const { return m_table; }

private:
    AnalysisTree(Database &db, QString table, int group) : m_db(db), m_table(std::move(table)), m_group(group) {}
    QString groupCondition(const QString &alias) const;

    Database &m_db;
    QString m_table;
    int m_group = 0;
};
