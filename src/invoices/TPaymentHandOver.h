#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QPushButton;
class QWidget;

// What an invoice's save step hands the settlement dialog before showing it
// modally, named as the dialog's fields are. The dialog presses
// Bit_4FinalSave (the invoice's final save) when the user saves the
// settlement, which writes the invoice and brings its ids back through the
// three pointers; it then writes its own payment rows and sets
// TS4_SaveWork_OnThisForm. Closed without saving, it writes nothing and
// leaves the flag false.
struct TPaymentHandOver
{
    QWidget *FormCallThisForm = nullptr;
    bool TS4_SaveWork_OnThisForm = false;
    qint64 InpOut_Id4_WorkStuff = 0;
    QString InpOut_PaperNumber;
    bool TS4Payment_OnWorkStuff_OrOtherWay = true;
    int TS4_ShowErrorFalseFeePayment = 0;
    int ID_InputDocMain = 0;
    QString InpOut_NameAcc4_GroupTafsili;
    QString InpOut_IDAcc4_GroupTafsili;
    qint64 InpOut_IdAcc4_Tafsili = 0;
    int InpOut_Ts4Tafsili_GroupTafsili = 12;
    QString InpOut_ShakhTafsili;
    QString InpOut_NameAcc4_Tafsili;
    QString InpOut_DescTafsili;
    QString DocDate4_WorkStuff;
    QString InpOut_4Explan;
    QString InpOut_4CarNum;
    QString InpOut_4Trans;
    qint64 InpOut_Fee_Final = 0;
    QWidget *Form_4Obj = nullptr;
    QPushButton *Bit_4FinalSave = nullptr;
    quint32 *Point2_IDMain_4Work_OnIt = nullptr;
    quint32 *Point2_IDMnDoc_4Work_OnIt = nullptr;
    quint32 *Point2_Id_WokInput_4Work_OnIt = nullptr;
    qint64 IDMainWorkStuff_WorkStuff2Payment = 0;
    qint64 IDMnDoc_4UseInSave = 0;
    bool Ts_4NewDoc = true;
    std::function<bool()> PRO_4SaveRowDoc;
    std::function<bool(bool)> PRO_4CalculateFeeRow_WorkStuff;
    qint64 Fee_4DiscountDown01 = 0;
    double Cent_4DiscountDown02 = 0;
    qint64 Fee_4Tax01_4Work = 0;
    double Cent_4Tax02_4Work = 0;
    QString InpOut_Label4_ViewAccFee = QStringLiteral("-");
    qint64 FeeFinalLastWorkInEditMode = 0;
    // The captions the invoice form shows beside its account, paper number,
    // transferee and car number, for the settlement's reference texts.
    QString AccCaption;
    QString PaperNumCaption;
    QString TransfereeCaption;
    QString CarNumberCaption;
    // Whether the last press of Bit_4FinalSave stored the invoice.
    std::function<bool()> FinalSaveDone;
};
