#pragma once

#include <QString>
#include <QVariantMap>

// Which goods nodes stock in one store. The one-store tree names the store
// on the node by its key (CodeAnbar4Stuff01), the multi-store tree lists
// the stores a node stocks in (IDStore, ",3,7,"), and a node may hang
// straight under the store's root node (2,000,000,000 + key). A node made
// in either layout belongs to the store by whichever of these it carries,
// so every list of a store's goods asks all three.
namespace GoodsStoreScope {

// The condition on the node table aliased alias; its values are bound by
// bind().
QString condition(const QString &alias);
void bind(QVariantMap &values, qint64 storeKey);

} // namespace GoodsStoreScope
