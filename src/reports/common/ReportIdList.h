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
    // The same list with each id led by ", " (", 12, 15"), as the loading
    // list of invoices sends it.
    static QString led(const QList<qint64> &ids, int maxLength);

private:
    static QString join(const QList<qint64> &ids, int maxLength, bool led);
};
