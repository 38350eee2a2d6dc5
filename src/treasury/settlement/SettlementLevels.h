#pragma once

// The levels a payment's save reaches, as the invoice form reads them back:
// 13 failed, 14 nothing to store, then each stage stored in turn; and the
// kind's switch that keeps payments off the accounting documents.
namespace SettlementLevels {

constexpr int kFailed = 13;
constexpr int kNothingStored = 14;
constexpr int kVoucherFound = 100;
constexpr int kCashStored = 200;
constexpr int kBankStored = 300;
constexpr int kChequesStored = 400;
constexpr int kOtherStored = 500;
constexpr int kInstallmentsStored = 600;
constexpr int kNoAccountingDocuments = 10;

} // namespace SettlementLevels
