#pragma once

#include <QString>

// The five fields of a company of the company list.
struct CompanyRow
{
    QString name;
    QString id;
    QString server;
    QString user;
    QString password;
};
