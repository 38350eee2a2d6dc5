/*
 * Registers the fonts of a folder with Qt and maps the family names the forms ask for onto one
 * loaded family. Later font requests follow that mapping, so install() should run before the forms
 * are drawn.
 */
#include "frame/main/FontInstaller.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

QStringList FontInstaller::install(const QString &programFolder)
{
    QStringList problems;
    QDir fonts(QDir(programFolder).filePath(QStringLiteral("Fonts")));
    if (!fonts.exists() && !QDir().mkpath(fonts.path()))
        problems << QStringLiteral("Cannot create %1").arg(fonts.path());
    QString family;
    // Sorting by name makes the choice repeatable: the first file that loads and names a family
    // decides, while later ones are only registered.
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files,
                                             QDir::Name);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id < 0) {
            problems << QStringLiteral("Cannot load font %1").arg(file);
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty())
            family = families.constFirst();
    }
    if (family.isEmpty()) {
        problems << QStringLiteral("No font in %1").arg(fonts.path());
        return problems;
    }
    QFont::insertSubstitution(requestedFamily(), family);
    for (const QString &other : otherFamilies())
        QFont::insertSubstitution(other, family);
    return problems;
}

QString FontInstaller::installedFamily()
{
    const QString family = QFont::substitute(requestedFamily());
    // Qt answers with the name itself when no substitution exists, which here means nothing was
    // installed.
    return family == requestedFamily() ? QString() : family;
}
