#pragma once

#include "goods/count/StockCountRowValue.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// The voucher pairs of a stock count, worked out without the database: one
// pair for the net value of the differences, one for the discount total and
// one for the tax total when they are not 0, and one per additions row. The
// side each row takes follows the sign of the net value V (a net shortage
// debits the chosen account); amounts are absolute.
class StockCountVoucherRows
{
public:
    struct Input
    {
        qint64 V = 0;
        qint64 discountTotal = 0;
        qint64 taxTotal = 0;
        QList<StockCountAddition> additions;
        qint64 chosenAccount = 0;               // Ed_IDACC
        std::function<qint64(int unit)> autoAccount;   // the user's automatic account of a unit
        QString number;                         // Ed_IDWokInput
        QString paperNum;
        QString explanation;
        QString description;                    // Ed_DescAcc
        QString accountName;                    // Ed_Name
    };

    struct Row
    {
        qint64 Id_Acc = 0;
        QString RowDesc;
        qint64 RialBed = 0;
        qint64 RialBes = 0;
        int InpUnit_Code = 0;
        bool operator==(const Row &) const = default;
    };

    // T1 heads the chosen account's rows, T2 the counter rows.
    static QString baseText(const Input &in);
    static QString chosenText(const Input &in);
    static QString counterText(const Input &in);

    static QList<Row> build(const Input &in);

    // Why the voucher cannot be posted: the first automatic account its
    // pairs need that the user lacks, named as the automatic-accounts form
    // lists it; empty when every one is set.
    static QString missingAccount(const Input &in);
};
