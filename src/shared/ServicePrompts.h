#pragma once

#include <QString>
#include <exception>
#include <functional>

class TForm_Pro;

// The boxes and the error reporter that the database services and the
// company creation talk through. By default they are those of the shared
// procedure object; a test puts its own answers in their place.
struct ServicePrompts
{
    // A one-button box (PRO_FarsiMsg_Ok).
    std::function<int(const QString &text, const QString &caption, const QString &button, int type)> message;
    // A yes/no box (PRO_FarsiMsg_OkNo); answers mrOk for yes.
    std::function<int(const QString &text, const QString &caption, const QString &no, const QString &yes, int type,
                      quint16 focus)>
        question;
    // PRO_ErrorShowInTryExept
    std::function<void(const std::exception *error, bool showBox, const QString &english, const QString &where)>
        reportError;

    static ServicePrompts of(TForm_Pro &pro);
};
