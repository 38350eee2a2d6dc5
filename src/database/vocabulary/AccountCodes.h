#pragma once

#include <QtGlobal>

// Numbers the chart of accounts shares between its procedures, the hub and
// the forms.
namespace AccountCodes {

// A group stands where a parent account is expected under this base plus
// its KeyNum; no account id reaches it.
constexpr qint64 kGroupRowBase = 2000000000;
constexpr int kMaxLevel = 5;
// @LvAcc_In of AV_MainAcc asking for the accounts of every level (no group
// rows), as the index list reads them.
constexpr int kEveryLevel = 222;

// Operation codes of AA_CreateEdit_Acc (@Work_ID).
constexpr int kCreate = 1091;
constexpr int kEditOrMove = 2092;
constexpr int kDelete = 3093;
constexpr int kChangeIndex = 4094;
constexpr int kActivity = 5095;
constexpr int kRemoveFromPeriod = 6096;
// A change of index is also told by 4094 in @Ts4Tafsili_In, whatever
// @Work_ID holds: it changes the index number alone.

// Answers of deletion and removal.
constexpr int kDone = 1;
constexpr int kHasSubAccounts = 11;
constexpr int kHasVoucherRows = 22;
constexpr int kIsAutoAccount = 33;
constexpr int kHasCheques = 44;
constexpr int kHasFloatingDetails = 55;

// Fiscal period "all periods".
constexpr int kAllPeriods = 8888;
// @ShowAllCol asking AV_MainAcc for every column.
constexpr int kShowAllCol = 223366;
// @WorkID of AA_CreateEdit_DetailAcc.
constexpr int kDetailWork = 508090;

// TS_WorkDoc4_OneAcc and TS_AccAuto4_OneAcc answer this when the account is used.
constexpr int kUsed = 2;

// Switches stored as numbers.
constexpr int kYes = 11;
constexpr int kNo = 12;
constexpr int kActive = 1;
constexpr int kInactive = 2;
constexpr int kLeaf = 1;
constexpr int kHasChildren = 2;

inline bool isGroupRow(qint64 id) { return id >= kGroupRowBase; }

} // namespace AccountCodes
