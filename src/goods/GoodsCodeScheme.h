#pragma once

#include <QString>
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

    // The one-store tree numbers each store's group heads apart: store K
    // owns K×100+1 … K×100+99, so a group's code names its store. Its
    // children take at most 999 codes at level 2 and 9 deeper, after the
    // parent's code with three digits or one appended; the database keeps
    // codes in a signed 32-bit column, so nothing above that is proposed.
    static constexpr quint16 kGroupsPerStore = 99;
    static constexpr quint32 kLastStoredCode = 2147483647;

    static quint32 firstGroupOfStore(quint16 storeKey) { return quint32(storeKey) * 100 + 1; }
    static quint32 lastGroupOfStore(quint16 storeKey) { return quint32(storeKey) * 100 + kGroupsPerStore; }
    // The store a one-store group belongs to, read off its code.
    static quint16 storeOfGroup(quint32 code) { return quint16(code / 100); }
    // The next group head of a store after the largest code of its range
    // (0: none yet); 0 for store key 0 or when the range is used up.
    static quint32 proposeGroupOfStore(quint16 storeKey, quint32 largestOfStore, const CodeInUse &inUse);
    // The next child of a one-store node after the parent's largest child
    // (0: none yet); 0 when the parent's children are used up.
    static quint32 proposeChildInRange(quint32 parentCode, int level, quint32 largestChild, const CodeInUse &inUse);
    // Whether a typed code fits its place in the one-store tree: a group
    // head inside its store's range, a child inside its parent's range.
    static bool fitsStore(quint16 storeKey, quint32 code);
    static bool fitsUnder(quint32 parentCode, int level, quint32 code);
    // Whether a node of the one-store tree may be saved with a code, for
    // every place that writes one: a code kept as it was stored (storedCode,
    // 0 for a new node) stays, whatever range it was made in; any other
    // must fit its place, a group head (level 1) its store's range, a node
    // below its parent's.
    static bool acceptsCode(int level, quint16 storeKey, quint32 parentCode, quint32 storedCode, quint32 code);
    // What the user is told when acceptsCode refuses a code at a level.
    static QString outOfRangeText(int level);

private:
    static quint32 firstFree(quint64 from, quint64 last, const CodeInUse &inUse);
    static quint64 childBase(quint32 parentCode, int level);
    static quint64 lastChild(quint32 parentCode, int level);
};
