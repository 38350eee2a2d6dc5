/*
 * Works out the unpaid rest of each invoice and rebuilds the rows with it.
 */
#include "reports/goods/PaymentRemain.h"

using namespace Qt::Literals::StringLiterals;

namespace PaymentRemain {

qint64 of(qint64 payable, qint64 paid)
{
    // 100 payable with 30 paid leaves 70; with 130 paid it leaves 0.
    return payable >= paid ? payable - paid : 0;
}

DataSet completed(DataSet rows)
{
    const int fee = rows.fieldIndex(u"FeePure"_s);
    const int paid = rows.fieldIndex(u"AllPayment"_s);
    int remain = rows.fieldIndex(u"RemainPayment"_s);
    // Names are taken before the rows are moved out below.
    QStringList columns = rows.fieldNames();
    if (remain < 0) {
        remain = int(columns.size());
        columns << u"RemainPayment"_s;
    }
    DataSet out(columns);
    QVector<QVariantList> all = std::move(rows).allRows();
    for (QVariantList &row : all) {
        // Pads rows shorter than the column list, so that row[remain] exists.
        while (row.size() < columns.size())
            row << QVariant();
        const qint64 payable = fee >= 0 ? row.at(fee).toLongLong() : 0;
        const qint64 paidAmount = paid >= 0 ? row.at(paid).toLongLong() : 0;
        row[remain] = of(payable, paidAmount);
        out.appendRow(row);
    }
    return out;
}

} // namespace PaymentRemain
