#pragma once

#include <QString>
#include <QtGlobal>

// The five-character rights text of one TableK column. Read left to right
// its positions are 1 show, 2 report, 3 delete, 4 edit, 5 create; a stored
// text shorter than five characters reads as if padded with "0" in front,
// and a column without any right is stored as "0".
namespace RightsString {

// Rights asked of a column; All means the whole text is "11111".
enum Right : quint16 { Create = 1, Edit = 2, Delete = 3, Report = 4, Show = 5, All = 6 };

// The stored text padded with "0" in front and cut to its last five characters.
QString padded(const QString &stored);

// 1 when the text grants the right, else 0; 0 for a right outside 1..6.
quint16 grants(const QString &stored, quint16 right);

// True when the text reads "11111": an administrator in StrAdminStatus, a
// switch that is on in the switch columns.
bool isAllOn(const QString &stored);

// The text written for a rights number (create + 10 edit + 100 delete +
// 1000 report + 10000 show): a number below 1 is written as itself ("0"),
// any other as its last five digits after "00000".
QString fromRightsNumber(int number);

// The text written for the administrator number: below 1 as itself, 1 as
// "11111", above 1 its binary digits padded to five ("00010" for 2).
QString fromAdminNumber(int number);

} // namespace RightsString
