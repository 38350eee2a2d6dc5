#pragma once

class ProcedureRegistry;

// The company profile and the list of company databases on the server:
// AA_CreateEdit_Employer, AV_Employer, AV_AllDBInSql.
void registerCompanyProcedures(ProcedureRegistry &registry);
