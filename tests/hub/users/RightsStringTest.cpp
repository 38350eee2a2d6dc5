#include "hub/users/RightsColumn.h"
#include "hub/users/RightsString.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    const char *stored;
    quint16 right;
    quint16 granted;
};

// Positions read left to right: show, report, delete, edit, create.
const ReadCase kReadCases[] = {
    // a column without rights is stored as "0"
    {"0", 1, 0}, {"0", 5, 0}, {"0", 6, 0},
    // 101 reads as 00101: create and delete only
    {"101", 1, 1}, {"101", 2, 0}, {"101", 3, 1}, {"101", 4, 0}, {"101", 5, 0}, {"101", 6, 0},
    // each position alone
    {"10000", 5, 1}, {"10000", 4, 0}, {"01000", 4, 1}, {"00100", 3, 1}, {"00010", 2, 1}, {"00001", 1, 1},
    {"00001", 5, 0},
    // right 6 only for exactly "11111"; four ones are padded to 01111
    {"11111", 6, 1}, {"1111", 6, 0}, {"1111", 5, 0}, {"1111", 4, 1},
    // a blocked user's work status
    {"00001", 6, 0},
    // rights outside 1..6
    {"11111", 0, 0}, {"11111", 7, 0},
    // an empty text, and blanks the server may pad a column with
    {"", 1, 0}, {" 11111 ", 6, 1},
    // only the last five characters count
    {"011111", 6, 1},
};

TEST(RightsString, ReadsEveryPositionOfPaddedTexts)
{
    for (const ReadCase &c : kReadCases)
        EXPECT_EQ(RightsString::grants(QString::fromLatin1(c.stored), c.right), c.granted)
            << "stored \"" << c.stored << "\" right " << c.right;
}

TEST(RightsString, WritesRightsAndAdministratorNumbers)
{
    const struct { int number; const char *text; } rights[] = {
        {-1, "-1"}, {0, "0"}, {1, "00001"}, {101, "00101"}, {11111, "11111"}, {123456, "23456"},
    };
    for (const auto &c : rights)
        EXPECT_EQ(RightsString::fromRightsNumber(c.number), QString::fromLatin1(c.text)) << c.number;
    // The user type's position: 1 the administrator, then its binary digits.
    const struct { int number; const char *text; } admin[] = {
        {0, "0"}, {1, "11111"}, {2, "00010"}, {3, "00011"}, {5, "00101"},
    };
    for (const auto &c : admin)
        EXPECT_EQ(RightsString::fromAdminNumber(c.number), QString::fromLatin1(c.text)) << c.number;
    EXPECT_EQ(RightsString::grants(RightsString::fromAdminNumber(2), RightsString::All), 0);
    EXPECT_EQ(RightsString::grants(RightsString::fromAdminNumber(1), RightsString::All), 1);
}

TEST(RightsColumn, MapsEveryKindAndResetsUnknownOnes)
{
    const struct { quint32 kind; const char *column; quint32 kindAfter; } cases[] = {
        {2, "StrCheckOut", 2}, {20, "StrCheckOut", 20}, {29, "StrCheckOut", 29},
        {3, "StrChechInp", 3}, {30, "StrChechInp", 30}, {39, "StrChechInp", 39},
        {6, "StrSaleStuff", 6}, {7, "StrBuyStuff", 7}, {15, "StrReSaleStuff", 15}, {16, "StrReBuyStuff", 16},
        {62, "StrPreSaleStuff", 62}, {63, "StrOrderSaleStuff", 63}, {72, "StrPreBuyStuff", 72},
        {73, "StrOrderBuyStuff", 73}, {1101, "StrCashInp", 1101}, {1102, "StrCashOut", 1102},
        {1151, "StrBankInp", 1151}, {1152, "StrBankOut", 1152}, {1153, "StrBankOut", 1153},
        {67001, "StrDefinitionMaterial", 67001}, {67002, "StrMadeStuff", 67002}, {67006, "StrMadeStuff", 67006},
        {67021, "StrDefinitionParts", 67021}, {67022, "StrSeparationStuff", 67022},
        {67023, "StrSeparationStuff", 67023}, {601701, "StrMinussPlussStuff", 601701},
        {601702, "StrReceiptStore", 601702}, {601725, "StrReceiptStore", 601725},
        {602701, "StrOrderStore", 602701}, {602729, "StrOrderStore", 602729},
        {607706, "StrSwitchStore", 607706},
        // kinds of the voucher column that keep their value
        {0, "StrWorkDoc", 0}, {250, "StrWorkDoc", 250}, {67111, "StrWorkDoc", 67111}, {67119, "StrWorkDoc", 67119},
        // everything else falls back to the voucher column and becomes 0
        {999, "StrWorkDoc", 0}, {40, "StrWorkDoc", 0}, {601710, "StrWorkDoc", 0}, {67120, "StrWorkDoc", 0},
    };
    for (const auto &c : cases) {
        quint32 kind = c.kind;
        EXPECT_EQ(RightsColumn::PRO_ColName_4TsAccessUser(kind), QString::fromLatin1(c.column)) << c.kind;
        EXPECT_EQ(kind, c.kindAfter) << c.kind;
    }
}

} // namespace
