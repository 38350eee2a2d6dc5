/*
 * Turns the style name stored in a small file of the program folder into the application's style
 * sheet. ensureManagerFile creates that file, chosenStyleSheet checks the name in it and loads the
 * sheet, and apply joins the sheet to a font rule. Nothing is cached, so apply reads the files
 * again on each call.
 */
#include "frame/main/VisualStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

QString stylesFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Styles"));
}

QString readAll(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

void VisualStyle::ensureManagerFile(const QString &programFolder)
{
    const QString manager = QDir(programFolder).filePath(managerFileName());
    if (QFile::exists(manager))
        return;
    QFile f(manager);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Opening has already created the file, so without the default style it stays empty and later
    // calls leave it alone.
    if (QFile::exists(QDir(stylesFolder(programFolder)).filePath(defaultStyle())))
        f.write(defaultStyle().toUtf8());
}

QString VisualStyle::chosenStyleSheet(const QString &programFolder)
{
    const QString manager = QDir(programFolder).filePath(managerFileName());
    if (!QFile::exists(manager))
        return QString();
    bool ok = false;
    // Trimming keeps a trailing line break from spoiling the suffix test below.
    QString name = readAll(manager, &ok).trimmed();
    // An unreadable file falls back to the default style, while an empty one gives no sheet.
    if (!ok)
        name = defaultStyle();
    // A name must stay inside the styles folder.
    if (name.size() <= 5 || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || !(name.endsWith(QStringLiteral(".qss"), Qt::CaseInsensitive)
             || name.endsWith(QStringLiteral(".vsf"), Qt::CaseInsensitive)))
        return QString();
    const QString sheet = readAll(QDir(stylesFolder(programFolder)).filePath(name), &ok);
    return ok ? sheet : QString();
}

QString VisualStyle::fontRule(const QString &fontFamily)
{
    if (fontFamily.isEmpty())
        return QString();
    QString quoted = fontFamily;
    quoted.remove(QLatin1Char('"'));
    return QStringLiteral("* { font-family: \"%1\"; }\n").arg(quoted);
}

bool VisualStyle::apply(const QString &programFolder, const QString &fontFamily)
{
    if (!qApp)
        return false;
    const QString sheet = chosenStyleSheet(programFolder);
    // The "*" selector has the lowest specificity, so a more specific rule in the sheet can still
    // set its own font.
    qApp->setStyleSheet(fontRule(fontFamily) + sheet);
    return !sheet.trimmed().isEmpty();
}
