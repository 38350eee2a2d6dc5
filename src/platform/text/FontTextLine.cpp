/*
 * Turns a font and its colour into one line of text and back. The style words that write joins
 * with "|" are the ones read looks for, so both directions rest on the same four constants.
 */
#include "FontTextLine.h"

#include <QColor>
#include <QFont>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kBold = QStringLiteral("Bold");
const QString kItalic = QStringLiteral("Italic");
const QString kUnderline = QStringLiteral("Underline");
const QString kStrikeout = QStringLiteral("Strikeout");

QStringList stylesOf(const QFont &font)
{
    QStringList styles;
    if (font.bold())
        styles << kBold;
    if (font.italic())
        styles << kItalic;
    if (font.underline())
        styles << kUnderline;
    if (font.strikeOut())
        styles << kStrikeout;
    return styles;
}

} // namespace

QString FontTextLine::write(const QFont &font, const QColor &color)
{
    // An opaque colour is written as #rrggbb. Any other takes the eight-digit form with the alpha
    // first, so that the transparency survives the round trip.
    const QString colorName = color.alpha() == 255 ? color.name() : color.name(QColor::HexArgb);
    return QStringLiteral("\"%1\", %2, [%3], [%4]")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(stylesOf(font).join(QLatin1Char('|')), colorName);
}

bool FontTextLine::read(const QString &line, QFont &font, QColor &color)
{
    // The captures are family, size, styles and colour: the line "Tahoma", 9, [Bold|Underline],
    // [#000080] gives Tahoma, 9, Bold|Underline and #000080. The style and colour lists may be
    // empty.
    static const QRegularExpression pattern(QStringLiteral(R"re(^"(.*)", (-?\d+), \[([^\]]*)\], \[([^\]]*)\]$)re"));
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    if (!match.hasMatch())
        return false;
    // The colour is checked before the font is touched, so a refused line changes neither.
    const QColor readColor = QColor::fromString(match.captured(4));
    if (!readColor.isValid())
        return false;

    const QStringList styles = match.captured(3).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    font.setFamily(match.captured(1));
    const int size = match.captured(2).toInt();
    // A font sized in pixels reports -1 points; the caller's size then stays.
    if (size > 0)
        font.setPointSize(size);
    font.setBold(styles.contains(kBold));
    font.setItalic(styles.contains(kItalic));
    font.setUnderline(styles.contains(kUnderline));
    font.setStrikeOut(styles.contains(kStrikeout));
    color = readColor;
    return true;
}
