/*
 * Plain value records that hold one document header or row between the database and the code that
 * uses it. They carry no behaviour, check nothing and own nothing beyond their text.
 * DocumentServices sends a TMainDocHeader out field by field as named parameters, and reads
 * TMainAndRow_ChekLv01 and TMain1WorkStuff back through a reader each. The default values matter:
 * a field that nobody sets goes out, or comes back, as the value written here. Dates are kept as
 * text of the form 1300/01/01, not as date objects.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The hub's records of document headers, as the engine writes and reads
// them (field names as the database answers them).

// A voucher header as AA_CreateEdit_MainDoc takes it.
struct TMainDocHeader
{
    // PRO_CreateEdit_MainDoc sends this as @id_In and answers with an id of its own, so the record
    // itself is not updated by the save.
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
    // A caller that leaves this alone sends 11, not 0; to send another status it must be set
    // before the call.
    int Ts4StatusDoc_In = 11;
    int Ts4Print_In = 0;
    QString Date4Print_In;
    QString Time4Print_In;
    qint64 IDUser4Print_In = 0;
    int InpUnit_Code_In = 0;
    // Goes out as @Work_ID with 1 unless the caller sets it. Its name and the parameter's both
    // lack the _In ending that the other parameters of that call carry.
    int Work_ID = 1;
};

// TForm_1View.MainAndRow_ChekLv01: one line of a cheque, cash or bank
// document (level 1) with its header (the Mn_ fields).
struct TMainAndRow_ChekLv01
{
    qint64 ID_Row = 0;
    qint64 Id_Main = 0;
    QString WorkDate;
    qint64 Lv01_IdAcc = 0;
    qint64 Lv01_IdTafsili = 0;
    QString Lv01_AccDesc;
    QString Lv01_Name;
    QString Lv01_NameTafsili;
    qint64 Lv01_Shakhes = 0;
    qint64 Lv01_ShakhesTafsili = 0;
    QString ChekNumber;
    QString SayyadNum;
    qint64 Fee = 0;
    QString Lv01_Explanation;
    // Unsigned 16 bits: 0 to 65535, and a negative status cannot be held.
    quint16 Id_Status = 0;
    qint32 ID_Input = 0;
    QString Str_Status;
    qint64 ID_Doc = 0;
    QString DocDate;
    QString PaperNum;
    // From here on the Mn_ fields describe the header's side of the document, while the Lv01_
    // fields above describe the line's own account and detail account.
    qint64 Mn_IdAcc = 0;
    qint64 Mn_IdTafsili = 0;
    QString Mn_AccDesc;
    QString Mn_Explanation;
    QString Mn_Name;
    qint64 Mn_Shakhes = 0;
    qint64 Mn_ShakhesTafsili = 0;
    QString Mn_NameTafsili;
    qint64 Id_AccLast = 0;
    qint64 Id_TafsiliLast = 0;
    int CommericalType = 0;
    QString CommericalType_Str;
    QString Name_AccLast;
    QString Name_TafsiliLast;
    // A signed 16-bit id, so at most 32767; the field of the same name in TMain1WorkStuff is 64
    // bits wide, and a value copied from there must fit.
    qint16 Id_CreateUser = 0;
    qint16 Id_EditUser = 0;
    QString CreateDate;
    QString EditDate;
};

// TForm_1View.Main1WorkStuff: an invoice or store-document header with the
// totals of its rows.
struct TMain1WorkStuff
{
    qint64 IdMain = 0;
    // Spelled Id_WokInput here but Id_WorkInput in TMainMade1Stuff, so a search for one does not
    // find the other.
    qint64 Id_WokInput = 0;
    qint64 DecisiveNum = 0;
    QString DocDate;
    QString PaperNum;
    qint64 IdReference = 0;
    qint16 OrderUse = 0;
    qint64 Id_Acc = 0;
    qint64 ShakhesAcc = 0;
    qint64 IDTafsili = 0;
    qint64 shakhesTafsili = 0;
    QString NameTafsili;
    QString NameAcc;
    QString AccDesc;
    QString WorkDate;
    qint64 ID_Doc = 0;
    qint64 Mn_Discount01 = 0;
    qint64 Mn_Tax01 = 0;
    // Discount02 and Tax02 can hold fractions, whereas Discount01 and Tax01 above are whole
    // numbers.
    double Mn_Discount02 = 0;
    double Mn_Tax02 = 0;
    QString Mn_Explanation;
    QString CarNumber;
    QString Transferee;
    qint64 IDSaller = 0;
    QString NameSaller;
    qint64 ID4Distribution = 0;
    QString NameDistribution;
    qint64 ID4DriverCar = 0;
    QString NameDriverCar;
    qint64 IDTafsiliSaller = 0;
    qint64 IDTafsiliDistribution = 0;
    qint64 IDTafsiliDriverCar = 0;
    QString NameTafsiliSaller;
    QString NameTafsiliDistribution;
    QString NameTafsiliDriverCar;
    qint64 IdCostCentral = 0;
    QString NameCostCentral;
    qint64 IdProjectCentral = 0;
    QString NameProjectCentral;
    qint64 Id_CreateUser = 0;
    qint64 Id_EditUser = 0;
    QString UserNameCreate;
    QString UserNameEdit;
    QString CreateDate;
    QString EditDate;
    qint32 ID_Input = 0;
    int Ts4Print = 0;
    int Id_Status = 0;
    qint64 FeePure = 0;
    qint64 SumFeeTrueRow = 0;
    qint64 FinalFee_GridWork = 0;
    qint64 SumFeeDisCount = 0;
    qint64 SumFeeTax = 0;
    qint64 AllFeeMinus = 0;
    qint64 AllFeePluss = 0;
    qint64 FeeSallerCent = 0;
    qint64 Sum_ProfitLosses_AVG_Fee = 0;
    qint64 Sum_ProfitLosses_LastBuy_Fee = 0;
    // The second account is held unsigned, unlike Id_Acc above, so a negative marker such as -1
    // would turn into 4294967295.
    quint32 Id_Acc02 = 0;
    quint32 shakhesAcc02 = 0;
    QString NameAcc02;
    QString AccDesc02;
    // The one text here that does not start empty. Resetting the record with {} brings back this
    // date, so an empty test on it does not tell whether a second date was read.
    QString WorkDate02 = QStringLiteral("1300/01/01");
    quint32 DestinationCityID = 0;
    QString DestinationCityName;
    QString DestinationName;
    QString DestinationTel;
    QString DestinationEcoCode;
    QString DestinationPostcode;
    QString DestinationMelicode;
    QString DestinationAddress;
    quint32 PaymentTypeBuy = 0;
    quint32 PaymentTypeSale = 0;
    QString PaymentTypeBuyName;
    QString PaymentTypeSaleName;
    QString TaxReferenceNumber;
    QString TaxID;
};

// TForm_1View.Main1Material4Stuff: a bill-of-material header and its product.
struct TMain1Material4Stuff
{
    quint32 IdMain = 0;
    quint32 Id_Stuff = 0;
    quint32 shakhes = 0;
    quint32 IDStore = 0;
    QString NameStuff;
    QString NameUnit01;
    QString StuffDesc;
    QString DocDate;
    qint32 ID_Input = 0;
    // The product's cost by the bill, in rials (at average cost when asked).
    qint64 Fee = 0;
    // A time of an hour and a half is 5400.
    qint32 CostTime = 0;   // seconds
    QString CreateDate;
    QString EditDate;
    quint32 Id_CreateUser = 0;
    quint32 Id_EditUser = 0;
    QString Explanation;
    qint32 StoreKeyNum = 0;
};

// TForm_1View.Main1MadeStuff: a made-goods header with its account and
// detail account.
struct TMainMade1Stuff
{
    quint32 IdMain = 0;
    quint32 PaperNum = 0;
    quint32 ID_Input = 0;
    quint32 Id_WorkInput = 0;
    qint32 Id_Acc = 0;
    qint32 ShakhesAcc = 0;
    QString NameAcc;
    QString NameTafsili;
    QString AccDesc;
    qint32 IDTafsili = 0;
    qint32 ShakhesTafsili = 0;
    qint32 ID_Doc = 0;
    QString DocDate;
    QString Explanation;
    QString CreateDate;
    QString EditDate;
    quint32 Id_CreateUser = 0;
    quint32 Id_EditUser = 0;
};

// TForm_1View.RowMade1Stuff: the first made row of a made-goods document.
struct TRowMade1Stuff
{
    qint32 Id_Main = 0;
    qint32 Id_MainMaterial4Stuff = 0;
    qint32 shakhes = 0;
    qint32 Id_Stuff = 0;
    QString StuffDesc;
    // A quantity with a fractional part, so compare it with a tolerance rather than for equality.
    double ValueUnit01 = 0;
    QString NameUnit01;
    double AvgFee = 0;
    double Fee = 0;
    double SumFeeAVG = 0;
    // The row's own id, which the parts of a production point back to.
    qint64 IDRow = 0;
};

// TForm_1View.Details1_Car4Sale: a car offered for sale and who asks for it.
struct TDetails1_Car4Sale
{
    qint32 Id = 0;
    qint32 ID4_UnYr = 0;
    qint32 ID_Doc = 0;
    QString DocDate;
    QString PaperNum;
    qint32 Id_Acc = 0;
    QString AccDesc;
    QString FName;
    QString LName;
    qint32 IDCarWorkType = 0;
    qint32 IDCarType = 0;
    qint32 IDCarBrand = 0;
    double CarTonnage = 0;
    qint32 CarYears_S = 0;
    qint32 CarYears_M = 0;
    QString CarColor;
    QString Crankshaft;
    qint32 Cylinder = 0;
    double TireFront = 0;
    double TireBack = 0;
    double RoomFront = 0;
    double RoomBack = 0;
    quint16 InsuranceMonth = 0;
    quint16 InsuranceDiscount = 0;
    // 64 bits wide, because a price above 2,147,483,647 would not fit the 32-bit integers used for
    // the ids around it.
    qint64 CarFee = 0;
    QString Tel01;
    QString Mob01;
    QString Address01;
    quint16 IDWork = 0;
    quint16 StatusSale = 0;
    QString Explanation;
    qint32 ID_Input = 0;
    qint32 Id_CreateUser = 0;
    qint32 Id_EditUser = 0;
    quint16 Ts4Print = 0;
    quint16 YearsID = 0;
};
