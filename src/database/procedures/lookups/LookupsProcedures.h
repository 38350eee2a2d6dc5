#pragma once

class ProcedureRegistry;

// The hub's small lookups: provinces, cities, card-terminal providers, ready-made
// descriptions, first and last document dates, a voucher's final number,
// the next free barcode and the goods serial range. Lookups over documents
// and goods answer "none" while the tables of those subsystems do not exist.
void registerLookupsProcedures(ProcedureRegistry &registry);
