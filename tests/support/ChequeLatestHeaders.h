#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QString>
#include <QStringList>

// "line|header|kind|voucher" of each cheque line's latest operation, line by
// line: as the line keeps them, and as the header of the latest operation it
// keeps says (0 each when that header is gone). The two must always agree.
namespace ChequeLatestHeaders {

inline QStringList rowsOf(Database &db, const QString &sql)
{
    QStringList out;
    for (const QVariantList &row : db.query(sql).allRows()) {
        QStringList fields;
        for (const QVariant &v : row)
            fields << QString::number(v.toLongLong());
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList kept(Database &db)
{
    return rowsOf(db, QStringLiteral("SELECT ID, LastOpHeader, LastOpKind, LastOpDoc FROM RowChekLv01 ORDER BY ID"));
}

inline QStringList lookedUp(Database &db)
{
    return rowsOf(db, QStringLiteral("SELECT Lv01.ID, COALESCE(lo.id, 0), COALESCE(lo.ID_Input, 0), "
                                     "COALESCE(lo.ID_Doc, 0) FROM RowChekLv01 Lv01 "
                                     "LEFT JOIN MainChek lo ON lo.id = Lv01.LastOpMain ORDER BY Lv01.ID"));
}

} // namespace ChequeLatestHeaders
