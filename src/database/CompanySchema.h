#pragma once

#include "platform/data/SchemaRunner.h"

class Database;

// The company database's schema scripts, carried inside the program.
namespace CompanySchema {

QList<SchemaRunner::Script> scripts();
// Brings a company database up to the newest schema; answers how many scripts ran.
int upgrade(Database &db);

} // namespace CompanySchema
