#pragma once

#include "database/procedures/goods/StockMovement.h"
#include "database/vocabulary/MovingAverageCost.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <limits>
#include <memory>
#include <utility>

class BulkInsert;
class Database;
class PreparedStatement;
class SqliteStatement;
class WidePageCache;

// The kardex rows the stock recomputation keeps (table StuffKardex) and the
// stock figures of each goods item in the period (DetailStuff4Variable).
// Reads serve many goods items at once, each from its own date; writes are
// held and written in bulk.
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
        // Where a row read from an SQLite kardex is kept there (its rowid);
        // 0 for a walked row and on a server.
        qint64 storedAt = 0;
        // Its number among the rows of its walk key, in walking order: two
        // components of one goods item under one made row share the key.
        int sameKeyNo = 0;

        // Same movement facts (kind, store, quantities, fees, pair).
        bool sameFacts(const Row &other) const;
        // Same movement facts and same figures.
        bool sameAs(const Row &other) const;
    };

    // Where the walk of a goods item begins: a date (empty: the period's
    // start) and, within that date, the first header id walked; the rows of
    // the date under lower ids stand before it, as they are.
    struct Start
    {
        static constexpr qint64 kWholeDate = std::numeric_limits<qint64>::min();
        Start() = default;
        Start(const QString &fromDate) : date(fromDate) {}   // the whole date
        Start(const QString &fromDate, qint64 idMain) : date(fromDate), fromIdMain(idMain) {}
        bool operator<(const Start &o) const
        {
            return date < o.date || (date == o.date && fromIdMain < o.fromIdMain);
        }
        QString date;
        qint64 fromIdMain = kWholeDate;
    };
    // Goods items, each with where it is walked from.
    using Starts = QMap<qint64, Start>;

    StuffKardexTable(Database &db, int years);
    ~StuffKardexTable();

    // Holds the stock rows of the goods items until the transaction ends, in
    // id order, so that two workstations saving the same goods recompute
    // them one after the other and never wait on each other crosswise;
    // makes the rows the items have not got yet.
    void lock(const QList<qint64> &goods);
    // Locks every stock row of the period.
    void lockAll();

    // For each goods item the standing after its last kardex row before its
    // start, or the period's opening stock when there is none.
    QHash<qint64, Standing> before(const Starts &starts);
    // Every goods item's opening stock of the period: where it stands
    // before its first movement while the period's kardex is empty. An
    // item left out stands at noOpening().
    QHash<qint64, Standing> openings();
    static Standing noOpening();
    // The kardex rows of each goods item from its start on, goods by goods
    // in walking order.
    QHash<qint64, QList<Row>> rowsFrom(const Starts &starts);
    // The goods a document moved when it was last recomputed, each with its
    // earliest date.
    QHash<qint64, QString> goodsOfDocument(qint64 idMain, bool production);
    // The goods items with a kardex row on or after the date.
    QList<qint64> goodsFrom(const QString &date);

    // Whether any kardex row of the period lies before the date.
    bool anyBefore(const QString &date);
    // Whether the period has no kardex row at all.
    bool isEmpty();

    // A first posting of a whole period into its empty kardex, its rows
    // inserted goods by goods in walking order between the two calls, with
    // nothing else read or written meanwhile. The kardex's indexes are
    // dropped and built again once the rows are in: kept up row by row, each
    // of a million rows would seek its place in every index (an index the
    // rows go into in its own order may be kept up instead). The rows go to
    // a server in one stream, taken in while the next ones are walked; an
    // SQLite connection holds them in a wider page cache until the
    // transaction writes them. If the posting fails, its transaction brings
    // the indexes back with the rest.
    void beginFirstPosting();
    void endFirstPosting();

    // Whether an item whose walk changes this many of its rows from its
    // date is better written as its rows from there removed and the walked
    // ones inserted. On a server an updated row costs a new row version in
    // every index, as a removed and inserted one does, and the update has
    // to find each row by its key through the change table as well.
    bool rewritesRather(qsizetype changedRows) const;

    // Writes. insert(), update() and setNow() hold what they write;
    // flush() writes what is held.
    void insert(const Row &row);
    // The stored row brought to the walked one.
    void update(const Row &stored, const Row &walked);
    void remove(const StockMovement &movement);
    // Held, and run with the other items' from the same start before any
    // row is written.
    void removeFrom(qint64 goods, const Start &from);
    void flush();
    // The item's current stock and average cost after its last movement.
    void setNow(qint64 goods, const Standing &standing, double average);
    // Items without a kardex row stand at their opening stock.
    void resetUnmoved();

private:
    PreparedStatement &prepared(std::unique_ptr<PreparedStatement> &slot, const QString &sql);
    BulkInsert &bulk(std::unique_ptr<BulkInsert> &slot, const QString &table);
    BulkInsert &inserts();
    void flushRemovals();
    void flushUpdates();
    void updateFew();
    void flushFigures();
    QVariantList changedPart() const;
    void flushNow();
    void prepareChangeTable();
    void dropIndexes();
    void createIndexes();

    struct Now
    {
        Standing standing;
        double average = 0;
    };

    Database &m_db;
    int m_years;
    QList<Row> m_updates;
    // Rows whose running figures alone change, by their place in an SQLite
    // kardex.
    QList<std::pair<qint64, Row>> m_figures;
    bool m_updatedFacts = false;
    QMap<qint64, Now> m_now;
    // Goods items whose rows from a start are to be removed, by the start.
    QMap<Start, QList<qint64>> m_removals;
    bool m_changeTableReady = false;
    std::unique_ptr<BulkInsert> m_inserts;
    std::unique_ptr<BulkInsert> m_changes;
    std::unique_ptr<PreparedStatement> m_update;
    std::unique_ptr<SqliteStatement> m_updateFigures;
    std::unique_ptr<PreparedStatement> m_remove;
    std::unique_ptr<PreparedStatement> m_fullNow;
    std::unique_ptr<WidePageCache> m_postingCache;
};
