/*
 * Connects three stored procedure names to handlers. Each handler reads its parameters from the
 * ProcedureContext and works on the context's database: two pass the work to AccountCopier and
 * ChartRenumbering and answer a single value, the third runs its query itself.
 */
#include "database/procedures/accounts/AccountMaintenanceProcedures.h"

#include "database/procedures/accounts/AccountCopier.h"
#include "database/procedures/accounts/ChartRenumbering.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

// The work code the program sends; any other renumbers nothing.
constexpr int kRenumberWork = 1;

// @ID_Up_In is read as text because it can name several parents. Name and codes come from the
// source account and the parents, not from the caller.
DataSet copyAccount(ProcedureContext &c)
{
    return DataSet::expr1(AccountCopier(c.db()).copy(c.int64(QStringLiteral("@Id_In")), c.text(QStringLiteral("@ID_Up_In"))));
}

DataSet renumberChart(ProcedureContext &c)
{
    if (c.integer(QStringLiteral("@IDWork")) != kRenumberWork)
        return DataSet::expr1(0);
    return DataSet::expr1(ChartRenumbering(c.db()).run());
}

// The rows of one user, of one group or (group 0) of every group.
DataSet accountSettings(ProcedureContext &c)
{
    QString sql = QStringLiteral("SELECT ID, IDUser, IdGroup, Ts4OnlyDoc2SubZeroAcc, Ts4ExpiryDate, Ts4ForceUseInAccDoc "
                                 "FROM ConfigSetting4_Acc WHERE IDUser = :user");
    QVariantMap params{{QStringLiteral("user"), c.int64(QStringLiteral("@IDUser_In"))}};
    // User 7 with group 3 binds both values; a group of 0 or below leaves the user as the only
    // condition.
    const qint64 group = c.int64(QStringLiteral("@IdGroup_In"));
    if (group > 0) {
        sql += QStringLiteral(" AND IdGroup = :grp");
        params.insert(QStringLiteral("grp"), group);
    }
    return c.db().query(sql + QStringLiteral(" ORDER BY IdGroup"), params);
}

} // namespace

void registerAccountMaintenanceProcedures(ProcedureRegistry &registry)
{
    // The names listed here must match those the handler asks for.
    registry.add(QStringLiteral("AA_CopyAcc2OtherGroupAcc"),
                 {QStringLiteral("@Id_In"), QStringLiteral("@Shakhes_In"), QStringLiteral("@CodeAcc_In"),
                  QStringLiteral("@NameAcc_In"), QStringLiteral("@ID_Up_In"), QStringLiteral("@Work_ID")},
                 copyAccount);
    registry.add(QStringLiteral("AU_UpDateNewCodeAcc"), {QStringLiteral("@IDWork")}, renumberChart);
    registry.add(QStringLiteral("AC_ConfigSetting4_Acc"), {QStringLiteral("@IDUser_In"), QStringLiteral("@IdGroup_In")},
                 accountSettings);
}
