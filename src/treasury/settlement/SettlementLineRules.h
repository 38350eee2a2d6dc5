#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QList>
#include <QString>

class DataSet;

// The checks of a settlement line, as the method grids run them before the
// cursor leaves a line and as the save runs them before it stores.
class SettlementLineRules
{
public:
    enum class Table { Cash, Bank, Other, ReceivedCheques, PaidCheques };

    static bool isComplete(Table table, const SettlementLine &line);
    // "موارد نقدی را وارد نمایید", "موارد را وارد نمایید" or "جزئیات چک را وارد نمایید".
    static QString incompleteMessage(Table table);
    static QString badRowMessage() { return QStringLiteral("داده ورودی نادرست است"); }
    static QString badChequeMessage() { return QStringLiteral("ردیف چک نادرست است"); }

    // The leaf a paid-cheque line at a position (0 the first) takes from a
    // bank's free leaves (ACAv_CheckBook, ordered by serial): the one at its
    // position, the last one when there are fewer; none (-1) when the bank
    // has no free leaf.
    static int leafIndexFor(int linePosition, int freeLeaves);
    // Writes the picked bank and its leaf into a paid-cheque line; false
    // (the line unchanged) when the bank has no free leaf.
    static bool takeLeaf(SettlementLine &line, int linePosition, qint64 bank, qint64 bankIndex,
                         const QString &bankName, const DataSet &freeLeaves);

    // A card line sent to its terminal that is to be stored while its
    // terminal has not answered "paid" (100) for the amount it holds now.
    static bool cardUnpaid(const SettlementLine &line)
    {
        return line.sentToTerminal && line.Fee != 0 && line.Id_Acc != 0
               && (line.terminalAnswer != 100 || line.Fee != line.terminalFee);
    }
    static QString cardUnpaidMessage() { return QStringLiteral("پرداخت کارت انجام نشده است"); }
};
