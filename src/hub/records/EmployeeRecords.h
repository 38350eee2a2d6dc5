#pragma once

#include "hub/records/TMain1PersonalAcc.h"

class FormRegistry;
class HubEnvironment;
class QComboBox;

// The hub's current employee, the employee combo filler and the opener of
// the employee editor, which the personnel forms register by class name.
class EmployeeRecords
{
public:
    static constexpr const char *kEditorClass = "TForm_CreateEditIOPersonal";

    explicit EmployeeRecords(HubEnvironment &env) : m_env(env) {}

    void setForms(FormRegistry *forms) { m_forms = forms; }

    TMain1PersonalAcc Main1PersonalAcc;

    // Reads one employee by account id (or personnel number). The record
    // keeps the two keys and nothing else when no employee answers or the
    // read fails (the failure is shown).
    void PRO_PRO_Get_1AccIOPerson(int IDAcc_In, qint64 PersonalNum_In);
    // Every employee into the combo (text the account name, value its id),
    // "همه" with value 0 first when asked; a failure is logged and leaves
    // the combo as it was.
    void PRO_Personal2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);
    // Shows the employee editor modally on the account (0: a new employee)
    // and answers the account id the editor leaves in Ed_IDAcc; 0 when the
    // editor is not registered.
    quint32 PRO_ShowFrm_InsertIOPersonal(bool NewCreatePerson, quint32 IDAcc_4Exp2ShowFrmPerson);

private:
    HubEnvironment &m_env;
    FormRegistry *m_forms = nullptr;
};
