#pragma once

#include "shared/ServicePrompts.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QStringList>

// Boxes and error reports of a test: recorded, never shown; a question is
// answered as the test says.
struct RecordingPrompts
{
    QStringList messages;
    QStringList questions;
    QStringList errors;       // the English descriptions
    int boxedErrors = 0;
    int answer = mrNo;

    ServicePrompts prompts()
    {
        ServicePrompts p;
        p.message = [this](const QString &text, const QString &, const QString &, int) {
            messages << text;
            return int(mrOk);
        };
        p.question = [this](const QString &text, const QString &, const QString &, const QString &, int, quint16) {
            questions << text;
            return answer;
        };
        p.reportError = [this](const std::exception *, bool box, const QString &english, const QString &) {
            errors << english;
            boxedErrors += box ? 1 : 0;
        };
        return p;
    }
};
