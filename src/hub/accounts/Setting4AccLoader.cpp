/*
 * Runs AC_ConfigSetting4_Acc for one user and group, then searches the one result twice, for group
 * 6 and for group 7, and copies three switches from each through references into a single record.
 */
#include "hub/accounts/Setting4AccLoader.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

namespace {

struct GroupSwitches
{
    // The members refer to fields of the caller's record, so that record must outlive this object.
    int &onlySubZero;
    int &expiryDate;
    int &forceUse;
};

void readGroup(DataSet &rows, int group, const GroupSwitches &into)
{
    rows.setFilter([group](const DataSet &row) { return row.FieldByName(QStringLiteral("IdGroup")).AsInteger() == group; });
    rows.First();
    // Only the first matching row counts; without one the referenced fields keep their values.
    if (!rows.Eof()) {
        into.onlySubZero = rows.FieldByName(QStringLiteral("Ts4OnlyDoc2SubZeroAcc")).AsInteger();
        into.expiryDate = rows.FieldByName(QStringLiteral("Ts4ExpiryDate")).AsInteger();
        into.forceUse = rows.FieldByName(QStringLiteral("Ts4ForceUseInAccDoc")).AsInteger();
    }
    rows.clearFilter();
}

} // namespace

TSetting4_Acc Setting4AccLoader::PRO_GetSetting4_Acc(int IdUser_In, int IdGroup_In)
{
    TSetting4_Acc read;
    try {
        DataSet rows;
        rows.setProcedure(QStringLiteral("AC_ConfigSetting4_Acc"));
        rows.setCaller(&m_env.connection());
        rows.Parameters().add(QStringLiteral("@IDUser_In"), IdUser_In);
        rows.Parameters().add(QStringLiteral("@IdGroup_In"), IdGroup_In);
        rows.Open();
        readGroup(rows, 6, {read.IdGroup6_Ts4OnlyDoc2SubZeroAcc, read.IdGroup6_Ts4ExpiryDate, read.IdGroup6_Ts4ForceUseInAccDoc});
        readGroup(rows, 7, {read.IdGroup7_Ts4OnlyDoc2SubZeroAcc, read.IdGroup7_Ts4ExpiryDate, read.IdGroup7_Ts4ForceUseInAccDoc});
        rows.Close();
        return read;
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, QStringLiteral("Can Not Read The Account Settings"),
                          QStringLiteral("PRO_GetSetting4_Acc"));
        // Returns a new record instead of `read`, which an exception between the two groups can
        // leave half filled.
        return TSetting4_Acc{};
    }
}
