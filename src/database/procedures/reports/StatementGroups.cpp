/*
 * Sorts accounts into the classes of the financial statements. The constructor reads the account
 * groups once and settles a kind for each; kindOf then answers from memory, so a group changed
 * later is seen only by a new object.
 */
#include "database/procedures/reports/StatementGroups.h"

#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStartingGroups = 9;
constexpr int kProfitAndLossType = 12;

StatementGroups::Kind startingKindOf(int keyNum)
{
    switch (keyNum) {
    case 1:
    case 2: return StatementGroups::Assets;
    case 3:
    case 4: return StatementGroups::Liabilities;
    case 5: return StatementGroups::Equity;
    case 6:
    case 7:
    case 8: return StatementGroups::ProfitAndLoss;
    default: return StatementGroups::None;
    }
}

StatementGroups::Kind laterKindOf(const QString &codenov, int statusAcc)
{
    // A text that is no number gives 0, which falls outside 1 to 3 and leaves the decision to
    // StatusAcc, as does a code of 4.
    const int code = codenov.trimmed().toInt();
    if (code >= StatementGroups::Assets && code <= StatementGroups::Equity)
        return StatementGroups::Kind(code);
    return statusAcc == kProfitAndLossType ? StatementGroups::ProfitAndLoss : StatementGroups::None;
}

} // namespace

StatementGroups::StatementGroups(Database &db)
{
    for (const QVariantList &r :
         db.query(u"SELECT KeyNum, name, codenov, StatusAcc FROM GrohAcc ORDER BY KeyNum"_s).allRows()) {
        const int keyNum = r.at(0).toInt();
        const Kind kind = keyNum <= kStartingGroups ? startingKindOf(keyNum)
                                                    : laterKindOf(r.at(2).toString(), r.at(3).toInt());
        m_groups.append({keyNum, r.at(1).toString(), kind});
        m_kinds.insert(keyNum, kind);
    }
}

StatementGroups::Kind StatementGroups::kindOf(const AccountNets::Account &account) const
{
    // Tested with contains() because None is a valid answer: an account in group 9 stays None even
    // when its own type is 12.
    if (m_kinds.contains(account.group))
        return m_kinds.value(account.group);
    return account.statusType == kProfitAndLossType ? ProfitAndLoss : None;
}
