#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class DataSet;
class MemoryTable;
class ProcedureCaller;

// The rules of the price-change list that need no screen: the kinds it
// lists, the filters it passes to AV_ReportWorkStuff, the row amounts it
// shows and the new price the user typed.
class WorkStuffPriceList
{
public:
    struct Filter
    {
        QString from;
        QString to;
        qint64 goods = 0;
        qint64 account = 0;
        qint64 marketer = 0;
        int kind = 0;
        int yearsId = 0;
    };

    // The rows of one kind that match the filter.
    static DataSet read(ProcedureCaller &caller, const Filter &filter);
    // Fills each row's total and profits from its inputs through the
    // invoices' arithmetic, as the invoice shows them.
    static void computeRows(MemoryTable &rows);

    // The typed price without separators, in whole rials from 0 to
    // 2,147,483,647; a larger or unreadable text is 0.
    static qint64 priceOf(const QString &text);
    // The price with thousands separators.
    static QString shown(qint64 price);
    // The confirmation text for count rows and the shown price.
    static QString question(int count, const QString &shownPrice);
    // The account family the marketer lookup offers after a kind: 66 after
    // a sale kind, 76 after a purchase kind.
    static int marketerFamily(int kind);
    // The row ids and header ids of the given record numbers (1-based).
    static QList<qint64> idsOf(const MemoryTable &rows, const QList<int> &recNos, const QString &field);
};
