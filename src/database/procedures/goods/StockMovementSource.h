#pragma once

#include "database/procedures/goods/StockMovement.h"

#include <QList>
#include <functional>

class Database;

// Reads stock movements from the documents that make them: goods-document
// rows of the stock kinds, and the made rows and components of productions
// and separations, within one fiscal period. Pre-invoices and orders move no
// stock.
class StockMovementSource
{
public:
    StockMovementSource(Database &db, int years) : m_db(db), m_years(years) {}

    // The movements of one goods item on or after the date, in walking order.
    QList<StockMovement> ofGoods(qint64 goods, const QString &fromDate);
    // The movements one document makes now (a goods document, or with
    // production a production or separation).
    QList<StockMovement> ofDocument(qint64 idMain, bool production);
    // Every movement on or after the date, goods by goods in walking order,
    // handed over one at a time (a company may hold millions).
    void each(const QString &fromDate, const std::function<void(const StockMovement &)> &take);

private:
    QString unionOf(const QString &goodsFilter, const QString &productionFilter, const QString &componentFilter) const;
    static StockMovement movementOf(const QVariantList &row);

    Database &m_db;
    int m_years;
};
