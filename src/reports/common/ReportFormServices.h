#pragma once

#include "hub/router/FormRequest.h"
#include "platform/files/GridExporter.h"

#include <functional>
#include <memory>

class AccountHub;
struct HubBundle;
class HubEnvironment;
class RightsSource;
struct DocumentEngineContext;

// What every report window reaches outside itself. The environment and the
// rights are required; the account side may be null (tests choose through
// the hidden edits). A hook left empty does nothing.
struct ReportFormServices
{
    HubEnvironment *env = nullptr;
    RightsSource *rights = nullptr;
    // The hub's account side: the account lookup and its picker buffer.
    AccountHub *accounts = nullptr;
    // The router: opens another form by its code with named values.
    std::function<void(const FormRequest &request)> route;
    // The engine context the account lookup works in; unset, one is made
    // over the environment with the account side above.
    std::function<std::unique_ptr<DocumentEngineContext>()> context;
    // Tests put their own save dialog in place of the export's.
    GridExporter::FileChooser exportChooser;

    // The services over the hub's bundle of the run: its environment,
    // rights and account side, opening other forms through its router.
    static ReportFormServices fromHub(HubBundle &hub);
};
