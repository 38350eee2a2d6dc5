#pragma once

// The two invoice forms: the plain one works with accounts of the chart,
// the detail one with floating detail accounts. Their arithmetic differs in
// the marketer share and in how addition lines are kept.
enum class InvoiceTwin { Plain, Detail };
