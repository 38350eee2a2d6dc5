/*
 * Proposes codes for new tree items by continuing the siblings' numbering or extending the
 * parent's code as text.
 */
#include "database/vocabulary/AnalysisCodeRules.h"

#include <QString>
#include <limits>

namespace AnalysisCodeRules {

qint64 propose(qint64 next, qint64 parentCode, int parentLevel)
{
    if (next != 1)
        return next;
    if (parentLevel <= 0)
        return 101;
    const QString suffix = parentLevel <= 2 ? QStringLiteral("001") : QStringLiteral("1");
    bool ok = false;
    const qint64 code = (QString::number(parentCode) + suffix).toLongLong(&ok);
    // A parent code too long to extend leaves nothing sensible to propose.
    return ok ? code : 0;
}

qint32 proposeWorkCentral(qint64 next, qint64 parentCode, int parentLevel)
{
    const qint64 code = propose(next, parentCode, parentLevel);
    // The range test runs in 64 bits before narrowing: parent 1010010011 at level 4 extends to
    // 10100100111 and becomes 1.
    return code > std::numeric_limits<qint32>::max() || code < std::numeric_limits<qint32>::min() ? 1 : qint32(code);
}

} // namespace AnalysisCodeRules
