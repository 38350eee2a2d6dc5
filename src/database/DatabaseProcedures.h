#pragma once

class ProcedureRegistry;

// Registers every stored procedure of the company database. Each area of
// src/database/procedures/ adds its own register function here.
void registerDatabaseProcedures(ProcedureRegistry &registry);
