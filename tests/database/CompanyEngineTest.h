#pragma once

#include "database/CompanySchema.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/EngineTest.h"
#include "platform/data/ProcedureRegistry.h"

#include <functional>
#include <memory>

// A company database on the engine under test: the whole schema, the
// procedures of the areas a test names, and a connection that calls them.
class CompanyEngineTest : public EngineTest
{
protected:
    // From SetUp(); false when the test is skipped or could not start.
    bool openCompany(const std::function<void(ProcedureRegistry &)> &registerAreas)
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFailure())
            return false;
        CompanySchema::upgrade(db());
        registerAreas(registry);
        connection = std::make_unique<CompanyConnection>(registry, db());
        return true;
    }

    ProcedureRegistry registry;
    std::unique_ptr<CompanyConnection> connection;
};
