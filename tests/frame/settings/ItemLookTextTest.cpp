#include "hub/settings/ItemLookText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ItemLookText, ColoursGoBlueGreenRedAndComeBack)
{
    EXPECT_EQ(ItemLookText::colourText(QColor(255, 0, 0)), u"$000000FF"_s);
    EXPECT_EQ(ItemLookText::colourText(QColor(0x12, 0x34, 0x56)), u"$00563412"_s);
    EXPECT_EQ(ItemLookText::colourOf(u"$00563412"_s), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ItemLookText::colourOf(u"clWhite"_s), QColor(Qt::white));
    EXPECT_EQ(ItemLookText::colourOf(u"clNavy"_s), QColor(0, 0, 0x80));
    for (const QString &bad : {u""_s, u"$12"_s, u"$00GG0000"_s, u"clNoSuch"_s, u"#FF0000"_s})
        EXPECT_FALSE(ItemLookText::colourOf(bad).has_value()) << bad.toStdString();
}

TEST(ItemLookText, AFontKeepsOneStyleTheFirstInOrder)
{
    QFont font;
    font.setBold(true);
    font.setItalic(true);
    EXPECT_EQ(ItemLookText::fontStyleText(font, u"fsUnderline"_s), u"fsBold"_s);
    font.setBold(false);
    EXPECT_EQ(ItemLookText::fontStyleText(font, QString()), u"fsItalic"_s);
    EXPECT_EQ(ItemLookText::fontStyleText(QFont(), u"fsStrikeOut"_s), u"fsStrikeOut"_s);
    ItemLookText::applyFontStyle(font, u"fsUnderline"_s);
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.italic());
}

} // namespace
