/*
 * Decides what an operation on a cheque does to the books: which statuses it may start from, which
 * accounts are debited and credited, and where the cheque ends up. posting asks allowedFrom first
 * and then lets transition pick the accounts, the new status and the new holder. The row texts,
 * counterparty name and cost dimensions are worked out separately from the same operation code, so
 * a new operation has to be considered in each of those switches. The functions work from their
 * arguments alone and store nothing; saving the result is the caller's work.
 */
#include "database/vocabulary/ChequeRules.h"

using namespace Qt::Literals::StringLiterals;
using namespace ChequeCodes;

// Folds both ways of collecting into Collect. The text functions know Collect too, but allowedFrom
// and transition have no case for it, so those need the original operation.
int ChequeRules::savedKind(int operation)
{
    return operation == CollectDirectly || operation == CollectFromCollection ? int(Collect) : operation;
}

// The answer is a filter for the list of cheques, not a permission: it may be kEveryStatusButFirst
// or 0, which are no statuses. allowedFrom still decides on the chosen cheque.
int ChequeRules::pickerStatus(int operation)
{
    switch (operation) {
    case BackToCashBox:
        return kEveryStatusButFirst;
    case CollectFromCollection:
        return InCollection;
    case Bounce:
        return 0;
    case PaidBackFromPassed:
        return Collected;
    default:
        return WithCashBox;
    }
}

bool ChequeRules::allowedFrom(int operation, int status, Entry entry)
{
    // Group entry replaces the rules of three operations only; the others drop through to the
    // general switch. It lets CollectDirectly and ReturnToPayer start from more statuses, but
    // narrows Bounce to statuses 1 to 4, where the general rule accepts 1 to 6.
    if (entry == Entry::Group) {
        switch (operation) {
        case CollectDirectly:
            return status == WithCashBox || status == InCollection;
        case Bounce:
            return status >= WithCashBox && status < Bounced;
        case ReturnToPayer:
            return status >= WithCashBox && status < ReturnedToPayer;
        default:
            break;
        }
    }
    // The ranges rely on the numeric order of the status codes, so renumbering or inserting a
    // status changes what is allowed here.
    switch (operation) {
    case BackToCashBox:
        return status >= InCollection && status <= ReturnedToPayer;
    case CollectFromCollection:
        return status == InCollection;
    case Bounce:
        return status >= WithCashBox && status <= ReturnedToPayer;
    case PaidBackFromPassed:
        return status == Collected;
    case CollectDirectly:
    case ToCollection:
    case Endorse:
    case ReturnToPayer:
    case Pass:
    case ReturnedByPayee:
        return status == WithCashBox;
    default:
        return false;
    }
}

// Any operation not listed counts as paid, which sends it to the paid branch of transition and
// leaves its rows without debit dimensions.
bool ChequeRules::isReceived(int operation)
{
    switch (operation) {
    case BackToCashBox:
    case ToCollection:
    case Endorse:
    case Collect:
    case Bounce:
    case ReturnToPayer:
    case CollectDirectly:
    case CollectFromCollection:
        return true;
    default:
        return false;
    }
}

// Finds the account to credit when a received cheque moves on. In collection this is the
// collection role and not accLast, because ToCollection debits that role while naming the form's
// account as the new holder. The notes role stands in for a missing accLast only at status 1; at
// later statuses a missing account stays missing and transition refuses it.
qint64 ChequeRules::receivedHolder(const Cheque &cheque, const RoleAccounts &roles)
{
    switch (cheque.status) {
    case WithCashBox:
        return cheque.accLast > 0 ? cheque.accLast : roles.notes;
    case InCollection:
        return roles.collection;
    default:
        return cheque.accLast;
    }
}

// The debit side of paid operations: the notes role replaces a missing accLast only while the
// cheque has not passed.
qint64 ChequeRules::paidLeaving(const Cheque &cheque, const RoleAccounts &roles)
{
    if (cheque.status == WithCashBox)
        return cheque.accLast > 0 ? cheque.accLast : roles.notes;
    return cheque.accLast;
}

ChequeRules::Posting ChequeRules::posting(int operation, const Cheque &cheque, qint64 formAccount,
                                          const RoleAccounts &roles, Entry entry)
{
    if (!allowedFrom(operation, cheque.status, entry))
        return Posting{Refusal::Status};
    return transition(operation, cheque, formAccount, roles);
}

// Does not test the status itself, so a direct caller must know that the operation is allowed.
ChequeRules::Posting ChequeRules::transition(int operation, const Cheque &cheque, qint64 formAccount,
                                             const RoleAccounts &roles)
{
    Posting p;
    if (isReceived(operation)) {
        // Every received operation credits the account that holds the cheque now, so the cases
        // below choose only the debit side and the new state.
        p.credit = receivedHolder(cheque, roles);
        switch (operation) {
        case CollectDirectly:
        case CollectFromCollection:
            // A cheque in collection is collected at the bank it was sent to.
            p.debit = cheque.status == InCollection ? cheque.accLast : formAccount;
            p.newStatus = Collected;
            p.newHolder = p.debit;
            break;
        case Endorse:
            p.debit = formAccount;
            p.newStatus = Endorsed;
            p.newHolder = formAccount;
            break;
        case ToCollection:
            p.debit = roles.collection;
            p.newStatus = InCollection;
            // Holder and debit differ only here: with collection account 40 and form account 500,
            // the row debits 40 and the holder becomes 500. A later collection with accLast 500
            // debits 500 and credits 40.
            p.newHolder = formAccount;
            break;
        case Bounce:
            p.debit = roles.bounced;
            p.newStatus = Bounced;
            p.newHolder = roles.bounced;
            break;
        case ReturnToPayer:
            p.debit = cheque.headerAcc;
            p.newStatus = ReturnedToPayer;
            p.newHolder = cheque.headerAcc;
            break;
        case BackToCashBox:
            p.debit = roles.notes;
            p.newStatus = WithCashBox;
            p.newHolder = roles.notes;
            break;
        }
    } else {
        switch (operation) {
        case Pass:
            p.debit = paidLeaving(cheque, roles);
            p.credit = cheque.headerAcc;
            p.newStatus = Collected;
            p.newHolder = cheque.headerAcc;
            break;
        case ReturnedByPayee:
            p.debit = paidLeaving(cheque, roles);
            p.credit = cheque.rowAcc;
            p.newStatus = Bounced;
            p.newHolder = cheque.rowAcc;
            break;
        case PaidBackFromPassed:
            // After Pass has made the header account the holder, this debits that account and
            // credits the notes role, the reverse of the Pass posting.
            p.debit = paidLeaving(cheque, roles);
            p.credit = roles.notes;
            p.newStatus = WithCashBox;
            p.newHolder = roles.notes;
            break;
        }
    }
    // One missing account refuses the whole posting. The fields already filled are left as they
    // are, so refusal has to be read before the accounts are used.
    if (p.debit <= 0 || p.credit <= 0 || p.newHolder <= 0)
        p.refusal = Refusal::NoAccount;
    return p;
}

QString ChequeRules::counterName(int operation, int status, const QString &formName, const QString &formDesc,
                                 const QString &nameAccLast, const QString &payerName, const QString &payerDesc)
{
    const auto withDesc = [](const QString &name, const QString &desc) {
        return desc.isEmpty() ? name : name + u"("_s + desc + u")"_s;
    };
    switch (operation) {
    case CollectDirectly:
    case CollectFromCollection:
    case Collect:
        // Follows transition, which debits accLast and not the form's account for a cheque in
        // collection; the row must name that same account.
        if (status == InCollection)
            return nameAccLast;
        return withDesc(formName, formDesc);
    case ToCollection:
    case Endorse:
        return withDesc(formName, formDesc);
    case ReturnToPayer:
        return withDesc(payerName, payerDesc);
    default:
        return formName;
    }
}

// The cheque's own part of a received row: the debit text has a blank
// before "ت:", the credit text none, and a payer without a description is
// named after "-" and two blanks.
QString ChequeRules::chequePart(const TextParts &p, bool debit)
{
    // A description of blanks alone counts as missing; any other replaces the payer's name and is
    // used untrimmed.
    const QString payer = p.headerDesc.trimmed().isEmpty() ? u"-  "_s + p.headerName : u"- "_s + p.headerDesc;
    return u"چک ش: "_s + p.number + (debit ? u" ت:"_s : u"ت:"_s) + p.due + u"-"_s + p.bank + payer;
}

QString ChequeRules::explanationPart(const TextParts &p)
{
    const QString explanation = p.explanation.trimmed();
    return explanation.isEmpty() ? QString() : u"- "_s + explanation;
}

// Endorse, Bounce and BackToCashBox have no case here and get the plain text without an opening
// word. Of the received operations, only ToCollection names the counterparty on the debit side.
QString ChequeRules::debitText(int operation, const TextParts &p)
{
    const QString ex = explanationPart(p);
    const QString plain = chequePart(p, true) + ex;
    const QString paid = u"چک ش:"_s + p.number + u" ت:"_s + p.due;
    switch (operation) {
    case ToCollection:
        return chequePart(p, true) + u" به:"_s + p.name + ex;
    case ReturnToPayer:
        return u"برگشت "_s + plain;
    case Collect:
    case CollectDirectly:
    case CollectFromCollection:
        return u"وصول "_s + plain;
    case Pass:
        return u"وصول "_s + paid + u" از "_s + p.headerName + u" به "_s + p.bank + ex;
    case ReturnedByPayee:
        return u"برگشت "_s + paid + u" از "_s + p.headerName + u" به "_s + p.bank + ex;
    case PaidBackFromPassed:
        return u"برگشت "_s + paid + u" به "_s + p.bank + ex;
    default:
        return plain;
    }
}

QString ChequeRules::creditText(int operation, const TextParts &p)
{
    const QString ex = explanationPart(p);
    // The plain credit text already names the counterparty, so every received operation shows
    // p.name on this side.
    const QString plain = chequePart(p, false) + u" به:"_s + p.name + ex;
    const QString paid = u"چک ش:"_s + p.number + u" ت:"_s + p.due;
    switch (operation) {
    case ToCollection:
        return u"جریان وصول "_s + plain;
    case Endorse:
        return u"خرج "_s + plain;
    case Bounce:
    case ReturnToPayer:
        return u"برگشت "_s + plain;
    case Collect:
    case CollectDirectly:
    case CollectFromCollection:
        return u"وصول "_s + plain;
    case Pass:
        return u"برداشت "_s + paid + u" به "_s + p.bank + ex;
    case ReturnedByPayee:
        return u"برگشت "_s + paid + u" از "_s + p.headerName + u" از "_s + p.bank + ex;
    case PaidBackFromPassed:
        return u"برگشت "_s + paid + u" از "_s + p.headerName + u"-"_s + p.bank + ex;
    default:
        return plain;
    }
}

// ReturnToPayer debits the cheque's header account, so it takes the cheque's own cost and project
// under that account's flags. Other received operations take the form's values, each only if the
// form's account carries that dimension. A flag other than 11 gives 0.
ChequeRules::Dimensions ChequeRules::debitDimensions(int operation, const FormDimensions &form,
                                                     const ChequeDimensions &cheque)
{
    if (!isReceived(operation))
        return {};
    if (operation == ReturnToPayer)
        return {cheque.headerCostFlag == 11 ? cheque.cost : 0, cheque.headerProjectFlag == 11 ? cheque.project : 0};
    return {form.accountHasCost ? form.cost : 0, form.accountHasProject ? form.project : 0};
}

// Only two operations put dimensions on the credit row. BackToCashBox filters the cheque's values
// by the flags of the holder it leaves; ReturnedByPayee passes them on without a flag test.
ChequeRules::Dimensions ChequeRules::creditDimensions(int operation, const FormDimensions &,
                                                      const ChequeDimensions &cheque)
{
    if (operation == BackToCashBox)
        return {cheque.holderCostFlag == 11 ? cheque.cost : 0, cheque.holderProjectFlag == 11 ? cheque.project : 0};
    if (operation == ReturnedByPayee)
        return {cheque.cost, cheque.project};
    return {};
}

// Uses -1 where the row dimensions use 0, so a caller can tell that the operation supplies no
// value. Cost 7 on an account with cost but no project gives 7 and -1.
ChequeRules::Dimensions ChequeRules::chequeDimensionsAfter(int operation, const FormDimensions &form)
{
    if (!isReceived(operation))
        return {-1, -1};
    return {form.accountHasCost ? form.cost : -1, form.accountHasProject ? form.project : -1};
}
