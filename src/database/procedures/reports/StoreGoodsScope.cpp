/*
 * Composes the FROM, WHERE and bound values that pick the goods of a stock report. of() starts
 * from everyItem() and narrows it to a store or a group, so a condition added to everyItem() holds
 * for both.
 */
#include "database/procedures/reports/StoreGoodsScope.h"

#include "database/procedures/goods/GoodsStandingQuery.h"
#include "database/procedures/goods/GoodsStoreScope.h"
#include "database/vocabulary/GoodsTreeCodes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kActive = 1;

} // namespace

StoreGoodsScope StoreGoodsScope::everyItem(bool activeOnly)
{
    StoreGoodsScope s;
    s.m_store = false;
    s.from = u"MainStuff s "_s;
    // With :active 0 the bracket is true for each row; with 1 it keeps rows whose VisableRow is 1.
    s.where = u"s.SubStuff = 1 AND s.id < :storeBase AND (:active = 0 OR s.VisableRow = :active)"_s;
    s.values = {{u"storeBase"_s, GoodsTreeCodes::kStoreBase}, {u"active"_s, activeOnly ? kActive : 0}};
    return s;
}

StoreGoodsScope StoreGoodsScope::of(int level, qint64 up, bool activeOnly)
{
    StoreGoodsScope s = everyItem(activeOnly);
    s.m_store = level == 0;
    // Only a group needs the ancestor joins, which its condition relies on.
    s.from += s.m_store ? QString() : GoodsStandingQuery::ancestorJoins();
    s.where += u" AND "_s + (s.m_store ? GoodsStoreScope::condition(u"s"_s) : GoodsStandingQuery::underGroup());
    if (s.m_store)
        GoodsStoreScope::bind(s.values, up);
    else
        s.values.insert(u"up"_s, up);
    return s;
}

QString StoreGoodsScope::idsSql() const
{
    return u"SELECT s.id FROM "_s + from + u"WHERE "_s + where;
}
