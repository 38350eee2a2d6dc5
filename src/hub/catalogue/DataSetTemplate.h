#pragma once

#include "hub/catalogue/CatalogueParam.h"

#include <QList>
#include <QString>

// One row of the data-set catalogue: the template a data-set code copies.
// The cursor, cache and parameter-check settings are kept as the templates
// declare them, although the platform's data set has no use for them.
struct DataSetTemplate
{
    QList<int> codes;
    QString module;          // data module that holds the template
    QString templateName;
    QString procedure;       // empty: a free text command (code 65535)
    QList<CatalogueParam> params;
    bool staticCursor = false;
    int cacheSize = 1;
    bool parameterCheck = true;

    bool isFreeCommand() const { return procedure.isEmpty(); }
    QStringList paramNames() const
    {
        QStringList names;
        for (const CatalogueParam &p : params)
            names << p.name;
        return names;
    }
};
