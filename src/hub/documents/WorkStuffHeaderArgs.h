#pragma once

#include <QString>
#include <QtGlobal>

// The values a goods-document header is written with, one field per
// argument of the header service. Discount and tax amounts are 64-bit rials
// like the document's totals; percents are reals.
struct WorkStuffHeaderArgs
{
    qint64 Id_In = 0;
    qint64 IdWokInput_In = 0;
    qint64 DecisiveNum_In = 0;
    QString DocDate_In;
    QString PaperNum_In;
    qint64 IdReference_In = 0;
    qint16 OrderUse_In = 0;
    qint64 IDTafsili_In = 0;
    qint64 IDAcc_In = 0;
    QString AccDesc_In;
    qint64 IdAcc02_In = 0;
    QString AccDesc02_In;
    QString WorkDate_In;
    QString WorkDate02_In;
    qint64 IDDoc_In = 0;
    qint64 Discount01_In = 0;
    double Discount02_In = 0;
    qint64 Tax01_In = 0;
    double Tax02_In = 0;
    QString Explanation_In;
    QString CarNumber_In;
    QString Transferee_In;
    qint64 IDSaller_In = 0;
    qint64 ID4Distribution_In = 0;
    qint64 ID4DriverCar_In = 0;
    qint32 IDInput_In = 0;
    qint16 Ts4Print_In = 0;
    quint8 IdStatus_In = 0;
    qint64 DestinationCityID_In = 0;
    QString DestinationName_In;
    QString DestinationTel_In;
    QString DestinationEcoCode_In;
    QString DestinationPostcode_In;
    QString DestinationMelicode_In;
    QString DestinationAddress_In;
    QString DriverCarNameInWorkStuff;
    qint64 IdCostCentral_In = 0;
    qint64 IdProjectCentral_In = 0;
    qint64 IDTafsiliSaller_In = 0;
    qint64 IDTafsiliDistribution_In = 0;
    qint64 IDTafsiliDriverCar_In = 0;
    qint16 FlyType_In = 0;
};

// One line of a goods document as the row service writes it.
struct WorkStuffRowArgs
{
    qint64 IdMain_In = 0;
    qint64 IDStore_In = 0;
    qint64 IdStuff_In = 0;
    QString StuffDesc_In;
    qint64 IdRowUp4_SubRow_In = 0;
    qint64 IDTag4SubGroup_In = 0;
    double ValueUnit01_In = 0;
    double ValueUnit02_In = 0;
    double Fee_In = 0;
    double FeeOut_In = 0;
    qint64 Discount01_In = 0;
    double Discount02_In = 0;
    qint64 DisCount03_In = 0;
    qint64 Tax01_In = 0;
    double Tax02_In = 0;
    QString Serial_In;
    QString RowDesc_In;
    double SellerCent_In = 0;
};
