#pragma once

#include "platform/data/MemoryTable.h"

#include <QList>
#include <QString>
#include <functional>

class CompanyConnection;
class RightsSource;

// The rules of the goods details grid without a screen: a unit or one value
// given to many rows at once, and the save of the cached edits, which needs
// the edit right on goods and writes every row in one transaction (a refused
// row leaves the database and the grid's edits as they were).
class GoodsDetailsWork
{
public:
    static constexpr quint16 kEditRight = 2;

    enum class Unit { Small = 1, Large = 2 };

    GoodsDetailsWork(RightsSource &rights, std::function<qint32()> user)
        : m_rights(rights), m_user(std::move(user))
    {
    }

    // The unit's id and name on the rows (record numbers); an empty list
    // means the current row. An id of 0 changes nothing.
    static void setUnit(MemoryTable &rows, const QList<int> &recNos, Unit unit, qint64 id, const QString &name);
    // The answer of the same-value dialog written into the field of the
    // rows: text that is not a number counts as 0, a negative number
    // changes nothing (false).
    static bool setSameValue(MemoryTable &rows, const QList<int> &recNos, const QString &field, const QString &answer);

    bool maySave() const;
    // False without the edit right (nothing is written); throws when the
    // database refuses a row.
    bool save(MemoryTable &rows, CompanyConnection &company) const;

private:
    static void forRows(MemoryTable &rows, const QList<int> &recNos, const std::function<void()> &change);

    RightsSource &m_rights;
    std::function<qint32()> m_user;
};
