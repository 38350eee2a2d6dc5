/*
 * Drives IniFile against real files in a temporary folder, comparing raw bytes as well as parsed
 * values, because the layout on disk is part of what is being tested. A typical case puts bytes in
 * place, opens an IniFile, changes keys in memory, calls save and then checks the bytes or opens a
 * second object. Changes reach the disk at save, so a reader opened before that sees the old
 * state. Content that is no text is refused at save, not while reading or changing keys.
 */
#include "platform/files/IniFile.h"
#include "platform/files/IniFileError.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder that
// QTemporaryDir removes afterwards.
class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("settings.ini")) const { return m_dir.filePath(name); }

    // Replaces the whole content. The local QFile closes on return, so the bytes are on disk
    // before an IniFile opens the same path. A failed ASSERT leaves this helper only; the calling
    // test carries on.
    void writeBytes(const QByteArray &bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Opened without the Text flag, so CR and LF arrive as stored. A file that cannot be opened
    // gives an empty array, the same as an empty file.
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

    // A second object is needed here: it can know the values only from the saved bytes, not from
    // what the first one holds in memory.
    const IniFile again(path());
    EXPECT_TRUE(again.existed());
    EXPECT_EQ(again.readString(section, key, {}), value);
    // The key was written as FormHeight and is asked for in lower case, so key lookup must ignore
    // case.
    EXPECT_EQ(again.readInteger(section, QStringLiteral("formheight"), 0), -480);
    // Written as the Windows layout and as UTF-8 text, not escaped.
    EXPECT_EQ(readBytes(), (QStringLiteral("[تنظیمات فرم]\r\nنام فروشگاه=فروشگاه «وردا» ۱۴۰۳\r\nFormHeight=-480\r\n")).toUtf8());
}

TEST_F(IniFileTest, ReadsTheWindowsLayoutAndRewritesOnlyWhatChanged)
{
    // Packs the awkward cases into one file: a UTF-8 mark, lone line feeds, blanks around a key
    // and its value, a quoted number, a key given twice and a section given twice in different
    // case.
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
    // Of the two FormHeight lines the first one counts, so the result is 600 and not 1. The blanks
    // around the number are dropped.
    EXPECT_EQ(ini.readInteger(QStringLiteral("MAINFORM1050100"), QStringLiteral("formheight"), 0), 600);
    // The quotes are taken off for reading only; the untouched line keeps them when the file is
    // saved.
    EXPECT_EQ(ini.readInteger(QStringLiteral("MainForm1050100"), QStringLiteral("FormWidth"), 0), 800);
    EXPECT_FALSE(ini.value(QStringLiteral("MainForm1050100"), QStringLiteral("Extra")));   // first section wins
    EXPECT_FALSE(ini.value(QStringLiteral("Nowhere"), QStringLiteral("FormHeight")));

    // The changed line keeps the file's spelling, FormHeight, but loses its indent and inner
    // blanks. The later duplicate, FormHeight=1, stays as it is.
    ini.writeInteger(QStringLiteral("mainform1050100"), QStringLiteral("FORMHEIGHT"), 700);
    // A new key goes after the last key of its section and before the blank line that follows; a
    // new section goes to the end of the file.
    ini.writeInteger(QStringLiteral("MainForm1050100"), QStringLiteral("Left"), 10);
    ini.writeInteger(QStringLiteral("New"), QStringLiteral("A"), 1);
    ini.save();
    // The mark and the file's own line breaks stay; new lines take them too.
    EXPECT_EQ(readBytes(), QByteArray("\xEF\xBB\xBF; saved sizes\n"
                                      "[MainForm1050100]\n"
                                      "FormHeight=700\n"
                                      "FormWidth=\"800\"\n"
                                      "FormHeight=1\n"
                                      "Left=10\n"
                                      "\n"
                                      "[Other]\n"
                                      "FormHeight=5\n"
                                      "[mainform1050100]\n"
                                      "Extra=9\n"
                                      "[New]\n"
                                      "A=1\n"));
}

// A literal with the NULs inside it.
template <std::size_t N>
QByteArray raw(const char (&bytes)[N])
{
    // The length is passed because the QByteArray constructor would otherwise stop at the first
    // NUL. N counts the terminator of the literal, hence N - 1.
    return QByteArray(bytes, N - 1);
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    // Without WriteBom the encoder emits no byte order mark, and the cases built here are meant to
    // start with one.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

// Writing one key changes that key's line and no other byte: comments in a
// Windows code page, UTF-16 and UTF-32 files, lone line feeds, a last line
// without its break.
TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherByte)
{
    // The K line ends in a lone LF while the others end in CR LF, and the last line has no break,
    // so a writer that evens out line ends fails the comparison.
    const QString text = QStringLiteral("; سلام ü\r\n[S]\r\nK=1\nOther=x\r\n; end");
    // The bytes E9, A9, FF and FE in the first case are not valid UTF-8, so decoding and encoding
    // the whole file again would alter them. FF FE stands in the middle there and must not be
    // taken for a UTF-16 mark.
    const struct
    {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"Latin-1 comment", QByteArray("; caf\xE9 \xA9\r\n[S]\r\nK=1\r\n; \xFF\xFE tail\r\n"),
         QByteArray("; caf\xE9 \xA9\r\n[S]\r\nK=2\r\n; \xFF\xFE tail\r\n")},
        {"UTF-8 without mark, no last break", text.toUtf8(), QString(text).replace(u"K=1"_s, u"K=2"_s).toUtf8()},
        {"UTF-16LE", encoded(QStringConverter::Utf16LE, text),
         encoded(QStringConverter::Utf16LE, QString(text).replace(u"K=1"_s, u"K=2"_s))},
        {"UTF-16BE", encoded(QStringConverter::Utf16BE, text),
         encoded(QStringConverter::Utf16BE, QString(text).replace(u"K=1"_s, u"K=2"_s))},
        {"UTF-32LE", encoded(QStringConverter::Utf32LE, text),
         encoded(QStringConverter::Utf32LE, QString(text).replace(u"K=1"_s, u"K=2"_s))},
        {"UTF-32BE", encoded(QStringConverter::Utf32BE, text),
         encoded(QStringConverter::Utf32BE, QString(text).replace(u"K=1"_s, u"K=2"_s))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.before);
        IniFile ini(path());
        // A failed ASSERT ends the whole test, so the cases after it do not run.
        ASSERT_TRUE(ini.isText());
        EXPECT_EQ(ini.readInteger(u"S"_s, u"K"_s, 0), 1);
        ini.writeInteger(u"S"_s, u"K"_s, 2);
        ini.save();
        EXPECT_EQ(readBytes(), c.after);
        EXPECT_EQ(IniFile(path()).readInteger(u"S"_s, u"K"_s, 0), 2);
    }
}

// A file that is no text (a NUL inside a value, a binary file, an endless
// device) holds no keys and is never written.
TEST_F(IniFileTest, AFileThatIsNoTextIsNeitherReadNorWritten)
{
    QByteArray binary(1024 * 1024, '\0');
    // The product passes the range of int (1048575 * 7919 is about 8.3 billion), hence qint64. The
    // values run 0, 138, 25 and so on, with a NUL at every 251st byte.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(qint64(i) * 7919 % 251);
    const QByteArray cases[] = {raw("[S]\r\nFormHeight=4\0" "80\r\n"), binary,
                                raw("\xFF\xFE[\x00S\x00]")};   // UTF-16 cut in half a unit
    for (const QByteArray &bytes : cases) {
        writeBytes(bytes);
        IniFile ini(path());
        EXPECT_FALSE(ini.isText());
        EXPECT_EQ(ini.readInteger(u"S"_s, u"FormHeight"_s, -1), -1);
        // Changing a key is accepted in memory even here; the refusal comes from save, and the
        // bytes on disk must then be the same as before.
        ini.writeInteger(u"S"_s, u"FormHeight"_s, 600);
        EXPECT_THROW(ini.save(), IniFileError);
        EXPECT_EQ(readBytes(), bytes);
    }
    // Reading this device never reaches an end, so the constructor has to give up by itself or the
    // test hangs.
    const IniFile endless(QStringLiteral("/dev/zero"));
    EXPECT_FALSE(endless.isText());
}

TEST_F(IniFileTest, OnlyDecimalIntegersReadAsIntegers)
{
    // The fallback 99 is none of the valid results, so it shows that the text was rejected.
    // 2147483647 is the largest 32-bit int; one more no longer fits and falls back.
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
    // The loop never saves, so this object finds no file at all and still answers with the
    // fallback.
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("S"), QStringLiteral("K"), 99), 99);   // missing key
}

TEST_F(IniFileTest, ALineBreakInAValueCannotPlantAKey)
{
    IniFile ini(path());
    // Each CR and each LF turns into one space: the CR LF after "a" gives two, the lone LF after
    // "[S]" gives one. The value stays on a single line, so its tail cannot be parsed as a section
    // or key.
    ini.writeString(QStringLiteral("S"), QStringLiteral("Note"), QStringLiteral("a\r\n[S]\nFormHeight=1"));
    ini.save();
    const IniFile again(path());
    EXPECT_FALSE(again.value(QStringLiteral("S"), QStringLiteral("FormHeight")));
    EXPECT_EQ(again.readString(QStringLiteral("S"), QStringLiteral("Note"), {}), QStringLiteral("a  [S] FormHeight=1"));
}

TEST_F(IniFileTest, SavingWhereNoFileCanBeWrittenThrows)
{
    // IniFile does not create the parent folder. Opening the path and setting a key still work;
    // the error comes at save.
    IniFile ini(m_dir.filePath(QStringLiteral("missing-folder/settings.ini")));
    ini.writeInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
    EXPECT_THROW(ini.save(), IniFileError);
}

} // namespace
