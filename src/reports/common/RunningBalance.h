#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class MemoryTable;

// The running balance of a turnover report, computed on the form in the
// order the rows are shown: credit minus debit so far, its amount without
// sign and its side ("بس", "بد", "--"). A report that groups its rows starts
// the balance again wherever the key column changes.
class RunningBalance
{
public:
    struct Fields
    {
        QString debit = QStringLiteral("RialBed");
        QString credit = QStringLiteral("RialBes");
        QString amount = QStringLiteral("RemainFee");   // written: the balance without sign
        QString side = QStringLiteral("RemainStr");     // written: its side
        QString restartKey;                             // empty: one balance over all rows
    };

    struct Row
    {
        qint64 debit = 0;
        qint64 credit = 0;
        QString key;
    };

    // The signed balance after each row, in the order given.
    static QVector<qint64> of(const QVector<Row> &rows);

    // Writes amount and side into every visible row of the table in its
    // present order; call it again after every new sort. The closing
    // balance (signed) is returned; 0 for an empty table.
    static qint64 apply(MemoryTable &table, const Fields &fields);
    // The credit total less the debit total over the visible rows, each
    // amount taken without sign: where the balance starts again per group,
    // the grand totals compared.
    static qint64 net(const MemoryTable &table, const Fields &fields);
};
