/*
 * Turns the debit and credit columns of a MemoryTable into a balance that runs down the rows in
 * their present order. apply() copies the rows into plain values, has of() compute the signed
 * balances and writes each back as an amount and a side; net() only reads and folds the visible
 * rows into one figure. The arithmetic goes through TurnoverBalance, so the sign rule is kept in
 * one place.
 */
#include "reports/common/RunningBalance.h"

#include "database/vocabulary/TurnoverBalance.h"
#include "platform/data/MemoryTable.h"

QVector<qint64> RunningBalance::of(const QVector<Row> &rows)
{
    QVector<qint64> balances;
    balances.reserve(rows.size());
    qint64 balance = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Only neighbours are compared, so rows of one key must stand together: keys A, A, B, A
        // restart the balance at B and again at the last A.
        if (i > 0 && rows.at(i).key != rows.at(i - 1).key)
            balance = 0;
        balance = TurnoverBalance::after(balance, rows.at(i).debit, rows.at(i).credit);
        balances << balance;
    }
    return balances;
}

qint64 RunningBalance::apply(MemoryTable &table, const Fields &fields)
{
    const int debit = table.fieldIndex(fields.debit);
    const int credit = table.fieldIndex(fields.credit);
    const int amount = table.fieldIndex(fields.amount);
    const int side = table.fieldIndex(fields.side);
    // A negative index gives the rows one and the same empty key below, so the balance never
    // restarts.
    const int key = fields.restartKey.isEmpty() ? -1 : table.fieldIndex(fields.restartKey);
    if (debit < 0 || credit < 0 || amount < 0 || side < 0 || !table.Active())
        return 0;
    QVector<Row> rows;
    rows.reserve(table.RecordCount());
    for (int pos = 0; pos < table.RecordCount(); ++pos)
        rows << Row{MemoryTable::wholeNumberOf(table.valueAt(pos, debit)),
                    MemoryTable::wholeNumberOf(table.valueAt(pos, credit)),
                    key < 0 ? QString() : table.valueAt(pos, key).toString()};
    const QVector<qint64> balances = of(rows);
    table.DisableControls();
    for (int pos = 0; pos < balances.size(); ++pos)
        table.setValuesAt(pos, {{amount, TurnoverBalance::amountOf(balances.at(pos))},
                                {side, TurnoverBalance::sideOf(balances.at(pos))}});
    table.EnableControls();
    return balances.isEmpty() ? 0 : balances.last();
}

qint64 RunningBalance::net(const MemoryTable &table, const Fields &fields)
{
    const int debit = table.fieldIndex(fields.debit);
    const int credit = table.fieldIndex(fields.credit);
    if (debit < 0 || credit < 0 || !table.Active())
        return 0;
    qint64 net = 0;
    // The restart key plays no part here, and qAbs makes a debit of -50 count like one of 50.
    for (int pos = 0; pos < table.RecordCount(); ++pos)
        net = TurnoverBalance::after(net, qAbs(MemoryTable::wholeNumberOf(table.valueAt(pos, debit))),
                                     qAbs(MemoryTable::wholeNumberOf(table.valueAt(pos, credit))));
    return net;
}
