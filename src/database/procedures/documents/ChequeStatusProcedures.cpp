#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The last holder, status and date of the cheque lines @IDRow_4UpDate lists
// (the installments a settlement paid, the cheques an operation moved).
// Answers how many lines changed.
DataSet auUpDateRowChekAccLastStatus(ProcedureContext &c)
{
    IdListBinding rows = IdListBinding::of(c.text(u"@IDRow_4UpDate"_s));
    if (rows.values.isEmpty())
        return DataSet::expr1(0);
    rows.values.insert(u"acc"_s, c.int64(u"@IdAccLast_In"_s));
    rows.values.insert(u"tafsili"_s, c.int64(u"@IDAccLastTafsili_In"_s));
    rows.values.insert(u"status"_s, c.integer(u"@IdStatus_In"_s));
    rows.values.insert(u"date"_s, nonNullText(c.text(u"@DateLastWork_In"_s).trimmed()));
    return DataSet::expr1(c.db().exec(u"UPDATE RowChekLv01 SET Id_AccLast = :acc, ID_AccLastTafsili = :tafsili, "
                                      "Id_Status = :status, DateLastWork = :date WHERE ID IN (%1)"_s.arg(rows.placeholders),
                                      rows.values));
}

constexpr int kSetStatus = 7456;
constexpr int kRecordUsed = 887755;

// 7456: leaf @Id_In takes the status @IDStatus_In (11 usable, 13 void) dated
// @WorkDate_In; answers the status, above 10 when done. 887755: the leaves
// of bank @IdAcc_In whose serials the lines of paid-cheque document
// @IdMain4MainCheck carry are marked used by it, and the leaves it no longer
// carries are freed; answers the number of leaves it uses. Any other
// operation answers 0.
DataSet auUpDateCheckBook(ProcedureContext &c)
{
    Database &db = c.db();
    switch (c.integer(u"@IDWork"_s)) {
    case kSetStatus: {
        const int status = c.integer(u"@IDStatus_In"_s);
        const qint64 changed = db.exec(u"UPDATE CheckBook SET CheckBookStatus = :status, WorkDate = :date, "
                                       "Id_EditUser = :user WHERE Id = :id"_s,
                                       {{u"status"_s, status},
                                        {u"date"_s, nonNullText(c.text(u"@WorkDate_In"_s).trimmed())},
                                        {u"user"_s, c.int64(u"@IdUser_In"_s)},
                                        {u"id"_s, c.int64(u"@Id_In"_s)}});
        return DataSet::expr1(changed > 0 ? status : 0);
    }
    case kRecordUsed: {
        const QVariantMap v{{u"doc"_s, c.int64(u"@IdMain4MainCheck"_s)}, {u"acc"_s, c.int64(u"@IdAcc_In"_s)}};
        db.exec(u"UPDATE CheckBook SET IdMain4MainCheck = 0 WHERE IdMain4MainCheck = :doc AND Id_Acc = :acc"_s, v);
        return DataSet::expr1(db.exec(u"UPDATE CheckBook SET IdMain4MainCheck = :doc WHERE Id_Acc = :acc AND "
                                      "SerialCheck IN (SELECT r.ChekNumber FROM RowChekLv01 r WHERE r.Id_Main = :doc)"_s,
                                      v));
    }
    }
    return DataSet::expr1(0);
}

} // namespace

void registerChequeStatusProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AU_UpDateRowChek_AccLastStatus"_s,
                 {u"@IdAccLast_In"_s, u"@IDAccLastTafsili_In"_s, u"@IdStatus_In"_s, u"@DateLastWork_In"_s,
                  u"@IDRow_4UpDate"_s},
                 auUpDateRowChekAccLastStatus);
    registry.add(u"AU_UpDateCheckBook"_s,
                 {u"@Id_In"_s, u"@IdAcc_In"_s, u"@IDTafsili_In"_s, u"@IdMain4MainCheck"_s, u"@SerialCheck_In"_s,
                  u"@SayyadNum_In"_s, u"@IdSource_In"_s, u"@IDStatus_In"_s, u"@WorkDate_In"_s, u"@IdUser_In"_s,
                  u"@IDWork"_s},
                 auUpDateCheckBook);
}
