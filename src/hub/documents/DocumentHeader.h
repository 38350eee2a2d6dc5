#pragma once

#include <QString>
#include <QtGlobal>

// The header of a document as its entry form hands it to the save, named as
// the save's arguments are: the ids the save keeps up to date, the header
// texts as typed (an edit the form lacks stays empty) and the values of the
// invoice kinds. One struct travels from the form to the header writers;
// DocumentHeaderParams turns it into the parameters of each writer.
struct DocumentHeader
{
    // Document state, owned by the form
    bool Details4ThisWork_Ts4NewWork = false;   // 1 (create) or 2 (edit) for bills of material and production
    qint64 IdMain_4Work = 0;          // header id; 0 for a new document
    qint64 IDMnDoc_UseInSave = 0;     // id of the automatic voucher
    bool Ts_NewDoc = true;
    int ID_Input = 0;
    qint64 IdWokInput_4In = 0;        // a number the document brings (an imported invoice's); 0: the next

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

    // Invoice, bill-of-material and cheque values
    qint64 Fee_DiscountDown01 = 0;
    double Cent_DiscountDown02 = 0;
    qint64 Tax01 = 0;
    double Tax02 = 0;
    qint64 Fee4_MaterialStuff = 0;
    QString DatePayment_4WorkStuff;
    int Ts4Print_4In = 0;
    int IdStatus_4In = 0;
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
    qint64 PaymentTypeBuy_4In = 0;    // the order's ways of buying and selling
    qint64 PaymentTypeSale_4In = 0;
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
};

// The ids the save reads from the header's edits (steps 100 to 102 and the
// counter account), each a whole number or 0.
struct DocumentHeaderIds
{
    qint64 account = 0;
    qint64 seller = 0;
    qint64 distributor = 0;
    qint64 driver = 0;
};
