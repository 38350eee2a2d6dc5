#pragma once

#include <QString>
#include <QVariantMap>

// The goods items a stock report lists: the item rows (SubStuff 1) of a
// store (level 0, up its key number) or of a goods group at any depth below
// it (level its level, up its id), active ones only or every one. The SQL
// names the goods table s.
struct StoreGoodsScope
{
    QString from;    // "MainStuff s …" with the joins the condition needs
    QString where;
    QVariantMap values;

    static StoreGoodsScope of(int level, qint64 up, bool activeOnly);
    // The item rows of every store.
    static StoreGoodsScope everyItem(bool activeOnly);
    bool isStore() const { return m_store; }
    // SELECT s.id of the goods in scope.
    QString idsSql() const;

private:
    bool m_store = true;
};
