#pragma once

#include "database/engine/DatabaseServer.h"

struct TAppDetail;
struct TDetails4Sql;

// The server and login of the current company, with the data folder of the
// installation.
namespace CompanyServer {
DatabaseServer ofCurrentCompany(const TDetails4Sql &sql, const TAppDetail &app, int connectTimeoutSeconds = 10);
} // namespace CompanyServer
