/*
 * Maps a document kind to the users table column holding the rights on it, by a linear search
 * through inclusive ranges. The argument is input and output at once, so a caller that still needs
 * the original kind must copy it first.
 */
#include "hub/users/RightsColumn.h"

namespace RightsColumn {

namespace {

// The ranges do not overlap, so their order is free. Keep it so when adding one, because the first
// match wins.
struct KindRange
{
    quint32 first;
    quint32 last;
    const char *column;
};

// Kinds are listed as ranges; a single kind is a range of one.
constexpr KindRange kKinds[] = {
    {2, 2, "StrCheckOut"},           {20, 29, "StrCheckOut"},
    {3, 3, "StrChechInp"},           {30, 39, "StrChechInp"},
    {6, 6, "StrSaleStuff"},          {7, 7, "StrBuyStuff"},
    {15, 15, "StrReSaleStuff"},      {16, 16, "StrReBuyStuff"},
    {62, 62, "StrPreSaleStuff"},     {63, 63, "StrOrderSaleStuff"},
    {72, 72, "StrPreBuyStuff"},      {73, 73, "StrOrderBuyStuff"},
    {1101, 1101, "StrCashInp"},      {1102, 1102, "StrCashOut"},
    {1151, 1151, "StrBankInp"},      {1152, 1153, "StrBankOut"},
    {67001, 67001, "StrDefinitionMaterial"},
    {67002, 67002, "StrMadeStuff"},  {67006, 67006, "StrMadeStuff"},
    {67021, 67021, "StrDefinitionParts"},
    {67022, 67023, "StrSeparationStuff"},
    {601701, 601701, "StrMinussPlussStuff"},
    {601702, 601702, "StrReceiptStore"}, {601720, 601729, "StrReceiptStore"},
    {602701, 602701, "StrOrderStore"},   {602720, 602729, "StrOrderStore"},
    {607706, 607706, "StrSwitchStore"},
    {0, 0, "StrWorkDoc"}, {250, 250, "StrWorkDoc"}, {67111, 67119, "StrWorkDoc"},
};

} // namespace

QString PRO_ColName_4TsAccessUser(quint32 &IDInputUnit_4Access)
{
    // Kind 25 falls in 20 to 29, gives StrCheckOut and stays 25.
    for (const KindRange &k : kKinds)
        if (IDInputUnit_4Access >= k.first && IDInputUnit_4Access <= k.last)
            return QString::fromLatin1(k.column);
    // Kind 99 is in no range: it becomes 0 and shares the column of general kind 0.
    IDInputUnit_4Access = 0;
    return QStringLiteral("StrWorkDoc");
}

} // namespace RightsColumn
