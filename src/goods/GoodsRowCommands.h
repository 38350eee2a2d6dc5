#pragma once

#include <QtGlobal>

class AccountHub;
class QKeyEvent;
class StockServices;

// The commands every goods list offers on its current row: Ctrl+F2 edits
// the item, Ctrl+Insert creates one (starting from the row's item), Ctrl+F5
// opens the item's kardex through the router. Rights are the editors'.
class GoodsRowCommands
{
public:
    static constexpr int kKardexCode = 6070;

    // stock may be null (tests that drive a form directly): no editor opens.
    GoodsRowCommands(AccountHub &hub, StockServices *stock) : m_hub(hub), m_stock(stock) {}

    void editGoods(quint32 id) const;
    void createGoods(quint32 id) const;
    void openKardex(quint32 id) const;
    // Ctrl+F2, Ctrl+Insert or Ctrl+F5 on the row of item id: true when the
    // key was one of them (handled even when the row holds no item).
    bool key(const QKeyEvent &event, quint32 id) const;

private:
    AccountHub &m_hub;
    StockServices *m_stock;
};
