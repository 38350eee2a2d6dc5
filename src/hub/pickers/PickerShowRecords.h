#pragma once

#include <QString>
#include <QtGlobal>

// What the hub writes into each picker before its modal show (the
// pickers' DetailsFormShow records). The picker forms belong to the
// subsystems of their records; they read these fields when they show.

// TForm_1GridTafsili
struct TafsiliPickerShow
{
    QString IdGroup_4View;   // group list such as ",5,"
    qint32 SubAcc_4View = 0;
    qint16 LvAcc_4View = 0;
    qint32 IdUpAcc_4View = 0;
    int Left_In = 0;
    int Top_In = 0;
    qint16 VisableRow_4View = 0;
    quint16 TS4MultiSelected_4View = 0;
    quint16 IDSP_4View = 0;
    qint32 IDUnit_AccAuto_4View = 0;   // role code
    qint32 IDInput_4In = 0;
    QString IDAcc_4View;   // custom id list
    QString keyText;       // the typed key the search starts with
};

// TForm_1GridMainWorkCentral
struct WorkCentralPickerShow
{
    qint32 IdGroup4_View = 0;   // 6 projects, 7 cost centres
    qint32 SubAcc4_View = 0;
    qint16 LvAcc4_View = 0;
    qint32 IdUpAcc4_View = 0;
    int Left_In = 0;
    int Top_In = 0;
    qint16 VisableRow4_View = 0;
    quint16 TS4MultiSelected4_View = 0;
};

// TFrm_1GridStore
struct StorePickerShow
{
    int Left = 0;
    int Top = 0;
    quint16 SelWhatShow_Store = 0;
    QString keyText;   // the typed key the search starts with
};

// TForm_1GridStuff and TForm_1GridStuffNew
struct StuffPickerShow
{
    quint32 IdStuff_4View = 0;
    quint32 ShakhesStuff_4View = 0;
    quint16 SubStuff_4View = 0;
    quint16 LvStuff_4View = 0;
    quint32 IdUpStuff_4View = 0;
    int Left_In = 0;
    int Top_In = 0;
    quint16 StartLv_4View = 0;
    qint16 VisableRow_4View = 0;
    qint16 RemainStuff_4View = 0;
    int Ts4AVGFloat_4View = 0;
    QString DateUse01_4View;
    QString DateUse02_4View;
    quint16 TS4MultiSelected_4View = 0;
    quint16 TS4ShowLastText4SearchIn = 0;
    QString IDStore_In;   // multi-store picker only
    QString keyText;      // the typed key the search starts with
};

// TForm_1Grid_4MainDoc
struct MainDocPickerShow
{
    quint32 IDDoc01 = 0;
    quint32 IDDoc02 = 0;
    quint32 DecesiveNum_Doc01 = 0;
    quint32 DecesiveNum_Doc02 = 0;
    qint16 DayNum01 = 0;
    qint16 DayNum02 = 0;
    QString DocDate01;
    QString DocDate02;
    qint16 DocType = 0;
    quint32 IdCreate_User = 0;
    quint32 IdEdit_User = 0;
    qint16 Ts4Print_In = 0;
    int Left_In = 0;
    int Top_In = 0;
};

// TForm_1Grid_4MainMaterial4Stuff
struct MadeStuffPickerShow
{
    QString Data4AvgFee_In;
    bool TS4AvgFee_In = false;
    int Left_In = 0;
    int Top_In = 0;
    qint32 IDInput_In4View = 0;
    QString keyText;   // the typed key the search starts with
};

// TForm_1Grid_4MainWorkStuff
struct WorkStuffPickerShow
{
    qint32 IdMain_In = 0;
    qint32 IdAcc_In = 0;
    QString DocDate01_In;
    QString DocDate02_In;
    QString WorkDate01_In;
    QString WorkDate02_In;
    qint32 IDSaller_In = 0;
    QString IDInputStr_In;   // comma list of kinds
};

// TForm_1GridMainStufInPayment
struct PaymentPickerShow
{
    int Left_In = 0;
    int Top_In = 0;
    qint32 IDInput_In = 0;
    qint32 IDWork_In = 0;
    QString StartDate_In;
    QString EndDate_In;
};

// TForm_1GridAcc_4Shakhes and TForm_1GridStuff_4Shakhes
struct IndexEditorShow
{
    qint32 Id_In = 0;
    qint32 Shakhes_In = 0;
    int Left_In = 0;
    int Top_In = 0;
};
