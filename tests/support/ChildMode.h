#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <optional>

class QProcess;

// A test program that plays a second program of its own tests: a test
// starts the program again with a mode's name, and main runs that mode in
// place of the tests. A mode is registered by a static object in the test
// file that uses it.
class ChildMode
{
public:
    using Body = std::function<int()>;
    ChildMode(const QString &name, Body body);

    // Called by main: the exit code of the mode the program was started in,
    // or nothing when it runs its tests.
    static std::optional<int> runIfAsked();

    // Starts this program in the named mode with these variables added to
    // its environment.
    static void start(QProcess &process, const QString &name, const QProcessEnvironment &extra);
};
