#include "frame/login/LoginAnswer.h"

qint64 LoginAnswer::userIdOf(qint64 answer)
{
    // Integer rounding: no detour through double, which loses digits.
    const qint64 half = kFactor / 2;
    return answer >= 0 ? (answer + half) / kFactor : -((-answer + half) / kFactor);
}
