#include "hub/accounts/CompanyBackup.h"

#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"
#include "hub/ConnectionSlot.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"

namespace {

// What DatabaseServices answers for a backup it wrote without a notice.
const QString kDoneText = QStringLiteral("پشتیبان گیری انجام شد");

Database *databaseBehind(ProcedureCaller &caller)
{
    if (auto *slot = dynamic_cast<ConnectionSlot *>(&caller))
        return slot->Connected() ? &slot->db() : nullptr;
    if (auto *company = dynamic_cast<CompanyConnection *>(&caller))
        return &company->db();
    return nullptr;
}

} // namespace

bool CompanyBackup::write(const QString &prefix)
{
    Database *db = databaseBehind(m_env.connection());
    if (!db) {
        m_env.reportError(nullptr, false, QStringLiteral("No company database to back up"), QStringLiteral("CompanyBackup"));
        return false;
    }
    TForm_Pro &pro = m_env.pro();
    DatabaseServices services(pro);
    return services.PRO_BackUpDB(QString(), prefix, pro.Detail4Sql.Initial_Catalog, *db, false, true, false) == kDoneText;
}
