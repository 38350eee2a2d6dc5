#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QPushButton;
class QWidget;

// What the installment list hands the group payment dialog before showing
// it modally, named as the dialog's fields are. The dialog sets
// TS4_SaveWork_OnThisForm when it has saved the payment (and then marks the
// installment line paid); closed without saving it leaves the flag false.
struct InstallmentPaymentHandOver
{
    QWidget *FormCallThisForm = nullptr;
    QWidget *Form_4Obj = nullptr;
    bool TS4_SaveWork_OnThisForm = false;
    // ", " and the installment line's id.
    QString IDRow4_SelInstallment;
    qint64 InpOut_Id4_WorkStuff = 0;   // the plan's header
    QString InpOut_PaperNumber;
    bool TS4Payment_OnWorkStuff_OrOtherWay = true;
    int TS4_ShowErrorFalseFeePayment = 11;
    int ID_InputDocMain = 0;           // 320001 received, 230001 paid
    QString InpOut_NameAcc4_GroupTafsili;
    qint64 InpOut_IDAcc4_GroupTafsili = 0;
    qint64 InpOut_IdAcc4_Tafsili = 0;
    int InpOut_Ts4Tafsili_GroupTafsili = 12;
    QString InpOut_ShakhTafsili;
    QString InpOut_NameAcc4_Tafsili;
    QString InpOut_DescTafsili;
    QString DocDate4_WorkStuff;
    QString DocDate2_WorkDate;         // the due date
    QString InpOut_4Explan;
    QString InpOut_4CarNum;
    QString InpOut_4Trans;
    qint64 InpOut_Fee_Final = 0;
    qint64 FeeFinalLastWorkInEditMode = 0;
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
};

// What the group payment dialog offers the installment list: shown modally
// with the hand-over, it saves the payment and answers through
// TS4_SaveWork_OnThisForm. The dialog registers with the router under its
// class name and implements this.
class InstallmentPaymentTarget
{
public:
    virtual ~InstallmentPaymentTarget() = default;
    virtual void payInstallment(InstallmentPaymentHandOver &handOver) = 0;
};
