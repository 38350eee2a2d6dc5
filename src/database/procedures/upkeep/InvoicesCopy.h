#pragma once

#include <QString>

class DataSet;
class ProcedureContext;

// AU_WorkStuffBetweenComp: chosen invoices of the source company, with
// their vouchers (headers and every row), their goods rows, their additions
// and deductions, and the cheque, cash and bank documents that share their
// vouchers, written into the target inside the target's one transaction.
// Every reference between them points at the new ids (old-to-new maps held
// here, no marker left in the target). Voucher numbers continue after the
// target period's highest, one skipped before the first; invoice numbers
// after the highest of their kind, likewise; the cheque headers of one kind
// share one new number. Digits leave the copied voucher rows' descriptions.
// Once the invoices are in, the stock of their goods is recomputed in the
// target as an invoice's save recomputes it, which also posts again the
// stock value of any voucher row that carries it. Two invoices of one
// voucher are refused (Err09): a voucher row would belong to both.
// Answers Expt1, the number of invoices copied.
class InvoicesCopy
{
public:
    static DataSet run(ProcedureContext &c);

    // "ErrNN_ خطا در جابجایی سند ها", NN = step + 1 as two digits.
    static QString failureText(int step);
};
