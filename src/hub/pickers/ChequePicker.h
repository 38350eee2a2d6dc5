#pragma once

#include "hub/pickers/PickerSlot.h"
#include "platform/data/DataSet.h"

#include <QString>

class AccountHub;
class DocumentHeaderRecords;
class HubEnvironment;

// What the hub writes into the cheque picker (TForm_1GridChek_Lv01, caption
// "چک ها") before its modal show.
struct ChequePickerShow
{
    int Left = 0;
    int Top = 0;
    int Id_Input = 0;   // 2 paid, 3 received
};

// The cheque operations' picker: lists the cheques of a kind by state,
// accounts and dates into View_ChekLv01, which the picker shows (the
// columns it shows and searches, with their ids and codes), and takes the
// chosen line, read again whole, into the hub's cheque-line record.
class ChequePicker
{
public:
    ChequePicker(HubEnvironment &env, AccountHub &accounts, DocumentHeaderRecords &documents)
        : m_env(env), m_accounts(accounts), m_documents(documents)
    {
    }

    // Registered by the cheque subsystem, which owns the picker form.
    PickerSlot<ChequePickerShow> TForm_1GridChek_Lv01;
    // The picker's list, as the last opening left it.
    DataSet View_ChekLv01;

    // 0, or a date shorter than 10 characters, is no filter. Every value
    // reaches the query as a bound parameter.
    void PRO_Views_ChekLv01(quint16 Left_ChekViewFrm, quint16 Top_ChekViewFrm, int InpOrOut, quint16 Id_Status,
                            quint32 Id_Main, quint32 IdAcc_LastWorkChek, quint32 IdAcc_Bank4OutChek,
                            const QString &WorkDate01, const QString &WorkDate02, const QString &DocDate01,
                            const QString &DocDate02, int Lv01_IdAcc, const QString &DateLastWork01,
                            const QString &DateLastWork02, quint32 Id_TafsiliLastWorkChek,
                            quint32 IdTafsili4OutChek, int Lv01_IdTafsili);
    // The picker's chosen-row entry.
    void PRO_RowChek_2_Variant(int IDRow_In);

private:
    void showError(const QString &text) const;

    HubEnvironment &m_env;
    AccountHub &m_accounts;
    DocumentHeaderRecords &m_documents;
};
