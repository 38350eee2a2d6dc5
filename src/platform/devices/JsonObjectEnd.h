#pragma once

#include <QByteArray>

// Where the first whole JSON object of a text ends: the position after its
// closing brace, braces counted outside strings; -1 while it is incomplete.
class JsonObjectEnd
{
public:
    static qsizetype find(const QByteArray &text);
};
