#pragma once

struct HubBundle;

// The forms that copy between companies, registered with the router: they
// reach the target through the auxiliary connection of the shared procedure
// object and the current company through the hub.
namespace CompanyCopyForms {

void registerWith(HubBundle &hub);

} // namespace CompanyCopyForms
