/*
 * A plain value record whose initialisers give a default-constructed one zero in every number and
 * no text in any string.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The particulars of the hub's current account; limits of 0 mean none.
struct TDetail1Acc
{
    quint32 Id = 0;
    quint16 NatureAcc = 0;
    qint64 MaxBed = 0;
    qint64 MaxBes = 0;
    qint64 MaxBedWithDoc = 0;
    // Spelled with a small d, unlike MaxBedWithDoc; TMainTafsiliWrite has the same difference in
    // MaxBesWithdoc_In.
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
