#pragma once

// The fixed codes the year-closing form and the two closing procedures
// share: the roles whose accounts the closing vouchers post to, the run
// switch, each procedure's own operation code and the mark its voucher
// carries in MainDoc.Ts4Closed.
namespace YearClosingCodes {

inline constexpr int kSummaryRole = 888701;          // profit-and-loss summary
inline constexpr int kRetainedRole = 888702;         // retained earnings
inline constexpr int kClosingBalanceRole = 888801;   // closing balance
inline constexpr int kOpeningBalanceRole = 888802;   // opening balance of the next period

inline constexpr int kRun = 51;
inline constexpr int kTemporaryInp = 888700;
inline constexpr int kPermanentInp = 888800;

inline constexpr int kTemporaryMark = 1;
inline constexpr int kPermanentMark = 2;

} // namespace YearClosingCodes
