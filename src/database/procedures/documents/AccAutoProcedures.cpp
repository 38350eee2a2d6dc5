/*
 * Two lookups over AccAuto, the table that binds a user and a role (Id_Unit) to an account. Their
 * queries split the table by ID_Input, one reading mode 11 and the other mode 12, so neither query
 * returns the other's bindings. The handlers take their parameters from the context, bind them by
 * name and only read; the registration at the end ties each procedure name to its handler.
 */
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/vouchers/AccAutoSettingsRows.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPlainMode = 11;
constexpr int kDetailMode = 12;

// Plain-account bindings of a user; 0 filters nothing.
DataSet avAccAuto(ProcedureContext &c)
{
    // The zero tests work independently: acc 0 with user 5 gives user 5's bindings to every
    // account. The left join keeps a binding whose account is absent from MainAcc, with an empty
    // name and Shakhes 0.
    return c.db().query(u"SELECT a.ID, a.Id_User, a.Id_Unit, a.Id_Acc, COALESCE(m.nameacc, '') AS NameAcc, "
                          "COALESCE(m.shakhes, 0) AS Shakhes FROM AccAuto a LEFT JOIN MainAcc m ON m.id = a.Id_Acc "
                          "WHERE a.ID_Input = :mode AND (:id = 0 OR a.ID = :id) AND (:acc = 0 OR a.Id_Acc = :acc) "
                          "AND (:unit = 0 OR a.Id_Unit = :unit) AND (:user = 0 OR a.Id_User = :user) ORDER BY a.ID"_s,
                        {{u"mode"_s, kPlainMode},
                         {u"id"_s, c.int64(u"@ID_In"_s)},
                         {u"acc"_s, c.int64(u"@IdAcc_In"_s)},
                         {u"unit"_s, c.int64(u"@IdUnit_In"_s)},
                         {u"user"_s, c.int64(u"@IdUser_In"_s)}});
}

// Detail-account mode: the account and the floating detail account of a role;
// role 0 gives the settings form's rows of every role.
DataSet acavAccAutoNew(ProcedureContext &c)
{
    // Role 0 has to branch off first, because the query below matches Id_Unit exactly.
    if (c.int64(u"@IdUnit_In"_s) == 0)
        return accAutoSettingsRows(c.db(), c.integer(u"@IdUser_In"_s), 0, kDetailMode);
    // User 0 is matched literally here, unlike in avAccAuto.
    return c.db().query(u"SELECT a.ID, a.Id_Unit, a.Id_Acc, a.IDTafsili, COALESCE(m.nameacc, '') AS NameAcc, "
                          "'' AS NameTafsili, COALESCE(m.Ts4Tafsili, 0) AS Ts4Tafsili FROM AccAuto a "
                          "LEFT JOIN MainAcc m ON m.id = a.Id_Acc WHERE a.ID_Input = :mode AND a.Id_Unit = :unit "
                          "AND a.Id_User = :user ORDER BY a.ID"_s,
                        {{u"mode"_s, kDetailMode},
                         {u"unit"_s, c.int64(u"@IdUnit_In"_s)},
                         {u"user"_s, c.int64(u"@IdUser_In"_s)}});
}

} // namespace

void registerAccAutoProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_AccAuto"_s, {u"@ID_In"_s, u"@IdAcc_In"_s, u"@IdUnit_In"_s, u"@IdUser_In"_s}, avAccAuto);
    registry.add(u"ACAv_AccAutoNew"_s, {u"@IdUnit_In"_s, u"@IdUser_In"_s}, acavAccAutoNew);
}
