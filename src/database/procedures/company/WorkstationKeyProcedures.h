#pragma once

class ProcedureRegistry;

// The company key's sealed copies per workstation and its check value:
// AV_CompanyKey, AA_CompanyKeyFound, AV_WorkstationKey, AV_WorkstationKeyWaiting,
// AA_WorkstationKeyRequest, AU_WorkstationKeyApprove, and AU_EmployerSecret,
// which replaces one protected secret of the company profile.
void registerWorkstationKeyProcedures(ProcedureRegistry &registry);
