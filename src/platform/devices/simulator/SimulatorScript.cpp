/*
 * Answers simulated terminal calls from a JSON object that current() loads into a fresh instance,
 * so no state is kept between calls. A caller takes one instance, reports the call through
 * called(), which may throw, and then reads the answers.
 */
#include "SimulatorScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

SimulatorScript SimulatorScript::current()
{
    QString path = qEnvironmentVariable("VARDA_PCPOS_SIMULATOR");
    if (path.isEmpty())
        path = QDir(QCoreApplication::applicationDirPath()).filePath(u"plugins/pcpos/PcPosSimulator.json"_s);
    SimulatorScript script;
    QFile file(path);
    // A file that cannot be opened or parsed leaves the object empty: nothing is journaled, no
    // call fails and lookups give their fallbacks.
    if (file.open(QIODevice::ReadOnly))
        script.m_script = QJsonDocument::fromJson(file.readAll()).object();
    return script;
}

void SimulatorScript::called(const QString &name, const QStringList &args) const
{
    const QString journal = text(u"journal"_s);
    if (!journal.isEmpty()) {
        QFile file(journal);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((name + (args.isEmpty() ? QString() : u" "_s + args.join(u'|')) + u"\n"_s).toUtf8());
    }
    // Checked after the journal is written, so a failing call is still recorded.
    const QString failure = object(u"fail"_s).value(name).toString();
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
}

QString SimulatorScript::resultText(const QString &call, const QString &field, const QString &fallback) const
{
    const QJsonObject own = object(u"results"_s).value(call).toObject();
    // Presence decides, not content: a field stored as "" hides both the shared result and the
    // fallback.
    if (own.contains(field))
        return own.value(field).toString();
    const QJsonObject shared = object(u"result"_s);
    return shared.contains(field) ? shared.value(field).toString() : fallback;
}

QString SimulatorScript::text(const QString &key, const QString &fallback) const
{
    return m_script.contains(key) ? m_script.value(key).toString() : fallback;
}
