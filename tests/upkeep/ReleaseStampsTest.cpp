#include "upkeep/UpkeepCompany.h"

#include "database/CompanySchema.h"
#include "hub/HubEnvironment.h"
#include "hub/company/ReleaseStamps.h"

#include <gtest/gtest.h>

namespace {

// The login asks for the upgrade (work 22) when the database's stamp
// differs from the scripts': a database without this build's release, or
// one that lacks one of its scripts.
TEST(ReleaseStamps, TheDatabaseStampIsTheReleaseOnlyWhenEveryScriptIsThere)
{
    UpkeepCompany company;
    ProcedureRegistry registry;
    HubEnvironment env(company.connection(), registry, company.pro());
    TAppDetail &app = company.pro().DetailsApp;

    ReleaseStamps::fill(env);
    EXPECT_EQ(app.AppExeUpDate, CompanySchema::releaseStamp());
    EXPECT_EQ(app.SqlDataUpDate, app.AppExeUpDate);
    EXPECT_EQ(app.DBDetailsUpDate, QString());   // never upgraded to this build

    CompanySchema::recordRelease(company.db());
    ReleaseStamps::fill(env);
    EXPECT_EQ(app.DBDetailsUpDate, app.SqlDataUpDate);

    const int newest = CompanySchema::scripts().last().version;
    company.db().exec(QStringLiteral("DELETE FROM SchemaVersion WHERE Version = :v"), {{QStringLiteral("v"), newest}});
    ReleaseStamps::fill(env);
    EXPECT_EQ(app.DBDetailsUpDate, QString());
    EXPECT_EQ(CompanySchema::pendingScripts(company.db()).size(), 1);
}

} // namespace
