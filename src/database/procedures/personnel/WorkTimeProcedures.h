#pragma once

class ProcedureRegistry;

// The hourly rates of a year and the working days and hours of its months.
void registerWorkTimeProcedures(ProcedureRegistry &registry);
