#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the customer club's reports that are not widgets: the
// amount boxes, the amount range, the dates on show, the grid print's
// title and which rows open or print their invoice.
namespace ClubReportRules {

// The base of the points: 1 when the box is empty, 0 or no number.
qint64 baseOf(const QString &text);
// A bound of the range: 0 when the box holds no number.
qint64 boundOf(const QString &text);
// 0 and 1 bound nothing.
bool bounds(qint64 bound);
// Whether either bound is in force.
bool inForce(qint64 lower, qint64 upper);
// Whether a number's total stays within the bounds in force.
bool keeps(qint64 total, qint64 lower, qint64 upper);

// A box's figure as digits only, and as shown with separators.
QString plain(qint64 figure);
QString shown(qint64 figure);

// The first day of the month of the date ("1403/05/17" → "1403/05/01").
QString firstOfMonth(const QString &today);
// The grid print's title.
QString gridTitle(const QString &caption, const QString &from, const QString &to, const QString &today);
// The export's second heading line.
QString exportDetails(const QString &from, const QString &to);

// A row opens or prints its invoice when it names one that is no store
// adjustment.
bool opensInvoice(qint64 idMain, int kind);
// The remaining-balance choice of the invoice print from the kind's
// ShowRemainAcc setting.
int remainChoiceOf(int showRemainAcc);

} // namespace ClubReportRules
