/*
 * A plain value record that is complete as soon as it is constructed, with ids and codes at 0.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current account, as the fetcher last read it.
struct TMain1Acc
{
    quint32 IdAcc = 0;
    quint32 Id_Up = 0;
    quint32 ShakhesAcc = 0;
    qint64 CodeAcc = 0;
    QString IDYears;
    qint16 VisableRow = 0;
    quint16 Lv4Acc = 0;
    quint16 SubAcc = 0;
    QString Nm4Acc;
    QString NmUp4Acc;
    // Starts as the text "0" so that it agrees with StatusBedBesInt before the first read.
    QString StatusBedBes = QStringLiteral("0");
    qint64 StatusBedBesInt = 0;
    qint16 Ts4StatusType = 0;
    qint16 Ts4Nature = 0;
    qint16 Ts4Tafsili = 0;
    qint16 ID4Tafsili = 0;
    qint16 ID4RowDoc = 0;
    qint16 CostCentral = 0;
    qint16 ProjectCentral = 0;
};
