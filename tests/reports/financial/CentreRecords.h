/*
 * Reads one MainWorkCentral row by its ID and builds a ReportCentre from it; an unknown ID gives a
 * default one.
 */
#pragma once

#include "platform/data/Database.h"
#include "reports/financial/ReportCentre.h"

// A centre as the hub's record reads it, for the forms' fakes.
inline ReportCentre centreOf(Database &db, qint64 id)
{
    const DataSet row = db.query(QStringLiteral("SELECT IdGroup, shakhes, CodeAcc, nameacc, ID_Up, Lv_Acc, SubAcc "
                                                "FROM MainWorkCentral WHERE ID = :id"),
                                 {{QStringLiteral("id"), id}});
    if (row.allRows().isEmpty())
        return {};
    const QVariantList &v = row.allRows().first();
    // The values are taken by position, so their order must follow the SELECT list above.
    return {true,
            v.at(0).toInt(),
            v.at(1).toLongLong(),
            v.at(2).toLongLong(),
            v.at(3).toString(),
            v.at(4).toLongLong(),
            v.at(5).toInt(),
            v.at(6).toInt()};
}
