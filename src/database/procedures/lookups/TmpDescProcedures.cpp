/*
 * Writes the TmpDesc table through one procedure whose work code picks insert, update or delete.
 * The parameters are read once for all three, and a count by id decides whether a change or
 * removal goes ahead or answers 0.
 */
#include "database/procedures/lookups/TmpDescProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAdd = 1;
constexpr int kChange = 2;
constexpr int kRemove = 3;

// Adds (1), changes (2) or removes (3) one ready-made description. Answers
// the description's id (the new one when added), or 0 when the one to change
// or remove does not exist or the work is unknown.
DataSet writeTmpDesc(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@Id_In"_s);
    const QVariantMap values{{u"name"_s, nonNullText(c.text(u"@Name_In"_s))},
                             {u"unit"_s, c.int64(u"@InpUnit_Code_In"_s)},
                             {u"decisive"_s, c.int64(u"@Decisive_In"_s)}};
    const int work = c.integer(u"@Work_In"_s);
    // Adding comes before the existence check because @Id_In plays no part in it; the database
    // gives the new id.
    if (work == kAdd)
        return DataSet::expr1(db.insert(u"INSERT INTO TmpDesc (name, InpUnit_Code, Decisive) "
                                         "VALUES (:name, :unit, :decisive)"_s,
                                        values, u"id"_s));
    const bool exists = db.scalar(u"SELECT COUNT(*) FROM TmpDesc WHERE id = :id"_s, {{u"id"_s, id}}).toLongLong() > 0;
    if (!exists || (work != kChange && work != kRemove))
        return DataSet::expr1(0);
    if (work == kRemove) {
        db.exec(u"DELETE FROM TmpDesc WHERE id = :id"_s, {{u"id"_s, id}});
    } else {
        // The update names :id beside the three shared values, while the insert has no such
        // placeholder, so the id goes into a copy.
        QVariantMap changed = values;
        changed.insert(u"id"_s, id);
        db.exec(u"UPDATE TmpDesc SET name = :name, InpUnit_Code = :unit, Decisive = :decisive WHERE id = :id"_s,
                changed);
    }
    return DataSet::expr1(id);
}

} // namespace

void registerTmpDescProcedures(ProcedureRegistry &registry)
{
    // The handler reads its parameters by these exact names, so a rename has to be made in both
    // places.
    registry.add(u"AU_TmpDesc"_s, {u"@Id_In"_s, u"@Name_In"_s, u"@InpUnit_Code_In"_s, u"@Decisive_In"_s, u"@Work_In"_s},
                 writeTmpDesc);
}
