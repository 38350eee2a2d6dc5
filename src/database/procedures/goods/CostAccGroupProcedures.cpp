#include "database/procedures/goods/CostAccGroupProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The unit of a store's list; a caller that names no unit means it.
constexpr qint64 kStoreList = 5301;

constexpr int kAdd = 1;
constexpr int kRows = 2;
constexpr int kRemove = 3;

QVariantMap listOf(ProcedureContext &c)
{
    const qint64 unit = c.int64(u"@IdUnit_In"_s);
    return {{u"unit"_s, unit > 0 ? unit : kStoreList},
            {u"list"_s, c.int64(u"@IDInputOrStore_In"_s)},
            {u"acc"_s, c.int64(u"@IDAcc_In"_s)}};
}

DataSet rows(Database &db, const QVariantMap &v)
{
    return db.query(u"SELECT c.id, c.Id_Unit, c.ID_InputOrStore, c.Id_Acc, COALESCE(m.nameacc, '') AS NameAcc, "
                    "c.Id_CreateUser FROM CostAccGroup c LEFT JOIN MainAcc m ON m.id = c.Id_Acc "
                    "WHERE c.Id_Unit = :unit AND c.ID_InputOrStore = :list ORDER BY c.id"_s,
                    v);
}

// An account stands once in a list: adding it again answers 0 and changes
// nothing, as does an account id of 0 or less.
qint64 add(Database &db, QVariantMap v, qint64 user)
{
    if (v.value(u"acc"_s).toLongLong() <= 0)
        return 0;
    if (db.scalar(u"SELECT COUNT(*) FROM CostAccGroup WHERE Id_Unit = :unit AND ID_InputOrStore = :list "
                  "AND Id_Acc = :acc"_s,
                  v)
            .toLongLong()
        > 0)
        return 0;
    v.insert(u"user"_s, user);
    return db.insert(u"INSERT INTO CostAccGroup (Id_Unit, ID_InputOrStore, Id_Acc, Id_CreateUser) "
                     "VALUES (:unit, :list, :acc, :user)"_s,
                     v, u"id"_s);
}

// @Work_ID 2 answers the rows of list (@IdUnit_In, @IDInputOrStore_In) with
// the account names; 1 adds @IDAcc_In to it (Expr1 the new row's id, 0 when
// it was there already); 3 takes it out (Expr1 the rows removed). user
// stamps an added row.
DataSet createEditCostAccGroup(ProcedureContext &c, qint64 user)
{
    Database &db = c.db();
    const QVariantMap v = listOf(c);
    switch (c.integer(u"@Work_ID"_s)) {
    case kRows:
        return rows(db, v);
    case kAdd:
        return DataSet::expr1(add(db, v, user));
    case kRemove:
        return DataSet::expr1(db.exec(u"DELETE FROM CostAccGroup WHERE Id_Unit = :unit AND "
                                      "ID_InputOrStore = :list AND Id_Acc = :acc"_s,
                                      v));
    default:
        return DataSet::expr1(0);
    }
}

QStringList listParameters()
{
    return {u"@IdUnit_In"_s, u"@IDInputOrStore_In"_s, u"@IDAcc_In"_s, u"@Work_ID"_s};
}

} // namespace

void registerCostAccGroupProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_CostAccGroup"_s, listParameters(),
                 [](ProcedureContext &c) { return createEditCostAccGroup(c, 0); });
    // The same with the user who adds the row: the writer of an edited list.
    registry.add(u"AA_CreateEdit_CostAccGroupRow"_s, listParameters() << u"@IdCreateUser_In"_s,
                 [](ProcedureContext &c) { return createEditCostAccGroup(c, c.int64(u"@IdCreateUser_In"_s)); });
}
