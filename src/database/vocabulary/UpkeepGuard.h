#pragma once

// The fixed numbers the upkeep forms pass to their procedures, each of
// which does nothing for any other value.
namespace UpkeepGuard {
// ZZ_UpRebuildIndexTB (@IDWork, 16-bit).
constexpr int kRebuildIndexes = 48213;
// GG_ReBuildWorkStuffAndDoc_AVGFee (@IDWork).
constexpr int kRepostAtAverage = 73519;
// What the re-posting answers when it is complete.
constexpr int kRepostDone = 666;
// AD_DelOrTruncateDocComp (@IDWork).
constexpr int kDeleteDocuments = 61842;
// AD_DelOrTruncateDocComp (@Ts4AllYears): the current period's documents,
// or the documents of every period.
constexpr int kThisPeriod = 1;
constexpr int kAllPeriods = 2;
} // namespace UpkeepGuard
