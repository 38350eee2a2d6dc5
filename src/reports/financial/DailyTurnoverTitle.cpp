/*
 * Builds the title from five parts, or six when a user is set, and joins them with carriage
 * returns.
 */
#include "reports/financial/DailyTurnoverTitle.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString DailyTurnoverTitle::text() const
{
    QStringList lines{caption, account, u" از تاریخ "_s + from + u" تا "_s + to};
    if (!user.isEmpty())
        lines << u"سند های کاربر :  "_s + user;
    lines << QString() << u"تاریخ تهیه گزارش: "_s + today;
    return lines.join(QChar(13));
}
