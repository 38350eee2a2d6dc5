#pragma once

#include <QString>
#include <QtGlobal>

// The settlement's own state for the documents it writes: the document kind
// and the header id of each means (0 until one exists, kept between two
// saves of one showing so that the second updates the same headers), and
// the user's automatic accounts.
struct TDetails4Doc
{
    int ID_InputDoc_41Cash = 0;
    int ID_InputDoc_4Check = 0;
    int ID_InputDoc_4Bank = 0;
    int ID_InputDoc_4Installment = 0;
    int ID_InputDoc_4Other = 0;
    qint64 IDMain_4Check = 0;
    qint64 IDMain_4Bank = 0;
    qint64 IDMain_41Cash = 0;
    qint64 IDMain_4Other = 0;
    qint64 IDMain_4Installment = 0;
    qint64 IDAcc4_AutoCash = 0;
    qint64 IDAcc4_AutoBankCard = 0;
    qint64 IDAcc4_AutoOtherAcc = 0;
    QString NameAcc4_AutoCash;
    QString NameAcc4_AutoBankCard;
    QString NameAcc4_AutoOtherAcc;
    int RowCount_4BankCard = 0;
    int RowCount_4OtherAcc = 0;
    qint64 ID_AccAuto4_WorkCheck = 0;
};
