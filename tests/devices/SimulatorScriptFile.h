#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

// The terminal simulator's script for one test: written into a scratch
// folder and named by VARDA_PCPOS_SIMULATOR while the object lives, with a
// journal of the calls the simulator received.
class SimulatorScriptFile
{
public:
    explicit SimulatorScriptFile(QJsonObject script = {}) { write(std::move(script)); }
    ~SimulatorScriptFile() { qunsetenv("VARDA_PCPOS_SIMULATOR"); }

    void write(QJsonObject script)
    {
        script.insert(QStringLiteral("journal"), journalPath());
        QFile file(m_dir.filePath(QStringLiteral("script.json")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(script).toJson());
        file.close();
        qputenv("VARDA_PCPOS_SIMULATOR", file.fileName().toUtf8());
    }

    QStringList journal() const
    {
        QFile file(journalPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void clearJournal() const { QFile::remove(journalPath()); }

    QString journalPath() const { return m_dir.filePath(QStringLiteral("journal.txt")); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
