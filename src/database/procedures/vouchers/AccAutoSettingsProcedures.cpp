/*
 * Reads and saves which account and detail account each role in AccAutoUnit uses for a user, kept
 * as rows of AccAuto. Reading goes through one shared query, which is also open to other code
 * through its header. Saving finds the existing binding, checks that voucher rows do not hold its
 * old accounts, and then updates it or inserts a new one. Both procedures bring the requested mode
 * down to 11 or 12 before they touch the database.
 */
#include "database/procedures/vouchers/AccAutoSettingsRows.h"
#include "database/procedures/vouchers/VoucherProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

DataSet accAutoSettingsRows(Database &db, int user, int unit, int mode)
{
    // The user and mode conditions sit in the join to AccAuto, not in WHERE, where they would drop
    // the roles that have no binding. A role with ID_Input 0 belongs to both modes, so mode 12
    // lists roles marked 0 or 12. The "> 0" guards keep the counts of an unbound role at 0 even if
    // voucher rows carry account 0.
    return db.query(
        u"SELECT COALESCE(a.ID, 0) AS ID, CAST(:user AS INTEGER) AS Id_User, COALESCE(k.UserName, '') AS UserName, u.Id_Unit, "
        "u.UnitName, COALESCE(a.Id_Acc, 0) AS Id_Acc, COALESCE(m.nameacc, '') AS NameAcc, "
        "COALESCE(a.IDTafsili, 0) AS IDTafsili, COALESCE(t.nameacc, '') AS NameTafsili, "
        "COALESCE(m.Ts4Tafsili, 0) AS Ts4Tafsili, COALESCE(c.UserName, '') AS UserCreateName, "
        "COALESCE(a.Id_EditUser, 0) AS Id_EditUser, CAST(:mode AS INTEGER) AS ID_Input, "
        "(SELECT COUNT(*) FROM RowDoc r WHERE a.Id_Acc > 0 AND r.Id_Acc = a.Id_Acc) AS RowDoc4Acc, "
        "(SELECT COUNT(*) FROM RowDoc r WHERE a.IDTafsili > 0 AND r.IDTafsili = a.IDTafsili) AS RowDoc4Tafsili "
        "FROM AccAutoUnit u LEFT JOIN AccAuto a ON a.Id_Unit = u.Id_Unit AND a.Id_User = :user AND a.ID_Input = :mode "
        "LEFT JOIN MainAcc m ON m.id = a.Id_Acc LEFT JOIN MainTafsili t ON t.ID = a.IDTafsili "
        "LEFT JOIN TableK k ON k.ID = :user LEFT JOIN TableK c ON c.ID = a.Id_CreateUser "
        "WHERE (u.ID_Input = 0 OR u.ID_Input = :mode) AND (:unit = 0 OR u.Id_Unit = :unit) "
        "ORDER BY u.Id_Unit, a.ID"_s,
        {{u"user"_s, user}, {u"mode"_s, mode}, {u"unit"_s, unit}});
}

namespace {

// Any requested mode other than this one is treated as 11, so 0 or 7 also means plain accounts.
constexpr int kDetailMode = 12;

// The column name goes into the SQL text itself, so pass only fixed names. An id of 0 means
// nothing was bound and counts as unused, which leaves an empty role free to be filled.
qint64 rowsUsing(Database &db, const QString &column, qint64 id)
{
    if (id <= 0)
        return 0;
    return db.scalar(u"SELECT COUNT(*) FROM RowDoc WHERE %1 = :id"_s.arg(column), {{u"id"_s, id}}).toLongLong();
}

// Plain-account mode's settings rows of a user.
DataSet acConfigAccAuto(ProcedureContext &c)
{
    return accAutoSettingsRows(c.db(), c.integer(u"@UserID_In"_s), c.integer(u"@IdUnit_In"_s),
                               c.integer(u"@IDInput_In"_s) == kDetailMode ? kDetailMode : 11);
}

// Writes one binding as the settings forms apply it. An account (or detail
// account) that voucher rows use stays bound: the change is refused with the
// forms' own words, and nothing of the batch is written.
DataSet acSaveAccAuto(ProcedureContext &c)
{
    Database &db = c.db();
    const int user = c.integer(u"@Id_User_In"_s);
    const int unit = c.integer(u"@Id_Unit_In"_s);
    const int mode = c.integer(u"@ID_Input_In"_s) == kDetailMode ? kDetailMode : 11;
    // Negative ids become 0, the value for no account.
    const qint64 account = qMax<qint64>(c.int64(u"@Id_Acc_In"_s), 0);
    const qint64 detail = qMax<qint64>(c.int64(u"@IDTafsili_In"_s), 0);
    const int editor = c.integer(u"@Id_EditUser_In"_s);
    qint64 id = c.int64(u"@ID_In"_s);
    // Without an id, the binding is looked up by user, role and mode, so saving the same role
    // again updates it instead of adding a second. MIN picks the oldest id when there are several,
    // and 0 leads to the insert.
    if (id <= 0)
        id = db.scalar(u"SELECT COALESCE(MIN(ID), 0) FROM AccAuto WHERE Id_User = :user AND Id_Unit = :unit "
                       "AND ID_Input = :mode"_s,
                       {{u"user"_s, user}, {u"unit"_s, unit}, {u"mode"_s, mode}})
                 .toLongLong();
    if (id > 0) {
        const DataSet old = db.query(u"SELECT Id_Acc, IDTafsili FROM AccAuto WHERE ID = :id"_s, {{u"id"_s, id}});
        if (!old.allRows().isEmpty()) {
            const qint64 oldAccount = old.allRows().first().value(0).toLongLong();
            const qint64 oldDetail = old.allRows().first().value(1).toLongLong();
            // Only a real change is checked. If account 50 is in use, saving 50 again passes,
            // while saving 60, or 0 to clear it, is refused. Both checks run before the UPDATE, so
            // a refusal leaves the binding as it was.
            if (oldAccount != account && rowsUsing(db, u"Id_Acc"_s, oldAccount) > 0)
                throw DbError(u"برای این حساب سند ثبت شده\rامکان تغییر این حساب نیست"_s);
            if (oldDetail != detail && rowsUsing(db, u"IDTafsili"_s, oldDetail) > 0)
                throw DbError(u"برای این حساب تفصیل سند ثبت شده\rامکان تغییر این حساب نیست"_s);
        }
        // User, role and mode of an existing binding stay as stored, whatever the parameters say.
        db.exec(u"UPDATE AccAuto SET Id_Acc = :acc, IDTafsili = :detail, Id_EditUser = :editor WHERE ID = :id"_s,
                {{u"acc"_s, account}, {u"detail"_s, detail}, {u"editor"_s, editor}, {u"id"_s, id}});
        return DataSet::expr1(id);
    }
    // A new binding records the editor as its creator too.
    return DataSet::expr1(db.insert(
        u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input, Id_CreateUser, Id_EditUser) "
        "VALUES (:user, :unit, :acc, :detail, :mode, :editor, :editor)"_s,
        {{u"user"_s, user}, {u"unit"_s, unit}, {u"acc"_s, account}, {u"detail"_s, detail}, {u"mode"_s, mode},
         {u"editor"_s, editor}},
        u"ID"_s));
}

} // namespace

void registerAccAutoSettingsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigAccAuto"_s, {u"@UserID_In"_s, u"@IdUnit_In"_s, u"@IDInput_In"_s}, acConfigAccAuto);
    registry.add(u"AC_SaveAccAuto"_s,
                 {u"@ID_In"_s, u"@Id_User_In"_s, u"@Id_Unit_In"_s, u"@Id_Acc_In"_s, u"@IDTafsili_In"_s,
                  u"@ID_Input_In"_s, u"@Id_EditUser_In"_s},
                 acSaveAccAuto);
}
