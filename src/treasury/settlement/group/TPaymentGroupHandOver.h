#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// What the opener writes into the group payment before it is shown, and
// what it reads back (TS4_SaveWork_OnThisForm). The opener's final-save
// button comes as the function that runs its save (true when the document
// was stored); the three live references hold the invoice id, its voucher
// id and its number once that save ran.
struct TPaymentGroupHandOver
{
    int ID_InputDocMain = 0;
    bool TS4_SaveWork_OnThisForm = false;
    bool TS4Payment_OnWorkStuff_OrOtherWay = true;
    qint16 TS4_ShowErrorFalseFeePayment = 0;
    quint32 InpOut_Id4_WorkStuff = 0;
    QString InpOut_PaperNumber;
    qint64 InpOut_IDAcc4_GroupTafsili = 0;
    QString InpOut_NameAcc4_GroupTafsili;
    int InpOut_Ts4Tafsili_GroupTafsili = 12;
    qint64 InpOut_IdAcc4_Tafsili = 0;
    qint64 InpOut_ShakhTafsili = 0;
    QString InpOut_NameAcc4_Tafsili;
    QString InpOut_DescTafsili;
    QString DocDate4_WorkStuff;
    QString DocDate2_WorkDate;
    QString InpOut_4Explan;
    qint64 InpOut_Fee_Final = 0;
    std::function<bool()> Bit_4FinalSave;
    quint32 *Point2_IDMain_4Work_OnIt = nullptr;
    quint32 *Point2_IDMnDoc_4Work_OnIt = nullptr;
    quint32 *Point2_Id_WokInput_4Work_OnIt = nullptr;
    quint32 IDMainWorkStuff_WorkStuff2Payment = 0;
    quint32 IDMnDoc_4UseInSave = 0;
    bool Ts_4NewDoc = true;
    QString InpOut_Label4_ViewAccFee = QStringLiteral("-");
    qint64 FeeFinalLastWorkInEditMode = 0;
    QString IDRow4_SelInstallment;
};
