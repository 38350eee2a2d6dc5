#pragma once

#include "platform/data/SchemaRunner.h"

#include <QString>
#include <QStringList>
#include <array>
#include <exception>
#include <functional>

struct TAppDetail;

// The local database upgrade of the upgrade form, without a screen: the
// backup "BeforeUpDate", the program's table scripts the database has not
// seen (each in its own transaction with its version row, so that a rerun
// resumes at the one that failed), the delivered scripts of re-creatable
// objects in three parts, the removal of the option files, and the closing
// check of the release stamps. The database records this build's release
// only once every stage is done. Each stage reports through the view; the
// services do the work and can be made to fail in tests.
class DatabaseUpgradeRun
{
public:
    static constexpr quint16 kIdle = 11;
    static constexpr quint16 kRunning = 21;

    struct View
    {
        std::function<void(const QString &text)> status;          // Label05_08
        std::function<void(int stage, int percent)> bar;          // stages 1 to 4
        std::function<void(const QString &text)> script;          // MemoSp
        std::function<void(const QString &line)> result;          // a line of MemoResult
        std::function<void(const QStringList &lines)> errors;     // MemoError, replaced
        std::function<void(const QString &line)> errorLine;       // a line added to MemoError
        std::function<void()> started;    // memos cleared, the waiting notes shown
        std::function<void(const QString &text)> released;        // Label02_03
    };

    struct Services
    {
        std::function<void()> backUp;   // "BeforeUpDate"; its result does not matter
        std::function<QList<SchemaRunner::Script>()> pendingScripts;
        std::function<void(const SchemaRunner::Script &script)> applyScript;
        std::function<void(int scriptsRun)> finishScripts;
        // The delivered object scripts: read and unscrambled (throws when
        // the installation has no key), then run whole.
        std::function<QString(const QString &file)> readObjectScript;
        std::function<void(const QString &text)> runObjectScript;
        std::function<void()> recordRelease;
        std::function<void()> readStamps;
        // The users' automatic-backup folder and switches after an upgrade.
        std::function<void()> followUp;
        std::function<void(int milliseconds)> wait;
        std::function<void()> showDownload;
        std::function<void()> endProgram;
        std::function<void(const std::exception *error, const QString &englishError)> log;
    };

    DatabaseUpgradeRun(TAppDetail &app, View view, Services services);

    // Ts4CanCloseUpDate: kIdle while the form may close.
    quint16 state() const { return m_state; }
    // A press while an upgrade runs does nothing.
    void run();
    // The delivered object script the last upgrade ran (or stopped at); a
    // table script is not kept: it runs again only through run(), with its
    // version row.
    const QString &lastObjectScript() const { return m_lastObjectScript; }

    // The delivered object scripts of the folder and its subfolders, by
    // name, at most 1000.
    static QStringList objectScripts(const QString &folder);
    // The date of a script's marker "/*@yyyymmdd@*/": the eight characters
    // before the first "@*/"; empty without one.
    static QString markerDate(const QString &script);
    // Files of each of the three parts of k object scripts: k / 3, k / 3
    // and the rest.
    static std::array<int, 3> partSizes(int scripts);

private:
    bool stop(const QString &status, const std::exception *error = nullptr, const QString &english = {});
    bool tableScripts();
    bool objectScriptStages();
    bool objectPart(int stage, const QStringList &files, int from, int to, int third);
    bool optionFiles();
    void closingCheck();
    void fillBar(int stage, int from);

    TAppDetail &m_app;
    View m_view;
    Services m_services;
    quint16 m_state = kIdle;
    // The database's release when the upgrade began.
    QString m_startStamp;
    QString m_lastObjectScript;
};
