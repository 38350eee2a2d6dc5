/*
 * Registers one procedure that gives every listed cheque line the same holder, status and date in
 * a single UPDATE, and answers with the result of that statement.
 */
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
    // With no ids the IN list would have nothing in it, so the answer is 0 and no statement is
    // run.
    if (rows.values.isEmpty())
        return DataSet::expr1(0);
    // The new values join the ids in one map, so their names must differ from the placeholders
    // made for the ids.
    rows.values.insert(u"acc"_s, c.int64(u"@IdAccLast_In"_s));
    rows.values.insert(u"tafsili"_s, c.int64(u"@IDAccLastTafsili_In"_s));
    rows.values.insert(u"status"_s, c.integer(u"@IdStatus_In"_s));
    rows.values.insert(u"date"_s, nonNullText(c.text(u"@DateLastWork_In"_s).trimmed()));
    return DataSet::expr1(c.db().exec(u"UPDATE RowChekLv01 SET Id_AccLast = :acc, ID_AccLastTafsili = :tafsili, "
                                      "Id_Status = :status, DateLastWork = :date WHERE ID IN (%1)"_s.arg(rows.placeholders),
                                      rows.values));
}

} // namespace

void registerChequeStatusProcedures(ProcedureRegistry &registry)
{
    // The names listed here must match those the handler reads.
    registry.add(u"AU_UpDateRowChek_AccLastStatus"_s,
                 {u"@IdAccLast_In"_s, u"@IDAccLastTafsili_In"_s, u"@IdStatus_In"_s, u"@DateLastWork_In"_s,
                  u"@IDRow_4UpDate"_s},
                 auUpDateRowChekAccLastStatus);
}
