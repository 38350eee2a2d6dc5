/*
 * Loads one user's section accounts through a stored procedure, lets the form bind or clear an
 * account on the current row, and sends the changed rows back. The kind chosen at construction
 * decides which procedure is read and which rows accept an account. load() remembers the user, and
 * save() writes under that same user, so a load must come before a save.
 */
#include "frame/users/SectionAccountRows.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDetailAccount = 12;

} // namespace

void SectionAccountRows::load(int user)
{
    m_user = user;
    const QString procedure = m_kind == Kind::Detail ? u"AV_Acc4UserNew"_s : u"AV_Acc4User"_s;
    try {
        m_table.load(m_env.connection().call(procedure, {{u"@IdUser_In"_s, user}, {u"@InpUnit_Code"_s, 0}}));
        m_table.First();
    } catch (const std::exception &e) {
        // Closing the table removes rows of the previously loaded user, which would otherwise
        // stand under the new one.
        m_table.Close();
        m_env.reportError(&e, false, u"Reading the section accounts of user %1"_s.arg(user), u"TForm_Acc4User"_s);
    }
}

bool SectionAccountRows::canBindCurrent() const
{
    if (m_table.IsEmpty() || m_table.RecNo() < 1)
        return false;
    // A ledger account fits any current row; a detail account needs a section code of at least 1,
    // so code 0 is refused.
    return m_kind == Kind::Ledger || m_table.value(u"InpUnit_Code"_s).toLongLong() >= 1;
}

qint64 SectionAccountRows::currentAccount() const
{
    if (m_table.IsEmpty() || m_table.RecNo() < 1)
        return 0;
    return m_table.value(u"Id_Acc"_s).toLongLong();
}

bool SectionAccountRows::currentHasAccount() const
{
    return currentAccount() > 0;
}

void SectionAccountRows::bindCurrent(qint64 id, const QString &name, qint64 code, const QString &detail)
{
    // Checked again here, so a call that skipped the form's own test still cannot bind a refused
    // row.
    if (!canBindCurrent())
        return;
    m_table.Edit();
    m_table.setValue(u"Id_Acc"_s, id);
    m_table.setValue(u"AccName"_s, name);
    m_table.setValue(u"Accshakhes"_s, code);
    m_table.setValue(u"NameKol"_s, detail);
    // save() passes ID_Input to the procedure with the account; ledger rows keep the value they
    // were loaded with.
    if (m_kind == Kind::Detail)
        m_table.setValue(u"ID_Input"_s, kDetailAccount);
    m_table.Post();
}

void SectionAccountRows::unbindCurrent()
{
    if (m_table.IsEmpty() || m_table.RecNo() < 1)
        return;
    // Id_Acc 0 is the unbound state that currentHasAccount() tests for. ID_Input keeps its value.
    m_table.Edit();
    m_table.setValue(u"Id_Acc"_s, 0);
    m_table.setValue(u"AccName"_s, QString());
    m_table.setValue(u"Accshakhes"_s, 0);
    m_table.setValue(u"NameKol"_s, QString());
    m_table.Post();
}

bool SectionAccountRows::save(QString *errorText)
{
    try {
        // With nothing pending no company connection is opened, yet the rows are still reloaded
        // and the answer is true.
        if (m_table.Active() && m_table.UpdatesPending()) {
            std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
            // Thrown inside the try block so that a missing database takes the same reporting path
            // as a failed write.
            if (!company)
                throw std::runtime_error("No company database is open");
            const int user = m_user;
            // Runs once per changed row: three edited sections make three procedure calls.
            m_table.ApplyUpdates(*company, [&company, user](const MemoryTable::Change &change) {
                company->call(u"AA_CreateEdit_Acc4User"_s,
                              {{u"@IdUser_In"_s, user},
                               {u"@InpUnit_Code_In"_s, change.newValue(u"InpUnit_Code"_s)},
                               {u"@Id_Acc_In"_s, change.newValue(u"Id_Acc"_s)},
                               {u"@ID_Input_In"_s, change.newValue(u"ID_Input"_s)}});
            });
        }
    } catch (const std::exception &e) {
        // No reload on this path, because it would replace the edits the user may want to save
        // again.
        m_env.reportError(&e, false, u"Saving the section accounts of user %1"_s.arg(m_user), u"TForm_Acc4User"_s);
        if (errorText)
            *errorText = QString::fromUtf8(e.what());
        return false;
    }
    // A failure of this reload is reported by load() itself and does not turn the successful save
    // into false.
    load(m_user);
    return true;
}
