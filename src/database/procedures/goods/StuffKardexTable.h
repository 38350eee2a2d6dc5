#pragma once

#include "database/procedures/goods/StockMovement.h"
#include "database/vocabulary/MovingAverageCost.h"

#include <QHash>
#include <QList>
#include <memory>

class Database;
class PreparedStatement;

// The kardex rows the stock recomputation keeps (table StuffKardex) and the
// stock figures of each goods item in the period (DetailStuff4Variable).
class StuffKardexTable
{
public:
    // Where a goods item stands before a movement: unit-1 position and the
    // unit-2 quantity.
    struct Standing
    {
        MovingAverageCost::Position position;
        qint64 quantity02 = 0;
    };

    // One walked movement with the running figures after it.
    struct Row
    {
        StockMovement movement;
        qint64 inValue = 0;
        qint64 outValue = 0;
        Standing after;
        double average = 0;
    };

    StuffKardexTable(Database &db, int years);
    ~StuffKardexTable();

    // Holds the goods item's stock row until the transaction ends, so that
    // two workstations saving the same goods recompute it one after the
    // other; makes the row when the item has none yet.
    void lock(qint64 goods);
    // Locks every stock row of the period.
    void lockAll();

    // The standing after the last kardex row before the date, or the
    // period's opening stock when there is none.
    Standing before(qint64 goods, const QString &date);
    Standing opening(qint64 goods);
    // Every opening stock of the period, by goods id.
    QHash<qint64, Standing> openings();

    // The kardex movements of one goods item on or after the date.
    QList<StockMovement> movementsFrom(qint64 goods, const QString &date);
    // The goods a document moved when it was last recomputed, each with its
    // earliest date.
    QHash<qint64, QString> goodsOfDocument(qint64 idMain, bool production);

    // Whether any kardex row of the period lies before the date.
    bool anyBefore(const QString &date);
    void removeFrom(qint64 goods, const QString &date);
    void removeAllFrom(const QString &date);
    // Queues a row; flush() writes what is queued.
    void append(const Row &row);
    void flush();
    // The item's current stock and average cost after its last movement.
    void setNow(qint64 goods, const Standing &standing, double average);
    // Items without a movement on or after the period's start stand at
    // their opening stock.
    void resetUnmoved();

private:
    void writeBatch(int rows);

    Database &m_db;
    int m_years;
    QVariantList m_pending;
    int m_pendingRows = 0;
    std::unique_ptr<PreparedStatement> m_fullBatch;
};
