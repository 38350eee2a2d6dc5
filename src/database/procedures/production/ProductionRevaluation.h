#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

class Database;

// The productions (67002) of a period brought to the moving average, as the
// average-cost re-posting asks. Each component a production consumed is
// costed at its goods item's average as of the production's date, the
// production's own rows left out, as its save derives them
// (averageCostOnDate), at four decimals; each made row with components
// costs what they left at, plus what the free-text rows of its bill add per
// unit made, at the unit cost of four decimals that brings its quantity to
// that value; and each pair of the production's voucher posts its made
// row's value, the made-goods account debited and the stock account
// credited (a value below zero the other way round). The kardex takes the
// new costs at the next walk of the goods; a production's costs read the
// kardex, so the two are brought together by walking again until no cost
// changes.
class ProductionRevaluation
{
public:
    ProductionRevaluation(Database &db, int years) : m_db(db), m_years(years) {}

    // Costs every production again from the kardex as it stands; answers the
    // earliest date of a production whose costs changed, empty when none did.
    QString revalue();
    // Brings every production's voucher pairs to the values of its made rows.
    void repostVouchers();

private:
    struct MadeRow
    {
        qint64 id = 0;
        qint64 production = 0;
        QString date;
        qint64 quantity = 0;   // ten-thousandths of unit 1
        qint64 fee = 0;        // ten-thousandths of a rial
        qint64 freeTextFee = 0;
        qint64 componentsValue = 0;
        bool hasComponents = false;
    };
    QHash<qint64, MadeRow> madeRows(QList<qint64> &order);
    // Costs the components; answers the earliest date of a changed one.
    QString costComponents(QHash<qint64, MadeRow> &made, const QHash<qint64, qint64> &firstRowOf);
    void setFee(const QString &table, qint64 row, qint64 fee);

    Database &m_db;
    int m_years;
};
