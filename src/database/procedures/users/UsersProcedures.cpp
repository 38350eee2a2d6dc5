/*
 * Serves the procedures that check log-ins, read and write users in TableK, list user types and
 * set period access. The registration at the end ties each procedure name to a function, and
 * inside it a number among the parameters chooses or permits the work. A user write builds one map
 * of column names to values, which the insert or the update completes with the password hash and
 * the acting user's id and then turns into SQL, so the map's keys must be real column names. A
 * request that is refused or not recognised answers 0 instead of raising an error.
 */
#include "database/procedures/users/UsersProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/users/TableKColumns.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/security/PasswordHash.h"

#include <QStringList>

namespace UsersProcedures {

namespace {

// Values of @Inp06, which decides what one call of AV_TableK does.
enum AvTableKWork { LoginLookup = 1080, LoginNameTest = 2030, ReadUsers = 3060 };
enum WriteWork { CreateUser = 1, EditUser = 2 };

// What @Inp01 means depends on the work: the name test leaves this id out of its count, while the
// read takes it as a filter, with 0 for every user.
const QString kInpUser = QStringLiteral("@Inp01");
const QString kInpName = QStringLiteral("@Inp02");
const QString kInpPass = QStringLiteral("@Inp05");
const QString kInpWork = QStringLiteral("@Inp06");

// Log-in names compare without regard to letter case, as the server's
// collation did.
const QString kSameName = QStringLiteral("LOWER(WorkName) = LOWER(:name)");

// The user whose log-in name and password match, as id x 666666; 0 for no
// match. The stored hash is read here and never leaves the procedure.
DataSet loginLookup(ProcedureContext &c)
{
    // SQL narrows by name only, because the password can be compared with a stored hash only
    // through PasswordHash::verify.
    const DataSet candidates = c.db().query(
        QStringLiteral("SELECT ID, %1 AS StoredHash FROM TableK WHERE %2 ORDER BY ID")
            .arg(TableKColumns::kPasswordColumn, kSameName),
        {{QStringLiteral("name"), nonNullText(c.text(kInpName))}});
    const QString password = c.text(kInpPass);
    // Names that differ only in letter case all come back as candidates, so each is tried in id
    // order and the lowest id whose password fits wins. User 3 answers 3 x 666666 = 1999998.
    for (const QVariantList &row : candidates.allRows())
        if (PasswordHash::verify(password, row.at(1).toString()))
            return DataSet::expr1(row.at(0).toLongLong() * kLoginFactor);
    return DataSet::expr1(0);
}

// Counts the other users who hold the name, so 0 means it is free. Leaving out the given id lets a
// user under edit keep their own name; id 0 leaves nobody out, as new ids start at 1.
DataSet loginNameTest(ProcedureContext &c)
{
    const QVariant used = c.db().scalar(
        QStringLiteral("SELECT COUNT(*) FROM TableK WHERE %1 AND ID <> :id").arg(kSameName),
        {{QStringLiteral("name"), nonNullText(c.text(kInpName))}, {QStringLiteral("id"), c.int64(kInpUser)}});
    return DataSet::expr1(used.toLongLong());
}

// Every column of the users but the password, with the list's display
// columns: working now, allowed to work, and who created and last edited
// the user.
DataSet readUsers(ProcedureContext &c)
{
    // Both joins to TableK are LEFT joins, so a user whose creator or editor has no row is still
    // listed, with an empty name. A status counts as yes only when it is exactly '11111'; anything
    // else, NULL included, reads as no.
    const DataSet all = c.db().query(
        QStringLiteral("SELECT k.*, "
                       "CASE WHEN k.StrNowStatus = '11111' THEN :yes ELSE :no END AS PersionNowStatus, "
                       "CASE WHEN k.StrWorkStatus = '11111' THEN :yes ELSE :no END AS PersionWorkStatus, "
                       "COALESCE(c.UserName, '') AS UserCreate, COALESCE(e.UserName, '') AS UserEdit "
                       "FROM TableK k LEFT JOIN TableK c ON c.ID = k.Id_CreateUser "
                       "LEFT JOIN TableK e ON e.ID = k.Id_EditUser "
                       "WHERE (:id = 0 OR k.ID = :id) ORDER BY k.ID"),
        {{QStringLiteral("id"), c.int64(kInpUser)}, {QStringLiteral("yes"), QStringLiteral("بله")},
         {QStringLiteral("no"), QStringLiteral("خیر")}});
    // k.* brings the password column along, so it is found by name and taken out below. Other
    // columns added to TableK reach the caller without a change here.
    const int hidden = all.fieldIndex(TableKColumns::kPasswordColumn);
    QStringList columns = all.fieldNames();
    if (hidden >= 0)
        columns.removeAt(hidden);
    DataSet answer(columns);
    // Each row is a copy, so removing a value leaves the query's result alone. The value goes from
    // the same index as the column name above; otherwise every later value would stand under the
    // wrong heading.
    for (QVariantList row : all.allRows()) {
        if (hidden >= 0)
            row.removeAt(hidden);
        answer.appendRow(row);
    }
    return answer;
}

DataSet avTableK(ProcedureContext &c)
{
    // An unknown work number gets the same 0 as a log-in that found no match.
    switch (c.integer(kInpWork)) {
    case LoginLookup: return loginLookup(c);
    case LoginNameTest: return loginNameTest(c);
    case ReadUsers: return readUsers(c);
    default: return DataSet::expr1(0);
    }
}

// Smallest idle limit, in seconds, that is stored as given: 30 stays 30, while 29 is stored as 0.
constexpr qint64 kShortestIdleLimit = 30;

// The name of a user type, kept beside its id for the lists.
QString userTypeName(ProcedureContext &c, qint64 type)
{
    return nonNullText(c.db().scalar(QStringLiteral("SELECT GroupName FROM TableK_Group WHERE ID = :id"),
                                     {{QStringLiteral("id"), type}}).toString());
}

// The user types in their order; @IDGroup_In 0 answers all of them.
DataSet avTableKGroup(ProcedureContext &c)
{
    return c.db().query(QStringLiteral("SELECT ID, GroupName FROM TableK_Group WHERE (:id = 0 OR ID = :id) ORDER BY ID"),
                        {{QStringLiteral("id"), c.int64(QStringLiteral("@IDGroup_In"))}});
}

// Column values of a write, as bound parameters named after their columns.
QVariantMap storedValues(ProcedureContext &c)
{
    QVariantMap values;
    for (const TableKColumns::Mapping &m : TableKColumns::storedValues()) {
        const QString param = QString::fromLatin1(m.parameter);
        const QString column = QString::fromLatin1(m.column);
        // Only these two mapped columns are bound as numbers and the rest as text. A numeric
        // column added to the mapping has to be named here too.
        const bool number = column == QLatin1String("IDWorkType") || column == QLatin1String("TimeOutWork");
        values.insert(column, number ? QVariant(c.int64(param)) : QVariant(nonNullText(c.text(param))));
    }
    // The key was checked before this map is built, so the number stored here is always
    // kUserLvKey.
    values.insert(QStringLiteral("UserLv"), c.integer(QStringLiteral("@UserLv_In")));
    // An idle limit under 30 seconds would lock the user out at once.
    if (values.value(QStringLiteral("TimeOutWork")).toLongLong() < kShortestIdleLimit)
        values.insert(QStringLiteral("TimeOutWork"), 0);
    // The type's name is copied into the user's row at the time of the write, not looked up on
    // reading.
    values.insert(QStringLiteral("StrIDWorkType"), userTypeName(c, c.int64(QStringLiteral("@IDWorkType_In"))));
    return values;
}

// A new user may open every period that exists; the period-access form
// withdraws what they should not see.
void grantEveryPeriod(ProcedureContext &c, qint64 user, qint64 creator)
{
    // One statement adds a row with WorkAble 1 for each period. NOT EXISTS passes over periods the
    // user already has a row for, so a repeated call adds no duplicates and does not reset access
    // already set.
    c.db().exec(QStringLiteral("INSERT INTO YearsUser (UserID, YearsID, WorkAble, Id_CreateUser) "
                               "SELECT :user, y.id, 1, :creator FROM YearsTb y WHERE NOT EXISTS "
                               "(SELECT 1 FROM YearsUser a WHERE a.UserID = :user AND a.YearsID = y.id)"),
                {{QStringLiteral("user"), user}, {QStringLiteral("creator"), creator}});
}

// Takes the map by value, so the columns added here stay out of the caller's map. The caller
// chooses the id, which is also the answer.
qint64 insertUser(ProcedureContext &c, qint64 id, QVariantMap values)
{
    values.insert(QStringLiteral("ID"), id);
    values.insert(TableKColumns::kPasswordColumn, PasswordHash::make(c.text(QStringLiteral("@WorkPass_In"))));
    values.insert(QStringLiteral("Id_CreateUser"), c.int64(QStringLiteral("@Id_CreateUser_In")));
    values.insert(QStringLiteral("Id_EditUser"), c.int64(QStringLiteral("@Id_EditUser_In")));
    // Column list and placeholders come from the same keys in the same order, so they pair up:
    // "ID, UserLv" goes with ":ID, :UserLv".
    const QStringList columns = values.keys();
    QStringList placeholders;
    for (const QString &col : columns)
        placeholders << QLatin1Char(':') + col;
    c.db().exec(QStringLiteral("INSERT INTO TableK (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
                values);
    grantEveryPeriod(c, id, c.int64(QStringLiteral("@Id_CreateUser_In")));
    return id;
}

// MAX over an empty table is NULL, which COALESCE turns into 0, so the first id is 1; with 7 as
// the highest, the next is 8.
qint64 nextUserId(ProcedureContext &c)
{
    return c.db().scalar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM TableK")).toLongLong();
}

bool userExists(ProcedureContext &c, qint64 id)
{
    return c.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TableK WHERE ID = :id"),
                         {{QStringLiteral("id"), id}}).toLongLong() > 0;
}

qint64 updateUser(ProcedureContext &c, qint64 id, QVariantMap values)
{
    // An empty password keeps the stored one.
    const QString password = c.text(QStringLiteral("@WorkPass_In"));
    if (!password.isEmpty())
        values.insert(TableKColumns::kPasswordColumn, PasswordHash::make(password));
    values.insert(QStringLiteral("Id_EditUser"), c.int64(QStringLiteral("@Id_EditUser_In")));
    QStringList sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    // Added only after the SET list is built, so the id is bound for the WHERE clause and never
    // assigned as a column.
    values.insert(QStringLiteral("KeyID"), id);
    c.db().exec(QStringLiteral("UPDATE TableK SET %1 WHERE ID = :KeyID").arg(sets.join(QStringLiteral(", "))),
                values);
    return id;
}

// An edit with neither name changes only whether the user may work.
qint64 updateWorkStatus(ProcedureContext &c, qint64 id)
{
    c.db().exec(QStringLiteral("UPDATE TableK SET StrWorkStatus = :status, Id_EditUser = :editor WHERE ID = :id"),
                {{QStringLiteral("status"), nonNullText(c.text(QStringLiteral("@WorkStatus_In")))},
                 {QStringLiteral("editor"), c.int64(QStringLiteral("@Id_EditUser_In"))},
                 {QStringLiteral("id"), id}});
    return id;
}

// Tests run in a fixed order: the write key, the first-user request, creation, then editing an
// existing user. Every branch answers the id written, or 0 for a refusal.
DataSet aaCreateEditTableK(ProcedureContext &c)
{
    if (c.integer(QStringLiteral("@UserLv_In")) != kUserLvKey)
        return DataSet::expr1(0);
    qint64 id = c.int64(QStringLiteral("@Id_In"));
    const QVariantMap values = storedValues(c);
    // Must come before the creation test, which would otherwise give this request the next free
    // id. When user 1 already exists, a repeated request updates it instead of inserting the same
    // id twice.
    if (id == kFirstUserRequestId) {
        id = 1;
        return DataSet::expr1(userExists(c, id) ? updateUser(c, id, values) : insertUser(c, id, values));
    }
    // With @IdWork 1 a new id is drawn even if the caller sent one.
    if (id == 0 || c.integer(QStringLiteral("@IdWork")) == CreateUser)
        return DataSet::expr1(insertUser(c, nextUserId(c), values));
    // Without this test an UPDATE that matches no row would still answer the id as if it had been
    // written.
    if (!userExists(c, id))
        return DataSet::expr1(0);
    // Both names must be empty; if only one is, the full update runs and stores the values as
    // sent.
    const bool statusOnly = c.text(QStringLiteral("@UserName_In")).isEmpty()
                            && c.text(QStringLiteral("@WorkName_In")).isEmpty();
    return DataSet::expr1(statusOnly ? updateWorkStatus(c, id) : updateUser(c, id, values));
}

// Operation 987 sets whether the user of an access row may open its period
// (1 may, 2 may not); nothing else of the row changes.
DataSet aaCreateEditYearsUser(ProcedureContext &c)
{
    const int workAble = c.integer(QStringLiteral("@WorkAble_In"));
    // All three conditions must hold before anything is written, so a WorkAble of 0 or 3 is
    // refused even with the right key and operation.
    if (c.integer(QStringLiteral("@ID4Inp")) != kPeriodAccessKey
        || c.integer(QStringLiteral("@IDWork")) != kPeriodAccessWrite || (workAble != 1 && workAble != 2))
        return DataSet::expr1(0);
    // The access row is found by its own id alone; the user and period parameters play no part in
    // the choice.
    const qint64 id = c.int64(QStringLiteral("@ID_In"));
    c.db().exec(QStringLiteral("UPDATE YearsUser SET WorkAble = :able WHERE ID = :id"),
                {{QStringLiteral("able"), workAble}, {QStringLiteral("id"), id}});
    return DataSet::expr1(id);
}

} // namespace

} // namespace UsersProcedures

void registerUsersProcedures(ProcedureRegistry &registry)
{
    using namespace UsersProcedures;
    registry.add(QStringLiteral("AV_TableK"),
                 {QStringLiteral("@Inp01"), QStringLiteral("@Inp02"), QStringLiteral("@Inp03"),
                  QStringLiteral("@Inp04"), QStringLiteral("@Inp05"), QStringLiteral("@Inp06"),
                  QStringLiteral("@Inp07")},
                 avTableK);
    // Parameter names come from TableKColumns, as does the mapping that storedValues walks, so the
    // two have to agree.
    registry.add(QStringLiteral("AA_CreateEdit_TableK"), TableKColumns::writeParameters(), aaCreateEditTableK);
    registry.add(QStringLiteral("AV_TableK_Group"), {QStringLiteral("@IDGroup_In")}, avTableKGroup);
    registry.add(QStringLiteral("AA_CreateEdit_YearsUser"),
                 {QStringLiteral("@ID_In"), QStringLiteral("@UserID_In"), QStringLiteral("@YearsID_In"),
                  QStringLiteral("@WorkAble_In"), QStringLiteral("@ID4Inp"), QStringLiteral("@IDWork")},
                 aaCreateEditYearsUser);
}
