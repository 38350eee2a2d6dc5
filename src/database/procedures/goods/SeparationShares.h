#pragma once

#include "database/procedures/goods/StockMovement.h"

#include <QHash>
#include <QList>

class Database;

// The value a separation's parts enter stock at. The separated goods leave
// at their running average (the value of the made row's kardex row); that
// value enters as the parts, shared in proportion to each part's quantity ×
// the unit price its parts definition gave it (Fee), or to the quantities
// alone when those prices are all 0. Shares are whole rials that add up to
// the value exactly: each part takes its share rounded down and the rials
// left over go one by one to the largest remainders. A free-text part never
// enters stock and takes no share.
class SeparationShares
{
public:
    SeparationShares(Database &db, int years) : m_db(db), m_years(years) {}

    // Each part movement of a separation (carrying its sub-row's id in
    // givenValue, as the movement source reads it) gets its share as its
    // given value.
    void apply(QList<StockMovement *> parts);

    // value shared by the weights (quantity × price, or quantity when every
    // price is 0), in the order given.
    struct Part
    {
        qint64 quantity = 0;   // ten-thousandths
        qint64 fee = 0;        // rials
    };
    static QList<qint64> split(qint64 value, const QList<Part> &parts);

private:
    Database &m_db;
    int m_years;
};
