/*
 * Collects rows as one flat list of values and writes them as INSERT statements of many rows.
 * add() sends a statement once enough values wait, and finish() has to be called for the
 * remainder.
 */
#include "database/procedures/upkeep/BatchedInsert.h"

#include "platform/data/Database.h"

#include <QVariantMap>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Well below the bound values either engine takes in one statement.
constexpr qsizetype kValuesPerStatement = 2000;

} // namespace

// Seven columns give 2000 / 7 = 285 rows a statement; a table wider than 2000 columns still gets
// one row.
BatchedInsert::BatchedInsert(Database &target, QString table, QStringList columns)
    : m_target(target),
      m_head(u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES "_s),
      m_columns(std::max<qsizetype>(columns.size(), 1)),
      m_rowsPerStatement(std::max<qsizetype>(kValuesPerStatement / std::max<qsizetype>(columns.size(), 1), 1))
{
}

void BatchedInsert::add(const QVariantList &values)
{
    m_waiting.append(values);
    if (m_waiting.size() >= m_rowsPerStatement * m_columns)
        flush();
}

void BatchedInsert::finish()
{
    flush();
}

void BatchedInsert::flush()
{
    if (m_waiting.isEmpty())
        return;
    QStringList rows;
    QVariantMap values;
    for (qsizetype r = 0; r * m_columns < m_waiting.size(); ++r) {
        QStringList marks;
        for (qsizetype c = 0; c < m_columns; ++c) {
            // Numbered across the whole statement: with three columns, row 2, column 1 (from 0) is
            // v7.
            const QString name = u"v%1"_s.arg(r * m_columns + c);
            marks << u":"_s + name;
            values.insert(name, m_waiting.at(r * m_columns + c));
        }
        rows << u"("_s + marks.join(u", "_s) + u")"_s;
    }
    m_waiting.clear();
    m_target.exec(m_head + rows.join(u", "_s), values);
}
