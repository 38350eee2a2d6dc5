#pragma once

#include "frame/company/CompanyRow.h"

struct TAppDetail;
struct TDetails4Sql;

// Entering a company: the chosen row of the company list fills the
// connection parameters of the state records, from which the login builds
// its connection. Kept apart from the form so the rules read in one place.
class CompanyEntry
{
public:
    using Row = CompanyRow;

    // A row that can be entered: a name, an id (a valid company id) and a
    // server.
    static bool canEnter(const Row &row);

    // Fills IDUnit_Co, Initial_Catalog, Data_Source, the login (the row's in
    // Windows mode, the hosted one in cloud mode) and the company name.
    // False, changing nothing, for a row that cannot be entered.
    static bool fill(const Row &row, bool cloud, const QString &hostedLogin, const QString &hostedPassword,
                     TDetails4Sql &sql, TAppDetail &app);

    // Provider4Sql from the provider list's index; an index outside 0..2
    // leaves it as it was.
    static void chooseProvider(int index, TDetails4Sql &sql);
};
