/*
 * Decides whether a cheque row counts and words the voucher texts for it, with no state and no
 * data access. The functions branch on the sheet's kind: the paid kind also demands the payee's
 * account, and any other kind takes the received path. The save filters its rows through isKept
 * and takes its refusal text from here. Both voucher texts share one head and one tail and differ
 * only in the middle.
 */
#include "treasury/cheques/OpeningChequeRules.h"

#include "database/vocabulary/ChequeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString head(const OpeningChequeRules::TextParts &p)
{
    return u"چک ش: "_s + p.number + u"- ت: "_s + p.due;
}

// "- ابتدای دوره", then the row's own comment when it has one.
QString tail(const OpeningChequeRules::TextParts &p)
{
    // A comment of spaces alone counts as none, so the text does not end in a dangling separator.
    const QString comment = p.explanation.trimmed();
    return u"- ابتدای دوره"_s + (comment.isEmpty() ? QString() : u"- "_s + comment);
}

} // namespace

int OpeningChequeRules::chequeKind(int kind)
{
    return kind == kPaid ? ChequeCodes::kPaidKind : ChequeCodes::kReceivedKind;
}

int OpeningChequeRules::notesRole(int kind)
{
    return ChequeCodes::notesRole(chequeKind(kind), ChequeCodes::Commercial);
}

// Stricter than isKept: a received row with an account, a number and an amount of 500 but a blank
// AccDesc is not complete here, yet a save keeps it.
bool OpeningChequeRules::isComplete(int kind, const Row &row)
{
    const bool common = row.headerAccount > 0 && !row.bank.trimmed().isEmpty() && !row.number.trimmed().isEmpty()
                        && row.fee > 0;
    return common && (kind != kPaid || row.rowAccount > 0);
}

bool OpeningChequeRules::isKept(int kind, const Row &row)
{
    const bool common = row.headerAccount != 0 && !row.number.trimmed().isEmpty() && row.fee != 0;
    return common && (kind != kPaid || row.rowAccount != 0);
}

bool OpeningChequeRules::mayLeave(int kind, const Row &row)
{
    return row.headerAccount > 0 && (kind != kPaid || row.rowAccount > 0);
}

QString OpeningChequeRules::notesText(int kind, const TextParts &p)
{
    if (kind == kPaid)
        return head(p) + u"-"_s + p.headerName + u"-"_s + p.bank + tail(p);
    return head(p) + u"-"_s + p.bank + u"- "_s + p.headerDesc + tail(p);
}

QString OpeningChequeRules::partyText(int kind, const TextParts &p)
{
    if (kind == kPaid)
        return head(p) + u"- "_s + p.headerDesc + tail(p);
    return head(p) + u"-"_s + p.bank + tail(p);
}

QString OpeningChequeRules::partyNeedsDetailText(const QString &number, const QString &accountName)
{
    return u"حساب طرف چک شماره "_s + number.trimmed() + u" («"_s + accountName.trimmed()
           + u"») با حساب تفصیلی شناور کار می کند"_s + u"\r\r"_s
           + u"برگه چک های اول دوره حساب تفصیلی ندارد و این چک را بی حساب تفصیلی ثبت نمی کند"_s + u"\r"_s
           + u"برای این چک حسابی بدون حساب تفصیلی شناور انتخاب نمایید"_s;
}
