#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QStringList>

// What the saves of transfers between stores left in the company, read
// back for the tests.
namespace TransferReadBack {

// The first-unit stock of a goods item in a fiscal period.
inline double stock(Database &db, qint64 goods, int years)
{
    return db
        .scalar(QStringLiteral("SELECT NowStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :g AND YearsID = :y"),
                {{QStringLiteral("g"), goods}, {QStringLiteral("y"), years}})
        .toDouble();
}

// The stored rows of every transfer in order, each as the named row columns
// written as numbers and joined by "|".
inline QStringList rows(Database &db, const QString &columns)
{
    QStringList out;
    const DataSet rows = db.query(QStringLiteral("SELECT %1 FROM RowWorkOnStuff r JOIN MainWorkOnStuff h ON h.id = "
                                                 "r.Id_Main WHERE h.ID_Input = 607706 ORDER BY r.id")
                                      .arg(columns));
    for (const QVariantList &row : rows.allRows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << QString::number(v.toDouble());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace TransferReadBack
