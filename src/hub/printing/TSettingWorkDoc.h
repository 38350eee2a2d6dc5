#pragma once

#include <QString>
#include <QtGlobal>

// A user's settings of one voucher, cheque or cash and bank kind, as the
// hub holds the last one loaded. Switches are 11 on and 10 off.
struct TSettingWorkDoc
{
    qint32 Id = 0;
    qint16 AutoNewDoc = 0;
    qint16 ShowPaperNum = 0;
    qint16 ChangeDate = 0;
    qint16 ShowCopyDoc = 0;
    qint16 ShowNumberType = 0;
    qint16 ShowRemainAcc = 0;
    qint16 ShowDesc = 0;
    qint16 ShowNoBalance = 0;
    qint16 ShowSpecialDoc = 0;
    qint16 ShowSpecialDoc4AccType = 0;
    qint16 ShowTrans = 0;
    qint16 SaveFromGrid = 0;
    qint16 PrintAfterSave = 0;
    qint16 ShowPreview = 0;       // 11 preview, 10 print directly
    qint16 ChoicePrinter = 0;
    qint16 ShowPrint = 0;
    qint16 PrintCount = 0;
    qint16 FishPrint = 0;
    QString PrintFileNameA4;      // vouchers: simple layout; cheques: receipt sheet; cash and bank: slip
    QString PrintFileNameA5;      // paid cheques: cheque leaf
    QString PrintFileNameA6;      // vouchers: compound layout; cheques: operation sheet
    QString PrintFileNameLegal;
    QString PrintReport01;
    QString PrintReport02;
    QString PrintReport03;
    QString PrintReport04;
    qint16 StartDay4Report = 0;
    qint16 EndDay4Report = 0;
    qint32 ID_Input = 0;
    qint32 IdUser = 0;
};
