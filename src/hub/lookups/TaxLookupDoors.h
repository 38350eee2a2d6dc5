#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The tax system's two lookups, for the forms of other subsystems: the six
// answer lines of an economic code or national id, and the fiscal memory's
// information for a memory id, portal (1 production, 2 sandbox), portal
// address and private key. The tax subsystem sets them; unset, the forms
// that call them leave their check off.
struct TaxLookupDoors
{
    struct FiscalAnswer
    {
        QString result;
        QString error;
    };

    std::function<QStringList(const QString &code)> economicCode;
    std::function<FiscalAnswer(const QString &memoryId, int portal, const QString &portalAddress,
                               const QString &privateKey)>
        fiscalInformation;
};
