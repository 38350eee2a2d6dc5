/*
 * Keeps the set of ledger accounts stored in FloatingAccGroup, with one handler to list it and one
 * to change it. Changes are checked against the current membership first, so a refused call writes
 * nothing.
 */
#include "database/procedures/accounts/FloatingGroupProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Any operation code other than these two answers 0 and changes nothing.
constexpr int kAdd = 1;
constexpr int kRemove = 3;

// The accounts of the group (@IdAcc_In 0), or the one named.
DataSet listGroup(ProcedureContext &c)
{
    // The inner join drops a group row whose ledger account is not in MainAcc, while the left join
    // keeps accounts without a parent and gives them an empty NameKol. NameKol is the name of the
    // direct parent, not of the head of the branch.
    return c.db().query(u"SELECT g.ID_Acc, a.shakhes AS Shakhes, a.nameacc AS NameAcc, a.CodeAcc, "
                         "COALESCE(u.nameacc, '') AS NameKol FROM FloatingAccGroup g "
                         "JOIN MainAcc a ON a.id = g.ID_Acc LEFT JOIN MainAcc u ON u.id = a.ID_Up "
                         "WHERE (:acc = 0 OR g.ID_Acc = :acc) ORDER BY g.ID"_s,
                        {{u"acc"_s, c.int64(u"@IdAcc_In"_s)}});
}

// Adds (1) or removes (3) a ledger account; answers 1, or 0 when the account
// is missing or already listed (add) or not listed (remove).
DataSet writeGroup(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 account = c.int64(u"@ID_Acc_In"_s);
    const QVariantMap byAccount{{u"acc"_s, account}};
    // Decides both operations: it keeps an account from being added twice and lets a removal
    // answer 0 when there is nothing to remove.
    const bool listed = db.scalar(u"SELECT COUNT(*) FROM FloatingAccGroup WHERE ID_Acc = :acc"_s, byAccount).toLongLong() > 0;
    switch (c.integer(u"@Work_In"_s)) {
    case kAdd:
        if (listed || db.scalar(u"SELECT COUNT(*) FROM MainAcc WHERE id = :acc"_s, byAccount).toLongLong() == 0)
            return DataSet::expr1(0);
        db.exec(u"INSERT INTO FloatingAccGroup (ID_Acc) VALUES (:acc)"_s, byAccount);
        return DataSet::expr1(1);
    case kRemove:
        if (!listed)
            return DataSet::expr1(0);
        db.exec(u"DELETE FROM FloatingAccGroup WHERE ID_Acc = :acc"_s, byAccount);
        return DataSet::expr1(1);
    default:
        return DataSet::expr1(0);
    }
}

} // namespace

void registerFloatingGroupProcedures(ProcedureRegistry &registry)
{
    registry.add(u"ACAv_FloatingAccGroup"_s, {u"@IdAcc_In"_s}, listGroup);
    registry.add(u"AU_FloatingAccGroup"_s, {u"@ID_Acc_In"_s, u"@Work_In"_s}, writeGroup);
}
