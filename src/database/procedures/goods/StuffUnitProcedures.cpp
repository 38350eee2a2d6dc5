#include "database/procedures/goods/StuffUnitProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kDelete = 30;
constexpr int kLongestName = 50;

// One row of the units list: @WorkID 10 makes a unit and answers its id, 20
// changes unit @ID_In, 30 removes it. A blank name, one past 50 characters,
// a kind other than 1 or 2, or the removal of a unit goods use is refused
// with an error, so the save it belongs to leaves the list as it was.
DataSet aaCreateEditStuffUnitRow(ProcedureContext &c)
{
    Database &db = c.db();
    const int work = c.integer(u"@WorkID"_s);
    const qint64 id = c.int64(u"@ID_In"_s);
    if (work == kDelete) {
        if (db.scalar(u"SELECT COUNT(*) FROM DetailStuff WHERE id_stuffunit_01 = :id OR id_stuffunit_02 = :id"_s,
                      {{u"id"_s, id}})
                .toLongLong()
            > 0)
            throw DbError(u"واحد استفاده شده است و پاک نمیشود"_s);
        return DataSet::expr1(db.exec(u"DELETE FROM StuffUnit WHERE id = :id"_s, {{u"id"_s, id}}) > 0 ? id : 0);
    }
    const QVariantMap v{{u"id"_s, id},
                        {u"name"_s, nonNullText(c.text(u"@Name_In"_s).trimmed())},
                        {u"kind"_s, c.integer(u"@WorkType_In"_s)},
                        {u"tax"_s, c.int64(u"@TaxCode_In"_s)},
                        {u"ntsw"_s, c.int64(u"@NtswCode_In"_s)},
                        {u"iran"_s, c.int64(u"@IranCode_In"_s)}};
    const QString name = v.value(u"name"_s).toString();
    if (name.isEmpty() || name.size() > kLongestName)
        throw DbError(u"نام واحد باید یک تا پنجاه حرف باشد"_s);
    if (v.value(u"kind"_s).toInt() != 1 && v.value(u"kind"_s).toInt() != 2)
        throw DbError(u"نوع واحد نادرست است"_s);
    if (work == kInsert)
        return DataSet::expr1(db.insert(u"INSERT INTO StuffUnit (name, WorkType, TaxCode, NtswCode, IranCode) "
                                         "VALUES (:name, :kind, :tax, :ntsw, :iran)"_s,
                                        v, u"id"_s));
    if (work == kUpdate)
        return DataSet::expr1(db.exec(u"UPDATE StuffUnit SET name = :name, WorkType = :kind, TaxCode = :tax, "
                                       "NtswCode = :ntsw, IranCode = :iran WHERE id = :id"_s,
                                      v)
                                      > 0
                                  ? id
                                  : 0);
    throw DbError(u"Unknown operation of the units writer"_s);
}

} // namespace

void registerStuffUnitProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_StuffUnitRow"_s,
                 {u"@ID_In"_s, u"@Name_In"_s, u"@WorkType_In"_s, u"@TaxCode_In"_s, u"@NtswCode_In"_s, u"@IranCode_In"_s,
                  u"@WorkID"_s},
                 aaCreateEditStuffUnitRow);
}
