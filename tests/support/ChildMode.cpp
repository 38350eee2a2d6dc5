/*
 * Keeps mode bodies in a table by name and hands the chosen name to a new run of the same
 * executable through an environment variable.
 */
#include "support/ChildMode.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>

namespace {

const char kModeVariable[] = "VARDA_TEST_CHILD";

// Built on first use, so static ChildMode objects in other files can register in whatever order
// they are initialised.
QHash<QString, ChildMode::Body> &modes()
{
    static QHash<QString, ChildMode::Body> registered;
    return registered;
}

} // namespace

ChildMode::ChildMode(const QString &name, Body body)
{
    modes().insert(name, std::move(body));
}

std::optional<int> ChildMode::runIfAsked()
{
    const QString name = qEnvironmentVariable(kModeVariable);
    if (name.isEmpty())
        return std::nullopt;
    const auto mode = modes().constFind(name);
    // A name without a registered body exits with 2 instead of running the tests.
    return mode == modes().cend() ? 2 : (*mode)();
}

void ChildMode::start(QProcess &process, const QString &name, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    // Inserted last, so extra cannot replace the mode's name.
    env.insert(QString::fromLatin1(kModeVariable), name);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {});
}
