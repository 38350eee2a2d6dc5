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
} // namespace YearsGuard
