#pragma once

#include <QtGlobal>

// The fixed codes of a stock count (store adjustment): its document kind, the
// source codes its voucher rows carry and the automatic-account units its
// counter rows post to, by the side the net value of the count falls on.
namespace StockCountCodes {

inline constexpr int kKind = 601701;

// Source codes (RowDoc.InpUnit_Code) of the discount, tax and additions
// pairs; the value pair carries the kind. They are told apart from the
// pre-invoice and order rows that use the same numbers by the count's own
// voucher and id.
inline constexpr int kDiscountSource = 62;
inline constexpr int kTaxSource = 63;
inline constexpr int kAdditionSource = 64;

// Automatic-account units: a net shortage (positive value) posts to the
// first of each pair, a surplus to the second.
inline constexpr int kShortageValueUnit = 6;
inline constexpr int kSurplusValueUnit = 7;
inline constexpr int kShortageDiscountUnit = 12;
inline constexpr int kSurplusDiscountUnit = 13;
inline constexpr int kShortageTaxUnit = 9;
inline constexpr int kSurplusTaxUnit = 10;

// The setting SaveDoc4Work that keeps a kind from posting a voucher.
inline constexpr int kNoVoucher = 10;

} // namespace StockCountCodes
