/*
 * Reads and writes three lists kept per user: the account bound to each section, the stores, and
 * the rows of the automatic-account roles. Each handler takes its parameters from the context,
 * runs its SQL on the context's database and answers either rows or a single value. A section's
 * account is replaced as a whole, while stores and role rows are added, changed or removed one by
 * one by a work code. Account kinds are reduced to two values on writing, and the reads filter on
 * those same values.
 */
#include "database/procedures/users/UserListsProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The queries also carry this 12 as a literal in their text, so the two must change together.
constexpr int kDetailAccount = 12;
constexpr int kLedgerAccount = 11;
constexpr int kStores = 16;
// The values arrive as @Work_ID, so they are part of the call and can't be renumbered freely.
enum StoreWork { kCreate = 1, kEdit = 2, kDelete = 3 };

// Every section, with the user's binding of the wanted kind (none shows as
// account 0). Ledger accounts and floating detail accounts have the same
// shape; their parent's name is the detail shown beside them.
DataSet sectionAccounts(ProcedureContext &c, const QString &accounts, bool detail)
{
    // The ledger side takes every kind but 12, not just 11. The condition goes into the join and
    // not into WHERE, so a section without a binding of this kind is still listed.
    const QString kind = detail ? u"a.ID_Input = 12"_s : u"a.ID_Input <> 12"_s;
    // The table, the condition and the parent column are put into the text because they can't be
    // bound; they are constants of this code, and what the caller sends is bound. Unit 0 lists
    // every section. An unknown user still gets the sections, with user id 0 and an empty name.
    return c.db().query(
        u"SELECT COALESCE(k.ID, 0) AS Id_User, COALESCE(k.UserName, '') AS UserName, u.InpUnit_Code, u.UnitName, "
        "COALESCE(m.id, 0) AS Id_Acc, COALESCE(m.shakhes, 0) AS Accshakhes, COALESCE(m.nameacc, '') AS AccName, "
        "COALESCE(p.nameacc, '') AS NameKol, COALESCE(a.ID_Input, :plain) AS ID_Input "
        "FROM Acc4UserUnit u LEFT JOIN TableK k ON k.ID = :user "
        "LEFT JOIN Acc4User a ON a.InpUnit_Code = u.InpUnit_Code AND a.Id_User = :user AND %2 "
        "LEFT JOIN %1 m ON m.id = a.Id_Acc LEFT JOIN %1 p ON p.id = m.%3 "
        "WHERE (:unit = 0 OR u.InpUnit_Code = :unit) ORDER BY u.InpUnit_Code"_s
            .arg(accounts, kind, detail ? u"Id_Up"_s : u"ID_Up"_s),
        {{u"user"_s, c.int64(u"@IdUser_In"_s)},
         {u"unit"_s, c.int64(u"@InpUnit_Code"_s)},
         {u"plain"_s, detail ? kDetailAccount : kLedgerAccount}});
}

DataSet avAcc4User(ProcedureContext &c)
{
    return sectionAccounts(c, u"MainAcc"_s, false);
}

DataSet avAcc4UserNew(ProcedureContext &c)
{
    return sectionAccounts(c, u"MainTafsili"_s, true);
}

// One row per user and section: the binding is replaced, and account 0
// removes it.
DataSet createEditAcc4User(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap key{{u"user"_s, c.int64(u"@IdUser_In"_s)}, {u"unit"_s, c.int64(u"@InpUnit_Code_In"_s)}};
    // Checked before the delete, so a refused call leaves the stored bindings as they were.
    if (key.value(u"user"_s).toLongLong() <= 0 || key.value(u"unit"_s).toLongLong() <= 0)
        throw DbError(u"A section account needs a user and a section"_s);
    // Both kinds are deleted, not just the one being saved. If user 5 has a ledger account in
    // section 3 and detail account 40 is saved there with kind 12, the one row left is (5, 3, 40,
    // 12), and AV_Acc4User then shows account 0 for that section.
    db.exec(u"DELETE FROM Acc4User WHERE Id_User = :user AND InpUnit_Code = :unit"_s, key);
    const qint64 account = c.int64(u"@Id_Acc_In"_s);
    if (account > 0) {
        QVariantMap row = key;
        row.insert(u"acc"_s, account);
        // Anything but 12 is stored as 11, so a missing or odd kind counts as a ledger account.
        row.insert(u"input"_s, c.int64(u"@ID_Input_In"_s) == kDetailAccount ? kDetailAccount : kLedgerAccount);
        db.exec(u"INSERT INTO Acc4User (Id_User, InpUnit_Code, Id_Acc, ID_Input) VALUES (:user, :unit, :acc, :input)"_s,
                row);
    }
    // The answer is the account as sent, not the id of the new row.
    return DataSet::expr1(account);
}

// The entry forms' default ledger account of a section for a user.
DataSet avAcc4UserInUnit(ProcedureContext &c)
{
    // A binding whose account no longer exists still comes back, with an empty name and code 0.
    // Without a ledger binding the answer has no rows, unlike the section lists, which show
    // account 0.
    return c.db().query(u"SELECT a.Id_Acc, COALESCE(m.nameacc, '') AS AccName, COALESCE(m.shakhes, 0) AS Accshakhes "
                          "FROM Acc4User a LEFT JOIN MainAcc m ON m.id = a.Id_Acc WHERE a.Id_User = :user "
                          "AND a.InpUnit_Code = :unit AND a.ID_Input <> 12 ORDER BY a.ID"_s,
                        {{u"user"_s, c.int64(u"@IdUser_In"_s)}, {u"unit"_s, c.int64(u"@InpUnitCode_In"_s)}});
}

// The user's stores; only the store list (16) is kept per user.
DataSet avStuff4User(ProcedureContext &c)
{
    // For a list other than 16 the added condition is false for every row, so the caller gets an
    // empty answer with the usual columns. A store missing from Store shows its stored number and
    // an empty name.
    return c.db().query(u"SELECT s.ID, s.Id_User, s.Id_Store, COALESCE(st.KeyNum, s.Id_Store) AS Shakhes, "
                          "COALESCE(st.name, '') AS NameStuff FROM Stuff4User s "
                          "LEFT JOIN Store st ON st.KeyNum = s.Id_Store "
                          "WHERE s.Id_User = :user%1 ORDER BY s.ID"_s
                            .arg(c.integer(u"@TS4_StoreOrStuff"_s) == kStores ? QString() : u" AND 1 = 0"_s),
                        {{u"user"_s, c.int64(u"@IdUser_In"_s)}});
}

// Work 1 adds a store to the user (once), 2 changes a row's store, 3 removes
// the row.
DataSet createEditStuff4User(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap row{{u"id"_s, c.int64(u"@ID_In"_s)},
                          {u"user"_s, c.int64(u"@Id_User_In"_s)},
                          {u"store"_s, c.int64(u"@Id_Store_In"_s)}};
    switch (c.integer(u"@Work_ID"_s)) {
    case kCreate: {
        if (row.value(u"user"_s).toLongLong() <= 0 || row.value(u"store"_s).toLongLong() <= 0)
            throw DbError(u"A user's store needs a user and a store"_s);
        // The pair of user and store is looked up first, so adding it again inserts nothing and
        // answers 0, while a new pair answers the new row's id.
        const QVariant existing =
            db.scalar(u"SELECT ID FROM Stuff4User WHERE Id_User = :user AND Id_Store = :store"_s, row);
        if (!existing.isValid() || existing.isNull())
            return DataSet::expr1(db.insert(u"INSERT INTO Stuff4User (Id_User, Id_Store) VALUES (:user, :store)"_s,
                                            row, u"ID"_s));
        return DataSet::expr1(0);
    }
    case kEdit:
        // The user is written along with the store, so the caller must send both even when only
        // the store changes. The id comes back whether or not a row had it.
        db.exec(u"UPDATE Stuff4User SET Id_User = :user, Id_Store = :store WHERE ID = :id"_s, row);
        return DataSet::expr1(row.value(u"id"_s).toLongLong());
    case kDelete:
        db.exec(u"DELETE FROM Stuff4User WHERE ID = :id"_s, {{u"id"_s, row.value(u"id"_s)}});
        return DataSet::expr1(row.value(u"id"_s).toLongLong());
    default:
        throw DbError(u"Unknown operation on a user's stores"_s);
    }
}

// The rows of one automatic-account role of a user in one account mode: the
// invoice settlement lists (card-reader banks, other accounts, cheque-book
// banks) hold several rows per role.
DataSet avAccAutoRows(ProcedureContext &c)
{
    // The kind is matched exactly, after the same reduction to 12 or 11 that the writing side
    // makes, so a list saved with any other kind is found again under 11. Id order keeps the rows
    // as they were added.
    return c.db().query(u"SELECT a.ID, a.Id_User, a.Id_Unit, a.Id_Acc, a.IDTafsili, COALESCE(m.nameacc, '') AS NameAcc, "
                          "COALESCE(t.nameacc, '') AS NameTafsili, a.ID_Input, a.Id_CreateUser FROM AccAuto a "
                          "LEFT JOIN MainAcc m ON m.id = a.Id_Acc LEFT JOIN MainTafsili t ON t.ID = a.IDTafsili "
                          "WHERE a.Id_User = :user AND a.Id_Unit = :unit AND a.ID_Input = :mode ORDER BY a.ID"_s,
                        {{u"user"_s, c.int64(u"@IdUser_In"_s)},
                         {u"unit"_s, c.int64(u"@IdUnit_In"_s)},
                         {u"mode"_s, c.int64(u"@IDInput_In"_s) == kDetailAccount ? kDetailAccount : kLedgerAccount}});
}

// Work 1 adds a row to a role's list, 2 changes a row, 3 removes it.
DataSet createEditAccAutoRow(ProcedureContext &c)
{
    Database &db = c.db();
    // Negative account ids become 0, so a row may name a ledger account, a detail account, both or
    // neither.
    const QVariantMap row{{u"id"_s, c.int64(u"@ID_In"_s)},
                          {u"user"_s, c.int64(u"@Id_User_In"_s)},
                          {u"unit"_s, c.int64(u"@Id_Unit_In"_s)},
                          {u"acc"_s, qMax<qint64>(c.int64(u"@Id_Acc_In"_s), 0)},
                          {u"detail"_s, qMax<qint64>(c.int64(u"@IDTafsili_In"_s), 0)},
                          {u"mode"_s, c.int64(u"@ID_Input_In"_s) == kDetailAccount ? kDetailAccount : kLedgerAccount},
                          {u"creator"_s, c.int64(u"@Id_CreateUser_In"_s)}};
    switch (c.integer(u"@Work_ID"_s)) {
    case kCreate:
        // Only the user and the role are required. Equal rows aren't looked for, as they are with
        // stores, because a role may hold several.
        if (row.value(u"user"_s).toLongLong() <= 0 || row.value(u"unit"_s).toLongLong() <= 0)
            throw DbError(u"An automatic-account row needs a user and a role"_s);
        return DataSet::expr1(db.insert(
            u"INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input, Id_CreateUser, Id_EditUser) "
            "VALUES (:user, :unit, :acc, :detail, :mode, :creator, :creator)"_s,
            row, u"ID"_s));
    case kEdit:
        // On a change the user sent as @Id_CreateUser_In is stored as the editor, and the row's
        // creator stays as it was.
        db.exec(u"UPDATE AccAuto SET Id_User = :user, Id_Unit = :unit, Id_Acc = :acc, IDTafsili = :detail, "
                  "ID_Input = :mode, Id_EditUser = :creator WHERE ID = :id"_s,
                row);
        return DataSet::expr1(row.value(u"id"_s).toLongLong());
    case kDelete:
        // Removal goes by the row's id alone; the user and the role sent with it aren't compared.
        db.exec(u"DELETE FROM AccAuto WHERE ID = :id"_s, {{u"id"_s, row.value(u"id"_s)}});
        return DataSet::expr1(row.value(u"id"_s).toLongLong());
    default:
        throw DbError(u"Unknown operation on an automatic-account row"_s);
    }
}

} // namespace

// The names listed must be spelled as the handlers read them, and they differ between procedures:
// the section is @InpUnit_Code in the two lists, @InpUnit_Code_In when saving and @InpUnitCode_In
// for the default account.
void registerUserListsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_Acc4User"_s, {u"@IdUser_In"_s, u"@InpUnit_Code"_s}, avAcc4User);
    registry.add(u"AV_Acc4UserNew"_s, {u"@IdUser_In"_s, u"@InpUnit_Code"_s}, avAcc4UserNew);
    registry.add(u"AA_CreateEdit_Acc4User"_s,
                 {u"@IdUser_In"_s, u"@InpUnit_Code_In"_s, u"@Id_Acc_In"_s, u"@ID_Input_In"_s}, createEditAcc4User);
    registry.add(u"AV_Acc4User_InUnit"_s, {u"@IdUser_In"_s, u"@InpUnitCode_In"_s}, avAcc4UserInUnit);
    registry.add(u"AV_Stuff4User"_s, {u"@IdUser_In"_s, u"@TS4_StoreOrStuff"_s}, avStuff4User);
    registry.add(u"AV_AccAutoRows"_s, {u"@IdUser_In"_s, u"@IdUnit_In"_s, u"@IDInput_In"_s}, avAccAutoRows);
    registry.add(u"AA_CreateEdit_AccAutoRow"_s,
                 {u"@ID_In"_s, u"@Id_User_In"_s, u"@Id_Unit_In"_s, u"@Id_Acc_In"_s, u"@IDTafsili_In"_s,
                  u"@ID_Input_In"_s, u"@Id_CreateUser_In"_s, u"@Work_ID"_s},
                 createEditAccAutoRow);
    registry.add(u"AA_CreateEdit_Stuff4User"_s, {u"@ID_In"_s, u"@Id_User_In"_s, u"@Id_Store_In"_s, u"@Work_ID"_s},
                 createEditStuff4User);
}
