#pragma once

#include <QtGlobal>

// The users table answers a log-in lookup with the user's id times 666666,
// 0 when nothing matched. Ids reach 666666 and more, so the answer is
// carried in 64 bits all the way; an int would wrap past id 3221.
class LoginAnswer
{
public:
    static constexpr qint64 kFactor = 666666;

    static qint64 answerFor(qint64 userId) { return userId * kFactor; }
    // Anything below the factor is no match.
    static bool isMatch(qint64 answer) { return answer >= kFactor; }
    // The user id: the answer divided by the factor, rounded to the nearest.
    static qint64 userIdOf(qint64 answer);
};
