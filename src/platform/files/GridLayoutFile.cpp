#include "GridLayoutFile.h"

#include "GridLayoutRecord.h"
#include "GridLayoutTopics.h"
#include "IniFile.h"
#include "IniFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int kShortestBoundFieldName = 3;

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError(QStringLiteral("Cannot read the layout file %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    QStringList lines = QString(decode(bytes)).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool isSectionHeader(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

bool isHeaderOf(const QString &line, const QString &section)
{
    if (!isSectionHeader(line))
        return false;
    const QString t = line.trimmed();
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    const QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return name.compare(section, Qt::CaseInsensitive) == 0;
}

// Every line of the file except those of the named section (header included).
QStringList withoutSection(const QStringList &lines, const QString &section)
{
    QStringList kept;
    bool inside = false;
    for (const QString &line : lines) {
        if (isSectionHeader(line))
            inside = isHeaderOf(line, section);
        if (!inside)
            kept << line;
    }
    return kept;
}

void writeLines(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(QStringLiteral("Cannot write the layout file %1: %2").arg(path, file.errorString()));
}

const GridColumn &firstShownPosition(const QList<GridColumn> &columns)
{
    return *std::min_element(columns.begin(), columns.end(),
                             [](const GridColumn &a, const GridColumn &b) { return a.Index < b.Index; });
}

} // namespace

QString GridLayoutFile::filePath(const QString &optionFolder, const QString &database, const QString &suffix)
{
    return QDir(optionFolder).filePath(database + suffix);
}

QString GridLayoutFile::sectionName(const QString &gridName, const QString &moduleName)
{
    return gridName + moduleName;
}

GridLayoutFile::SaveOutcome GridLayoutFile::save(int topic, const QString &optionFolder, const QString &database,
                                                 const QString &gridName, const QString &moduleName,
                                                 const GridLayout &layout)
{
    const QString suffix = GridLayoutTopics::suffixForSave(topic);
    if (suffix.isEmpty())
        return SaveOutcome::UnknownTopic;
    if (layout.Columns.isEmpty())
        throw IniFileError(QStringLiteral("Grid %1 has no columns; its layout is not saved").arg(gridName));
    // A grid whose columns are not bound yet carries placeholder names; saving
    // it would overwrite the user's real layout.
    if (firstShownPosition(layout.Columns).FieldName.trimmed().size() < kShortestBoundFieldName)
        return SaveOutcome::UnboundGrid;

    const QString path = filePath(optionFolder, database, suffix);
    const QString section = sectionName(gridName, moduleName);
    QStringList lines = withoutSection(readLines(path), section);
    lines << QLatin1Char('[') + section + QLatin1Char(']');
    for (const auto &[key, value] : GridLayoutRecord::encode(gridName, layout))
        lines << key + QLatin1Char('=') + value;
    writeLines(path, lines);
    return SaveOutcome::Saved;
}

GridLayout GridLayoutFile::restore(int topic, const QString &optionFolder, const QString &database,
                                   const QString &gridName, const QString &moduleName, const GridLayout &design,
                                   QString *error)
{
    const QString suffix = GridLayoutTopics::suffixForRestore(topic);
    if (suffix.isEmpty())
        return design;
    const IniFile file(filePath(optionFolder, database, suffix));
    const QString section = sectionName(gridName, moduleName);
    return GridLayoutRecord::decode(gridName, design, [&](const QString &key) { return file.value(section, key); },
                                    error)
        .value_or(design);
}
