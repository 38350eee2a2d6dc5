#pragma once

#include <QString>

// The text rules of the SQL console: when a statement may run, and the
// company catalogue prefix taken out of qualified names, so that a statement
// written for a named company database runs against the open one.
class SqlConsoleText
{
public:
    // Empty when the text may run; otherwise the status text that stops it.
    static QString refusal(const QString &text, bool firstConfirmed, bool secondConfirmed);

    // Removes a leading "[DBVarda…]." or "DBVarda….", with the "dbo."
    // schema after it, from qualified names, and a bare "dbo." schema: the
    // company's tables sit in its default schema. Text inside string
    // literals, quoted names and comments, and names that merely contain
    // "DBVarda", stay as they are.
    static QString withoutCatalogue(const QString &text);
};
