#pragma once

#include "database/procedures/reports/VoucherRanges.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// The chart of accounts with the net turnover (debit minus credit) of every
// account's whole branch over the live vouchers (status 11) of one fiscal
// period, as the statements read it: the rows dated inside the dates (no
// bound where one is empty) and inside the ranges of voucher ids and final
// numbers, with or without the vouchers that close the period
// (MainDoc.Ts4Closed above 0). Amounts add with the range checked: a net
// that leaves the 64-bit range fails the call.
class AccountNets
{
public:
    struct Scope
    {
        QString from, to;
        VoucherRanges ranges;
        int years = 0;
        bool withoutClosing = false;
        // The start of a period instead of its dates: the rows of the
        // opening voucher (DocType 11) and those dated before the start
        // (before nothing when it is empty).
        bool atStart = false;
    };

    struct Account
    {
        qint64 id = 0;
        qint64 up = 0;
        int level = 0;
        int group = 0;          // KeyNumGroup: the account group of its branch
        int statusType = 0;     // Ts4StatusType: 11 balance sheet, 12 profit and loss
        qint64 code = 0;
        QString name;
    };

    AccountNets(Database &db, const Scope &scope);

    // Every account in code order.
    const QList<Account> &chart() const { return m_chart; }
    // Debit minus credit of the account's branch; 0 when it has no row.
    qint64 netOf(qint64 id) const { return m_nets.value(id); }
    // Whether a counted row lies in the account's branch.
    bool hasRows(qint64 id) const { return m_nets.contains(id); }

private:
    QList<Account> m_chart;
    QHash<qint64, qint64> m_nets;
};
