/*
 * Opens a company database and builds a procedure registry, a connection and a document engine
 * context over it, so a test can act beside its fixture's own context.
 */
#pragma once

#include "hub/documents/DocumentEngineContext.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "shared/TAppDetail.h"

#include <memory>

// A second workstation: its own connection to the company and its own
// engine context over it.
struct Workstation
{
    Workstation(const ConnectionSettings &settings, const TAppDetail &app) : db(settings)
    {
        db.open();
        registerDatabaseProcedures(registry);
        connection = std::make_unique<CompanyConnection>(registry, db);
        ctx = std::make_unique<DocumentEngineContext>(db, *connection, app);
        ctx->registry = &registry;
    }
    ~Workstation()
    {
        // Taken down in reverse order: the context was built on the connection and the connection
        // on the database, so the database closes last.
        ctx.reset();
        connection.reset();
        db.close();
    }

    Database db;
    ProcedureRegistry registry;
    std::unique_ptr<CompanyConnection> connection;
    std::unique_ptr<DocumentEngineContext> ctx;
};
