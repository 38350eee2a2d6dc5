/*
 * Makes the next account code by arithmetic on the highest code in use, without looking for gaps.
 */
#include "database/vocabulary/AccountCodeRules.h"

#include <QString>

namespace AccountCodeRules {

qint64 nextLedgerCode(int group, qint64 highestInGroup)
{
    if (group <= 0)
        return 0;
    const qint64 low = qint64(group) * 100;
    const qint64 next = highestInGroup < low ? low + 1 : highestInGroup + 1;
    // Group 12 starts at 1201; after 1299 the next would be 1300, so the answer is 0.
    return next > low + kLedgerNumbersPerGroup ? 0 : next;
}

qint64 nextSubCode(qint64 parentCode, int parentLevel, qint64 highestChild)
{
    if (highestChild > 0)
        return highestChild + 1;
    const char *suffix = parentLevel == 1 ? "01" : parentLevel == 2 ? "001" : "1";
    return (QString::number(parentCode) + QLatin1String(suffix)).toLongLong();
}

} // namespace AccountCodeRules
