#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// What the invoice form hands the settlement before it is shown, and what
// the settlement answers (TS4_SaveWork_OnThisForm). The invoice form's
// edits are handed as their texts at the moment of the save; its final-save
// button as the function that runs the invoice's own save (true when the
// invoice was stored), after which the two id pointers hold the invoice
// header id and its voucher id.
struct TPaymentWorkStuffDetails
{
    quint32 Id4_WorkStuff = 0;             // the invoice number shown
    QString PaperNumber;
    bool TS4_SaveWork_OnThisForm = false;
    bool TS4Payment_OnWorkStuff_OrOtherWay = true;
    qint16 TS4_ShowErrorFalseFeePayment = 0;
    int InpUnit_Code_WorkStuff2Payment = 0;   // the invoice kind
    QString Label4_ViewAccFee = QStringLiteral("-");
    QString AccName;
    qint64 FeeFinalLastWorkInEditMode = 0;
    qint64 Fee4FinalRemain4Acc = 0;
    qint64 FeeFinalRemainAcc4FinalPayment = 0;
    qint64 Fee_Final = 0;
    qint64 Fee_Remain4Payment = 0;
    // The invoice form's edits, read at save time.
    QString Edt_4PaperNum;
    QString Edt_4IDACC;
    QString Edt_4DescName;
    QString Edt_4Explan;
    std::function<bool()> Bit_4FinalSave;
    quint32 IDMainWorkStuff_WorkStuff2Payment = 0;
    quint32 IDMnDoc_4UseInSave = 0;
    bool TS4_NotGoToSaveWork_EnableAllKey = true;
    bool Ts_4NewDoc = true;
    quint32 *Point2_IDMain_4Work_OnIt = nullptr;
    quint32 *Point2_IDMnDoc_4Work_OnIt = nullptr;
    qint64 SumInpFee4Cash = 0;
    qint64 SumInpFee4Bank = 0;
    qint64 SumInpFee4Check = 0;
    qint64 SumInpFee4Othe = 0;

    qint64 invoiceAccount() const { return Edt_4IDACC.trimmed().toLongLong(); }
};
