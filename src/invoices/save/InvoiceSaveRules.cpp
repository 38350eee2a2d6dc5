/*
 * Answers the small questions of an invoice save from plain values passed in, so the results
 * depend on the arguments alone and the functions can be called in any order. Text inputs are
 * compared as they appear on the form, and unreadable numbers fall back to 0 instead of raising an
 * error.
 */
#include "invoices/save/InvoiceSaveRules.h"

#include "invoices/InvoiceKinds.h"
#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

int InvoiceSaveRules::savedKind(int kind)
{
    // Both results lie inside their own ranges, so mapping a kind twice changes nothing: 601725
    // gives 601722, and 601722 stays 601722.
    if (kind == 601702 || (kind >= 601720 && kind <= 601729))
        return kPostingStoreReceipt;
    if (kind == 602701 || (kind >= 602720 && kind <= 602729))
        return kPostingStoreIssue;
    return kind;
}

bool InvoiceSaveRules::isInvoiceKind(int kind)
{
    switch (kind) {
    case InvoiceKinds::kSale:
    case InvoiceKinds::kBuy:
    case InvoiceKinds::kReSale:
    case InvoiceKinds::kReBuy:
    case InvoiceKinds::kPreSale:
    case InvoiceKinds::kOrderSale:
    case InvoiceKinds::kPreBuy:
    case InvoiceKinds::kOrderBuy:
        return true;
    default:
        return false;
    }
}

int InvoiceSaveRules::deliveryType(int checkedRadio)
{
    // Radio 2 gives 12; -1 or any number above 3 gives 0.
    return checkedRadio >= 0 && checkedRadio <= 3 ? 10 + checkedRadio : 0;
}

QString InvoiceSaveRules::dueDate(bool ticked, const QString &typed)
{
    return ticked ? typed : u"1300/01/01"_s;
}

QString InvoiceSaveRules::status(const QString &statusText, bool dueDateShowing, bool ticked)
{
    // Only the exact text "0" is changed; any other status passes through.
    return statusText == u"0"_s && dueDateShowing && ticked ? u"1"_s : statusText;
}

InvoiceSaveRules::Next InvoiceSaveRules::nextAfterChecks(const Focus &f)
{
    // These cases win over the grid test below, so a filled description is not asked for again
    // even while the grid has the focus.
    if (f.saveFromGrid == 11 || f.descriptionFocused || f.descriptionFilled || f.saveButtonFocused)
        return Next::Save;
    if (f.gridFocused && f.descriptionShowing)
        return Next::AskDescription;
    return Next::Save;
}

bool InvoiceSaveRules::missesCentre(int forceSetting, const QString &accountSwitch, const QString &chosenId)
{
    const QString id = chosenId.trimmed();
    // The trimmed id is compared as text, so " 0 " counts as missing.
    return forceSetting == 11 && accountSwitch.trimmed() == u"11"_s && (id.isEmpty() || id == u"0"_s);
}

bool InvoiceSaveRules::printsAfterSave(int printAfterSave, qint64 payable, qint64 fee4Print)
{
    return printAfterSave == 11 && reachesPrintThreshold(payable, fee4Print);
}

qint64 InvoiceSaveRules::wholeOf(const QString &text)
{
    // Text that is still not a whole number after the separators are gone, such as one with a
    // decimal point, gives 0; realOf keeps fractions.
    const QString digits = TextNumberProcedures::PRO_Del_SimiCal_Tx(text).trimmed();
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? n : 0;
}

double InvoiceSaveRules::realOf(const QString &text)
{
    const QString digits = TextNumberProcedures::PRO_Del_SimiCal_Tx(text).trimmed();
    bool ok = false;
    const double n = digits.toDouble(&ok);
    return ok ? n : 0;
}
