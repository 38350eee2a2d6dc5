#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current employee: the personnel data of a person's account.
struct TMain1PersonalAcc
{
    qint32 IdAcc = 0;
    qint64 PersonalNum = 0;
    qint32 ShakhesAcc = 0;
    qint64 CodeAcc = 0;
    QString NameAcc;
    QString CategoryWork;
    qint32 Married = 0;
    QString MarriedStr;
    qint32 Sponsorship = 0;
    qint64 InsuranceNum = 0;
    qint32 InsuranceHistory = 0;
    QString Explanation;
};
