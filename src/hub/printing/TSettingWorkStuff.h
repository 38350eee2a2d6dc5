/*
 * Holds plain values with no logic of its own; whoever reads a field has to interpret it. The
 * defaults of 0 and empty text make a fresh record the same as one loaded for a kind without a
 * row. Numbers are qint32 or qint16 and texts are QString, the three field types that RecordColumn
 * can point to.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// A user's settings of one invoice or store-document kind, as the hub holds
// the last one loaded. Switches are 11 on and 10 off.
struct TSettingWorkStuff
{
    qint32 Id = 0;
    qint32 IdUser = 0;
    qint32 ID_Input = 0;
    // Compare switches with 11 or 10 and not as truth values: 10 means off yet is non-zero, so a
    // bare test would take it for on. A third state, 0, means that no value was loaded.
    qint16 SaveDoc4Work = 0;
    qint16 DecisiveTypeDoc = 0;
    qint16 SeparationDoc4Acc = 0;
    qint16 ShowPaperNum = 0;
    qint16 ChangeDate = 0;
    // A qint32 among qint16 fields: 40000 fits here, but readRecordColumns() would narrow it to
    // -25536 in a qint16 field.
    qint32 SelectedAcc = 0;
    qint16 ShowShakhesNameAcc = 0;
    qint16 ShowDescAcc = 0;
    qint16 ShowTelAddressAcc = 0;
    qint16 ShowPicAcc = 0;
    qint16 ShowPhoneAdd = 0;
    qint16 ShowCreateAcc = 0;
    qint16 ShowCopyWorkStuff = 0;
    qint16 CopyCount = 0;
    qint16 AutoNewFactore = 0;
    qint16 ShowRemainAcc = 0;
    qint16 ShowSeller = 0;
    qint16 ShowDistribution = 0;
    qint16 ShowDriverCar = 0;
    qint16 ShowStuffNoValue = 0;
    qint16 AutoPlussValued = 0;
    qint16 AutoFeeStuff = 0;
    qint16 WhatLvFee4Stuff = 0;
    qint16 ValueNegative = 0;
    qint16 FeeNegative = 0;
    qint16 ShowUnit02 = 0;
    qint16 EditFeeUnit01 = 0;
    qint16 ShowStuffSerial = 0;
    qint16 ShowCentRow = 0;
    qint16 ShowTaxRow = 0;
    qint16 ShowTollRow = 0;
    qint16 ShowSellerRow = 0;
    qint16 ShowProfitLosses_AVG = 0;
    qint16 ShowProfitLosses_LastBuy = 0;
    qint16 ShowPlusMinusValueRow = 0;
    qint16 ShowRowDesc = 0;
    qint16 ShowDesc = 0;
    qint16 ShowTrans = 0;
    qint16 ShowCarNum = 0;
    qint16 ShowDatePayment = 0;
    qint16 Day4Payment = 0;
    qint16 ShowCentFinal = 0;
    qint16 ShowTaxFinal = 0;
    qint16 ShowMinusPluss = 0;
    qint16 ShowDetailStuff = 0;
    qint16 OrderTypeSetting_Resturan = 0;
    qint16 ShowPayment = 0;
    qint16 ShowErrorFalseFeePayment = 0;
    qint16 SaveFromGrid = 0;
    qint16 PrintAfterSave = 0;
    qint16 ShowPreview = 0;
    qint16 ChoicePrinter = 0;
    qint16 ShowPrint = 0;         // 10 prints without the question
    qint16 PrintCount = 0;
    // For a store transfer, each of these four templates is used only if the printer field of the
    // same size is filled.
    QString PrintFileNameA4;
    QString PrintFileNameA5;
    QString PrintFileNameA6;
    QString PrintFileNameLegal;
    qint16 PrintAward = 0;
    qint32 Fee4Award = 0;
    qint32 Fee4Round = 0;
    qint32 Fee4Print = 0;
    qint16 PrintPayment4Booth = 0;
    qint16 StartDay4Report = 0;
    qint16 EndDay4Report = 0;
    qint16 ShowDecisiveNum = 0;
    qint16 ShowIDWorkInput = 0;
    qint16 AutoPapaerNumber = 0;
    qint16 ShowInsFromCallerID = 0;
    QString PrintFileName4Booth;
    QString PrintFileName4Award;
    qint32 Number4AutoPapaerNumber = 0;
    qint16 RealNumber = 0;
    qint32 DefaultStoreKeyNum = 0;
    qint32 ShowDefaultStoreKeyNum = 0;
    qint16 SendSms = 0;
    qint16 SmsPhoneAdd = 0;
    qint16 SmsOrderTime = 0;
    // In StoreTransferPrint these act as switches for the sizes: with only PrinterFileNameA5
    // filled, just the A5 template is previewed.
    QString PrinterFileNameA4;
    QString PrinterFileNameA5;
    QString PrinterFileNameA6;
    QString PrinterFileNameLegal;
    QString PrinterFileName4Award;
    QString PrinterFileName4Booth;
    QString PrinterPaper4TouchGroupStuff;
    QString PrintPaper4TouchGroupStuff;
};
