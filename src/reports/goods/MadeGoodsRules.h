#pragma once

#include <QString>
#include <QtGlobal>

// What the made-goods reports decide without a screen.
namespace MadeGoodsRules {

inline constexpr int kProduction = 67002;
inline constexpr int kProductionWithoutBill = 67006;

// The document kind a made row opens as: a product made without a bill of
// materials names a bill id of 2,000,000,000 or more.
int kindOf(qint64 bill);

// The title of the grid print: the caption, the range, the choice line and
// the date of the report.
QString printTitle(const QString &caption, const QString &from, const QString &to, const QString &choice,
                   const QString &today);

} // namespace MadeGoodsRules
