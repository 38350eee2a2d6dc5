#include "platform/files/IniFile.h"
#include "platform/files/IniFileError.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("settings.ini")) const { return m_dir.filePath(name); }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, PersianNamesAndValuesRoundTripAsPlainUtf8)
{
    const QString section = QStringLiteral("تنظیمات فرم");
    const QString key = QStringLiteral("نام فروشگاه");
    const QString value = QStringLiteral("فروشگاه «وردا» ۱۴۰۳");

    IniFile ini(path());
    EXPECT_FALSE(ini.existed());
    ini.writeString(section, key, value);
    ini.writeInteger(section, QStringLiteral("FormHeight"), -480);
    ini.save();

    const IniFile again(path());
    EXPECT_TRUE(again.existed());
    EXPECT_EQ(again.readString(section, key, {}), value);
    EXPECT_EQ(again.readInteger(section, QStringLiteral("formheight"), 0), -480);
    // Written as the Windows layout and as UTF-8 text, not escaped.
    EXPECT_EQ(readBytes(), (QStringLiteral("[تنظیمات فرم]\r\nنام فروشگاه=فروشگاه «وردا» ۱۴۰۳\r\nFormHeight=-480\r\n")).toUtf8());
}

TEST_F(IniFileTest, ReadsTheWindowsLayoutAndRewritesOnlyWhatChanged)
{
    writeBytes("\xEF\xBB\xBF; saved sizes\n"
               "[MainForm1050100]\n"
               "  FormHeight = 600 \n"
               "FormWidth=\"800\"\n"
               "FormHeight=1\n"
               "\n"
               "[Other]\n"
               "FormHeight=5\n"
               "[mainform1050100]\n"
               "Extra=9\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("MAINFORM1050100"), QStringLiteral("formheight"), 0), 600);
    EXPECT_EQ(ini.readInteger(QStringLiteral("MainForm1050100"), QStringLiteral("FormWidth"), 0), 800);
    EXPECT_FALSE(ini.value(QStringLiteral("MainForm1050100"), QStringLiteral("Extra")));   // first section wins
    EXPECT_FALSE(ini.value(QStringLiteral("Nowhere"), QStringLiteral("FormHeight")));

    ini.writeInteger(QStringLiteral("mainform1050100"), QStringLiteral("FORMHEIGHT"), 700);
    ini.writeInteger(QStringLiteral("MainForm1050100"), QStringLiteral("Left"), 10);
    ini.writeInteger(QStringLiteral("New"), QStringLiteral("A"), 1);
    ini.save();
    EXPECT_EQ(readBytes(), QByteArray("; saved sizes\r\n"
                                      "[MainForm1050100]\r\n"
                                      "FormHeight=700\r\n"
                                      "FormWidth=\"800\"\r\n"
                                      "FormHeight=1\r\n"
                                      "Left=10\r\n"
                                      "\r\n"
                                      "[Other]\r\n"
                                      "FormHeight=5\r\n"
                                      "[mainform1050100]\r\n"
                                      "Extra=9\r\n"
                                      "[New]\r\n"
                                      "A=1\r\n"));
}

TEST_F(IniFileTest, OnlyDecimalIntegersReadAsIntegers)
{
    const struct { const char *text; int expected; } cases[] = {
        {"12", 12}, {" -7 ", -7}, {"+5", 5}, {"0", 0}, {"2147483647", 2147483647},
        {"abc", 99}, {"12abc", 99}, {"", 99}, {"1.5", 99}, {"2147483648", 99}, {"0x10", 99},
        {"۱۲", 99},   // Persian digits are text, not a number
    };
    for (const auto &c : cases) {
        IniFile ini(path());
        ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QString::fromUtf8(c.text));
        EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("K"), 99), c.expected) << c.text;
    }
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("S"), QStringLiteral("K"), 99), 99);   // missing key
}

TEST_F(IniFileTest, ALineBreakInAValueCannotPlantAKey)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("S"), QStringLiteral("Note"), QStringLiteral("a\r\n[S]\nFormHeight=1"));
    ini.save();
    const IniFile again(path());
    EXPECT_FALSE(again.value(QStringLiteral("S"), QStringLiteral("FormHeight")));
    EXPECT_EQ(again.readString(QStringLiteral("S"), QStringLiteral("Note"), {}), QStringLiteral("a  [S] FormHeight=1"));
}

TEST_F(IniFileTest, SavingWhereNoFileCanBeWrittenThrows)
{
    IniFile ini(m_dir.filePath(QStringLiteral("missing-folder/settings.ini")));
    ini.writeInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
    EXPECT_THROW(ini.save(), IniFileError);
}

} // namespace
