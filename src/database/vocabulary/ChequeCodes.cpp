/*
 * Maps the stored numbers of cheques and installments to names, statuses and account roles. These
 * are plain lookups that keep no state; an unknown number gives an empty name or 0, except in
 * notesRole, which falls back to the commercial role.
 */
#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace ChequeCodes {

// The kind is compared exactly, so a paid cheque of an opening sheet needs its document kind 2:
// with 200201 it would get the received names.
QString statusName(int kind, int status)
{
    if (kind == kReceivedInstallments || kind == kPaidInstallments) {
        switch (status) {
        case WithCashBox:
            return u"پرداخت نشده"_s;
        case Collected:
            return u"پرداخت شده"_s;
        default:
            return {};
        }
    }
    if (kind == kPaidKind) {
        switch (status) {
        case WithCashBox:
            return u"پاس نشده"_s;
        case Collected:
            return u"پاس شده"_s;
        case Bounced:
            return u"برگشت شده"_s;
        default:
            return {};
        }
    }
    switch (status) {
    case WithCashBox:
        return u"نزد صندوق"_s;
    case InCollection:
        return u"در جريان وصول"_s;
    case Endorsed:
        return u"خرج شده"_s;
    case Collected:
        return u"وصول"_s;
    case Bounced:
        return u"برگشت شده"_s;
    case ReturnedToPayer:
        return u"برگشت به شخص"_s;
    default:
        return {};
    }
}

// Both sides share the status codes, so 34 and 24 both give 4. The 0 for other kinds is never a
// status, as those start at 1.
int statusAfterOperation(int savedKind)
{
    switch (savedKind) {
    case 30:
    case 20:
        return WithCashBox;
    case 32:
        return InCollection;
    case 33:
        return Endorsed;
    case 34:
    case 24:
        return Collected;
    case 35:
    case 25:
        return Bounced;
    case 36:
        return ReturnedToPayer;
    default:
        return 0;
    }
}

QString commercialTypeName(int type)
{
    switch (type) {
    case Commercial:
        return u"تجاری"_s;
    case NonCommercial:
        return u"غیرتجاری"_s;
    case Guarantee:
        return u"ضمانتی"_s;
    default:
        return {};
    }
}

// Only kind 2 selects the paid roles: kind 2 with type 3 gives 22203, kind 3 with type 3 gives
// 33303.
int notesRole(int kind, int commercialType)
{
    const bool paid = kind == kPaidKind;
    switch (commercialType) {
    case NonCommercial:
        return paid ? PaidNotesNonCommercial : ReceivedNotesNonCommercial;
    case Guarantee:
        return paid ? PaidNotesGuarantee : ReceivedNotesGuarantee;
    default:
        return paid ? PaidNotes : ReceivedNotes;
    }
}

} // namespace ChequeCodes
