#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class ProcedureContext;

// The ranges of voucher ids and final numbers a report's filter panel sends
// (@StartIDDoc, @EndIDDoc, @StartNumDoc, @EndNumDoc); a bound of 0 or less
// restricts nothing.
struct VoucherRanges
{
    qint64 startId = 0, endId = 0, startNum = 0, endNum = 0;

    static VoucherRanges fromContext(const ProcedureContext &c);

    // Appends the conditions on the voucher header "m" to where, each value
    // bound in params.
    void narrow(QString &where, QVariantMap &params) const;
};
