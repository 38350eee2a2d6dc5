/*
 * Tests and edits a comma-framed period list as plain text. The comma on both sides of a number
 * keeps a search for 3 from matching 13 or -3. The SQL condition and its parameters apply the same
 * rule as existsIn.
 */
#include "database/procedures/accounts/AccountPeriods.h"

#include "database/vocabulary/AccountCodes.h"

namespace {

QString item(int period)
{
    return QLatin1Char(',') + QString::number(period) + QLatin1Char(',');
}

QString allItem()
{
    return item(AccountCodes::kAllPeriods);
}

} // namespace

namespace AccountPeriods {

QString forCreation(int period)
{
    // Zero and negative periods fall back to all periods, so a new account still exists somewhere.
    return item(period == AccountCodes::kAllPeriods || period <= 0 ? AccountCodes::kAllPeriods : period);
}

bool existsIn(const QString &list, int period)
{
    if (list.contains(item(period)))
        return true;
    return list.contains(allItem()) && !list.contains(item(-period));
}

QString without(const QString &list, int period)
{
    QString result = list;
    result.replace(item(period), QStringLiteral(","));
    // An all-periods list does not name the period, so the exclusion is appended: ",8888," without
    // 3 becomes ",8888,-3,", while ",3,5," has already become ",5,".
    if (result.contains(allItem()) && !result.contains(item(-period)))
        result += QString::number(-period) + QLatin1Char(',');
    // Taking 3 from ",3," leaves ",", which has no digit and is returned as an empty string.
    return isEmpty(result) ? QString() : result;
}

bool isEmpty(const QString &list)
{
    for (const QChar c : list)
        if (c.isDigit())
            return false;
    return true;
}

QString existsCondition(const QString &alias)
{
    const QString column = alias + QStringLiteral(".IDYears");
    return QStringLiteral("((%1 LIKE :periodAll AND %1 NOT LIKE :periodMinus) OR %1 LIKE :periodIn)").arg(column);
}

QVariantMap existsParams(int period)
{
    const auto like = [](const QString &text) { return QLatin1Char('%') + text + QLatin1Char('%'); };
    return {{QStringLiteral("periodAll"), like(allItem())},
            {QStringLiteral("periodMinus"), like(item(-period))},
            {QStringLiteral("periodIn"), like(item(period))}};
}

} // namespace AccountPeriods
