#pragma once

#include <QtGlobal>

// The code proposed for a new item of the detail tree or of the cost-object
// tree. next is the highest code among the parent's children plus 1 (1 when
// it has none): any other value is proposed as it is. A first child takes
// "101" at the top (parentLevel 0), its parent's code followed by "001"
// under levels 1 and 2, and followed by "1" deeper down.
namespace AnalysisCodeRules {

qint64 propose(qint64 next, qint64 parentCode, int parentLevel);
// The cost-object trees keep 32-bit codes: a proposal beyond that range
// becomes 1.
qint32 proposeWorkCentral(qint64 next, qint64 parentCode, int parentLevel);

} // namespace AnalysisCodeRules
