/*
 * Plain data for one detail account, without any logic; a fresh record has every number at 0 and
 * every text empty except the balance text.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current floating detail account.
struct TMain1Tafsili
{
    quint32 IdAcc = 0;
    quint32 Id_Up = 0;
    QString IdGroup;
    qint32 ShakhesAcc = 0;
    // Held in 64 bits, as a code above 2,147,483,647 would not fit the qint32 used for ShakhesAcc.
    qint64 CodeAcc = 0;
    QString IDYears;
    qint16 VisableRow = 0;
    quint16 Lv4Acc = 0;
    quint16 SubAcc = 0;
    qint32 CostCentral = 0;
    qint32 ProjectCentral = 0;
    qint32 ID4RowDoc = 0;
    QString NameFull;
    QString Nm4Acc;
    QString NameUpOnly;
    // Starts as the text 0, so a fresh record agrees with StatusBedBesInt below.
    QString StatusBedBes = QStringLiteral("0");
    qint64 StatusBedBesInt = 0;
    qint64 MaxBed = 0;
    qint64 MaxBes = 0;
    qint64 MaxBedWithDoc = 0;
    qint64 MaxBesWithdoc = 0;
    qint64 MaxChekD = 0;
    qint64 MaxChekP = 0;
    quint16 AccStatusType = 0;
    QString MelliCode;
    QString EconomyID;
    QString PostCode;
    qint32 CountryID = 0;
    qint32 CityID = 0;
    QString CardBank01;
    QString CardBank02;
    QString CardBank03;
    QString CardBank04;
    QString DescAcc;
    QString Seller_Name;
    QString Distribution_Name;
    QString DriverCar_Name;
    QString DateCreate;
    QString DateEdit;
    qint32 ID4Seller = 0;
    qint32 ID4Distribution = 0;
    qint32 ID4DriverCar = 0;
};
