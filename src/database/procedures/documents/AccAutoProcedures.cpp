#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

constexpr int kPlainMode = 11;
constexpr int kDetailMode = 12;

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

// Plain-account bindings of a user; 0 filters nothing.
DataSet avAccAuto(ProcedureContext &c)
{
    return c.db().query(p("SELECT a.ID, a.Id_User, a.Id_Unit, a.Id_Acc, COALESCE(m.nameacc, '') AS NameAcc, "
                          "COALESCE(m.shakhes, 0) AS Shakhes FROM AccAuto a LEFT JOIN MainAcc m ON m.id = a.Id_Acc "
                          "WHERE a.ID_Input = :mode AND (:id = 0 OR a.ID = :id) AND (:acc = 0 OR a.Id_Acc = :acc) "
                          "AND (:unit = 0 OR a.Id_Unit = :unit) AND (:user = 0 OR a.Id_User = :user) ORDER BY a.ID"),
                        {{p("mode"), kPlainMode},
                         {p("id"), c.int64(p("@ID_In"))},
                         {p("acc"), c.int64(p("@IdAcc_In"))},
                         {p("unit"), c.int64(p("@IdUnit_In"))},
                         {p("user"), c.int64(p("@IdUser_In"))}});
}

// Detail-account mode: the account and the floating detail account of a role.
DataSet acavAccAutoNew(ProcedureContext &c)
{
    return c.db().query(p("SELECT a.ID, a.Id_Unit, a.Id_Acc, a.IDTafsili, COALESCE(m.nameacc, '') AS NameAcc, "
                          "'' AS NameTafsili, COALESCE(m.Ts4Tafsili, 0) AS Ts4Tafsili FROM AccAuto a "
                          "LEFT JOIN MainAcc m ON m.id = a.Id_Acc WHERE a.ID_Input = :mode AND a.Id_Unit = :unit "
                          "AND a.Id_User = :user ORDER BY a.ID"),
                        {{p("mode"), kDetailMode},
                         {p("unit"), c.int64(p("@IdUnit_In"))},
                         {p("user"), c.int64(p("@IdUser_In"))}});
}

// The account that heads a section of the chart for the user.
DataSet avAcc4UserInUnit(ProcedureContext &c)
{
    return c.db().query(p("SELECT a.Id_Acc, COALESCE(m.nameacc, '') AS AccName, COALESCE(m.shakhes, 0) AS Accshakhes "
                          "FROM AccAuto a LEFT JOIN MainAcc m ON m.id = a.Id_Acc WHERE a.Id_User = :user "
                          "AND a.Id_Unit = :unit ORDER BY a.ID"),
                        {{p("user"), c.int64(p("@IdUser_In"))}, {p("unit"), c.int64(p("@InpUnitCode_In"))}});
}

} // namespace

void registerAccAutoProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AV_AccAuto"), {p("@ID_In"), p("@IdAcc_In"), p("@IdUnit_In"), p("@IdUser_In")}, avAccAuto);
    registry.add(p("ACAv_AccAutoNew"), {p("@IdUnit_In"), p("@IdUser_In")}, acavAccAutoNew);
    registry.add(p("AV_Acc4User_InUnit"), {p("@IdUser_In"), p("@InpUnitCode_In")}, avAcc4UserInUnit);
}
