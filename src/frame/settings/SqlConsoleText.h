#pragma once

#include <QString>

// The text rules of the SQL console: when a statement may run, and the
// company catalogue prefix taken out of qualified names, so that a statement
// written for the open company's database (or for the bare prefix) runs
// against the open one. A statement that names another company's database
// never runs: it was written for that company.
class SqlConsoleText
{
public:
    // Empty when the text may run; otherwise the status text that stops it.
    static QString refusal(const QString &text, bool firstConfirmed, bool secondConfirmed);

    // Removes a leading "[DBVarda]." or "DBVarda.", or the open company's
    // own catalogue ("DBVarda0003."), with the "dbo." schema after it, from
    // qualified names, and a bare "dbo." schema: the company's tables sit in
    // its default schema. Another company's catalogue stays. Text inside
    // string literals, quoted names and comments, and names that merely
    // contain "DBVarda", stay as they are.
    static QString withoutCatalogue(const QString &text, const QString &ownCatalogue);

    // The first catalogue of another company than `ownCatalogue` that the
    // text qualifies a name with; empty when it names none.
    static QString otherCompanyNamed(const QString &text, const QString &ownCatalogue);
    // What the console says when it refuses such a statement.
    static QString otherCompanyRefusal(const QString &otherCatalogue, const QString &ownCatalogue);
};
