#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QList>
#include <QString>
#include <functional>

class SolarDateProcedures;
struct SettlementModel;

// The monthly installment plan of an invoice's settlement: the principal P
// spread over N months with the simple monthly profit r percent. The profit
// F = P × r / 100 × N is worked out in extended precision in exactly that
// order and rounded by the plan's rule: half to even in the settlement,
// toward zero in the group payment; every row carries (P + F) div N and the
// first also the remainder, so the rows add up to P + F.
class InstallmentPlan
{
public:
    enum class Rounding { HalfEven, TowardZero };

    // The page's edits as typed; the build writes them back normalised.
    struct Edits
    {
        QString amount;       // Edit_InstallmentFee, with or without separators
        QString count;        // Ed_InstallmentCount
        QString percent;      // Ed_InstallmentProfitCent
        QString firstDue;     // MaskEdit_Installment
    };
    // What every built row carries besides its date, text and amount.
    struct Owner
    {
        qint64 headerId = 0;  // IDMain_4Installment
        qint64 account = 0;   // the invoice's account
        qint64 tafsili = 0;   // and its detail account, where it has one
    };

    explicit InstallmentPlan(SolarDateProcedures &dates, Rounding rounding = Rounding::HalfEven)
        : m_dates(dates), m_rounding(rounding)
    {
    }

    // The rows of the plan; none when the amount is below 1, the count 0 or
    // the first due date fails the date test (its messages shown).
    QList<SettlementLine> build(Edits &edits, const Owner &owner);

    // "تقسیط": every row of the model's plan replaced by the rows built from
    // its page. A plan with a row the installment list moved on is replaced
    // only when confirm agrees to the question it is given; false when
    // nothing changed.
    bool Bit_InstallmentWorkClick(SettlementModel &model, const std::function<bool(const QString &)> &confirm);
    static QString movedOnQuestion();

    static long double percentOf(const QString &text);
    static qint64 profit(qint64 principal, long double percent, quint16 count,
                         Rounding rounding = Rounding::HalfEven);
    // The principal a stored plan was built from: S × 100 / (r × N + 100),
    // rounded by the plan's rule.
    static qint64 principalOf(qint64 sum, long double percent, int count, Rounding rounding = Rounding::HalfEven);
    // A row the installment list has moved on (paid or otherwise).
    static bool isMovedOn(const SettlementLine &row) { return row.Id_Status >= 2; }
    static bool anyMovedOn(const QList<SettlementLine> &rows);
    // " _قسط " and the row's number.
    static QString rowText(int number);
    // The percent as the edit shows it after a build.
    static QString percentText(long double percent);

private:
    SolarDateProcedures &m_dates;
    Rounding m_rounding;
};
