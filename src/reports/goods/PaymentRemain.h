#pragma once

#include "platform/data/DataSet.h"

#include <QtGlobal>

// What remains of an invoice after what was paid against it: the payable
// amount less the paid amount, never below 0 (an invoice paid beyond its
// amount has nothing left).
namespace PaymentRemain {

qint64 of(qint64 payable, qint64 paid);

// The rows with RemainPayment worked out on each from FeePure and
// AllPayment (put in where the rows do not have it).
DataSet completed(DataSet rows);

} // namespace PaymentRemain
