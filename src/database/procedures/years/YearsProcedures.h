#pragma once

class ProcedureRegistry;

// Fiscal periods and users' access to them: AA_CreateEdit_YearsTb,
// AV_YearsTb, AV_YearsUser.
void registerYearsProcedures(ProcedureRegistry &registry);
