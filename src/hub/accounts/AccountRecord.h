#pragma once

#include "hub/accounts/TDetail1Acc.h"
#include "hub/accounts/TMain1Acc.h"

#include <QString>

class DataSet;
class HubEnvironment;
class AccountPrompts;

// The hub's current account (Main1Acc, Details1Acc), its remaining balance
// as the short text shown beside account fields, and the credit-limit test
// run before sale and purchase documents are saved.
class AccountRecord
{
public:
    AccountRecord(HubEnvironment &env, AccountPrompts &prompts) : m_env(env), m_prompts(prompts) {}

    TMain1Acc Main1Acc;
    TDetail1Acc Details1Acc;
    qint64 RemainAcc4Out = 0;
    qint64 RemainTafsili4Out = 0;

    // The hub's selection flag, which a fetch that opened its answer raises
    // (also for an id that names no account). Unset in tests of the record
    // alone.
    void setSelectionFlag(bool *flag) { m_selectFlag = flag; }

    // Fetches one account into both records. Answers true when the answer was
    // opened; an id of 0 only resets the records and leaves the flag alone.
    // The common read: one account by its id, with its particulars.
    bool loadAccount(qint64 Id_In) { return PRO_Get_1AccAndDetails_Of_MainAcc(int(Id_In), 0, 0, 0, 0, 2, 0); }
    bool PRO_Get_1AccAndDetails_Of_MainAcc(int Id_In, int Shakhes_In, quint8 SubAcc_In, quint8 LvAcc_In, int IDUp_In,
                                           quint8 ShowGroupAcc_In, qint16 VisableRow_In);
    QString PRO_GetStr_StatusBedBesAcc(quint32 IDAcc_In, const QString &StartDate, const QString &EndDate,
                                       qint16 Ts4_SubAcc, quint32 ShakhesAcc_In);
    QString PRO_GetStr_StatusBedBesTafsili(quint32 IDTafsili_In, const QString &StartDate, const QString &EndDate,
                                           qint16 Ts4_SubAcc, quint32 IDAcc_In);
    bool PRO_Ts4GoToNextWork_WithRemainAcc(int IdAcc, int ID_InputDoc, qint64 Fee4ThisWork, qint64 FeeGet4WithDoc,
                                           qint64 FeeGet4Chek);
    static bool PRO_Ts4GoToNextWork_WithRemainTafsili(int, int, qint64, qint64, qint64) { return true; }

    // "1,250,000  بس": the balance's digits with separators and its side.
    static QString balanceText(qint64 remain);

private:
    qint64 remain(quint32 id, const QString &start, const QString &end, qint16 sub, qint64 shakhes);
    void fill(const DataSet &row);

    HubEnvironment &m_env;
    AccountPrompts &m_prompts;
    bool *m_selectFlag = nullptr;
};
