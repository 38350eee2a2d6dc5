/*
 * Plain data for one voucher header; until a fetch fills it, the numbers are 0 and the texts are
 * empty.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current accounting voucher header.
struct TMain1Doc
{
    quint32 Id = 0;
    quint32 DecisiveNum = 0;
    qint16 DayNum = 0;
    qint32 DocDayNum = 0;
    QString DocDate;
    QString Explanation;
    qint16 Decisive = 0;
    qint16 DocType = 0;
    qint32 GroupNum = 0;
    qint32 Id_CreateUser = 0;
    qint32 Id_EditUser = 0;
    qint16 Ts4Print = 0;
};
