#pragma once

class ProcedureRegistry;

// The car types and brands. AV_CarType answers the types of one use (0 all)
// whose names hold @CarName_In, taken literally; AV_CarBrand the brands.
// AA_CreateEdit_CarType and AA_CreateEdit_CarBrand write one cached change
// of a list save (@IDWork 10 add, 20 change, 30 remove).
void registerCarListProcedures(ProcedureRegistry &registry);
