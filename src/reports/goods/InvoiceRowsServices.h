#pragma once

#include "reports/goods/InvoiceListServices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// A goods pick: one item, or a group of them from the picker's buffer.
struct GoodsPick
{
    bool single = false;
    QList<qint64> ids;
    QStringList names;
};

// What the invoice-row turnover reaches outside itself besides what the
// invoice list does. A hook left empty does nothing.
struct InvoiceRowsServices
{
    InvoiceListServices list;
    // PRO_Views_Stuff with several rows allowed, its search begun with the
    // typed key.
    std::function<GoodsPick(const QString &keyText)> pickGoods;
    // PRO_CreateEditStuff_From_WorkStuff in edit mode.
    std::function<void(quint32 goods)> editGoods;
    // RealNumber of the hub's current invoice settings.
    std::function<int()> realNumber;
};
