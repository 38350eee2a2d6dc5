#pragma once

#include <QString>

// The checks of the marketer totals before they run: the range of invoice
// numbers or dates, and the counterparties and marketers chosen.
namespace MarketerTotalsRules {

struct Check
{
    bool holds = true;
    QString message;   // what the user is told; empty for a silent refusal
};

// Both numbers must be whole numbers ("شماره فاکتور را وارد نمایید"); a
// first above the last refuses without a word.
Check numberRange(const QString &first, const QString &last);
// Dates that passed their own check; a first after the last (as texts)
// refuses with "تاريخ فاکتور را وارد نمایید".
Check dateOrder(const QString &first, const QString &last);
// "همه", or an id text longer than one character: a single id of one digit
// is refused, the same id as a pick of several rows (followed by ", ") is
// taken.
bool partyHolds(bool all, const QString &ids);
QString partyMessage();

} // namespace MarketerTotalsRules
