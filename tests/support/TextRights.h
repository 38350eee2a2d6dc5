#pragma once

#include "hub/users/RightsSource.h"

#include <QString>

#include <utility>

// Rights read from one text of five flags, as a user's column stores them:
// show, report, delete, edit, create from right to left ("11111" grants
// all). With a column named, every other column is refused.
struct TextRights : RightsSource
{
    explicit TextRights(QString onlyColumn_ = QString()) : onlyColumn(std::move(onlyColumn_)) {}

    QString text = QStringLiteral("11111");
    QString onlyColumn;

    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        if (!onlyColumn.isEmpty() && column != onlyColumn)
            return 0;
        return right >= 1 && right <= 5 && text.at(5 - right) == u'1';
    }
};
