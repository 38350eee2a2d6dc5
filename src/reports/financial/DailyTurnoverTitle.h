#pragma once

#include <QString>

// The grid print's title of the daily turnover, its lines separated by a
// carriage return: the caption, the account, the dates, the user when one
// is chosen, an empty line and the day the report was made.
struct DailyTurnoverTitle
{
    QString caption;
    QString account;
    QString from, to;
    QString user;   // empty for all users
    QString today;

    QString text() const;
};
