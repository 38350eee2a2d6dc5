#pragma once

#include "database/procedures/goods/StockMovement.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <utility>
#include <vector>

// A row whose value out another goods item takes in: a transfer's source
// row (its destination row may move another goods item) or a separation's
// made row (its parts).
struct TransferSource
{
    qint64 idMain = 0;
    qint64 row = 0;
    qint64 goods = 0;
    bool separation = false;
};

class Database;
class PreparedStatement;
class SnapshotReaders;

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
    // The movements of every goods item on or after the date, goods by goods
    // in walking order: what a full re-post walks. With readers, read in
    // shares on their connections at once.
    QHash<qint64, QList<StockMovement>> allFrom(const QString &fromDate, SnapshotReaders *readers = nullptr);
    // The lowest and highest goods id any document moves (0, 0 for none).
    std::pair<qint64, qint64> goodsSpan();
    // The movements of the goods items from first to last, goods by goods
    // in walking order, read on the connection given, for a first posting
    // into the period's empty kardex: no separated goods have left at any
    // value yet, so every part of a separation enters at 0 until they are
    // walked.
    QHash<qint64, QList<StockMovement>> ofGoodsBetween(Database &db, qint64 first, qint64 last) const;
    // The movements one document makes now (a goods document, or with
    // production a production or separation).
    QList<StockMovement> ofDocument(qint64 idMain, bool production);
    // The goods items the destination rows of these source rows move, other
    // than the source's own goods, each with its transfer's earliest date;
    // for a separation's made row, its parts.
    QMap<qint64, QString> destinationsOf(const QList<TransferSource> &sources);

private:
    // withKardex false: the period's kardex is empty, and not read.
    QString unionOf(const QString &goodsFilter, const QString &productionFilter, const QString &componentFilter,
                    const QString &years = QStringLiteral(":years"), bool withKardex = true) const;
    static StockMovement movementOf(const QVariantList &row);
    QHash<qint64, QList<StockMovement>> shareOf(Database &db, const QString &fromDate, int share, int shares) const;
    static void readInto(PreparedStatement &read, QHash<qint64, QList<StockMovement>> &out,
                         QHash<QByteArray, QString> &dates);
    static void sortEach(QHash<qint64, QList<StockMovement>> &movementsOfGoods);
    static QHash<qint64, QList<StockMovement>> merged(std::vector<QHash<qint64, QList<StockMovement>>> &shares);
    void shareOutParts(QHash<qint64, QList<StockMovement>> &movementsOfGoods);
    QMap<qint64, QString> partsOf(const QList<qint64> &madeRows);

    Database &m_db;
    int m_years;
};
