#pragma once

#include <QString>

class QColor;
class QFont;

// A font and its colour as one line of text, the form option files store:
//   "Tahoma", 9, [Bold|Underline], [#000080]
class FontTextLine
{
public:
    static QString write(const QFont &font, const QColor &color);
    // False, leaving font and colour untouched, when the line is not of that form.
    static bool read(const QString &line, QFont &font, QColor &color);
};
