#pragma once

#include <QString>

// Where the current company database lives and how to log in to its server.
struct TDetails4Sql
{
    QString Part01_InitialCatalog; // prefix of company database names
    QString Provider4Sql;          // provider text with its trailing ";"
    QString Initial_Catalog;       // prefix followed by the company id
    QString Data_Source;           // server of the current company
    QString IDUnit_Co;             // company id as text
    QString UserID4Login;
    QString Pass4Login;            // in memory only
};
