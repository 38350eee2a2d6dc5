#pragma once

#include <QString>

// What the stock forms decide per row, without a screen: which rows the
// stock filter keeps, and which cells stand out white on fuchsia.
namespace StockRowRules {

// The stock filter "کالا با مانده": item rows (SubStuff 1) only, of the
// chosen sign of the unit-1 stock at the date.
enum class Sign { All, Zero, UpZero, DownZero };
bool keeps(Sign sign, int subStuff, double stock01);
// The sign alone, whatever the row.
bool ofSign(Sign sign, double stock01);
// The caption of its radio button and its part of the export's sheet name.
QString captionOf(Sign sign);
QString sheetSuffixOf(Sign sign);
// What a stock print says of the rows: "کالا با مانده:  " and the sign's
// caption, nothing for every goods item; and where they are from,
// "انبار:  " and the store when one is named, else "سرگروه:  " and the group.
QString signText(Sign sign);
QString placeText(const QString &store, const QString &group);

// The facts of a row the highlighting reads.
struct Row
{
    int service = 1;        // ID_StuffService: 1 goods, 2 service
    double stock01 = 0;     // ValuesUnit01_InDate
    double stock02 = 0;     // ValuesUnit02_InDate
    double least = 0;       // MinStoreUnit01
    double most = 0;        // MaxStoreUnit01
};
// On a goods row (never a service): either stock below 0, the minimum
// when the unit-1 stock lies below it, the maximum when above it.
bool marked(const QString &field, const Row &row);

} // namespace StockRowRules
