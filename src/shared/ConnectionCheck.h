#pragma once

#include <QString>

class DatabaseServer;

// The "بررسی DB" buttons of the company form: whether a company database
// can be opened, and when not, which of the three usual causes stands in the
// way, so the user knows whom to ask - the server cannot be reached, it
// refuses the login, or it has no database of that company.
class ConnectionCheck
{
public:
    enum Result { Connected, ServerUnreachable, LoginRefused, DatabaseMissing };

    // With an empty catalog only the server and the login are checked (the
    // creation panel, before the database exists).
    static Result check(const DatabaseServer &server, const QString &catalog);
    // The result line's text: "ارتباط درست است" or "خطا در ارتباط" with the cause.
    static QString text(Result result);

private:
    static bool answersOnItsPort(const DatabaseServer &server);
};
