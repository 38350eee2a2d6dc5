#pragma once

class HubPickers;
class HubRecords;
struct DocumentEngineContext;

// Connects an entry form's document engine to the hub's goods and
// detail-account lookups and records: the header keys open the goods and
// detail-account pickers through them, production rows read the goods
// settings' fee type, and the account lookup in detail-account mode writes
// the chosen detail account. The header's edit keys open the detail-account
// editor over the context's account side.
class DocumentLookupHooks
{
public:
    static void wire(DocumentEngineContext &ctx, HubPickers &pickers, HubRecords &records);
};
