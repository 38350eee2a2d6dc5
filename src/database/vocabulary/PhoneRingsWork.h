#pragma once

// The operations of the ring-log procedure (ACAv_PhoneRings).
namespace PhoneRingsWork {

// The calls of a number (empty: every number) and a date range (an empty
// bound: no bound), newest first.
constexpr int Calls = 66332;
// Appends one call: the number, the contact and account ids, the date
// (@DateRing01) and the time (@TimeRing_In); answers its ID as Expr1.
constexpr int Append = 442266;

} // namespace PhoneRingsWork
