#pragma once

#include <QString>
#include <QtGlobal>

// Who answers the rights test: the users table in the running program.
class RightsSource
{
public:
    virtual ~RightsSource() = default;

    // 1 when user Id_In holds right IDWhatWork (1 create, 2 edit, 3 delete,
    // 4 report, 5 show, 6 all five) in column ColName_In, else 0.
    virtual quint16 PRO_GetStatusOneCol_OfTableK(int Id_In, const QString &ColName_In, quint16 IDWhatWork) = 0;
};
