#include "goods/GoodsCodeScheme.h"

quint32 GoodsCodeScheme::firstChild(quint32 parentCode, int level)
{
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
