#include "database/procedures/documents/ProductionHeaderProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

// Production by receipt is stored as production.
int storedKindOf(int kind)
{
    return kind == 67006 ? 67002 : kind;
}

// Every filter is optional: 0 or an empty date leaves it out.
QVariantMap dateRange(ProcedureContext &c)
{
    return {{p("date1"), nonNullText(c.text(p("@DocDate01")).trimmed())},
            {p("date2"), nonNullText(c.text(p("@DocDate02")).trimmed())}};
}

const char *const kDateFilter = " AND (:date1 = '' OR m.DocDate >= :date1) AND (:date2 = '' OR m.DocDate <= :date2)";

// The product's index code and name belong to the goods list, which this
// company database does not keep yet; they read as 0 and empty.
DataSet avMainMaterial4Stuff(ProcedureContext &c)
{
    QVariantMap v = dateRange(c);
    v.insert(p("id"), c.int64(p("@IDMain_In")));
    v.insert(p("stuff"), c.int64(p("@IDStuff_In")));
    v.insert(p("kind"), c.integer(p("@IDInput_In")));
    v.insert(p("years"), c.integer(p("@YearsID_In")));
    return c.db().query(
        p("SELECT m.Id, m.Id_Stuff, 0 AS shakhes, '' AS NameStuff, m.StuffDesc, m.IDStore, m.DocDate, m.Fee, "
          "m.CostTime, m.ID_Input, m.Explanation, m.YearsID, m.Id_CreateUser, m.Id_EditUser FROM MainMaterial4Stuff m "
          "WHERE m.Ts4StatusDoc = 11 AND (:id = 0 OR m.Id = :id) AND (:stuff = 0 OR m.Id_Stuff = :stuff) "
          "AND (:kind = 0 OR m.ID_Input = :kind) AND (:years = 0 OR m.YearsID = :years)")
            + p(kDateFilter) + p(" ORDER BY m.Id"),
        v);
}

const char *const kMadeHeaderColumns =
    "m.id AS IdMain, m.ID_Input, m.Id_WorkInput, m.PaperNum, m.Id_Acc, COALESCE(a.shakhes, 0) AS ShakhesAcc, "
    "COALESCE(a.nameacc, '') AS NameAcc, m.AccDesc, m.IDTafsili, m.ID_Doc, m.DocDate, m.Explanation, m.YearsID, "
    "m.Id_CreateUser, m.Id_EditUser";

DataSet avMainMadeStuff(ProcedureContext &c)
{
    QVariantMap v = dateRange(c);
    v.insert(p("id"), c.int64(p("@IdMain_In")));
    v.insert(p("kind"), storedKindOf(c.integer(p("@IDInput_In"))));
    return c.db().query(p("SELECT %1 FROM MainMadeStuff m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
                          "WHERE (:id = 0 OR m.id = :id) AND (:kind = 0 OR m.ID_Input = :kind)")
                                .arg(p(kMadeHeaderColumns))
                            + p(kDateFilter) + p(" ORDER BY m.id"),
                        v);
}

// One line per made row; a production without rows still answers its header.
DataSet avMainRowMadeStuff(ProcedureContext &c)
{
    QVariantMap v = dateRange(c);
    v.insert(p("id"), c.int64(p("@IDMain_In")));
    v.insert(p("paper"), c.int64(p("@PaperNum_In")));
    v.insert(p("bill"), c.int64(p("@IdMainMaterial4Stuff_In")));
    v.insert(p("stuff"), c.int64(p("@IdStuff_In")));
    v.insert(p("kind"), storedKindOf(c.integer(p("@IDInput_In"))));
    v.insert(p("years"), c.integer(p("@YearsID_In")));
    return c.db().query(
        p("SELECT %1, COALESCE(r.id, 0) AS IDRow, COALESCE(r.Id_Stuff, 0) AS Id_Stuff, "
          "COALESCE(r.Shakhes, 0) AS shakhes, COALESCE(r.StuffDesc, '') AS StuffDesc, "
          "COALESCE(r.Id_MainMaterial4Stuff, 0) AS Id_MainMaterial4Stuff, COALESCE(r.NameUnit01, '') AS NameUnit01, "
          "COALESCE(r.ValueUnit01, 0) AS ValueUnit01, COALESCE(r.Fee, 0) AS Fee, COALESCE(r.Fee4Row, 0) AS Fee4Row, "
          "COALESCE(r.IDStore, 0) AS IDStore FROM MainMadeStuff m LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN RowMadeStuff r ON r.Id_Main = m.id "
          "WHERE (:id = 0 OR m.id = :id) AND (:paper = 0 OR m.PaperNum = :paper) "
          "AND (:bill = 0 OR r.Id_MainMaterial4Stuff = :bill) AND (:stuff = 0 OR r.Id_Stuff = :stuff) "
          "AND (:kind = 0 OR m.ID_Input = :kind) AND (:years = 0 OR m.YearsID = :years)")
                .arg(p(kMadeHeaderColumns))
            + p(kDateFilter) + p(" ORDER BY m.id, r.id"),
        v);
}

} // namespace

void registerProductionHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AV_MainMaterial4Stuff"),
                 {p("@IDMain_In"), p("@IDStuff_In"), p("@DocDate01"), p("@DocDate02"), p("@IDInput_In"),
                  p("@YearsID_In"), p("@TS4AvgFee_In")},
                 avMainMaterial4Stuff);
    registry.add(p("AV_MainMadeStuff"), {p("@IdMain_In"), p("@IDInput_In"), p("@DocDate01"), p("@DocDate02")},
                 avMainMadeStuff);
    registry.add(p("AV_MainRow_MadeStuff"),
                 {p("@IDMain_In"), p("@PaperNum_In"), p("@IdMainMaterial4Stuff_In"), p("@IdStuff_In"), p("@DocDate01"),
                  p("@DocDate02"), p("@ID4_TypeFee"), p("@IDInput_In"), p("@YearsID_In")},
                 avMainRowMadeStuff);
}
