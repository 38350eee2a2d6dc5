#pragma once

#include <QString>

class ProcedureContext;
class DataSet;

// AU_DocBetweenComp: the chosen voucher rows of the source company become
// the rows of one new voucher of the target, inside the target's
// transaction. The header's texts and print stamps come from the source
// voucher named; its number is the target period's highest plus 2, its
// daily number the next of its day, its date the copy date. The rows come
// as plain rows, tied to no source document, with every digit taken out of
// their descriptions. Answers Expt1, the new voucher's id.
class VoucherRowsCopy
{
public:
    static DataSet run(ProcedureContext &c);

    // A row description without the digits 0 to 9; everything else stays.
    static QString withoutDigits(const QString &text);

    static const QString kHeaderFailed;   // "Er02_…"
    static const QString kNoHeader;       // "Er03_…"
    static const QString kRowsFailed;     // "Er04_…"
};
