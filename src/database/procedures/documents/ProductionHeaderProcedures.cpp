/*
 * Answers three reads of production headers: the headers alone, the headers with their made rows
 * and making time, and a step to the neighbouring id, paper number or date. The two lists share
 * one column list, one set of joins and one period filter, so a header has the same fields in
 * both. All three translate the asked kind through DocumentKinds::storedKindOf before comparing it
 * with ID_Input.
 */
#include "database/procedures/documents/ProductionHeaderProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/vocabulary/DocumentKinds.h"
#include "database/procedures/production/MadeGoodsCosts.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every filter is optional: 0 or an empty date leaves it out.
QVariantMap dateRange(ProcedureContext &c)
{
    // Both names are bound even when empty, because kDateFilter mentions them in every statement
    // it joins.
    return {{u"date1"_s, nonNullText(c.text(u"@DocDate01"_s).trimmed())},
            {u"date2"_s, nonNullText(c.text(u"@DocDate02"_s).trimmed())}};
}

// Either end may stand alone, and both are inclusive. The text starts with AND, so it must follow
// a condition, in a statement where m is MainMadeStuff.
const char *const kDateFilter = " AND (:date1 = '' OR m.DocDate >= :date1) AND (:date2 = '' OR m.DocDate <= :date2)";

// Needs kMadeHeaderJoins in the same statement, since the aliases a and t come from there.
const char *const kMadeHeaderColumns =
    "m.id AS IdMain, m.ID_Input, m.Id_WorkInput, m.PaperNum, m.Id_Acc, "
    "COALESCE(a.shakhes, 0) AS ShakhesAcc, COALESCE(a.nameacc, '') AS NameAcc, m.AccDesc, m.IDTafsili, "
    "COALESCE(t.shakhes, 0) AS ShakhesTafsili, COALESCE(t.nameacc, '') AS NameTafsili, m.ID_Doc, m.DocDate, "
    "m.Explanation, m.YearsID, m.Id_CreateUser, m.Id_EditUser, CAST(m.CreateDate AS VARCHAR(30)) AS CreateDate, "
    "CAST(m.EditDate AS VARCHAR(30)) AS EditDate";

// Left joins, so that a header whose Id_Acc or IDTafsili matches nothing is still listed, with 0
// and empty names.
const char *const kMadeHeaderJoins =
    "LEFT JOIN MainAcc a ON a.id = m.Id_Acc LEFT JOIN MainTafsili t ON t.ID = m.IDTafsili";

DataSet avMainMadeStuff(ProcedureContext &c)
{
    QVariantMap v = dateRange(c);
    v.insert(u"id"_s, c.int64(u"@IdMain_In"_s));
    // Productions of kind 67006 are stored as 67002, so comparing the asked kind untranslated
    // would miss them.
    v.insert(u"kind"_s, DocumentKinds::storedKindOf(c.integer(u"@IDInput_In"_s)));
    return c.db().query(u"SELECT %1 FROM MainMadeStuff m %2 "
                          "WHERE (:id = 0 OR m.id = :id) AND (:kind = 0 OR m.ID_Input = :kind)"_s
                                .arg(QString::fromUtf8(kMadeHeaderColumns), QString::fromUtf8(kMadeHeaderJoins))
                            + QString::fromUtf8(kDateFilter) + u" ORDER BY m.id"_s,
                        v);
}

// A made row's making time: its quantity × its bill's time per unit, as
// the made-goods cost reports count it.
DataSet withMakingFigures(DataSet rows)
{
    // The three places and the field names are taken before the loop moves the rows out. They are
    // found by name, so the SELECT may be reordered but must keep these columns.
    const int quantity = rows.fieldIndex(u"ValueUnit01"_s), perUnit = rows.fieldIndex(u"CostTime"_s);
    const int time = rows.fieldIndex(u"SumCostTime"_s);
    DataSet out(rows.fieldNames());
    for (QVariantList row : std::move(rows).allRows()) {
        // Replaces the 0 that the query selects as SumCostTime: a quantity of 3 at 20 per unit
        // gives 60.
        row[time] = MadeGoodsCosts::makingTime(row.at(quantity).toDouble(), row.at(perUnit).toLongLong());
        out.appendRow(row);
    }
    return out;
}

// One line per made row; a production without rows still answers its header.
DataSet avMainRowMadeStuff(ProcedureContext &c)
{
    QVariantMap v = dateRange(c);
    v.insert(u"id"_s, c.int64(u"@IDMain_In"_s));
    v.insert(u"paper"_s, c.int64(u"@PaperNum_In"_s));
    v.insert(u"bill"_s, c.int64(u"@IdMainMaterial4Stuff_In"_s));
    v.insert(u"stuff"_s, c.int64(u"@IdStuff_In"_s));
    v.insert(u"kind"_s, DocumentKinds::storedKindOf(c.integer(u"@IDInput_In"_s)));
    v.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    // A bill or stuff filter tests the made row, so it returns only the matching rows of a
    // production and drops productions without rows. With both at 0 those headers stay, their row
    // fields filled with 0 or empty text. SumFeeAVG is 0 when either factor is missing.
    return withMakingFigures(c.db().query(
        u"SELECT %1, COALESCE(r.id, 0) AS IDRow, COALESCE(r.Id_Stuff, 0) AS Id_Stuff, "
          "COALESCE(r.Shakhes, 0) AS shakhes, COALESCE(r.StuffDesc, '') AS StuffDesc, "
          "COALESCE(r.StuffDesc, '') AS NameStuff, COALESCE(r.FeeAVG, 0) AS FeeAVG, "
          "COALESCE(r.ValueUnit01 * r.FeeAVG, 0) AS SumFeeAVG, "
          "COALESCE(r.Id_MainMaterial4Stuff, 0) AS Id_MainMaterial4Stuff, COALESCE(r.NameUnit01, '') AS NameUnit01, "
          "COALESCE(r.ValueUnit01, 0) AS ValueUnit01, COALESCE(r.Fee, 0) AS Fee, COALESCE(r.Fee4Row, 0) AS Fee4Row, "
          "COALESCE(r.Fee4Row, 0) AS Fee4_Row, COALESCE(r.IDStore, 0) AS IDStore, "
          "COALESCE(r.StoreKeyNum, 0) AS StoreKeyNum, COALESCE(ms.code, 0) AS CodeStuff, "
          "COALESCE(mb.CostTime, 0) AS CostTime, 0 AS SumCostTime, "
          "CAST(m.CreateDate AS VARCHAR(30)) AS SolarCreate, CAST(m.EditDate AS VARCHAR(30)) AS SolarEdit "
          "FROM MainMadeStuff m %2 "
          "LEFT JOIN RowMadeStuff r ON r.Id_Main = m.id LEFT JOIN MainStuff ms ON ms.id = r.Id_Stuff "
          "LEFT JOIN MainMaterial4Stuff mb ON mb.Id = r.Id_MainMaterial4Stuff "
          "WHERE (:id = 0 OR m.id = :id) AND (:paper = 0 OR m.PaperNum = :paper) "
          "AND (:bill = 0 OR r.Id_MainMaterial4Stuff = :bill) AND (:stuff = 0 OR r.Id_Stuff = :stuff) "
          "AND (:kind = 0 OR m.ID_Input = :kind) AND (:years = 0 OR m.YearsID = :years)"_s
                .arg(QString::fromUtf8(kMadeHeaderColumns), QString::fromUtf8(kMadeHeaderJoins))
            + QString::fromUtf8(kDateFilter) + u" ORDER BY m.id, r.id"_s,
        v));
}

// PgUp and PgDn of the made-goods list: the highest (0), next (1) or
// previous (2) id (field 1), paper number (3) or date (4) of the kind's
// productions in the period, from the bound value. Answers one row with
// Value, or none.
DataSet avStepMainMadeStuff(ProcedureContext &c)
{
    const int field = c.integer(u"@Field_In"_s);
    if (field != 1 && field != 3 && field != 4)
        throw DbError(u"Productions step by id, paper number or date only"_s);
    // A column name cannot be bound as a value, so it is put into the SQL text; the check above
    // limits it to these three.
    const QString column = field == 1 ? u"id"_s : field == 3 ? u"PaperNum"_s : u"DocDate"_s;
    const int direction = c.integer(u"@Direction_In"_s);
    QVariantMap v{{u"kind"_s, DocumentKinds::storedKindOf(c.integer(u"@ID_Input_In"_s))}, {u"years"_s, c.integer(u"@YearsID_In"_s)}};
    // Unlike in the lists, 0 does not switch off the kind or the year here: both must match.
    QString where = u"ID_Input = :kind AND YearsID = :years"_s;
    QString pick = u"MAX"_s;
    if (direction == 1 || direction == 2) {
        const QString text = c.text(u"@Value_In"_s).trimmed();
        // Dates are compared as text, ids and paper numbers as integers, since as text 9 would
        // sort after 10. Text that is not a number becomes 0.
        if (field == 4)
            v.insert(u"from"_s, text);
        else
            v.insert(u"from"_s, text.toLongLong());
        where += direction == 1 ? u" AND %1 > :from"_s.arg(column) : u" AND %1 < :from"_s.arg(column);
        // From 5 among 3, 5 and 9, next is the MIN above 5, which is 9, and previous the MAX below
        // it, which is 3. The strict comparison keeps a step from staying on 5, and productions
        // sharing a value count as one step. Other directions ignore @Value_In and take the
        // overall MAX.
        pick = direction == 1 ? u"MIN"_s : u"MAX"_s;
    }
    const QVariant found =
        c.db().scalar(u"SELECT %1(%2) FROM MainMadeStuff WHERE %3"_s.arg(pick, column, where), v);
    DataSet out({u"Value"_s});
    // MIN or MAX over no rows still gives one NULL, which here means there is nothing further that
    // way.
    if (!found.isNull())
        out.appendRow({found.toString()});
    return out;
}

} // namespace

void registerProductionHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_MainMadeStuff"_s, {u"@IdMain_In"_s, u"@IDInput_In"_s, u"@DocDate01"_s, u"@DocDate02"_s},
                 avMainMadeStuff);
    registry.add(u"AV_MainRow_MadeStuff"_s,
                 {u"@IDMain_In"_s, u"@PaperNum_In"_s, u"@IdMainMaterial4Stuff_In"_s, u"@IdStuff_In"_s, u"@DocDate01"_s,
                  u"@DocDate02"_s, u"@ID4_TypeFee"_s, u"@IDInput_In"_s, u"@YearsID_In"_s},
                 avMainRowMadeStuff);
    // The kind is @ID_Input_In here but @IDInput_In in the two lists, matching what each handler
    // reads.
    registry.add(u"AV_StepMainMadeStuff"_s,
                 {u"@ID_Input_In"_s, u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s, u"@YearsID_In"_s},
                 avStepMainMadeStuff);
}
