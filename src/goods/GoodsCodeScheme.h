#pragma once

#include <QtGlobal>
#include <functional>

// How goods codes are proposed, for both goods editors: a group head takes
// the next group-head code (101 for the first); a child takes the next code
// after its parent's largest child, and a parent's first child is the
// parent's code with three digits appended at level 2 (101 → 101001) and one
// digit deeper (101001 → 1010011). A proposal steps over codes that any
// node already carries, and is 0 when it would leave the level's range (a
// group head has at most three digits, goods at most nine).
class GoodsCodeScheme
{
public:
    static constexpr quint32 kFirstGroupHead = 101;
    static constexpr quint32 kLastGroupHead = 999;
    static constexpr quint32 kLastGoods = 999999999;

    // Answers true when a node already carries the code.
    using CodeInUse = std::function<bool(quint32 code)>;

    // The largest code of the place the new node goes to: the largest
    // group-head code for level 1, the parent's largest child code
    // otherwise; 0 when the place is empty.
    static quint32 propose(int level, quint32 parentCode, quint32 largestAtPlace, const CodeInUse &inUse);

    // The parent's first child at a level, 0 when it leaves the range.
    static quint32 firstChild(quint32 parentCode, int level);
    static quint32 lastCodeOf(int level) { return level <= 1 ? kLastGroupHead : kLastGoods; }
};
