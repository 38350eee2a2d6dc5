#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class AccountRecord;
class HubEnvironment;
class RightsSource;

// The only door through which forms change ledger accounts: rights tests,
// the sub-account rule, the account editor, deletion with the database's
// reason for a refusal, moves and activity, copies of an account under other
// parents and the renumbering of the whole chart.
class AccountServices
{
public:
    // Shows the account editor modally and answers the saved account's id
    // (0 when nothing was saved). The accounts subsystem provides it.
    using EditorOpener = std::function<quint32(bool NewCreateAcc, quint32 IDAcc)>;
    // Opens the account tree on an account (the router's form code 2001).
    using TreeOpener = std::function<void(quint32 IDAccNow)>;
    // Backs the company database up under a file-name prefix; true when the
    // file was written. Unset: the hub's own backup (CompanyBackup).
    using BackupHook = std::function<bool(const QString &prefix)>;
    // Writes the main form's trace edit.
    using TraceEdit = std::function<void(const QString &text)>;

    static const QString kRightsColumn;   // "StrWorkAcc"

    AccountServices(HubEnvironment &env, RightsSource &rights, AccountRecord &record, AccountPrompts &prompts)
        : m_env(env), m_rights(rights), m_record(record), m_prompts(prompts) {}

    void setEditorOpener(EditorOpener opener) { m_editor = std::move(opener); }
    void setTreeOpener(TreeOpener opener) { m_tree = std::move(opener); }
    void setBackupHook(BackupHook hook) { m_backup = std::move(hook); }
    void setTraceEdit(TraceEdit edit) { m_trace = std::move(edit); }

    // 1 create, 2 edit, 3 delete, 4 report, 5 show (the rights text's positions).
    bool hasRight(quint16 right) const;

    bool PRO_Del1AccWithID(quint32 ID4Del, quint32 Work_ID);
    // Needs the edit right; answers Expr1, 0 without a call. Database errors
    // reach the caller.
    quint32 PRO_UpDateMainAcc(quint32 Id_In, quint32 Shakhes_In, qint64 CodeAcc_In, const QString &NameAcc_In,
                              quint16 Lv_Acc_In, quint16 SubAcc_In, quint32 ID_Up_In, quint16 VisableRow_In,
                              quint16 CodeGroup4Acc01_In, int Ts4StatusType_In, int Ts4Nature_In, int Ts4Tafsili_In,
                              int CostCentral_In, int ProjectCentral_In, quint16 Work_ID);
    bool PRO_TS4CanCreateOrInsertSubAcc(quint32 IDAcc4_CreateOrInsertSubAcc);
    quint16 PRO_TS4ShowFrm_InsertEdit1Acc(bool NewCreateAcc, quint32 IDAcc_4Exp_2Show_FrmAcc);
    quint32 PRO_ShowFrm_InsertEdit1Acc(bool NewCreateAcc, quint32 IDAcc_4Exp_2Show_FrmAcc);
    void PRO_CreateEditAcc_From_WorkAcc(bool TS_4CreateNewAcc, quint32 IDAccNow);
    // 2 when used; 0 when the test itself failed.
    qint16 PRO_TS_WorkDoc4_OneAcc(quint32 IDAcc_In);
    qint16 PRO_TS_AccAuto4_OneAcc(quint32 IDAcc_In);

    // Copies the account under each parent of the list (ids between commas);
    // answers the procedure's Expr1 (the copies made), 0 when not called or
    // failed. The trace edit shows the request and the answer.
    int PRO_CopyAcc2OtherGroupAcc(quint32 IDAcc4_CopyAcc, const QString &IDAccUp4_Use, int Work_ID);
    // Renumbers the whole chart after the user agreed and a backup was
    // written; answers Expr1 (11 done), 0 when not run or failed.
    int PRO_UpDateNewCodeAcc(int IDWork_In);

    // The refusal text of a deletion answer; empty for 1.
    static QString refusalText(int answer);

private:
    bool backUp(const QString &prefix);
    void writeTrace(const QString &text);
    qint16 usageTest(const QString &procedure, quint32 id, bool logFailure);
    qint64 callWriter(quint32 id, quint32 shakhes, qint64 code, const QString &name, quint16 level, quint16 sub,
                      quint32 up, quint16 visible, quint16 group, int status, int nature, int tafsili, int cost,
                      int project, quint16 work);

    HubEnvironment &m_env;
    RightsSource &m_rights;
    AccountRecord &m_record;
    AccountPrompts &m_prompts;
    EditorOpener m_editor;
    TreeOpener m_tree;
    BackupHook m_backup;
    TraceEdit m_trace;
};
