#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// The stored text forms of a main-form item's look, shared by the
// appearance form that writes them and the appliers that read them: a
// colour is a colour name ("clBtnFace", "clWhite", ...) or "$" and eight
// hexadecimal digits of the 32-bit colour value, blue-green-red from the
// high byte down ("$000000FF" is red); a font style is one of "fsBold",
// "fsItalic", "fsUnderline", "fsStrikeOut".
namespace ItemLookText {

QString colourText(const QColor &colour);
// Empty or unknown texts answer nothing.
std::optional<QColor> colourOf(const QString &text);

// The first style of bold, italic, underline, strike-out that the font
// has; the previous text when it has none.
QString fontStyleText(const QFont &font, const QString &previous);
// Sets the one style the text names (and clears the others).
void applyFontStyle(QFont &font, const QString &text);

} // namespace ItemLookText
