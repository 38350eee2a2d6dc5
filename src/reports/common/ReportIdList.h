#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The list of ids a report sends to its procedure in one text parameter:
// each id followed by ", " ("12, 15, "). A parameter of limited length
// takes as many whole ids as fit; an id is never cut.
class ReportIdList
{
public:
    static QString of(const QList<qint64> &ids, int maxLength);
};
