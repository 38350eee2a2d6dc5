#pragma once

class ProcedureRegistry;

// The car-for-sale records. AvAc_Car4Sale: operation 610 lists the records
// (narrowed by use, type, date range or id when given) with the names of
// their type and brand, 601 reads one. AA_CreateEdit_Car4Sale stores a new
// record (@IDWork 10) or changes one (20): it needs the requester's last
// name and mobile number, a known type, a model year and a price; a new
// record takes the next number of its fiscal period.
void registerCarSaleProcedures(ProcedureRegistry &registry);
