/*
 * Declares one registration function for each group of document procedures; each takes the
 * registry it fills by reference, which is why a forward declaration of the registry is enough
 * here. registerDocumentsProcedures calls them all on one registry, so a group added to this list
 * gets its procedures in there only when a call is added to that function too.
 */
#pragma once

class ProcedureRegistry;

// The groups of procedures of the document area, each in its own file.
void registerVoucherHeaderProcedures(ProcedureRegistry &registry);
void registerVoucherRowProcedures(ProcedureRegistry &registry);
void registerChequeHeaderProcedures(ProcedureRegistry &registry);
void registerWorkStuffHeaderProcedures(ProcedureRegistry &registry);
void registerVoucherBuilderProcedures(ProcedureRegistry &registry);
void registerPhoneBookProcedures(ProcedureRegistry &registry);
void registerPhoneNumBlockProcedures(ProcedureRegistry &registry);
void registerPhoneRingsProcedures(ProcedureRegistry &registry);
void registerChequeListProcedures(ProcedureRegistry &registry);
void registerAccAutoProcedures(ProcedureRegistry &registry);
void registerDocumentLookupProcedures(ProcedureRegistry &registry);
void registerDocumentServiceProcedures(ProcedureRegistry &registry);
void registerSingleValueProcedures(ProcedureRegistry &registry);
void registerProductionWriterProcedures(ProcedureRegistry &registry);
void registerSettlementProcedures(ProcedureRegistry &registry);
void registerChequeStatusProcedures(ProcedureRegistry &registry);
void registerChequeDateStepProcedures(ProcedureRegistry &registry);
void registerDocumentVersionProcedures(ProcedureRegistry &registry);
