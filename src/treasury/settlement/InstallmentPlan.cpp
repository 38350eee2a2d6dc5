/*
 * Turns a principal, a month count and a monthly percent into settlement rows whose amounts add up
 * to principal plus profit. The button handler clears the model's old plan, hands the page's edits
 * to build, and stores the rows and the normalised edits back in the model. The arithmetic stays
 * in long double until one final rounding, by the rule the plan was constructed with.
 */
#include "treasury/settlement/InstallmentPlan.h"

#include "platform/widgets/DisplayFormat.h"
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/SettlementModel.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Round to the nearest whole number, halves to the even neighbour, in the
// precision the value was computed in.
qint64 roundHalfEven(long double value)
{
    // The rounding mode belongs to the whole thread, so it is saved and restored around the call;
    // 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyintl(value);
    std::fesetround(mode);
    return qint64(rounded);
}

qint64 rounded(long double value, InstallmentPlan::Rounding rounding)
{
    if (rounding == InstallmentPlan::Rounding::TowardZero)
        return qint64(std::truncl(value));
    return roundHalfEven(value);
}

qint64 wholeOf(const QString &text)
{
    return DisplayFormat::parseInteger(DisplayFormat::plainNumberText(text)).value_or(0);
}

} // namespace

long double InstallmentPlan::percentOf(const QString &text)
{
    // "/" is the decimal mark typed on a Persian keyboard.
    QString plain = DisplayFormat::plainNumberText(text.trimmed());
    // "2/5" is read as 2.5.
    plain.replace(u'/', u'.');
    if (plain.isEmpty())
        return 0;
    const QByteArray bytes = plain.toLatin1();
    char *end = nullptr;
    const long double value = std::strtold(bytes.constData(), &end);
    // The whole text must parse: trailing characters, infinity or NaN make the percent 0 rather
    // than a partial value.
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return 0;
    return value;
}

qint64 InstallmentPlan::profit(qint64 principal, long double percent, quint16 count, Rounding rounding)
{
    long double f = static_cast<long double>(principal);
    f = f * percent;
    f = f / 100.0L;
    f = f * static_cast<long double>(count);
    return rounded(f, rounding);
}

qint64 InstallmentPlan::principalOf(qint64 sum, long double percent, int count, Rounding rounding)
{
    // Inverts principal plus profit: a sum of 1120 at 2 percent over 6 months is divided by 112
    // and gives 1000. Only a negative percent can bring the divisor to 0.
    const long double divisor = percent * static_cast<long double>(count) + 100.0L;
    if (divisor == 0)
        return 0;
    return rounded(static_cast<long double>(sum) * 100.0L / divisor, rounding);
}

bool InstallmentPlan::anyMovedOn(const QList<SettlementLine> &rows)
{
    for (const SettlementLine &row : rows)
        if (isMovedOn(row))
            return true;
    return false;
}

QString InstallmentPlan::rowText(int number)
{
    return u" _قسط "_s + QString::number(number);
}

QString InstallmentPlan::percentText(long double percent)
{
    return QString::number(double(percent), 'g', 15);
}

QList<SettlementLine> InstallmentPlan::build(Edits &edits, const Owner &owner)
{
    // Each edit is written back as soon as it is read, so an early return leaves the later ones as
    // typed.
    const qint64 principal = wholeOf(edits.amount);
    edits.amount = DisplayFormat::groupThousands(principal);
    if (principal < 1)
        return {};
    bool ok = false;
    const quint16 count = quint16(edits.count.trimmed().toULongLong(&ok));
    edits.count = QString::number(ok ? count : 0);
    if (!ok || count < 1)
        return {};
    const long double percent = percentOf(edits.percent);
    edits.percent = percentText(percent);
    if (!m_dates.PRO_Ts_Tarikh(QString(), edits.firstDue, false, false, false, true, false))
        return {};

    const qint64 total = principal + profit(principal, percent, count, m_rounding);
    QList<SettlementLine> rows;
    for (int i = 0; i < count; ++i) {
        SettlementLine row;
        // Counted from the first due date, not from the previous row, so month-end adjustments
        // cannot accumulate.
        row.WorkDate = m_dates.PRO_Date_IncMonth(edits.firstDue, i);
        row.Id_Main = owner.headerId;
        row.Id_Acc = owner.account;
        row.IdTafsili = owner.tafsili;
        row.Shakhes = 0;
        row.Explanation = rowText(i + 1);
        // With 1000 at 2 percent over 6 months the total is 1120: the first row gets 186 + 4 =
        // 190, the other five 186.
        row.Fee = total / count + (i == 0 ? total % count : 0);
        row.Id_Status = 1;
        rows << row;
    }
    return rows;
}

QString InstallmentPlan::movedOnQuestion()
{
    return u"جدول اقساط دارایی ردیف پاس شده است"_s + u"\r\r"_s + u"آیا همه ردیف ها پاک شود"_s;
}

bool InstallmentPlan::Bit_InstallmentWorkClick(SettlementModel &m, const std::function<bool(const QString &)> &confirm)
{
    QList<SettlementLine> &rows = m.MemTable4_Installment;
    // A missing confirm callback counts as a refusal, and nothing has been touched yet at this
    // point.
    if (anyMovedOn(rows) && !(confirm && confirm(movedOnQuestion())))
        return false;
    // Rows leave through the model's removeLine, last first, so the indexes of the remaining rows
    // stay valid.
    while (!rows.isEmpty())
        m.removeLine(rows, int(rows.size()) - 1);
    Edits edits{m.Edit_InstallmentFee, m.Ed_InstallmentCount, m.Ed_InstallmentProfitCent, m.MaskEdit_Installment};
    rows = build(edits, {m.Details4Doc.IDMain_4Installment, m.PaymentWorkStuffDetails.invoiceAccount()});
    m.Edit_InstallmentFee = edits.amount;
    m.Ed_InstallmentCount = edits.count;
    m.Ed_InstallmentProfitCent = edits.percent;
    // True even when build returned no rows, since the old plan has been cleared by then.
    return true;
}
