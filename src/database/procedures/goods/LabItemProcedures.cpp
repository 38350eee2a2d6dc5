#include "database/procedures/goods/LabItemProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEditableList = 7531;
constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kDelete = 30;
constexpr int kLongestName = 100;

// The names as an editable list (@WorkID 7531): every row, or the one with
// id @ID_In when it is above 0, first made first.
DataSet acAvLabItemName(ProcedureContext &c)
{
    if (c.integer(u"@WorkID"_s) != kEditableList)
        throw DbError(u"Unknown operation of the laboratory item list"_s);
    return c.db().query(u"SELECT id, ItemName FROM LabItemName WHERE (:id <= 0 OR id = :id) ORDER BY id"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)}});
}

// One row of a save: @WorkID 10 makes a name and answers its id, 20 renames
// @ID_In, 30 removes it. A blank name or one past 100 characters is refused.
DataSet aaCreateEditLabItemName(ProcedureContext &c)
{
    Database &db = c.db();
    const int work = c.integer(u"@WorkID"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    if (work == kDelete)
        return DataSet::expr1(db.exec(u"DELETE FROM LabItemName WHERE id = :id"_s, {{u"id"_s, id}}) > 0 ? id : 0);
    const QString name = nonNullText(c.text(u"@ItemName_In"_s).trimmed());
    if (name.isEmpty() || name.size() > kLongestName)
        throw DbError(u"A laboratory item name must have 1 to 100 characters"_s);
    if (work == kInsert)
        return DataSet::expr1(
            db.insert(u"INSERT INTO LabItemName (ItemName) VALUES (:name)"_s, {{u"name"_s, name}}, u"id"_s));
    if (work == kUpdate)
        return DataSet::expr1(
            db.exec(u"UPDATE LabItemName SET ItemName = :name WHERE id = :id"_s, {{u"name"_s, name}, {u"id"_s, id}}) > 0
                ? id
                : 0);
    throw DbError(u"Unknown operation of the laboratory item writer"_s);
}

} // namespace

void registerLabItemProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AcAv_LabItemName"_s, {u"@ID_In"_s, u"@WorkID"_s}, acAvLabItemName);
    registry.add(u"AA_CreateEdit_LabItemName"_s, {u"@ID_In"_s, u"@ItemName_In"_s, u"@WorkID"_s},
                 aaCreateEditLabItemName);
}
