/*
 * Reads numbered SQL files from a folder, splits them into statements and runs those whose number
 * SchemaVersion does not hold yet. A script's row in that table is written after its last
 * statement and before the commit, so a script that fails is not recorded and the next apply tries
 * it again.
 */
#include "SchemaRunner.h"

#include "Database.h"
#include "DbError.h"
#include "TransactionScope.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

QList<SchemaRunner::Script> SchemaRunner::scriptsInFolder(const QString &folder)
{
    // Other files are passed over: "0002_x.sql" gives number 2, "notes.sql" none.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)_.*\\.sql$"));
    QList<Script> scripts;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const auto m = pattern.match(file);
        if (!m.hasMatch())
            continue;
        QFile f(QDir(folder).filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Cannot read schema script %1").arg(file));
        scripts.append({m.captured(1).toInt(), file, QString::fromUtf8(f.readAll())});
    }
    // Name order differs from number order where digits are not padded: "10_b.sql" stands before
    // "2_a.sql" by name, after it by number.
    std::sort(scripts.begin(), scripts.end(),
              [](const Script &a, const Script &b) { return a.version < b.version; });
    // Once sorted, equal numbers stand side by side, so comparing neighbours finds a clash such as
    // "2_a.sql" and "0002_b.sql". The number is the primary key of SchemaVersion, which could not
    // record both.
    for (int i = 1; i < scripts.size(); ++i)
        if (scripts.at(i).version == scripts.at(i - 1).version)
            throw DbError(QStringLiteral("Two schema scripts share number %1").arg(scripts.at(i).version));
    return scripts;
}

QStringList SchemaRunner::statements(const QString &script)
{
    QStringList out;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += rawLine + QLatin1Char('\n');
        // Only a semicolon that ends the trimmed line ends a statement: "a; b;" on one line goes
        // out as one, and a semicolon with a comment after it splits nothing.
        if (line.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
        }
    }
    // The last statement may come without its semicolon.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void SchemaRunner::ensureVersionTable()
{
    m_db.execDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaVersion ("
                                "Version INTEGER PRIMARY KEY, ScriptName VARCHAR(200) NOT NULL, "
                                "AppliedAt VARCHAR(20) NOT NULL)"));
}

int SchemaRunner::currentVersion()
{
    // A new database then answers 0 instead of failing on a missing table.
    ensureVersionTable();
    return m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(Version), 0) FROM SchemaVersion")).toInt();
}

int SchemaRunner::apply(const QList<Script> &scripts)
{
    ensureVersionTable();
    // Each number is looked up by itself: with 1 and 3 recorded, currentVersion gives 3, yet
    // script 2 still has to run.
    QSet<int> done;
    const DataSet seen = m_db.query(QStringLiteral("SELECT Version FROM SchemaVersion"));
    for (const QVariantList &row : seen.allRows())
        done.insert(row.value(0).toInt());
    QList<Script> ordered = scripts;
    std::sort(ordered.begin(), ordered.end(),
              [](const Script &a, const Script &b) { return a.version < b.version; });
    int applied = 0;
    for (const Script &script : ordered) {
        if (done.contains(script.version))
            continue;
        TransactionScope tx(m_db);
        try {
            for (const QString &statement : statements(m_db.dialect().expandScript(script.text)))
                m_db.execDdl(statement);
            m_db.exec(QStringLiteral("INSERT INTO SchemaVersion (Version, ScriptName, AppliedAt) "
                                     "VALUES (:v, :n, ") + m_db.dialect().nowText() + QLatin1Char(')'),
                      {{QStringLiteral("v"), script.version}, {QStringLiteral("n"), script.name}});
        } catch (const DbError &e) {
            throw DbError::fromEngine(QStringLiteral("Schema script %1 failed: %2").arg(script.name, e.message()));
        }
        tx.commit();
        ++applied;
    }
    return applied;
}
