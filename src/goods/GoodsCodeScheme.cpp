/*
 * Works out the code a new goods node is offered and whether a typed code may stay. Two sets of
 * rules stand side by side: one with ranges set by level, and one for the one-store tree, where a
 * store or parent has a block of its own. Both proposals start after the largest code in place,
 * step over codes in use and give 0 when the range is used up. Nothing is remembered between
 * calls.
 */
#include "goods/GoodsCodeScheme.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

quint32 GoodsCodeScheme::firstChild(quint32 parentCode, int level)
{
    // Computed in 64 bits because a deep parent overflows 32: 999999999 at level 3 gives
    // 9999999991, which is past kLastGoods and returns 0.
    const quint64 first = quint64(parentCode) * (level == 2 ? 1000 : 10) + 1;
    return first <= kLastGoods ? quint32(first) : 0;
}

quint32 GoodsCodeScheme::propose(int level, quint32 parentCode, quint32 largestAtPlace, const CodeInUse &inUse)
{
    quint64 code = 0;
    if (largestAtPlace > 0)
        code = quint64(largestAtPlace) + 1;
    else if (level <= 1)
        code = kFirstGroupHead;
    else
        code = firstChild(parentCode, level);
    const quint64 last = lastCodeOf(level);
    if (code == 0)
        return 0;
    while (code <= last && inUse && inUse(quint32(code)))
        ++code;
    return code <= last ? quint32(code) : 0;
}

// An empty inUse ends the search at once, so the start is returned untested when it is within
// last. A start already past last gives 0.
quint32 GoodsCodeScheme::firstFree(quint64 from, quint64 last, const CodeInUse &inUse)
{
    quint64 code = from;
    while (code <= last && inUse && inUse(quint32(code)))
        ++code;
    return code <= last ? quint32(code) : 0;
}

quint64 GoodsCodeScheme::childBase(quint32 parentCode, int level)
{
    return quint64(parentCode) * (level == 2 ? 1000 : 10);
}

quint64 GoodsCodeScheme::lastChild(quint32 parentCode, int level)
{
    // Parent 300000000 at level 3 has its base at 3000000000, above the cap, so no code fits under
    // it and proposeChildInRange gives 0.
    return std::min<quint64>(childBase(parentCode, level) + (level == 2 ? 999 : 9), kLastStoredCode);
}

quint32 GoodsCodeScheme::proposeGroupOfStore(quint16 storeKey, quint32 largestOfStore, const CodeInUse &inUse)
{
    if (storeKey == 0)
        return 0;
    const quint64 from = largestOfStore >= firstGroupOfStore(storeKey) ? quint64(largestOfStore) + 1
                                                                         : firstGroupOfStore(storeKey);
    return firstFree(from, lastGroupOfStore(storeKey), inUse);
}

quint32 GoodsCodeScheme::proposeChildInRange(quint32 parentCode, int level, quint32 largestChild,
                                             const CodeInUse &inUse)
{
    if (parentCode == 0)
        return 0;
    const quint64 first = childBase(parentCode, level) + 1;
    const quint64 from = largestChild >= first ? quint64(largestChild) + 1 : first;
    return firstFree(from, lastChild(parentCode, level), inUse);
}

bool GoodsCodeScheme::fitsStore(quint16 storeKey, quint32 code)
{
    return storeKey > 0 && code >= firstGroupOfStore(storeKey) && code <= lastGroupOfStore(storeKey);
}

bool GoodsCodeScheme::fitsUnder(quint32 parentCode, int level, quint32 code)
{
    return parentCode > 0 && code > childBase(parentCode, level) && code <= lastChild(parentCode, level);
}

bool GoodsCodeScheme::acceptsCode(int level, quint16 storeKey, quint32 parentCode, quint32 storedCode, quint32 code)
{
    if (storedCode > 0 && code == storedCode)
        return true;
    return level <= 1 ? fitsStore(storeKey, code) : fitsUnder(parentCode, level, code);
}

QString GoodsCodeScheme::outOfRangeText(int level)
{
    // A code past its range would read as another store's or parent's.
    return level <= 1 ? u"کد سرگروه باید در محدوده کدهای انبار انتخاب شده باشد"_s
                      : u"کد کالا خارج از محدوده کدهای سرگروه آن است"_s;
}
