#include "hub/CompanyDatabase.h"

#include "hub/ConnectionSlot.h"
#include "platform/data/CompanyConnection.h"

Database *companyDatabase(ProcedureCaller &connection)
{
    if (auto *slot = dynamic_cast<ConnectionSlot *>(&connection))
        return slot->Connected() ? &slot->db() : nullptr;
    if (auto *company = dynamic_cast<CompanyConnection *>(&connection))
        return &company->db();
    return nullptr;
}
