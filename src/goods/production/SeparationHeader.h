#pragma once

#include <QString>
#include <QtGlobal>

// The header of a separation as its form holds it, with the separated goods.
struct SeparationHeader
{
    bool isNew = true;
    qint64 idMain = 0;          // 0 while new
    QString date;               // yyyy/mm/dd
    QString paperNum;           // empty or "0": the database numbers it
    QString explanation;        // up to 100 characters
    qint64 goods = 0;           // the separated goods
    qint64 definition = 0;      // the parts definition
    qint64 shakhes = 0;         // the separated goods' code
    QString name;               // the separated goods' name
    QString unitName;           // its first unit
    QString description;        // Ed_DescStuff
    double quantity = 0;        // the separated quantity, unit 1
};
