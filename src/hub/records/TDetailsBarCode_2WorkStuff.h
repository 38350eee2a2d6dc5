#pragma once

#include <QString>
#include <QtGlobal>

// What a booth label says: the booth, the goods code within it and the
// count or weight.
struct TDetailsBarCode_2WorkStuff
{
    quint16 ValueType = 0;   // 9 a count, 7 a weight in grams
    qint32 BoothID = 0;
    quint16 BoothNum = 0;
    QString BoothName;
    qint32 CodeStuff = 0;
    double CountOrWeight_Inp = 0;
    qint32 IDStuff = 0;
};
