/*
 * Resolves an index number to the ids of the MainAcc accounts that carry it and leaves the ledger
 * rows themselves to AccountTurnover. joint hands it the whole id list in a single run, so one
 * running balance covers everything. separate first widens the list to the branch accounts that
 * have voucher rows, then runs the turnover once per account and appends the results in code
 * order. Both build their request through requestOf, which takes the report's switches from the
 * context and replaces the accounts.
 */
#include "database/procedures/reports/IndexLedger.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/procedures/accounts/LedgerAccounts.h"
#include "database/procedures/reports/AccountTurnover.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The two procedures spell this parameter differently. Each constant serves both to declare the
// parameter and to read it back in requestOf, so a changed spelling has to match what callers
// send.
const QString kJointIndex = u"@Shakahes_Acc"_s;
const QString kSeparateIndex = u"@Shkahes_Acc"_s;

QStringList parametersAfter(const QString &index)
{
    return {index,
            u"@DocDate01"_s,
            u"@DocDate02"_s,
            u"@StartIDDoc"_s,
            u"@EndIDDoc"_s,
            u"@StartNumDoc"_s,
            u"@EndNumDoc"_s,
            u"@Id_TypeReport"_s,
            u"@TsCalulate_RemainDate"_s,
            u"@TS4_AccIsUper"_s,
            u"@AllYears"_s,
            u"@YearsID_In"_s,
            u"@IDUser4View_In"_s};
}

// The accounts carrying the number, as an id list ("4,9").
QString accountsOf(Database &db, qint64 index)
{
    if (index <= 0)
        return {};
    const DataSet rows = db.query(u"SELECT id FROM MainAcc WHERE shakhes = :index ORDER BY CodeAcc, id"_s,
                                  {{u"index"_s, index}});
    QStringList ids;
    for (const QVariantList &row : rows.allRows())
        ids << QString::number(row.at(0).toLongLong());
    return ids.join(u',');
}

AccountTurnover::Request requestOf(ProcedureContext &c, const QString &indexParameter)
{
    AccountTurnover::Request request = AccountTurnover::Request::switchesOf(c);
    request.accounts = accountsOf(c.db(), c.int64(indexParameter));
    return request;
}

// The accounts of the branches that voucher rows are posted to, by code.
QList<qint64> postingAccounts(Database &db, const QString &accounts)
{
    const IdListBinding ids = IdListBinding::of(accounts);
    QList<qint64> out;
    // Returning here keeps an empty placeholder list out of the SQL below.
    if (ids.isEmpty())
        return out;
    // IN only tests membership, so an account reached through two listed accounts still comes back
    // once. The EXISTS test drops branch accounts without voucher rows, which saves a turnover run
    // for each.
    const DataSet rows = db.query(AccountBranch::withClauseOf(ids.placeholders)
                                      + u"SELECT a.id, a.CodeAcc FROM MainAcc a WHERE a.id IN (SELECT id FROM branch) "
                                        "AND EXISTS (SELECT 1 FROM RowDoc r WHERE r.Id_Acc = a.id) "
                                        "ORDER BY a.CodeAcc, a.id"_s,
                                  ids.values);
    for (const QVariantList &row : rows.allRows())
        out << row.at(0).toLongLong();
    return out;
}

// The brought-forward row of a group (id 0, no voucher) is named by the
// group's account.
void nameBroughtForward(Database &db, QVariantList &row, const DataSet &shape, qint64 account)
{
    if (row.at(shape.fieldIndex(u"id"_s)).toLongLong() != 0 || row.at(shape.fieldIndex(u"id_MnDoc"_s)).toLongLong() != 0)
        return;
    const DataSet named = db.query(u"SELECT nameacc, shakhes, CodeAcc FROM MainAcc WHERE id = :id"_s, {{u"id"_s, account}});
    // When the account is not found, the row stays as the turnover gave it.
    if (named.allRows().isEmpty())
        return;
    const QVariantList &v = named.allRows().first();
    row[shape.fieldIndex(u"Id_Acc"_s)] = account;
    row[shape.fieldIndex(u"NameAcc"_s)] = v.at(0);
    row[shape.fieldIndex(u"ShakhAcc"_s)] = v.at(1);
    row[shape.fieldIndex(u"CodeAcc"_s)] = v.at(2);
    row[shape.fieldIndex(u"NameAccKol"_s)] = LedgerAccounts::of(db, {account}).value(account).name;
}

} // namespace

namespace IndexLedger {

QStringList jointParameters()
{
    return parametersAfter(kJointIndex);
}

QStringList separateParameters()
{
    return parametersAfter(kSeparateIndex);
}

DataSet joint(ProcedureContext &c)
{
    return AccountTurnover(c.db()).run(requestOf(c, kJointIndex));
}

DataSet separate(ProcedureContext &c)
{
    AccountTurnover::Request request = requestOf(c, kSeparateIndex);
    const QList<qint64> accounts = postingAccounts(c.db(), request.accounts);
    AccountTurnover turnover(c.db());
    // The request still holds the ids of the accounts carrying the number. They are cleared so
    // that the first run yields the field layout to append to, even when no posting account
    // follows.
    request.accounts.clear();
    DataSet out = turnover.run(request);   // no account: the columns alone
    for (const qint64 account : accounts) {
        // Each run covers one account, which is what gives the group its own balance: posting
        // accounts 12 and 15 mean a run for "12", then one for "15".
        request.accounts = QString::number(account);
        const DataSet rows = turnover.run(request);
        // The row is taken by value because nameBroughtForward writes into it.
        for (QVariantList row : rows.allRows()) {
            nameBroughtForward(c.db(), row, rows, account);
            out.appendRow(row);
        }
    }
    return out;
}

} // namespace IndexLedger
