#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

#include <functional>

class CompanyConnection;
class RightsSource;

// The bulk edit of goods without a screen: the coded columns set with their
// texts, and the save of the cached edits of names, codes, index codes,
// kinds, states and descriptions. Saving changes goods, so it needs the
// edit right of StrWorkStuff; without it nothing is written. A changed code
// of a node of the one-store tree must lie in its place's range, by the
// goods editor's own rule (GoodsCodeScheme::acceptsCode). Every row goes
// in one transaction: a row refused here or by the database leaves the
// database and the grid's edits as they were.
class GoodsBulkEdit
{
public:
    static constexpr quint16 kEditRight = 2;

    GoodsBulkEdit(RightsSource &rights, std::function<qint32()> user) : m_rights(rights), m_user(std::move(user)) {}

    // 1 "کالا" / 2 "خدمات" into ID_StuffService and StrStuffService.
    static void setStuffService(MemoryTable &rows, int value);
    // 1 "فعال" / 2 "غیرفعال" into VisableRow and StrVisableRow.
    static void setVisableRow(MemoryTable &rows, int value);
    static QString stuffServiceText(int value);
    static QString visableRowText(int value);

    bool maySave() const;
    // False without the edit right; throws when a row is refused.
    bool save(MemoryTable &rows, CompanyConnection &company) const;

private:
    // Throws DbError, naming the code, when a changed code leaves its range.
    static void requireCodeInRange(const MemoryTable::Change &change);
    static void setCoded(MemoryTable &rows, const QString &field, const QString &textField, int value,
                         const QString &text);

    RightsSource &m_rights;
    std::function<qint32()> m_user;
};
