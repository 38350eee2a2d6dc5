/*
 * Keeps one user's store list in a memory table and sends only its pending changes to the company
 * database. load() fills the table and fixes the user that later rows are stamped with, so it
 * comes before any edit. Adding and saving do nothing while the table is not active. save() cleans
 * the rows, writes them and loads again; a failure on the way puts back the table as it was before
 * the cleaning.
 */
#include "frame/users/UserStoreRows.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStoreList = 16;
enum StoreWork { kCreate = 1, kEdit = 2, kDelete = 3 };

} // namespace

void UserStoreRows::load(int user)
{
    m_user = user;
    try {
        m_table.load(m_env.connection().call(u"AV_Stuff4User"_s,
                                             {{u"@IdUser_In"_s, user}, {u"@TS4_StoreOrStuff"_s, kStoreList}}));
        m_table.First();
    } catch (const std::exception &e) {
        m_table.Close();
        m_env.reportError(&e, false, u"Reading the stores of user %1"_s.arg(user), u"TForm_Stuff4User"_s);
    }
}

bool UserStoreRows::currentHasStore() const
{
    return !m_table.IsEmpty() && m_table.RecNo() >= 1 && m_table.value(u"Id_Store"_s).toLongLong() > 0;
}

bool UserStoreRows::isLastRow() const
{
    return m_table.RecNo() == m_table.RecordCount();
}

bool UserStoreRows::contains(qint64 keyNum) const
{
    // Reads by position, so the current row does not move. A table without the column answers
    // false.
    const int field = m_table.fieldIndex(u"Id_Store"_s);
    for (int pos = 0; field >= 0 && pos < m_table.RecordCount(); ++pos)
        if (m_table.valueAt(pos, field).toLongLong() == keyNum)
            return true;
    return false;
}

bool UserStoreRows::takeStore(qint64 keyNum, const QString &name)
{
    // Refused before the table is touched, so a false answer leaves the rows and the current
    // position alone.
    if (!m_table.Active() || keyNum <= 0 || contains(keyNum))
        return false;
    // A row that names a store keeps it: the store picked goes to a row of
    // its own.
    if (m_table.IsEmpty() || currentHasStore())
        m_table.Append();
    else
        m_table.Edit();
    m_table.setValue(u"Id_User"_s, m_user);
    m_table.setValue(u"Id_Store"_s, keyNum);
    // The store's key also serves as the number shown in the row.
    m_table.setValue(u"Shakhes"_s, keyNum);
    m_table.setValue(u"NameStuff"_s, name);
    m_table.Post();
    return true;
}

void UserStoreRows::appendEmptyRow()
{
    if (!m_table.Active())
        return;
    m_table.Append();
    // Store 0 marks the row as empty: takeStore() fills it when it is current, and save() drops it
    // otherwise.
    m_table.setValue(u"Id_User"_s, m_user);
    m_table.setValue(u"Id_Store"_s, 0);
    m_table.setValue(u"Shakhes"_s, 0);
    m_table.Post();
}

void UserStoreRows::deleteCurrent()
{
    if (!m_table.IsEmpty() && m_table.RecNo() >= 1)
        m_table.Delete();
}

bool UserStoreRows::save(QString *errorText)
{
    if (!m_table.Active())
        return false;
    // Taken before the cleaning below, so that a failed write brings back the empty rows too.
    const MemoryTable::Snapshot before = m_table.snapshot();
    try {
        m_table.First();
        while (!m_table.Eof()) {
            if (m_table.value(u"Id_Store"_s).toLongLong() == 0) {
                m_table.Delete();
                // No Next() here: the row after the deleted one has moved into its place and would
                // be skipped.
                continue;
            }
            // Only a row with another user is edited; posting them all would mark unchanged rows
            // as changed.
            if (m_table.value(u"Id_User"_s).toLongLong() != m_user) {
                m_table.Edit();
                m_table.setValue(u"Id_User"_s, m_user);
                m_table.Post();
            }
            m_table.Next();
        }
        // With nothing to write, no company connection is asked for.
        if (m_table.UpdatesPending()) {
            std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
            // Thrown so that it takes the same path as a database error: restore, report, answer
            // false.
            if (!company)
                throw std::runtime_error("No company database is open");
            const int user = m_user;
            m_table.ApplyUpdates(*company, [&company, user](const MemoryTable::Change &change) {
                const bool removed = change.state == MemoryTable::RowState::Deleted;
                const int work = removed ? kDelete
                                         : change.state == MemoryTable::RowState::Inserted ? kCreate : kEdit;
                company->call(u"AA_CreateEdit_Stuff4User"_s,
                              {{u"@ID_In"_s, (removed ? change.oldValue(u"ID"_s) : change.newValue(u"ID"_s))
                                                 .toLongLong()},
                               {u"@Id_User_In"_s, user},
                               {u"@Id_Store_In"_s, change.newValue(u"Id_Store"_s)},
                               {u"@Work_ID"_s, work}});
            });
        }
    } catch (const std::exception &e) {
        m_table.restore(before);
        m_env.reportError(&e, false, u"Saving the stores of user %1"_s.arg(m_user), u"TForm_Stuff4User"_s);
        if (errorText)
            *errorText = QString::fromUtf8(e.what());
        return false;
    }
    // Replaces the edited rows with what the database now holds. load() reports its own failure,
    // so true speaks for the write alone.
    load(m_user);
    return true;
}
