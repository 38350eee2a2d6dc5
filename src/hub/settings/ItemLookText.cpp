/*
 * Converts between QColor or QFont and the short texts stored for them. colourOf tries the "$"
 * form, then the fixed names, then the palette, while colourText writes just the "$" form. A font
 * style text holds a single style, so a font with several comes back with one.
 */
#include "hub/settings/ItemLookText.h"

#include <QApplication>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace {

// rgb is in Qt's red-green-blue order, the reverse of the "$" text: clMaroon is 0x800000 here but
// "$00000080" as text.
struct NamedColour
{
    const char *name;
    QRgb rgb;
};

// The fixed colour names; the system colours follow the palette.
const NamedColour kNamed[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},   {"clPurple", 0x800080}, {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000},    {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
    {"clCream", 0xFFFBF0},  {"clSkyBlue", 0xA6CAF0}, {"clMoneyGreen", 0xC0DCC0}, {"clMedGray", 0xA4A0A0},
};

std::optional<QColor> systemColour(const QString &name)
{
    // Read at each call, so a changed application palette is picked up; the answer itself is a
    // fixed colour.
    const QPalette palette = QApplication::palette();
    if (name == u"clBtnFace"_s)
        return palette.color(QPalette::Button);
    if (name == u"clWindow"_s)
        return palette.color(QPalette::Base);
    if (name == u"clWindowText"_s || name == u"clBtnText"_s)
        return palette.color(QPalette::WindowText);
    if (name == u"clHighlight"_s)
        return palette.color(QPalette::Highlight);
    return std::nullopt;
}

} // namespace

QString ItemLookText::colourText(const QColor &colour)
{
    // Red 255, green 128, blue 0 gives 0x0080FF, written as "$000080FF".
    const quint32 value = (quint32(colour.blue()) << 16) | (quint32(colour.green()) << 8) | quint32(colour.red());
    return u"$"_s + QString::number(value, 16).toUpper().rightJustified(8, u'0');
}

std::optional<QColor> ItemLookText::colourOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() == 9 && t.startsWith(u'$')) {
        bool ok = false;
        const quint32 value = t.mid(1).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // The high byte is ignored, so "$FF0000FF" reads as the same red as "$000000FF".
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    for (const NamedColour &c : kNamed)
        if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(c.rgb);
    return systemColour(t);
}

QString ItemLookText::fontStyleText(const QFont &font, const QString &previous)
{
    // The order of the tests decides: bold and italic together are stored as "fsBold".
    if (font.bold())
        return u"fsBold"_s;
    if (font.italic())
        return u"fsItalic"_s;
    if (font.underline())
        return u"fsUnderline"_s;
    if (font.strikeOut())
        return u"fsStrikeOut"_s;
    return previous;
}

void ItemLookText::applyFontStyle(QFont &font, const QString &text)
{
    const QString t = text.trimmed();
    // An unknown text matches none of the four and so clears them all; ItemLookApplier::apply
    // skips the call for a blank text.
    font.setBold(t == u"fsBold"_s);
    font.setItalic(t == u"fsItalic"_s);
    font.setUnderline(t == u"fsUnderline"_s);
    font.setStrikeOut(t == u"fsStrikeOut"_s);
}
