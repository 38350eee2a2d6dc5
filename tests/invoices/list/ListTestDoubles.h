#pragma once

#include "hub/accounts/AccountPrompts.h"
#include "hub/users/RightsSource.h"

#include <QSet>
#include <QStringList>

// Rights held per "column:right"; every right unless taken away.
struct ListRights : RightsSource
{
    QSet<QString> denied;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        return denied.contains(column + QLatin1Char(':') + QString::number(right)) ? 0 : 1;
    }
};

// Every question answered yes; what is told is kept.
struct ListPrompts : AccountPrompts
{
    QStringList told;
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};
