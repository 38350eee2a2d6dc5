#pragma once

class ProcedureRegistry;

// The car-for-sale records (AvAc_Car4Sale).
void registerCarSaleProcedures(ProcedureRegistry &registry);
