#pragma once

#include <QString>

// The codes of a cheque's life that every layer shares: the two sides, the
// status codes with their names, the commercial types with theirs, and the
// automatic-account roles the postings read. The postings themselves (who
// is debited, who credited, what the row says) belong to the cheque rules
// beside these codes (ChequeRules).
namespace ChequeCodes {

// Cheque document kinds (MainChek.ID_Input).
constexpr int kPaidKind = 2;
constexpr int kReceivedKind = 3;
// The sheets of cheques a fiscal period starts with: their cheques are
// documents of kind 2 or 3 whose voucher rows carry the sheet's kind.
constexpr int kOpeningPaidKind = 200201;
constexpr int kOpeningReceivedKind = 300301;
// Installment plans (their lines are the installments).
constexpr int kReceivedInstallments = 320001;
constexpr int kPaidInstallments = 230001;

// Status codes (RowChekLv01.Id_Status).
enum Status : int {
    WithCashBox = 1,      // received: with the cash box; paid: not passed
    InCollection = 2,
    Endorsed = 3,
    Collected = 4,        // received: collected; paid: passed
    Bounced = 5,
    ReturnedToPayer = 6,
};
// Filters that are no status: every status (report by status), every
// status but 1 (the picker).
constexpr int kEveryStatus = 10;
constexpr int kEveryStatusButFirst = 111;

// Commercial types (CommericalType).
enum CommercialType : int { Commercial = 1, NonCommercial = 2, Guarantee = 3 };

// Automatic-account roles (the unit of the user's automatic accounts).
enum Role : int {
    ReceivedNotes = 3,
    ReceivedNotesNonCommercial = 33302,
    ReceivedNotesGuarantee = 33303,
    PaidNotes = 2,
    PaidNotesNonCommercial = 22202,
    PaidNotesGuarantee = 22203,
    InCollectionAccount = 4,
    BouncedCheques = 5,
};

// The name a status goes by on one side (kind 2 or 3); empty for a status
// that side does not use.
// The name of a line's status by the kind of its document: paid cheques,
// installments of either side, or received cheques (every other kind).
QString statusName(int kind, int status);
// The status an operation of a saved kind leaves its cheque in (30 to 36
// received, 20, 24 and 25 paid); 0 for any other kind.
int statusAfterOperation(int savedKind);
// The name of a commercial type; empty for an unknown one.
QString commercialTypeName(int type);
// The notes account role of a cheque of a side and commercial type; an
// unknown type counts as commercial.
int notesRole(int kind, int commercialType);

} // namespace ChequeCodes
