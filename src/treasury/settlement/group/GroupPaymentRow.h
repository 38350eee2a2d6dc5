#pragma once

#include <QString>
#include <QtGlobal>

// One cash box or bank account of the group list (AV_AccAuto2PaymentGroup)
// with the amount paid from it and the line an earlier save of the
// document left on it.
struct GroupPaymentRow
{
    int Id_Unit = 0;                 // 1 cash box, 1151 to 1153 bank
    qint64 Id_Acc = 0;
    qint64 IDTafsili = 0;
    QString NameAcc;
    QString NameTafsili;
    qint64 Fee = 0;
    QString Explanation;
    qint64 IdCostCentral = 0;
    qint64 IdProjectCentral = 0;
    qint64 IDMainChek = 0;
    qint64 IDRowChekLv01 = 0;
    int MainChekID_Input = 0;
    qint64 ID_Doc = 0;
    // 100 paid by its terminal, 666 not paid, 6666 set by hand, 0 untouched.
    int PcPosResultIntCode = 0;

    bool isCash() const { return Id_Unit == 1; }
    bool isBank() const { return Id_Unit >= 1151 && Id_Unit <= 1153; }
    QString headerDescription() const { return NameAcc + QStringLiteral(" -") + NameTafsili; }
};
