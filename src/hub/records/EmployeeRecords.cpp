/*
 * Reads one employee, lists them all in a combo box and opens the employee editor. Both reads use
 * the same procedure, which takes an account id and a personnel number; the list sends 0 for both.
 * The editor is reached through the form registry, so setForms has to run before the opener can
 * work. Account ids travel to and from the editor as text in one of its line edits.
 */
#include "hub/records/EmployeeRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/helpers/RowReader.h"
#include "hub/router/FormRegistry.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

void EmployeeRecords::PRO_PRO_Get_1AccIOPerson(int IDAcc_In, qint64 PersonalNum_In)
{
    Main1PersonalAcc = TMain1PersonalAcc();
    // The keys are stored after the reset, which would wipe them, and before the call, so they
    // survive a failed or empty read.
    Main1PersonalAcc.IdAcc = IDAcc_In;
    Main1PersonalAcc.PersonalNum = PersonalNum_In;
    DataSet row;
    try {
        row = m_env.connection().call(u"AV_IOPersonal"_s,
                                      {{u"@ID_Acc_In"_s, IDAcc_In}, {u"@PersonalNum_In"_s, PersonalNum_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the employee failed"_s, u"PRO_PRO_Get_1AccIOPerson"_s);
        return;
    }
    if (row.IsEmpty())
        return;
    row.First();
    const RowReader r(row);
    TMain1PersonalAcc &p = Main1PersonalAcc;
    // The row's own keys replace the requested ones: a lookup by personnel number with account id
    // 0 ends with the id found in the row.
    p.IdAcc = qint32(r.whole("ID_Acc"));
    p.PersonalNum = r.whole("PersonalNum");
    p.ShakhesAcc = qint32(r.whole("ShakhesAcc"));
    p.CodeAcc = r.whole("CodeAcc");
    p.NameAcc = r.text("NameAcc");
    p.CategoryWork = r.text("CategoryWork");
    p.Married = qint32(r.whole("Married"));
    p.MarriedStr = r.text("MarriedStr");
    p.Sponsorship = qint32(r.whole("Sponsorship"));
    p.InsuranceNum = r.whole("InsuranceNum");
    p.InsuranceHistory = qint32(r.whole("InsuranceHistory"));
    p.Explanation = r.text("Explanation");
}

void EmployeeRecords::PRO_Personal2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst)
{
    DataSet people;
    try {
        people = m_env.connection().call(u"AV_IOPersonal"_s, {{u"@ID_Acc_In"_s, 0}, {u"@PersonalNum_In"_s, 0}});
    } catch (const std::exception &e) {
        // The false argument keeps this failure to the log, where the single read above passes
        // true and shows it.
        m_env.reportError(&e, false, u"Listing the employees failed"_s, u"PRO_Personal2RzCombo"_s);
        return;
    }
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, people, u"NameAcc"_s, u"ID_Acc"_s, Add_AllItem_InFirst, QString(),
                                QString());
}

quint32 EmployeeRecords::PRO_ShowFrm_InsertIOPersonal(bool NewCreatePerson, quint32 IDAcc_4Exp2ShowFrmPerson)
{
    Q_UNUSED(NewCreatePerson);   // the editor tells new from edit by the id
    const QString editorClass = QString::fromLatin1(kEditorClass);
    // A missing registry, a form that is not a QDialog and a dialog without Ed_IDAcc all end with
    // a null id, so the one test below covers the three cases.
    auto *editor = m_forms ? qobject_cast<QDialog *>(m_forms->sharedInstance(editorClass)) : nullptr;
    QLineEdit *id = editor ? editor->findChild<QLineEdit *>(u"Ed_IDAcc"_s) : nullptr;
    if (!id) {
        m_env.reportError(nullptr, false, u"The form %1 is not registered"_s.arg(editorClass),
                          u"PRO_ShowFrm_InsertIOPersonal"_s);
        return 0;
    }
    id->setText(QString::number(IDAcc_4Exp2ShowFrmPerson));
    // Set before exec(), because setWindowFlags hides a window that is already visible. The
    // existing flags are kept and the hint is added.
    editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    editor->exec();
    // The result of exec() is not looked at, so a cancelled dialog also answers with what the
    // field holds. Opened on 57 and left unchanged it returns 57; empty or non-numeric text gives
    // 0.
    return id->text().toUInt();
}
