#include "layers/LayerRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

enum Layer { Platform = 0, Database = 1, Shared = 2, Hub = 3, Forms = 4, App = 5 };

struct Source
{
    QString path;   // relative to the source root
    QStringList lines;
};

QList<Source> readSources(const QString &root)
{
    QList<Source> sources;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        sources.append({QDir(root).relativeFilePath(file), QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))});
    }
    return sources;
}

QString topOf(const QString &path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

// hub/router/Router.h -> hub/router; hub/TForm_1View.h -> hub
QString folderOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() > 2 ? parts.mid(0, 2).join(QLatin1Char('/')) : parts.first();
}

// The subsystem of a path: its top folder, or for the report subsystems
// the folder below reports/ (reports/financial, reports/goods), beside the
// report base reports/common.
QString subsystemOf(const QString &path)
{
    const QString top = topOf(path);
    return top == QLatin1String("reports") ? path.section(QLatin1Char('/'), 0, 1) : top;
}

const QString &reportBase()
{
    static const QString base = QStringLiteral("reports/common");
    return base;
}

// A report subsystem builds on the report base; the base on nothing of them.
bool usesReportBase(const QString &from, const QString &included)
{
    return topOf(from) == QLatin1String("reports") && subsystemOf(from) != reportBase()
           && subsystemOf(included) == reportBase();
}

// The module of a subsystem: the one class at the top of its folder that
// wires the subsystem's forms (goods/GoodsModule.cpp,
// reports/financial/FinancialReportsModule.cpp).
bool isModule(const QString &path)
{
    static const QRegularExpression re(
        QStringLiteral("^([a-z]+|reports/[a-z]+)/[A-Z][A-Za-z]*Module\\.(h|cpp)$"));
    return re.match(path).hasMatch();
}

QString includeRule(const QString &from, const QString &included)
{
    const QString fromTop = topOf(from);
    const QString toTop = topOf(included);
    const int fromLayer = LayerRules::layerOf(fromTop);
    const int toLayer = LayerRules::layerOf(toTop);
    if (toLayer < 0 || fromLayer < 0 || subsystemOf(from) == subsystemOf(included))
        return {};
    if (fromLayer == App || usesReportBase(from, included))
        return {};
    if (toLayer >= fromLayer)
        return QStringLiteral("%1 may not include %2 (a layer at or above its own)")
            .arg(subsystemOf(from), subsystemOf(included));
    // What a module wires comes from the hub's bundle, which hands out the
    // hub and the shared and platform types of its services.
    if (fromLayer == Forms && isModule(from) && toLayer == Database)
        return QStringLiteral("a module includes the hub and its own subsystem only, not %1").arg(included);
    if (fromLayer == Forms && included.startsWith(QLatin1String("database/procedures/")))
        return QStringLiteral("forms reach procedures through the hub, not %1").arg(included);
    return {};
}

const QRegularExpression &includeLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    return re;
}

// The string literals of one line, comments left out.
QStringList literalsOf(const QString &line)
{
    QStringList literals;
    QString current;
    bool inString = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inString) {
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                current += line.at(++i);
            } else if (c == QLatin1Char('"')) {
                literals << current;
                current.clear();
                inString = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('\'') && i + 2 < line.size()) {
            i += line.at(i + 1) == QLatin1Char('\\') ? 3 : 2;   // a character literal such as '"'
        } else if (c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/')) {
            break;
        }
    }
    return literals;
}

// A literal that carries an SQL statement.
bool isSql(const QString &literal)
{
    static const QRegularExpression re(QStringLiteral(
        "(^\\s*SELECT\\s|\\bSELECT\\s.+\\sFROM|INSERT\\s+INTO|UPDATE\\s+[A-Za-z_.%0-9]+\\s+SET|DELETE\\s+FROM|"
        "CREATE\\s+(TABLE|INDEX|VIEW|DATABASE)|DROP\\s+(TABLE|DATABASE|VIEW|INDEX)|ALTER\\s+TABLE|PRAGMA\\s)"));
    return re.match(literal).hasMatch();
}

bool carriesSql(const QString &line)
{
    const QStringList literals = literalsOf(line);
    return std::any_of(literals.cbegin(), literals.cend(), isSql);
}

bool mayWriteSql(const QString &path)
{
    return path.startsWith(QLatin1String("database/")) || path.startsWith(QLatin1String("platform/data/"));
}

// Folders of the hub that include each other, as "a <-> b".
QStringList hubLoops(const QHash<QString, QSet<QString>> &edges)
{
    QStringList loops;
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        for (const QString &to : it.value()) {
            if (it.key() < to && edges.value(to).contains(it.key()))
                loops << QStringLiteral("%1 <-> %2: hub folders include each other").arg(it.key(), to);
        }
    }
    loops.sort();
    return loops;
}

} // namespace

int LayerRules::layerOf(const QString &topFolder)
{
    static const QHash<QString, int> fixed = {{QStringLiteral("platform"), Platform},
                                              {QStringLiteral("database"), Database},
                                              {QStringLiteral("shared"), Shared},
                                              {QStringLiteral("hub"), Hub},
                                              {QStringLiteral("app"), App}};
    if (fixed.contains(topFolder))
        return fixed.value(topFolder);
    // The frame and every subsystem folder sit on the forms' floor.
    return topFolder.isEmpty() || topFolder.contains(QLatin1Char('.')) ? -1 : Forms;
}

QStringList LayerRules::check(const QString &sourceRoot)
{
    QStringList broken;
    QHash<QString, QSet<QString>> hubEdges;
    for (const Source &source : readSources(sourceRoot)) {
        for (int i = 0; i < source.lines.size(); ++i) {
            const QString &line = source.lines.at(i);
            const QString where = QStringLiteral("%1:%2: ").arg(source.path).arg(i + 1);
            const QRegularExpressionMatch include = includeLine().match(line);
            if (include.hasMatch()) {
                const QString included = include.captured(1);
                if (!included.contains(QLatin1Char('/')))
                    continue;   // a neighbour in the same folder
                const QString rule = includeRule(source.path, included);
                if (!rule.isEmpty())
                    broken << where + rule;
                if (topOf(source.path) == QLatin1String("hub") && topOf(included) == QLatin1String("hub")
                    && folderOf(source.path) != QLatin1String("hub") && folderOf(included) != QLatin1String("hub")
                    && folderOf(source.path) != folderOf(included))
                    hubEdges[folderOf(source.path)].insert(folderOf(included));
                continue;
            }
            if (!mayWriteSql(source.path) && carriesSql(line))
                broken << where + QStringLiteral("SQL text outside the database tier");
        }
    }
    broken << hubLoops(hubEdges);
    return broken;
}
