/*
 * Turns a store key into a SQL filter and the three values it binds.
 */
#include "database/procedures/goods/GoodsStoreScope.h"

#include "database/vocabulary/GoodsTreeCodes.h"

using namespace Qt::Literals::StringLiterals;

QString GoodsStoreScope::condition(const QString &alias)
{
    return u"(%1.CodeAnbar4Stuff01 = :scopeKey OR %1.IDStore LIKE :scopeListed OR %1.ID_Up = :scopeRoot)"_s.arg(alias);
}

void GoodsStoreScope::bind(QVariantMap &values, qint64 storeKey)
{
    values.insert(u"scopeKey"_s, storeKey);
    // The commas on both sides keep key 5 from matching a list such as ",15,".
    values.insert(u"scopeListed"_s, u"%,"_s + QString::number(storeKey) + u",%"_s);
    values.insert(u"scopeRoot"_s, GoodsTreeCodes::kStoreBase + storeKey);
}
