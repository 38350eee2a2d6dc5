#pragma once

#include <memory>

class HubEnvironment;
struct DocumentEngineContext;

// The document engine's context over the hub's open company: its database
// and connection, the procedures the company knows, the main form's save
// trace, the shared procedure object's prompts with the hub's error reporter,
// the date test of the shared procedures, and the lookups the program hooked
// into the hub. Callers add what only they know (rights, account side). Null
// before a company is open.
namespace HubDocumentContext {

std::unique_ptr<DocumentEngineContext> make(HubEnvironment &env);

} // namespace HubDocumentContext
