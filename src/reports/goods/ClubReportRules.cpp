/*
 * Reads typed figures, decides which totals an amount range keeps, and words the titles of print
 * and export. The functions hold no state. A typed bound passes through boundOf() first, and the
 * same test of whether it counts then serves both inForce() and keeps().
 */
#include "reports/goods/ClubReportRules.h"

#include "shared/TextNumberProcedures.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStoreAdjustment = 601701;
constexpr int kOn = 11;
constexpr int kOff = 10;

// Returns no value for unreadable text rather than 0, so each caller picks its own fallback: 1 in
// baseOf(), 0 in boundOf().
std::optional<qint64> figureIn(const QString &text)
{
    bool ok = false;
    const qint64 figure = TextNumberProcedures::PRO_Del_SimiCal_Tx(text).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(figure) : std::nullopt;
}

} // namespace

namespace ClubReportRules {

qint64 baseOf(const QString &text)
{
    const std::optional<qint64> figure = figureIn(text);
    // A typed 0 also becomes 1, so the result is never 0; a negative figure passes unchanged.
    return figure && *figure != 0 ? *figure : 1;
}

qint64 boundOf(const QString &text)
{
    return figureIn(text).value_or(0);
}

bool bounds(qint64 bound)
{
    // A bound of 1 counts as no limit, just as 0 does, so a lower bound of 1 does not drop totals
    // of 0.
    return bound > 1;
}

bool inForce(qint64 lower, qint64 upper)
{
    return bounds(lower) || bounds(upper);
}

bool keeps(qint64 total, qint64 lower, qint64 upper)
{
    // Each side is ignored on its own when it is no limit, and both ends are inclusive: lower 500
    // with upper 0 keeps 500 and 900 but drops 499.
    return (!bounds(lower) || total >= lower) && (!bounds(upper) || total <= upper);
}

QString plain(qint64 figure)
{
    return QString::number(figure);
}

QString shown(qint64 figure)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(plain(figure));
}

QString firstOfMonth(const QString &today)
{
    // Eight characters take in the second slash: "1403/05/17" becomes "1403/05/01".
    return today.left(8) + u"01"_s;
}

QString gridTitle(const QString &caption, const QString &from, const QString &to, const QString &today)
{
    return caption + u"  "_s + u"فاکتورهای فروش"_s + u"\n\n"_s + u"از تاریخ  "_s + from + u"  تا  "_s + to
           + u"\n\n"_s + u"تاریخ برنامه : "_s + today;
}

QString exportDetails(const QString &from, const QString &to)
{
    return u"از تاریخ : "_s + from + u"  تا  "_s + to;
}

bool opensInvoice(qint64 idMain, int kind)
{
    return idMain >= 1 && kind != kStoreAdjustment;
}

int remainChoiceOf(int showRemainAcc)
{
    // Any value other than kOn, unknown ones included, becomes kOff.
    return showRemainAcc == kOn ? kOn : kOff;
}

} // namespace ClubReportRules
