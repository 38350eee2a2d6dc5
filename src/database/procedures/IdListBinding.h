#pragma once

#include <QString>
#include <QVariantMap>

// The ids of a comma list, bound one by one: the list reaches the database
// whole, however long it is, and never as SQL text.
//
// Lenient reading (the default) leaves out parts that are no positive whole
// number. Strict reading takes the forms the report forms send ("6", "6,",
// "12, 15, ", ", 12, 15": ids each followed or led by a comma, blanks and
// empty parts around them) and refuses any other text with a DbError, so a
// malformed list fails the call as a database error would. Whole numbers
// that are no id (0, below 0) are left out in both readings.
struct IdListBinding
{
    enum class Reading { Lenient, Strict };

    QString placeholders;   // ":id0, :id1, ..." (the prefix, then the position)
    QVariantMap values;

    // The values are named prefix0, prefix1 …: a query binding several
    // lists gives each its own prefix.
    static IdListBinding of(const QString &list, Reading reading = Reading::Lenient,
                            const QString &prefix = QStringLiteral("id"));
    bool isEmpty() const { return values.isEmpty(); }
};
