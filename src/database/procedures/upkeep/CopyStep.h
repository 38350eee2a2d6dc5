#pragma once

#include <QString>
#include <functional>

// One step of a copy between companies. A step that fails throws DbError
// whose user text is the step's own failure text ("Er04_…"), which the form
// shows, while the cause stays in the message for the error log; the
// procedure's transaction then takes every step back.
class CopyStep
{
public:
    static void run(const QString &failureText, const std::function<void()> &work);
};
