#pragma once

// The fixed number every caller of AA_CreateEdit_YearsTb passes in @ID4Inp;
// the procedure does nothing for any other value.
namespace YearsGuard {
constexpr int kID4Inp = 58251397;
// Operation codes of AA_CreateEdit_YearsTb (@WorkID).
constexpr int kCreate = 55;
constexpr int kChangeRange = 44;
constexpr int kSetStatus = 33;
// A period number asked as this value takes the next free number.
constexpr int kNextNumber = 999999;
// The operation code of AA_Create_DocOpened4AccPerpetual (@ID4_Inp).
constexpr int kOpeningVoucher = 33882266;
// AU_FirstRemainStuff_FromOldYears (@ID4_Work): carry the closing stock of
// the old period into the new one, or give the new period the goods with no
// stock.
constexpr int kCarryStock = 10203055;
constexpr int kGoodsWithoutStock = 10203056;
} // namespace YearsGuard
