/*
 * Builds the SELECT and INSERT statements that carry rows of one table from a source database to a
 * target. Table and column names are joined into the SQL as they stand, so they must come from
 * code; row values travel as bound parameters.
 */
#include "CopiedRows.h"

#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

CopiedRows::CopiedRows(QString table, QStringList copied, QString idColumn)
    : m_table(std::move(table)), m_copied(std::move(copied)), m_id(std::move(idColumn))
{
}

DataSet CopiedRows::read(Database &source, const QString &condition, const QVariantMap &params) const
{
    return source.query(u"SELECT "_s + m_id + u", "_s + m_copied.join(u", "_s) + u" FROM "_s + m_table
                            + u" WHERE "_s + condition + u" ORDER BY "_s + m_id,
                        params);
}

qint64 CopiedRows::insert(Database &target, const QVariantList &row, const QVariantMap &set) const
{
    QStringList columns;
    QStringList marks;
    QVariantMap values;
    // A copied column that also appears in set is skipped, so set wins and no column is listed
    // twice. Names are matched exactly, letter case included. With copied A, B and set B, the
    // columns are A, B and the marks :c0, :s0.
    for (qsizetype i = 0; i < m_copied.size(); ++i) {
        if (set.contains(m_copied.at(i)))
            continue;
        columns << m_copied.at(i);
        marks << u":c%1"_s.arg(i);
        values.insert(u"c%1"_s.arg(i), row.value(i + 1));
    }
    int n = 0;
    for (auto it = set.cbegin(); it != set.cend(); ++it, ++n) {
        columns << it.key();
        marks << u":s%1"_s.arg(n);
        values.insert(u"s%1"_s.arg(n), it.value());
    }
    return target.insert(u"INSERT INTO "_s + m_table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                             + marks.join(u", "_s) + u")"_s,
                         values, m_id);
}

QVariant CopiedRows::value(const QVariantList &row, const QString &column) const
{
    // The id sits at position 0, hence the plus one. A column outside the copied list gives an
    // invalid QVariant, which reads as 0 or empty text.
    const qsizetype at = m_copied.indexOf(column);
    return at < 0 ? QVariant() : row.value(at + 1);
}
