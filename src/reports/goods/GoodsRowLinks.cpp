/*
 * Reads the goods id from a report table's current row and routes a request for that item's kardex
 * window over the report's dates.
 */
#include "reports/goods/GoodsRowLinks.h"

#include "platform/data/MemoryTable.h"
#include "reports/common/ReportFormServices.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kKardex = 6070;

} // namespace

qint64 GoodsRowLinks::currentGoods(const MemoryTable &table, const QString &field)
{
    // An inactive or empty table, or a record number of 0 or less, yields 0, which openKardex
    // turns away.
    if (!table.Active() || table.IsEmpty() || table.RecNo() <= 0)
        return 0;
    return MemoryTable::wholeNumberOf(table.value(field));
}

void GoodsRowLinks::openKardex(const ReportFormServices &services, QObject *sender, qint64 goods,
                               const QString &start, const QString &end)
{
    if (goods <= 0 || !services.route)
        return;
    FormRequest request;
    request.SenderObj = sender;
    request.ID_Form4Show = kKardex;
    request.FormCaption = u"کاردکس کالا"_s;
    request.IDObject_4Work = int(goods);
    request.StartDate_4Work = start;
    request.EndDate_4Work = end;
    request.ID4_WorkType = 0;
    services.route(request);
}
