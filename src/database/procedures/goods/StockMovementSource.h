#pragma once

#include "database/procedures/goods/StockMovement.h"

#include <QHash>
#include <QList>

class Database;

// Reads stock movements from the documents that make them: goods-document
// rows of the stock kinds, and the made rows and components of productions
// and separations, within one fiscal period. Pre-invoices and orders move no
// stock.
class StockMovementSource
{
public:
    StockMovementSource(Database &db, int years) : m_db(db), m_years(years) {}

    // The movements of the goods items on or after the date, goods by goods
    // in walking order.
    QHash<qint64, QList<StockMovement>> ofGoods(const QList<qint64> &goods, const QString &fromDate);
    // The movements one document makes now (a goods document, or with
    // production a production or separation).
    QList<StockMovement> ofDocument(qint64 idMain, bool production);
    // The goods items moved on or after the date.
    QList<qint64> goodsFrom(const QString &fromDate);

private:
    QString unionOf(const QString &goodsFilter, const QString &productionFilter, const QString &componentFilter,
                    const QString &years = QStringLiteral(":years")) const;
    static StockMovement movementOf(const QVariantList &row);

    Database &m_db;
    int m_years;
};
