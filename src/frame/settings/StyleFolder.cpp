#include "frame/settings/StyleFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kMaxStyleBytes = 4 * 1024 * 1024;

} // namespace

bool StyleFolder::exists() const
{
    return !m_styles.isEmpty() && QDir(m_styles).exists();
}

QStringList StyleFolder::styles() const
{
    QStringList names;
    const QStringList files = QDir(m_styles).entryList({u"*.vsf"_s}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files) {
        const QString name = file.chopped(4);
        if (name.trimmed().isEmpty())
            continue;
        names << name;
        if (names.size() == kMaxStyles)
            break;
    }
    return names;
}

// A style name is a file name of the styles folder, never a path.
bool StyleFolder::isPlainName(const QString &style)
{
    return !style.trimmed().isEmpty() && !style.contains(u'/') && !style.contains(u'\\') && style != u".."_s;
}

QString StyleFolder::stylePath(const QString &style) const
{
    return QDir(m_styles).filePath(style + u".vsf"_s);
}

QString StyleFolder::previewPath(const QString &style) const
{
    if (!isPlainName(style))
        return {};
    const QString path = QDir(m_styles).filePath(style + u".png"_s);
    return QFileInfo(path).isFile() ? path : QString();
}

bool StyleFolder::isValidStyle(const QString &style) const
{
    if (!isPlainName(style))
        return false;
    QFile file(stylePath(style));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxStyleBytes)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString sheet = utf8.decode(file.readAll());
    if (utf8.hasError() || sheet.trimmed().isEmpty())
        return false;
    int depth = 0;
    bool sawBlock = false;
    for (QChar c : sheet) {
        if (c == u'{') {
            ++depth;
            sawBlock = true;
        } else if (c == u'}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0 && sawBlock;
}

QString StyleFolder::activeStyle() const
{
    QFile file(QDir(m_program).filePath(managerFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromUtf8(file.readLine(1024)).trimmed();
    return line.endsWith(u".vsf"_s, Qt::CaseInsensitive) ? line.chopped(4) : line.section(u'.', 0, 0);
}

bool StyleFolder::choose(const QString &style) const
{
    if (!isValidStyle(style))
        return false;
    QSaveFile file(QDir(m_program).filePath(managerFileName()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((style + u".vsf\n"_s).toUtf8());
    return file.commit();
}
