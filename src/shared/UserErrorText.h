#pragma once

#include <QString>
#include <exception>

// What of a failure the user may be shown: the leading lines of its message
// written in Persian, the program's own refusal. The engine's words, the
// statement's text and the program's English notes go to the daily log
// only; a failure with nothing for the user reads as the one Persian text
// that points there.
class UserErrorText
{
public:
    static QString of(const std::exception &error);
    // Whether the failure told the user in Persian what is wrong (a
    // refusal), rather than only that something failed.
    static bool saysWhatIsWrong(const std::exception &error);
    static QString logOnlyText();

private:
    static QString persianLead(const std::exception &error);
};
