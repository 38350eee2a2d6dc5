#pragma once

#include <QString>
#include <QtGlobal>

class MemoryTable;
class QObject;
struct ReportFormServices;

// What a goods row of a stock report opens.
namespace GoodsRowLinks {

// The goods id of the table's current row (field), 0 without one.
qint64 currentGoods(const MemoryTable &table, const QString &field);

// The goods kardex of the item (router 6070, "کاردکس کالا", a new window
// shown at once) over the report's dates; nothing for an id of 0 or less.
void openKardex(const ReportFormServices &services, QObject *sender, qint64 goods, const QString &start,
                const QString &end);

} // namespace GoodsRowLinks
