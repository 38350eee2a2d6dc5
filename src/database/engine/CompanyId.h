#pragma once

#include <QString>

// The company id comes from the company list, a file anyone may edit, and
// reaches database names, SQL and file paths. Every such use checks it here
// first: digits only, at most the width the list allows.
class CompanyId
{
public:
    static constexpr int kListWidth = 10;   // CompID of the company list
    static constexpr int kFormWidth = 4;    // what the forms accept and pad to

    static bool isValid(const QString &id);
    // A typed id shorter than 4 characters, left-padded with "0" ("7" -> "0007").
    static QString padded(const QString &typed);
    // prefix + id; throws std::invalid_argument for an id that is not valid.
    static QString databaseName(const QString &prefix, const QString &id);
    // A name made of a prefix of letters and a valid id ("DBVarda0001").
    static bool isDatabaseName(const QString &name);
};
