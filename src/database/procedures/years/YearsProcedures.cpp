/*
 * Creates and edits fiscal periods in YearsTb, lists them, and answers which user may open which
 * period from YearsUser. Each procedure picks its work by the @WorkID code and reads its
 * parameters by name from the context. Creating a period also writes the access rows that the
 * access query later reads, so the two tables are filled together. YearsTb.id is the key that
 * links them, while YearsTb.YearsID is only the period's number; YearsUser.YearsID holds the key,
 * not the number.
 */
#include "YearsProcedures.h"

#include "database/procedures/years/PeriodCarryProcedures.h"
#include "database/vocabulary/YearsGuard.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString text16(const ProcedureContext &c, const QString &name)
{
    // Trimming comes before the cut, so leading blanks do not use up the 16 characters.
    return c.text(name).trimmed().left(16);
}

// Every user present, and the writing user, may open a new period; the
// period-access form withdraws it where wanted.
void grantPeriodToUsers(Database &db, qint64 periodId, int writingUser)
{
    // The last list names the key columns: one row per user and period, so a pair that already has
    // a row is set back to WorkAble 1 rather than doubled.
    const QString grant = db.dialect().upsert(QStringLiteral("YearsUser"),
                                              {QStringLiteral("UserID"), QStringLiteral("YearsID"),
                                               QStringLiteral("WorkAble"), QStringLiteral("Id_CreateUser")},
                                              {QStringLiteral("UserID"), QStringLiteral("YearsID")});
    QList<qint64> users;
    const DataSet present = db.query(QStringLiteral("SELECT ID FROM TableK"));
    for (const QVariantList &row : present.allRows())
        users << row.value(0).toLongLong();
    // The writing user gets a row even when TableK does not hold that ID; an ID of 0 or below gets
    // none.
    if (writingUser > 0 && !users.contains(writingUser))
        users << writingUser;
    for (qint64 user : users)
        db.exec(grant, {{QStringLiteral("UserID"), user}, {QStringLiteral("YearsID"), periodId},
                        {QStringLiteral("WorkAble"), 1}, {QStringLiteral("Id_CreateUser"), writingUser}});
}

qint64 createPeriod(ProcedureContext &c)
{
    Database &db = c.db();
    int number = c.integer(QStringLiteral("@YearsID"));
    // A positive number other than kNextNumber is stored as given. Otherwise the next one is
    // taken: with 7 as the highest number the period becomes 8, and in an empty table COALESCE
    // makes it 1.
    if (number == YearsGuard::kNextNumber || number <= 0)
        number = db.scalar(QStringLiteral("SELECT COALESCE(MAX(YearsID), 0) + 1 FROM YearsTb")).toInt();
    const int user = c.integer(QStringLiteral("@UserID"));
    const qint64 id = db.insert(QStringLiteral("INSERT INTO YearsTb (YearsID, StartD, FinishD, StatusYears, UserID) "
                                               "VALUES (:n, :s, :f, :st, :u)"),
                                {{QStringLiteral("n"), number},
                                 {QStringLiteral("s"), text16(c, QStringLiteral("@StartD"))},
                                 {QStringLiteral("f"), text16(c, QStringLiteral("@FinishD"))},
                                 {QStringLiteral("st"), c.integer(QStringLiteral("@StatusYears"))},
                                 {QStringLiteral("u"), user}},
                                QStringLiteral("id"));
    // The grants need the new row's key, so they can only follow the insert.
    grantPeriodToUsers(db, id, user);
    return id;
}

// The assignments go into the SQL text as they are, so they must be fixed text from the caller,
// with the data bound through values. The name "id" is taken here for the key and would overwrite
// a caller's value of that name.
qint64 updatePeriod(ProcedureContext &c, const QString &assignments, QVariantMap values)
{
    const qint64 id = c.int64(QStringLiteral("@ID_In"));
    values.insert(QStringLiteral("id"), id);
    const qint64 changed = c.db().exec(QStringLiteral("UPDATE YearsTb SET %1 WHERE id = :id").arg(assignments), values);
    // No row changed, as with an unknown key, answers 0, the same as a refused call.
    return changed > 0 ? id : 0;
}

// Answers the period's key, 0 when nothing was done (a wrong guard number or
// an unknown operation).
DataSet createEditYears(ProcedureContext &c)
{
    // The guard number is tested before the operation code, so a wrong one leaves both tables
    // untouched.
    if (c.integer(QStringLiteral("@ID4Inp")) != YearsGuard::kID4Inp)
        return DataSet::expr1(0);
    switch (c.integer(QStringLiteral("@WorkID"))) {
    case YearsGuard::kCreate:
        return DataSet::expr1(createPeriod(c));
    // Range and status are separate operations on separate columns, so neither changes what the
    // other wrote.
    case YearsGuard::kChangeRange:
        return DataSet::expr1(updatePeriod(c, QStringLiteral("StartD = :s, FinishD = :f"),
                                           {{QStringLiteral("s"), text16(c, QStringLiteral("@StartD"))},
                                            {QStringLiteral("f"), text16(c, QStringLiteral("@FinishD"))}}));
    case YearsGuard::kSetStatus:
        return DataSet::expr1(updatePeriod(c, QStringLiteral("StatusYears = :st"),
                                           {{QStringLiteral("st"), c.integer(QStringLiteral("@StatusYears"))}}));
    default:
        return DataSet::expr1(0);
    }
}

// The periods from first to last. Operation 241 (login, backup) lists the
// enabled periods only; 24 (the period forms) lists them all. A period key
// above 0 narrows the list to that period.
DataSet periods(ProcedureContext &c)
{
    const qint64 id = c.int64(QStringLiteral("@ID_In"));
    const bool enabledOnly = c.integer(QStringLiteral("@WorkID")) == 241;
    // The flags switch the filters off inside one statement: an id of 0 makes the first condition
    // true for every row, and enabled 0 does the same for the second. Periods with the same start
    // are ordered by key.
    const DataSet rows = c.db().query(
        QStringLiteral("SELECT id, YearsID, StatusYears, StartD, FinishD FROM YearsTb "
                       "WHERE (:id = 0 OR id = :id) AND (:enabled = 0 OR StatusYears = 1) "
                       "ORDER BY StartD, id"),
        {{QStringLiteral("id"), id}, {QStringLiteral("enabled"), enabledOnly ? 1 : 0}});
    DataSet out({QStringLiteral("id"), QStringLiteral("YearsID"), QStringLiteral("StatusYears"),
                 QStringLiteral("StartD"), QStringLiteral("FinishD"), QStringLiteral("IntWorkAble"),
                 QStringLiteral("StrWorkAble"), QStringLiteral("WorkRange")});
    for (const QVariantList &r : rows.allRows()) {
        // Only status 1 counts as enabled. The answer keeps the raw status and adds a 1 or 2 flag,
        // so a stored 0 gives IntWorkAble 2.
        const bool enabled = r.value(2).toInt() == 1;
        // Number 5 running from 1403/01/01 to 1403/12/29 reads "5 : 1403/01/01 - 1403/12/29".
        const QString range = QStringLiteral("%1 : %2 - %3").arg(r.value(1).toString(), r.value(3).toString(),
                                                                 r.value(4).toString());
        // Values go in by position and must keep the order of the column names given to out.
        out.appendRow({r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString(),
                       r.value(4).toString(), enabled ? 1 : 2,
                       enabled ? QStringLiteral("فعال") : QStringLiteral("غیر فعال"), range});
    }
    return out;
}

// Operation 44: the access row of one user and period when the user may open
// it (no row when not). Operation 56: every user with every period.
DataSet periodAccess(ProcedureContext &c)
{
    Database &db = c.db();
    // The list starts from the access rows, so a pair without one does not appear, nor does a user
    // missing from TableK. IntWorkAble is the user's own right, while IntYearsWorkAble tells
    // whether the period itself is enabled.
    if (c.integer(QStringLiteral("@WorkID")) == 56)
        return db.query(QStringLiteral(
            "SELECT a.ID, a.UserID, k.UserName, y.YearsID AS PeriodNum, y.StartD AS StartYears, "
            "y.FinishD AS FisishYears, a.WorkAble AS IntWorkAble, "
            "CASE WHEN a.WorkAble = 1 THEN 'بله' ELSE 'خیر' END AS StrWorkAble, "
            "CASE WHEN y.StatusYears = 1 THEN 1 ELSE 2 END AS IntYearsWorkAble "
            "FROM YearsUser a JOIN TableK k ON k.ID = a.UserID JOIN YearsTb y ON y.id = a.YearsID "
            "ORDER BY y.StartD, y.id, k.ID"));
    // Every code other than 56 ends here. The period's own status is not looked at, so a row can
    // come back for a disabled period; @YearsID_In is compared with the period's key.
    return db.query(QStringLiteral("SELECT ID FROM YearsUser WHERE UserID = :u AND YearsID = :y AND WorkAble = 1"),
                    {{QStringLiteral("u"), c.int64(QStringLiteral("@IDUser_In"))},
                     {QStringLiteral("y"), c.int64(QStringLiteral("@YearsID_In"))}});
}

} // namespace

void registerYearsProcedures(ProcedureRegistry &registry)
{
    // Each name a handler asks the context for stands in its list here, so renaming a parameter
    // means changing both places.
    registry.add(QStringLiteral("AA_CreateEdit_YearsTb"),
                 {QStringLiteral("@ID_In"), QStringLiteral("@YearsID"), QStringLiteral("@YearsID_Old"),
                  QStringLiteral("@StartD"), QStringLiteral("@FinishD"), QStringLiteral("@UserID"),
                  QStringLiteral("@StatusYears"), QStringLiteral("@WorkID"), QStringLiteral("@ID4Inp")},
                 createEditYears);
    registry.add(QStringLiteral("AV_YearsTb"), {QStringLiteral("@ID_In"), QStringLiteral("@WorkID")}, periods);
    registry.add(QStringLiteral("AV_YearsUser"),
                 {QStringLiteral("@IDUser_In"), QStringLiteral("@YearsID_In"), QStringLiteral("@WorkID")},
                 periodAccess);
    registerPeriodCarryProcedures(registry);
}
