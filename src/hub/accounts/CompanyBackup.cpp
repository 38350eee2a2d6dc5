/*
 * Writes a backup of the company database through the shared backup service, after finding the
 * database behind the hub's connection; without one it logs an error and stops.
 */
#include "hub/accounts/CompanyBackup.h"

#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"

namespace {

// What DatabaseServices answers for a backup it wrote without a notice.
const QString kDoneText = QStringLiteral("پشتیبان گیری انجام شد");

} // namespace

bool CompanyBackup::write(const QString &prefix)
{
    Database *db = companyDatabase(m_env.connection());
    if (!db) {
        m_env.reportError(nullptr, false, QStringLiteral("No company database to back up"), QStringLiteral("CompanyBackup"));
        return false;
    }
    TForm_Pro &pro = m_env.pro();
    DatabaseServices services(pro);
    // Success is recognised by comparing texts, so kDoneText must match the service's wording
    // exactly.
    return services.PRO_BackUpDB(QString(), prefix, pro.Detail4Sql.Initial_Catalog, *db, false, true, false) == kDoneText;
}
