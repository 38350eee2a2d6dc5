#pragma once

#include <QtGlobal>

class Database;

// A production's made row costs what its components leave stock at: the sum
// of its consumed rows, each valued as the kardex values it (quantity × fee,
// rounded once to the rial by the production's rule), divided by the made
// quantity and stored at 4 decimals, so that the made goods come into stock
// at that sum and the production's voucher posts it. A made row with no
// consumed row keeps the cost it was given.
class MadeRowCost
{
public:
    explicit MadeRowCost(Database &db) : m_db(db) {}

    void costRowsOf(qint64 productionId);

    // The value of a consumed row as it leaves stock.
    static qint64 consumedValue(double quantity, double fee);

private:
    Database &m_db;
};
