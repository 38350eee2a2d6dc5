#pragma once

class ProcedureRegistry;

// The entry and exit devices and the work groups.
void registerAttendanceProcedures(ProcedureRegistry &registry);
