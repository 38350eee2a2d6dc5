#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>
#include <optional>

// Everything an entry form hands the final save of its document, named as the
// save's arguments are. The form reads its edits into the texts before the
// call (an edit it lacks stays empty) and writes the shown values back
// afterwards. The rows live in memory tables with cached updates; each comes
// with the writer that stores one changed row.
struct FinalSaveRequest
{
    // Document state, owned by the form
    bool Details4ThisWork_Ts4NewWork = false;
    qint64 IdMain_4Work = 0;          // header id; 0 for a new document
    qint64 IDMnDoc_UseInSave = 0;     // id of the automatic voucher
    bool Ts_NewDoc = true;
    int ID_Input = 0;

    // Header texts as typed
    QString Edt_PaperNum;
    QString MaskDate;
    QString Edt_IDAcc;
    QString Edt_DescName;
    QString Edt_Explan;
    QString Edt_CarNum;
    QString Edt_Trans;
    QString Edt_IDSaller;
    QString Edt_DistributionID;
    QString Edt_DriverCarID;

    // Rows
    MemoryTable *MemTableEh_Work = nullptr;
    MemoryTable::Writer RowWriter;
    MemoryTable *MemTb_4Detail01WorkStuff = nullptr;
    MemoryTable::Writer DetailWriter;
    MemoryTable *MemTableEh4_WorkSubRow = nullptr;
    MemoryTable::Writer SubRowWriter;
    bool TS4_WorkOn_MemTable = true;

    // The form's callbacks
    std::function<bool()> PRO_SaveRowDoc;                       // writes the voucher rows
    std::function<bool(bool)> PRO_CalculateFeeRow_WorkStuff;    // recomputes the current row
    std::function<void()> PRO_StatusObject_AfterSaveDoc;        // the after-save step with the form's controls

    // Amounts and switches
    qint64 Fee_DiscountDown01 = 0;
    double Cent_DiscountDown02 = 0;
    qint64 Tax01 = 0;
    double Tax02 = 0;
    bool Ts4_SaveDoc = true;
    bool Ts4_FullRowDoc = true;
    bool TS4_GoTo_ManageObject = true;
    bool TS4_MultiSave = false;
    bool TS4GoTo_StatusObject_AfterSaveDoc = true;
    qint64 Fee4_MaterialStuff = 0;
    int PrintAfterSave_In = 0;
    int PrintCount_In = 0;
    int ShowPrint_In = 0;
    QString DatePayment_4WorkStuff;
    int Ts4Print_4In = 0;
    int IdStatus_4In = 0;
    QString IDStuff_4UpDateRemain;
    int DocType_Doc = 0;
    qint64 IdAcc02_4In = 0;
    QString AccDesc02_4In;
    QString WorkDate02_4In;
    qint64 IdReference_4In = 0;
    qint64 DestinationCityID_4In = 0;
    QString DestinationName_4In;
    QString DestinationTel_4In;
    QString DestinationEcoCode_4In;
    QString DestinationPostcode_4In;
    QString DestinationMelicode_4In;
    QString DestinationAddress_4In;
    int OrderUse4_In = 0;
    QString DriverCarNameInWorkStuff;
    qint64 IdCostCentral_In = 0;
    qint64 IdProjectCentral_In = 0;
    qint64 IDTafsili_In = 0;
    qint64 IDTafsiliSaller_In = 0;
    qint64 IDTafsiliDistribution_In = 0;
    qint64 IDTafsiliDriverCar_In = 0;
    int CostTime_In = 0;
    int FlyType_In = 0;
    int CommericalTypeCheck = 1;

    // What the save shows on the form (unset: leave the edit as it is)
    struct Shown
    {
        std::optional<QString> Edt_IDWokInput;
        std::optional<QString> Edt_PaperNum;
        std::optional<QString> Edt_IdMain;
        std::optional<QString> Edt_DecisiveNum;
    } shown;
};
