#pragma once

// What a benchmark of workstations saving sales at once checks afterwards:
// every sale number and voucher number given once (the bulk-made vouchers
// have none), and every goods item's stock equal to its opening stock plus
// what came in less what went out (a lost stock update shows as a
// difference).
#include "InvoiceCompany.h"

#include <cstdio>

namespace bench {

struct SaleCheck
{
    qint64 repeatedSales = 0;
    qint64 repeatedVouchers = 0;
    qint64 lostStockUpdates = 0;   // goods items whose stock is not their movements
    qint64 goods = 0;

    bool right() const { return repeatedSales == 0 && repeatedVouchers == 0 && lostStockUpdates == 0; }
};

inline SaleCheck checkSales(Database &db)
{
    const auto count = [&db](const QString &sql) { return db.scalar(sql).toLongLong(); };
    SaleCheck c;
    c.repeatedSales = count(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT Id_WokInput FROM MainWorkOnStuff WHERE ID_Input = %1 "
                       "AND YearsID = 1 GROUP BY Id_WokInput HAVING COUNT(*) > 1) AS d")
            .arg(kSaleKind));
    c.repeatedVouchers = count(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID4_UnYr FROM MainDoc WHERE YearsID = 1 "
                                              "AND ID4_UnYr > 0 GROUP BY ID4_UnYr HAVING COUNT(*) > 1) AS d"));
    c.lostStockUpdates = count(
        QStringLiteral("SELECT COUNT(*) FROM MainStuff g LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = g.id "
                       "AND v.YearsID = 1 LEFT JOIN (SELECT r.Id_Stuff, SUM(CASE WHEN m.ID_Input = %1 "
                       "THEN r.ValueUnit01 ELSE -r.ValueUnit01 END) AS moved FROM RowWorkOnStuff r "
                       "JOIN MainWorkOnStuff m ON m.id = r.Id_Main WHERE m.YearsID = 1 AND m.ID_Input IN (%1, %2) "
                       "GROUP BY r.Id_Stuff) s ON s.Id_Stuff = g.id WHERE ABS(COALESCE(v.NowStoreUnit01, 0) - "
                       "COALESCE(v.FirstStoreUnit01, 0) - COALESCE(s.moved, 0)) > 0.00001")
            .arg(kPurchaseKind)
            .arg(kSaleKind));
    c.goods = count(QStringLiteral("SELECT COUNT(*) FROM MainStuff"));
    std::printf("  check: %lld repeated sale numbers, %lld repeated voucher numbers, %lld of %lld goods items "
                "with a lost stock update: %s\n",
                c.repeatedSales, c.repeatedVouchers, c.lostStockUpdates, c.goods, c.right() ? "right" : "WRONG");
    return c;
}

} // namespace bench
