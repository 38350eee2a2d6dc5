#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The scripted answers of the terminal simulator, read afresh at every call
// from the JSON file named by VARDA_PCPOS_SIMULATOR (else
// "PcPosSimulator.json" in the program's plugin folder), so that a test or
// a tester changes them between two calls. Every call is written as a line
// into the script's "journal" file when it names one; a call named in
// "fail" throws that text.
class SimulatorScript
{
public:
    static SimulatorScript current();

    // Appends "name args" to the journal; throws when the script fails the call.
    void called(const QString &name, const QStringList &args = {}) const;
    // The member of the call's own result ("results" by call name), else of
    // "result", else the fallback.
    QString resultText(const QString &call, const QString &field, const QString &fallback) const;
    QJsonObject object(const QString &key) const { return m_script.value(key).toObject(); }
    QString text(const QString &key, const QString &fallback = {}) const;
    int number(const QString &key, int fallback) const { return m_script.value(key).toInt(fallback); }
    QJsonValue value(const QString &key) const { return m_script.value(key); }

private:
    QJsonObject m_script;
};
