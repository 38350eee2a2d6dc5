#pragma once

#include "goods/count/StockCountVoucherRows.h"

#include <QList>
#include <QtGlobal>

class ProcedureCaller;

// Puts a stock count's voucher pairs into its voucher (PRO_Save_RowDoc): an
// edited count's earlier rows in that voucher go first, its value pair and
// its discount, tax and additions pairs alike, then every row is inserted
// with the count as its source. A refused row throws, so that the save
// around it fails as a whole.
class StockCountVoucherWriter
{
public:
    struct Target
    {
        qint64 voucher = 0;       // IDMnDoc_4Work_OnIt
        qint64 document = 0;      // IDMain_4Work_OnIt
        bool editing = false;
        int SaveDoc4Work = 0;     // 10: the kind posts no voucher
        qint64 user = 0;
    };

    explicit StockCountVoucherWriter(ProcedureCaller &caller) : m_caller(caller) {}

    // Answers whether the count's value pair stands in the voucher (always
    // true when the kind posts no voucher); false, writing nothing, when a
    // row has no account.
    bool PRO_Save_RowDoc(const Target &target, const QList<StockCountVoucherRows::Row> &rows);

private:
    ProcedureCaller &m_caller;
};
