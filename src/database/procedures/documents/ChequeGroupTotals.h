#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QVector>

#include <string>
#include <utility>

class PreparedStatement;

// The cheque report's groups, one per account and commercial type, summed in
// the program from the cheques a statement reads: count, total, smallest and
// largest amount, earliest and latest due date. Due dates and names are
// compared byte by byte in UTF-8, as SQLite compares texts by default.
class ChequeGroupTotals
{
public:
    // Adds every row of the statement, already run: account, commercial
    // type, amount and due date, in that order.
    void addAll(PreparedStatement &cheques);
    // Adds one cheque.
    void add(qint64 account, qint64 type, qint64 fee, QByteArrayView due);

    // The accounts the groups name.
    QSet<qint64> accounts() const;

    // The groups in the report's columns (IdAcc, the account's index, name
    // and code, CommericalType, its name, RecCount, SumFee, MinFee, MaxFee,
    // MinWorkDate, MaxWorkDate), ordered by name, account and type. names
    // holds an account's index, name and code by its id; an account it lacks
    // shows 0, an empty name and 0.
    QVector<QVariantList> rows(const QHash<qint64, QVariantList> &names) const;

private:
    struct Totals
    {
        qint64 count = 0;
        qint64 sum = 0;
        qint64 minFee = 0;
        qint64 maxFee = 0;
        // A date's few bytes are held in place, with no text of their own.
        std::string minDue;
        std::string maxDue;
    };
    using Key = std::pair<qint64, qint64>;   // account, commercial type
    QHash<Key, Totals> m_groups;
};
