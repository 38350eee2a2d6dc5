#pragma once

#include "hub/accounts/TMainTafsiliWrite.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class HubEnvironment;
class RightsSource;

// The hub's door for changes of floating detail accounts and cost objects
// (projects and cost centres): their two write services, their editors'
// openers, the rights test on StrWorkAcc, the lookups the editors make and
// the company-wide settings of the two cost-object groups.
class AnalysisTreeServices
{
public:
    // Show the editor modally and answer the saved id, 0 when nothing was
    // saved. The accounts subsystem registers them.
    using DetailEditorOpener = std::function<quint32(bool NewCreateRow, quint32 IDRow_4Exp, const QString &ShowGroupAcc_In)>;
    using WorkCentralEditorOpener = std::function<quint32(bool NewCreateRow, quint32 IDRow_4Exp, quint32 IdGroup)>;

    static const QString kRightsColumn;   // "StrWorkAcc"
    static QString callFailedText();      // "خطا در فراخوانی رویه پایگاه داده"

    AnalysisTreeServices(HubEnvironment &env, RightsSource &rights, AccountPrompts &prompts)
        : m_env(env), m_rights(rights), m_prompts(prompts)
    {
    }

    void setDetailEditorOpener(DetailEditorOpener opener) { m_detailEditor = std::move(opener); }
    void setWorkCentralEditorOpener(WorkCentralEditorOpener opener) { m_centreEditor = std::move(opener); }

    // 1 create, 2 edit, 3 delete, 4 report, 5 show.
    bool hasRight(quint16 right) const;
    // The fiscal period the user works in.
    int currentPeriod() const;

    // Answer Expr1; a database error is logged, shown as callFailedText()
    // and answers 0.
    int PRO_CreateEdit_MainTafsili(const TMainTafsiliWrite &values);
    int PRO_CreateEdit_MainWorkCentral(int Id4_In, int IdGroup4_In, int Shakhes4_In, int Code4_In,
                                       const QString &Name4_In, qint16 Lv4_In, qint16 Sub4_In, int IdUp4_In,
                                       const QString &ExpiryDate4_In, qint16 VisableRow4_In, int Work_ID);

    // The detail-account editor needs the create right (new) or the edit
    // right (existing); without it, or without an editor, answers 0.
    quint32 PRO_ShowFrm4_InsertEdit1MainTafsili(bool NewCreateRow, quint32 IDRow_4Exp, const QString &ShowGroupAcc_In);
    // The trees test the rights before they open the cost-object editor.
    quint32 PRO_ShowFrm4_InsertEdit1MainWorkCentral(bool NewCreateRow, quint32 IDRow_4Exp, quint32 IdGroup);

    // Lookups of the editors. `group` 0 is the detail tree, 6 or 7 a
    // cost-object group. A failed lookup is logged and answers as if
    // nothing was found (next code and index 1, no rows).
    struct NextNumbers
    {
        qint64 code = 1;    // the highest child code plus 1
        qint64 index = 1;   // the highest index number of the table plus 1
    };
    NextNumbers nextNumbers(int group, qint64 parent);
    DataSet sameName(int group, const QString &name, qint64 parent, qint64 self, bool wide);
    // True when another item of the tree holds the code (0 never does).
    bool codeTaken(int group, qint64 code, qint64 self);

    // Writes a cost-object group's three switches (11/12) for the company
    // (user 1); needs the edit right. True when written.
    bool writeGroupSettings(int group, int onlyLastLevel, int checkEndDate, int requireInDocuments);

private:
    static QString tableOf(int group);
    void reportFailure(const std::exception &e, const QString &where, bool box);

    HubEnvironment &m_env;
    RightsSource &m_rights;
    AccountPrompts &m_prompts;
    DetailEditorOpener m_detailEditor;
    WorkCentralEditorOpener m_centreEditor;
};
