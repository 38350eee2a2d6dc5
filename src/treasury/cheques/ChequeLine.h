#pragma once

#include "database/vocabulary/ChequeRules.h"

#include <QString>
#include <QVariant>
#include <functional>

// One picked cheque as the operation grid holds it: the columns of the
// cheque view that an operation reads.
struct ChequeLine
{
    qint64 id = 0;
    QString number;         // ChekNumber
    QString due;            // WorkDate
    QString bank;           // Lv01_AccDesc
    qint64 fee = 0;
    int status = 0;
    int commercialType = ChequeCodes::Commercial;
    qint64 accLast = 0;
    QString nameAccLast;
    qint64 headerAcc = 0;   // Mn_IdAcc
    QString headerName;     // Mn_Name
    QString headerDesc;     // Mn_AccDesc
    qint64 rowAcc = 0;      // Lv01_IdAcc
    ChequeRules::ChequeDimensions dimensions;

    // Reads a line from a row of the cheque view, whatever holds it (a data
    // set, the grid's memory table), by column name.
    static ChequeLine fromRow(const std::function<QVariant(const QString &column)> &value);

    ChequeRules::Cheque cheque() const;
};
