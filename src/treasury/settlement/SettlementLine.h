#pragma once

#include <QString>
#include <QtGlobal>

// One line of a settlement's method table: a row of RowChekLv01 as the
// editable cheque-row set AC_ConfigChekLv01 carries it. Cash, card or bank
// and other-account lines name their account in Id_Acc; a received cheque
// its bank in AccDesc; a paid cheque the company's bank account in
// IDAcc_Main and the cheque-book leaf it is written on in IdCheckBook.
struct SettlementLine
{
    qint64 id = 0;                 // 0 until stored
    qint64 Id_Main = 0;
    QString WorkDate;
    qint64 Id_Acc = 0;
    qint64 Shakhes = 0;
    QString AccDesc;
    qint64 Fee = 0;
    int Id_Status = 1;
    qint64 Id_AccLast = 0;
    int CommericalType = 1;
    QString DateLastWork;
    QString Explanation;
    int InpUnit_Code = 0;
    qint64 Id_InpUnit = 0;
    // Cheques.
    qint64 IDAcc_Main = 0;
    qint64 ShakhesAcc_Main = 0;
    QString AccDesc_Main;
    QString ChekNumber;
    QString ChekAccNumber;
    qint64 IdCheckBook = 0;
    // Installments.
    QString Str_Status;
    // Detail accounts and centres, where the means carry them: the line's
    // account, its holder, a paid cheque's bank.
    qint64 IdTafsili = 0;
    qint64 ID_AccLastTafsili = 0;
    qint64 IDTafsili_Main = 0;
    qint64 IdCostCentral = 0;
    qint64 IdProjectCentral = 0;
    int Ts4Tafsili = 0;            // 11: the account takes detail accounts
    QString NameTafsili;

    // A card line sent to its terminal: the amount asked for and the
    // terminal's last answer, 100 paid; 0 while no answer has come. A line
    // never sent is saved as entered.
    bool sentToTerminal = false;
    int terminalAnswer = 0;
    qint64 terminalFee = 0;
};
