/*
 * Works out account numbers purely from the codes passed in, so the caller must supply a current
 * list. Ledger numbers are proposed as two digits and later joined to the group by ledgerCode(),
 * while sub-account codes follow the rule shared with the database.
 */
#include "accounts/AccountCodeScheme.h"

#include "database/vocabulary/AccountCodeRules.h"

#include <algorithm>

namespace AccountCodeScheme {

QString proposeLedgerNumber(int group, const QList<qint64> &ledgerCodes)
{
    if (group <= 0)
        return QStringLiteral("00");
    const qint64 low = qint64(group) * 100;
    qint64 top = 100;
    bool any = false;
    // With group 3 and codes 301, 307 and 412, only 300 to 399 count: top becomes 307 and the
    // result is "08". With no match, top stays 100 and gives "01"; 399 leads to 400 and so "00".
    for (qint64 code : ledgerCodes) {
        if (code < low || code > low + 99)
            continue;
        top = any ? std::max(top, code) : code;
        any = true;
    }
    return QString::number(top + 1).right(2);
}

qint64 ledgerCode(int group, const QString &number)
{
    const QString digits = number.trimmed();
    if (group <= 0 || digits.isEmpty() || digits.size() > 2
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    return (QString::number(group) + (QStringLiteral("00") + digits).right(2)).toLongLong();
}

qint64 proposeSubCode(qint64 parentCode, int parentLevel, qint64 highestChild)
{
    // The database numbers its own copies and conversions by the same rule.
    return AccountCodeRules::nextSubCode(parentCode, parentLevel, highestChild);
}

qint64 highest(const QList<qint64> &codes)
{
    return codes.isEmpty() ? 0 : *std::max_element(codes.begin(), codes.end());
}

} // namespace AccountCodeScheme
