/*
 * Keeps one tree of parent-linked items, either the detail accounts or the cost objects, by
 * building SQL around a table name chosen by the two factories. groupCondition puts the group
 * filter into a statement and withGroup binds its value, so a statement that uses one needs the
 * other. branch, branchClauseOf and depth walk down ID_Up with the same recursive pattern and stop
 * at the same depth. Only refreshSubFlag writes; the other queries just read.
 */
#include "database/procedures/accounts/AnalysisTree.h"

#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Deeper than any tree may grow: a damaged parent chain cannot loop forever.
constexpr int kDepthGuard = 8;

} // namespace

AnalysisTree AnalysisTree::details(Database &db)
{
    return AnalysisTree(db, u"MainTafsili"_s, 0);
}

AnalysisTree AnalysisTree::workCentral(Database &db, int group)
{
    return AnalysisTree(db, u"MainWorkCentral"_s, group);
}

// The text starts with AND, so it can only follow an existing condition. Without a group it is
// empty, and withGroup then leaves :grp unbound as well.
QString AnalysisTree::groupCondition(const QString &alias) const
{
    return m_group > 0 ? u" AND %1.IdGroup = :grp"_s.arg(alias) : QString();
}

QVariantMap AnalysisTree::withGroup(QVariantMap params) const
{
    if (m_group > 0)
        params.insert(u"grp"_s, m_group);
    return params;
}

AnalysisTree::Item AnalysisTree::read(qint64 id) const
{
    Item item;
    if (id <= 0)
        return item;
    // The detail accounts keep a comma-separated list in IdGroup, not a number, so a literal 0
    // stands in its place and the column positions read below stay the same for both tables.
    const bool withGroup = m_table == u"MainWorkCentral"_s;
    const DataSet row = m_db.query(u"SELECT ID, ID_Up, Lv_Acc, %1, CodeAcc, nameacc FROM %2 WHERE ID = :id"_s
                                       .arg(withGroup ? u"IdGroup"_s : u"0"_s, m_table),
                                   {{u"id"_s, id}});
    if (row.allRows().isEmpty())
        return item;
    const QVariantList &v = row.allRows().first();
    item.found = true;
    item.id = v.at(0).toLongLong();
    item.parent = v.at(1).toLongLong();
    item.level = v.at(2).toInt();
    item.group = v.at(3).toInt();
    item.code = v.at(4).toLongLong();
    item.name = v.at(5).toString();
    return item;
}

// Ids come parents first. Without the root the walk starts at its children with depth 1, so the
// depth bound falls on the same level either way.
QList<qint64> AnalysisTree::branch(qint64 root, bool withRoot) const
{
    const QString start = withRoot ? u"SELECT ID, 0 AS depth FROM %1 WHERE ID = :root"_s.arg(m_table)
                                   : u"SELECT ID, 1 AS depth FROM %1 WHERE ID_Up = :root"_s.arg(m_table);
    const DataSet rows = m_db.query(
        u"WITH RECURSIVE branch(id, depth) AS (%1 UNION ALL SELECT m.ID, b.depth + 1 FROM %2 m "
         "JOIN branch b ON m.ID_Up = b.id WHERE b.depth < %3) SELECT id FROM branch ORDER BY depth"_s
            .arg(start, m_table)
            .arg(kDepthGuard),
        {{u"root"_s, root}});
    QList<qint64> ids;
    for (const QVariantList &row : rows.allRows())
        ids << row.at(0).toLongLong();
    return ids;
}

// The group filter applies to the roots only; items below them are taken whatever their group.
// When one root lies below another, its id appears twice, at different depths, because UNION ALL
// keeps duplicates.
QString AnalysisTree::branchClauseOf(const QString &rootPlaceholders) const
{
    return u"WITH RECURSIVE branch(id, depth) AS (SELECT t.ID, 0 AS depth FROM %1 t WHERE t.ID IN (%2)%3 UNION ALL "
           "SELECT m.ID, b.depth + 1 FROM %1 m JOIN branch b ON m.ID_Up = b.id WHERE b.depth < %4) "_s
        .arg(m_table, rootPlaceholders, groupCondition(u"t"_s))
        .arg(kDepthGuard);
}

// An item with a child and a grandchild gives depths 0, 1 and 2, so the answer is 2. An unknown id
// gives an empty set and 0.
int AnalysisTree::depth(qint64 root) const
{
    const DataSet rows = m_db.query(
        u"WITH RECURSIVE branch(id, depth) AS (SELECT ID, 0 AS depth FROM %1 WHERE ID = :root UNION ALL "
         "SELECT m.ID, b.depth + 1 FROM %1 m JOIN branch b ON m.ID_Up = b.id WHERE b.depth < %2) "
         "SELECT COALESCE(MAX(depth), 0) FROM branch"_s.arg(m_table).arg(kDepthGuard),
        {{u"root"_s, root}});
    return rows.allRows().isEmpty() ? 0 : rows.allRows().first().at(0).toInt();
}

bool AnalysisTree::codeTaken(qint64 code, qint64 exceptId) const
{
    if (code == 0)
        return false;
    return m_db.scalar(u"SELECT COUNT(*) FROM %1 t WHERE t.CodeAcc = :code AND t.ID <> :id%2"_s.arg(m_table,
                                                                                                     groupCondition(u"t"_s)),
                       withGroup({{u"code"_s, code}, {u"id"_s, exceptId}}))
               .toLongLong()
           > 0;
}

// A negative parent counts as 0, the top level. The group is not part of the condition: top items
// with codes 3 and 8 in different groups give 9.
qint64 AnalysisTree::nextChildCode(qint64 parent) const
{
    return m_db.scalar(u"SELECT COALESCE(MAX(CodeAcc), 0) + 1 FROM %1 WHERE ID_Up = :up"_s.arg(m_table),
                       {{u"up"_s, qMax<qint64>(0, parent)}})
        .toLongLong();
}

qint64 AnalysisTree::nextIndex() const
{
    return m_db.scalar(u"SELECT COALESCE(MAX(shakhes), 0) + 1 FROM %1"_s.arg(m_table)).toLongLong();
}

DataSet AnalysisTree::sameName(const QString &name, qint64 parent, qint64 self, bool wide) const
{
    const bool siblings = !wide && parent > 0;
    QVariantMap params{{u"name"_s, name.trimmed()}, {u"self"_s, self}};
    // Bound only when the statement contains :up, so that parameters and placeholders match.
    if (siblings)
        params.insert(u"up"_s, parent);
    return m_db.query(u"SELECT t.ID AS Id, t.ID_Up, t.CodeAcc, t.nameacc, t.shakhes, COALESCE(u.nameacc, '') AS NameUpOnly "
                       "FROM %1 t LEFT JOIN %1 u ON u.ID = t.ID_Up "
                       "WHERE t.nameacc = :name AND t.ID <> :self%2 ORDER BY t.ID"_s
                          .arg(m_table, siblings ? u" AND t.ID_Up = :up"_s : QString()),
                      params);
}

DataSet AnalysisTree::codeHolders(qint64 code, qint64 self) const
{
    return m_db.query(u"SELECT t.ID AS Id, t.ID_Up, t.CodeAcc, t.nameacc, t.shakhes FROM %1 t "
                       "WHERE t.CodeAcc = :code AND t.CodeAcc <> 0 AND t.ID <> :self%2 ORDER BY t.ID"_s
                          .arg(m_table, groupCondition(u"t"_s)),
                      withGroup({{u"code"_s, code}, {u"self"_s, self}}));
}

// Counts the stored rows, so the change to a child has to be written before this is called; after
// a move both the old and the new parent need it. The top level has no row to update.
void AnalysisTree::refreshSubFlag(qint64 parent) const
{
    if (parent <= 0)
        return;
    m_db.exec(u"UPDATE %1 SET SubAcc = CASE WHEN EXISTS (SELECT 1 FROM %1 c WHERE c.ID_Up = :id) THEN 2 ELSE 1 END "
               "WHERE ID = :id"_s.arg(m_table),
              {{u"id"_s, parent}});
}
