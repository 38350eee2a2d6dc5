/*
 * Finds the database behind a general procedure caller by testing its run-time type, then wraps it
 * for writers. The returned pointer is borrowed, so it must not be used after the slot closes.
 */
#include "hub/CompanyDatabase.h"

#include "hub/ConnectionSlot.h"
#include "hub/HubEnvironment.h"
#include "platform/data/CompanyConnection.h"

Database *companyDatabase(ProcedureCaller &connection)
{
    // The open state is asked first because db() throws on a closed slot.
    if (auto *slot = dynamic_cast<ConnectionSlot *>(&connection))
        return slot->Connected() ? &slot->db() : nullptr;
    if (auto *company = dynamic_cast<CompanyConnection *>(&connection))
        return &company->db();
    return nullptr;
}

std::unique_ptr<CompanyConnection> companyConnection(HubEnvironment &env)
{
    Database *db = companyDatabase(env.connection());
    return db ? std::make_unique<CompanyConnection>(env.registry(), *db) : nullptr;
}
