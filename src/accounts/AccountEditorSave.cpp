/*
 * Saves an account with its optional particulars and phone-book entry in one transaction. write()
 * throws on any refusal before the commit, and save() turns the exception into a report and a
 * zeroed result, so callers test accountId for success.
 */
#include "accounts/AccountEditorSave.h"

#include "hub/HubEnvironment.h"
#include "hub/CompanyDatabase.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/TransactionScope.h"

AccountEditorSave::Result AccountEditorSave::save(const AccountEditorValues &values)
{
    try {
        return write(values);
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Saving the account failed"), QStringLiteral("PRO_InsertEditAcc_InDB"));
        return {};
    }
}

AccountEditorSave::Result AccountEditorSave::write(const AccountEditorValues &values)
{
    // The owning pointer is declared before the transaction scope, so the connection outlives it
    // and is still there when an uncommitted scope ends.
    const std::unique_ptr<CompanyConnection> open = companyConnection(m_env);
    CompanyConnection *company = open.get();
    if (!company)
        throw DbError(QStringLiteral("The account editor has no company connection"));
    TransactionScope tx(company->db());
    Result result;
    result.accountId = quint32(company->call(QStringLiteral("AA_CreateEdit_Acc"), values.account).Expr1());
    if (result.accountId == 0)
        throw DbError(QStringLiteral("The account was refused"));
    if (values.particulars) {
        // Works on a copy because the values are const and a new account's id is known only after
        // the first call.
        ProcParams particulars = *values.particulars;
        particulars.set(QStringLiteral("@IdAcc_In"), result.accountId);
        company->call(QStringLiteral("AA_CreateEdit_DetailAcc"), particulars);
    }
    if (values.phoneBook) {
        TPhoneBookWrite entry = *values.phoneBook;
        entry.Id_Acc_In = qint32(result.accountId);
        // A missing writer counts as a refusal: the id stays 0, the throw below skips the commit,
        // and the account is not saved either. The writer must use this same database connection
        // for its row to belong to the transaction.
        result.phoneBookId = m_phoneBook ? m_phoneBook(entry) : 0;
        if (result.phoneBookId <= 0)
            throw DbError(QStringLiteral("The phone-book entry of the account was refused"));
    }
    tx.commit();
    return result;
}
