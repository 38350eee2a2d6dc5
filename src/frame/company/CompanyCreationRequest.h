#pragma once

#include <QString>

// What the creation panel hands to a creation run.
struct CompanyCreationRequest
{
    QString name;
    QString id;
    QString server;
    QString user;
    QString password;
    QString startDate;          // first fiscal period, "yyyy/mm/dd"
    QString finishDate;
    int tafsiliIndex = 0;       // 0 fixed, 1 floating detail accounts
    int providerIndex = 2;
    bool cloud = false;
};
