#pragma once

#include "database/procedures/IdListBinding.h"

#include <QList>
#include <array>
#include <QString>
#include <QtGlobal>

class DataSet;
class Database;

// The invoice headers of a fiscal period, one row each, as the invoice
// lists show them: the header's numbers, dates, parties and texts, its
// figures (the stored payable amount, the gross, discount, tax, additions,
// deductions and the marketer's share as the invoice arithmetic works them
// out from its rows and lines), its print log, the counterparty's balance
// and national details, and what the tax system said of it. The invoice
// print's list and the invoice list read this one body.
class InvoiceHeaderList
{
public:
    struct Filter
    {
        qint64 years = 0;
        qint64 idMain = 0;                 // 0: every header
        qint64 firstNumber = 0;            // a number range wins over the dates when either is not 0
        qint64 lastNumber = 0;
        QString from, to;                  // DocDate range, each end only when given
        QString workFrom, workTo;          // WorkDate range, likewise
        IdListBinding kinds;               // empty: every kind
        IdListBinding counterparties;      // empty: every one
        IdListBinding marketers;           // empty: every one
        bool detailAccounts = false;       // parties are detail accounts (IDTafsili, IDTafsiliSaller)
        qint64 printed = 0;                // Ts4Print, when not 0
        qint64 status = 0;                 // Id_Status, when not 0
        qint64 goods = 0;                  // headers with a row of this goods item, when not 0
    };

    static DataSet read(Database &db, const Filter &filter);

    // The amounts of each header the filter chooses, as the list shows them,
    // and nothing else of it: for reports that add them up by party.
    struct Amounts
    {
        qint64 id = 0;
        qint64 account = 0;
        QString accountName;   // the list's NameAcc
        // SumFeeTrueRow, SumFeeDisCount, SumFeeTax, AllFeePluss, AllFeeMinus
        // and FeePure, in that order.
        std::array<qint64, 6> sums{};
    };
    // In no order.
    static QList<Amounts> amountsOf(Database &db, const Filter &filter);

    // A list of ids, each bound under its own prefix so that several lists
    // go into one query.
    static IdListBinding boundAs(const IdListBinding &list, const QString &prefix);
};
