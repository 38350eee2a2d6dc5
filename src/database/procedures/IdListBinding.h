#pragma once

#include <QString>
#include <QVariantMap>

// The ids of a comma list, bound one by one: the list reaches the database
// whole, however long it is, and never as SQL text. Parts that are no
// positive whole number are left out.
struct IdListBinding
{
    QString placeholders;   // ":id0, :id1, ..."
    QVariantMap values;

    static IdListBinding of(const QString &list);
    bool isEmpty() const { return values.isEmpty(); }
};
