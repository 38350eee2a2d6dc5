#pragma once

#include <QString>
#include <QStringList>

// The rules of the electronic trade ledger that need no screen: the dates
// of each season of the current year, the CSV cell delimiters, the name of
// the ledger file and when it is a workbook.
class LedgerExportRules
{
public:
    static constexpr int kMostWorkbookRows = 998;

    static const QStringList &seasonNames();
    struct Range
    {
        QString from, to;
    };
    // The season of the year of today's date. Winter ends on the last day
    // of month 12 of that year: the 30th in a leap year, else the 29th.
    static Range rangeOf(int season, const QString &today);

    static const QStringList &delimiterNames();
    // ";" unless another item is chosen.
    static QString delimiterOf(int index);

    // "Electronics_Books_" + the dates as typed; the writers drop the "/".
    static QString stemOf(const QString &from, const QString &to);
    static bool asWorkbook(int rows) { return rows <= kMostWorkbookRows; }
};
