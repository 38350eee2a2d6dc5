#pragma once

// The fixed number the program passes as @IDWorkUn_In on every call of the
// goods and store kardex procedures; the procedures answer nothing for any
// other number.
namespace KardexCall {

inline constexpr int kIDWorkUn = 4070500;

// @WorkNum of the goods kardex.
inline constexpr int kQuantities = 1;
inline constexpr int kValues = 2;

// @ShowFromFirst: 1 starts with the balance brought forward.
inline constexpr int kWithBalance = 1;
inline constexpr int kWithoutBalance = 2;

// ID_Input of the balance row brought forward.
inline constexpr int kBalanceKind = 0;

} // namespace KardexCall
