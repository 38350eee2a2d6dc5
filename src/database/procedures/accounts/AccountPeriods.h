#pragma once

#include <QString>
#include <QVariantMap>

// The fiscal periods an account exists in, kept in MainAcc.IDYears as a list
// between commas: ",8888," all periods, ",8888,-3," all but period 3, ",3,5,"
// periods 3 and 5 only. An empty list means the account exists nowhere.
namespace AccountPeriods {

QString forCreation(int period);
bool existsIn(const QString &list, int period);
// The list after the account leaves one period.
QString without(const QString &list, int period);
bool isEmpty(const QString &list);

// SQL condition "the account of alias a exists in :periodIn" with the
// parameters it binds.
QString existsCondition(const QString &alias);
QVariantMap existsParams(int period);

} // namespace AccountPeriods
