/*
 * Gathers the release stamps into the shared application details, two from the build and one from
 * the company database when one is open.
 */
#include "hub/company/ReleaseStamps.h"

#include "database/CompanySchema.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "shared/TAppDetail.h"

namespace ReleaseStamps {

void fill(HubEnvironment &env)
{
    TAppDetail &app = env.details();
    app.AppExeUpDate = CompanySchema::releaseStamp();
    app.SqlDataUpDate = app.AppExeUpDate;
    // Cleared before the early return and the read, so a stamp from a previously opened company
    // cannot remain.
    app.DBDetailsUpDate.clear();
    Database *db = companyDatabase(env.connection());
    if (!db)
        return;
    try {
        app.DBDetailsUpDate = CompanySchema::databaseStamp(*db);
    } catch (const std::exception &e) {
        env.reportError(&e, false, QStringLiteral("Can Not Read Release Stamp"), QStringLiteral("ReleaseStamps"));
    }
}

} // namespace ReleaseStamps
