/*
 * Keeps three lists of accounts for one user in memory tables and writes them back through stored
 * procedures. load fills the tables, the row methods change them in memory only, and save stamps
 * the rows, sends the changes in one transaction and loads again. The company setting behind
 * detailMode decides whether the detail account or the ledger account identifies a row.
 */
#include "frame/users/UserInvoiceAccountLists.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDetailAccountCompany = 11;
constexpr int kPlainMode = 11;
constexpr int kDetailMode = 12;
// Indexed by List, so the order must follow the enum: Cheques 1154, CardReaders 1153, Others 1111.
constexpr int kUnits[UserInvoiceAccountLists::kListCount] = {1154, 1153, 1111};
constexpr int kBankGroupUnit = 1150;
enum RowWork { kCreate = 1, kEdit = 2, kDelete = 3 };

} // namespace

int UserInvoiceAccountLists::unitOf(List list)
{
    return kUnits[list];
}

bool UserInvoiceAccountLists::detailMode() const
{
    return m_env.details().Employer2_Ts4UseTafsili == kDetailAccountCompany;
}

// The company setting and the mode are separate number ranges that both contain 11: a setting of
// 11 gives mode 12, and any other setting gives mode 11.
int UserInvoiceAccountLists::mode() const
{
    return detailMode() ? kDetailMode : kPlainMode;
}

void UserInvoiceAccountLists::load(int user)
{
    m_user = user;
    for (int l = 0; l < kListCount; ++l) {
        try {
            m_tables[l].load(m_env.connection().call(
                u"AV_AccAutoRows"_s, {{u"@IdUser_In"_s, user}, {u"@IdUnit_In"_s, kUnits[l]}, {u"@IDInput_In"_s, mode()}}));
            m_tables[l].First();
        } catch (const std::exception &e) {
            // Each list has its own try, so one failed read does not stop the others. The closed
            // table then refuses new rows and is skipped by save.
            m_tables[l].Close();
            m_env.reportError(&e, false, u"Reading the invoice account lists of user %1"_s.arg(user), u"TForm26K"_s);
        }
    }
}

bool UserInvoiceAccountLists::currentHasAccount(List list) const
{
    const MemoryTable &t = m_tables[list];
    // Record numbers start at 1, so anything lower means there is no current row.
    if (t.IsEmpty() || t.RecNo() < 1)
        return false;
    return t.value(u"Id_Acc"_s).toLongLong() > 0 || t.value(u"IDTafsili"_s).toLongLong() > 0;
}

bool UserInvoiceAccountLists::take(List list, qint64 account, qint64 detail, const QString &name)
{
    MemoryTable &t = m_tables[list];
    if (!t.Active())
        return false;
    const bool byDetail = detailMode();
    const QString field = byDetail ? u"IDTafsili"_s : u"Id_Acc"_s;
    const qint64 picked = byDetail ? detail : account;
    const int index = t.fieldIndex(field);
    // Looks through the rows by position, which leaves the cursor on the row to be filled. The
    // current row is compared too: with details 40 and 55 listed, picking 55 again returns false
    // even on its own row.
    for (int pos = 0; pos < t.RecordCount(); ++pos)
        if (t.valueAt(pos, index).toLongLong() == picked)
            return false;
    if (t.IsEmpty())
        t.Append();
    else
        t.Edit();
    // Just one of the two ids is filled and the other is cleared. In detail mode, stamp later puts
    // the bank group into Id_Acc for the two bank lists.
    t.setValue(u"Id_Acc"_s, byDetail ? 0 : account);
    t.setValue(u"IDTafsili"_s, byDetail ? detail : 0);
    t.setValue(byDetail ? u"NameTafsili"_s : u"NameAcc"_s, name);
    t.setValue(u"Id_Unit"_s, kUnits[list]);
    t.setValue(u"Id_User"_s, m_user);
    t.setValue(u"Id_CreateUser"_s, m_env.details().UserID);
    t.setValue(u"ID_Input"_s, mode());
    t.Post();
    return true;
}

void UserInvoiceAccountLists::appendEmptyRow(List list)
{
    MemoryTable &t = m_tables[list];
    if (!t.Active())
        return;
    t.Append();
    // Two zero ids mark the row as empty; stamp removes it on save if no pick has filled it by
    // then.
    t.setValue(u"Id_Acc"_s, 0);
    t.setValue(u"IDTafsili"_s, 0);
    t.setValue(u"Id_Unit"_s, kUnits[list]);
    t.setValue(u"ID_Input"_s, mode());
    t.Post();
}

void UserInvoiceAccountLists::deleteCurrent(List list)
{
    MemoryTable &t = m_tables[list];
    // The row goes from memory only; the database hears of it when save sends the change as a
    // deletion.
    if (!t.IsEmpty() && t.RecNo() >= 1)
        t.Delete();
}

// Empty rows go; the others are stamped with the saved user and, for the
// banks in detail-account mode, the bank group account.
void UserInvoiceAccountLists::stamp(List list, int savedUser, qint64 bankGroup)
{
    MemoryTable &t = m_tables[list];
    t.First();
    while (!t.Eof()) {
        // This test must come before the bank group is written, or an empty row would no longer
        // look empty. The loop relies on Delete leaving the cursor on the following row; calling
        // Next as well would skip the second of two adjacent empty rows.
        if (t.value(u"Id_Acc"_s).toLongLong() == 0 && t.value(u"IDTafsili"_s).toLongLong() == 0) {
            t.Delete();
            continue;
        }
        t.Edit();
        if (detailMode() && list != Others)
            t.setValue(u"Id_Acc"_s, bankGroup);
        t.setValue(u"Id_User"_s, savedUser);
        t.setValue(u"Id_CreateUser"_s, m_env.details().UserID);
        t.Post();
        t.Next();
    }
}

qint64 UserInvoiceAccountLists::bankGroup() const
{
    // Plain mode needs no query. A failing query is not caught here, so it ends up in the handler
    // of save.
    if (!detailMode())
        return 0;
    const DataSet rows = m_env.connection().call(
        u"ACAv_AccAutoNew"_s, {{u"@IdUnit_In"_s, kBankGroupUnit}, {u"@IdUser_In"_s, m_env.details().UserID}});
    return rows.allRows().isEmpty() ? 0 : rows.FieldByName(u"Id_Acc"_s).AsLargeInt();
}

bool UserInvoiceAccountLists::save(int savedUser)
{
    std::array<MemoryTable::Snapshot, kListCount> before;
    // Taken before stamp deletes and rewrites rows, so that a failure can bring back the lists as
    // the user left them.
    for (int l = 0; l < kListCount; ++l)
        before[l] = m_tables[l].snapshot();
    try {
        std::unique_ptr<CompanyConnection> company = companyConnection(m_env);
        if (!company)
            throw std::runtime_error("No company database is open");
        const MemoryTable::Writer writer = [&company](const MemoryTable::Change &change) {
            const bool removed = change.state == MemoryTable::RowState::Deleted;
            const int work = removed ? kDelete : change.state == MemoryTable::RowState::Inserted ? kCreate : kEdit;
            // A deleted row has no new values to send, so its fields, the ID among them, come from
            // the old ones.
            const auto v = [&change, removed](const QString &field) {
                return removed ? change.oldValue(field) : change.newValue(field);
            };
            company->call(u"AA_CreateEdit_AccAutoRow"_s,
                          {{u"@ID_In"_s, v(u"ID"_s).toLongLong()},
                           {u"@Id_User_In"_s, v(u"Id_User"_s)},
                           {u"@Id_Unit_In"_s, v(u"Id_Unit"_s)},
                           {u"@Id_Acc_In"_s, v(u"Id_Acc"_s)},
                           {u"@IDTafsili_In"_s, v(u"IDTafsili"_s)},
                           {u"@ID_Input_In"_s, v(u"ID_Input"_s)},
                           {u"@Id_CreateUser_In"_s, v(u"Id_CreateUser"_s)},
                           {u"@Work_ID"_s, work}});
        };
        // Read before the transaction starts, so a failure here happens before anything has been
        // written.
        const qint64 group = bankGroup();
        TransactionScope tx(company->db());
        for (int l = 0; l < kListCount; ++l) {
            if (!m_tables[l].Active())
                continue;
            stamp(List(l), savedUser, group);
            m_tables[l].ApplyUpdates(*company, writer);
        }
        tx.commit();
    } catch (const std::exception &e) {
        for (int l = 0; l < kListCount; ++l)
            m_tables[l].restore(before[l]);
        m_env.reportError(&e, true, u"Saving the invoice account lists of user %1"_s.arg(savedUser), u"TForm26K"_s);
        return false;
    }
    // Loading again makes savedUser the current user and replaces the edited rows with the stored
    // ones. A failure in this read is reported by load, and save still returns true because the
    // commit is done.
    load(savedUser);
    return true;
}
