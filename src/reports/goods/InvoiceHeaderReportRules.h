#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class DataSet;
class MemoryTable;

// The rules that need no screen of the invoice reports with one row per
// invoice of one kind (profit per invoice, invoices falling due): their
// kind buttons, the totals of the selected rows, the print title and the
// settlement switch.
class InvoiceHeaderReportRules
{
public:
    struct Kind
    {
        int kind = 0;
        const char *radio = nullptr;   // objectName of its radio button
        QString caption;
        QString rightsColumn;
        QString titlePart;             // its part of the print title
        bool shown = true;
    };

    struct Totals
    {
        int count = 0;
        QList<qint64> sums;   // by the fields asked for
    };
    // Over the rows at the given positions (0-based); a sum past 64 bits
    // raises AmountOutOfRange.
    static Totals totalsOf(const MemoryTable &table, const QList<int> &positions, const QStringList &fields);

    struct TitleParts
    {
        QString caption;
        QString kindPart;    // the checked kind's title part
        QString from, to;
        QString dueFrom, dueTo;   // the due range's line when given
        QString accountName;      // empty: all counterparties
        QString marketerName;
        QString today;
    };
    static QString printTitleOf(const TitleParts &parts);

    // The rows with FeePure worked out on each: the initial sum less the
    // discount plus the tax plus the additions less the deductions.
    static DataSet withPayable(DataSet rows);

    // The settlement state the switch gives an invoice: settled (2) from
    // not settled (1), not settled from any other.
    static int switchedStatus(int status);
    // The 0-based row the cursor lands on after the list is read again: the
    // one that followed the switched row, whether or not it dropped out.
    static int rowAfterSwitch(int rowBefore, int countBefore, int countAfter);
};
