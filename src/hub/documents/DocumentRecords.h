#pragma once

#include <QString>
#include <QtGlobal>

// The hub's records of document headers, as the engine writes and reads
// them (field names as the database answers them).

// A voucher header as AA_CreateEdit_MainDoc takes it.
struct TMainDocHeader
{
    qint64 Id_In = 0;
    qint64 ID4_UnYr_In = 0;
    qint64 DecisiveNum_In = 0;
    qint64 IdReference_In = 0;
    int DayNum_In = 0;
    qint64 DocDayNum_In = 0;
    QString DocDate_In;
    QString Explanation_In;
    int Decisive_In = 0;
    int DocType_In = 0;
    qint64 GroupNum_In = 0;
    int Ts4StatusDoc_In = 11;
    int Ts4Print_In = 0;
    QString Date4Print_In;
    QString Time4Print_In;
    qint64 IDUser4Print_In = 0;
    int InpUnit_Code_In = 0;
    int Work_ID = 1;
};

// A cheque, cash or bank header as AA_CreateEdit_MainChek takes it.
struct TMainChekHeader
{
    qint64 ID_Row = 0;
    qint64 ID_Doc = 0;
    QString DocDate;
    QString PaperNum;
    qint64 Id_Acc = 0;
    QString AccDesc;
    QString Explanation;
    qint64 Id_WorkUser = 0;
    int ID_Input = 0;
    int CommericalType = 1;
    qint64 IDTafsili_In = 0;
    double ProfitCent_In = 0;
};

// TForm_1View.MainAndRow_ChekLv01: a cheque header with its first line.
struct TMainAndRow_ChekLv01
{
    qint64 Id_Main = 0;
    qint64 ID_Doc = 0;
    QString DocDate;
    QString PaperNum;
    qint64 Mn_IdAcc = 0;
    qint64 Mn_IdTafsili = 0;
    QString Mn_AccDesc;
    QString Mn_Explanation;
    QString Mn_Name;
    qint64 Mn_Shakhes = 0;
    int CommericalType = 0;
};

// TForm_1View.Main1WorkStuff: an invoice or store-document header.
struct TMain1WorkStuff
{
    qint64 IdMain = 0;
    qint64 Id_WokInput = 0;
    QString DocDate;
    QString PaperNum;
    qint64 Id_Acc = 0;
    qint64 IDTafsili = 0;
    QString AccDesc;
    QString WorkDate;
    qint64 ID_Doc = 0;
    qint64 Mn_Discount01 = 0;
    double Mn_Discount02 = 0;
    double Mn_Tax02 = 0;
    QString Mn_Explanation;
    QString CarNumber;
    QString Transferee;
    qint64 IDSaller = 0;
    qint64 ID4Distribution = 0;
    qint64 ID4DriverCar = 0;
    QString NameDriverCar;
    int Ts4Print = 0;
    int Id_Status = 0;
};

// An invoice or store-document header as AA_CreateEdit_MainWork_OnStuff takes it.
struct TMainWorkOnStuffHeader
{
    qint64 Id_In = 0;
    qint64 IdWokInput_In = 0;
    qint64 DecisiveNum_In = 0;
    QString DocDate_In;
    QString PaperNum_In;
    qint64 IdReference_In = 0;
    int OrderUse_In = 0;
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
    int IDInput_In = 0;
    int Ts4Print_In = 0;
    int IdStatus_In = 0;
    qint64 DestinationCityID_In = 0;
    QString DestinationName_In;
    QString DestinationTel_In;
    QString DestinationEcoCode_In;
    QString DestinationPostcode_In;
    QString DestinationMelicode_In;
    QString DestinationAddress_In;
    bool Ts_NewSale = true;
    QString DriverCarNameInWorkStuff;
    qint64 IdCostCentral_In = 0;
    qint64 IdProjectCentral_In = 0;
    qint64 IDTafsiliSaller_In = 0;
    qint64 IDTafsiliDistribution_In = 0;
    qint64 IDTafsiliDriverCar_In = 0;
    int FlyType_In = 0;
    int IDWork = 1;
};
