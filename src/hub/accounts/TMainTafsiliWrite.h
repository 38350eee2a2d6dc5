#pragma once

#include <QString>
#include <QtGlobal>

// The values of one call of AA_CreateEdit_MainTafsili, named after its
// parameters; what an operation does not use stays 0 or empty.
struct TMainTafsiliWrite
{
    qint32 Id4_In = 0;
    QString IdGroup4_In;
    qint32 Shakhes4_In = 0;
    qint64 Code4_In = 0;
    QString Name4_In;
    qint16 Lv4_In = 0;
    qint16 Sub4_In = 0;
    qint32 IdUp4_In = 0;
    qint64 MaxBed_In = 0;
    qint64 MaxBes_In = 0;
    qint64 MaxBedWithDoc_In = 0;
    qint64 MaxBesWithdoc_In = 0;
    qint64 MaxChekD_In = 0;
    qint64 MaxChekP_In = 0;
    qint16 AccStatusType_In = 0;
    QString MelliCode_In;
    QString EconomyID_In;
    QString PostCode_In;
    qint32 CountryID_In = 0;
    qint32 CityID_In = 0;
    QString CardBank01_In;
    QString CardBank02_In;
    QString CardBank03_In;
    QString CardBank04_In;
    QString DescAcc_In;
    qint32 ID4Seller_In = 0;
    qint32 ID4Distribution_In = 0;
    qint32 ID4DriverCar_In = 0;
    qint16 VisableRow4_In = 0;
    qint32 CostCentral_In = 0;
    qint32 ProjectCentral_In = 0;
    qint32 IDYears_In = 0;
    qint32 Work_ID = 0;
};
