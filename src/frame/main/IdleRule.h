#pragma once

#include <QTime>

// When the idle lock starts: the user's limit is 30 seconds or more and the
// time since the last key press (or form request) is greater than it. Times
// are seconds since midnight; across midnight the difference is taken as it
// is, so a lock that is on starts at once.
class IdleRule
{
public:
    static constexpr int kMinimumLimit = 30;

    static int secondsOfDay(const QTime &time) { return time.hour() * 3600 + time.minute() * 60 + time.second(); }
    static bool lockDue(int timeOutWork, int lastKeyPress, int now)
    {
        return timeOutWork >= kMinimumLimit && qAbs(lastKeyPress - now) > timeOutWork;
    }
};
