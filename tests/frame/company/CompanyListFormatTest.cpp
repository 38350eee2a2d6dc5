/*
 * Pins the text notation of the company list on two levels. ComponentText turns nested object text
 * into a tree and back and refuses broken or overly deep input; CompanyListFile maps such text to
 * rows and fields and passes the passwords through a SecretBox. Most tests stay in memory with
 * fromText and toText, starting from an old list given as a literal. The last one writes real
 * files, since it is about what a failed save leaves on disk.
 */
#include "frame/company/CompanyListFile.h"
#include "frame/company/ComponentText.h"
#include "platform/security/SecretBox.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A list as an earlier version wrote it: plain password, two fields more,
// a Persian name in character codes continued on the next line.
const char *kOldList =
    "object MemTableData: TMemTableDataEh\r\n"
    "  object DataStruct: TMTDataStructEh\r\n"
    "    object CompName: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompName'\r\n"
    "      StringDataType = fdtStringEh\r\n"
    "      DisplayWidth = 100\r\n"
    "      Size = 100\r\n"
    "    end\r\n"
    "    object CompID: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompID'\r\n"
    "      Size = 10\r\n"
    "    end\r\n"
    "    object CompServer: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompServer'\r\n"
    "    end\r\n"
    "    object CompUserName: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompUserName'\r\n"
    "    end\r\n"
    "    object CompUserPass: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompUserPass'\r\n"
    "    end\r\n"
    "    object CompDesc: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompDesc'\r\n"
    "    end\r\n"
    "    object CompYear: TMTStringDataFieldEh\r\n"
    "      FieldName = 'CompYear'\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object RecordsList: TRecordsListEh\r\n"
    "    Data = (\r\n"
    "      (\r\n"
    "        #1588#1585#1705#1578' A'#39's' +\r\n"
    "          ' Co'\r\n"
    "        '0001'\r\n"
    "        '(Local)\\SqlVarda'\r\n"
    "        'sa'\r\n"
    "        'old''pass'\r\n"
    "        Null\r\n"
    "        '1402')\r\n"
    "      (\r\n"
    "        'Second'\r\n"
    "        '0002'\r\n"
    "        'db.example:5433'\r\n"
    "        'u2'\r\n"
    "        Null\r\n"
    "        Null\r\n"
    "        Null))\r\n"
    "  end\r\n"
    "end\r\n";

class CompanyListFormat : public ::testing::Test
{
protected:
    // box takes its key path from dir, so dir has to be declared first.
    QTemporaryDir dir;
    SecretBox box{dir.filePath(QStringLiteral("Installation.key"))};
};

TEST_F(CompanyListFormat, TextValuesSurviveTheNotation)
{
    // Chosen for what the notation treats specially: the empty text, quotes, letters outside
    // ASCII, the # and + signs inside a text, and a control character.
    const QStringList texts = {QString(), QStringLiteral("plain"), QStringLiteral("it's"),
                               QStringLiteral("شرکت نمونه"), QStringLiteral("a'ب'c #1 + x"),
                               QStringLiteral("tab\there")};
    for (const QString &text : texts) {
        ComponentText::Object root;
        root.name = QStringLiteral("R");
        root.className = QStringLiteral("TR");
        root.properties = {{QStringLiteral("V"), ComponentText::Value::ofText(text)}};
        const QString written = ComponentText::write(root);
        // Letters outside ASCII must be written as character codes, so the result does not depend
        // on the code page a reader assumes.
        for (const QChar c : written)
            ASSERT_LT(c.unicode(), 127) << written.toStdString();
        EXPECT_EQ(ComponentText::parse(written).property(QStringLiteral("V"))->text, text);
    }
}

TEST_F(CompanyListFormat, BrokenTextIsRefused)
{
    // In order: a text not closed on its line, an object without its end, a first word other than
    // object, and a list left open.
    for (const char *bad : {"object A: TA\r\n  X = 'open\r\nend\r\n", "object A: TA\r\n  X = 1\r\n",
                            "thing A: TA\r\nend\r\n", "object A: TA\r\n  X = ('a'\r\nend\r\n"})
        EXPECT_THROW(ComponentText::parse(QString::fromLatin1(bad)), ComponentText::Error) << bad;
}

TEST_F(CompanyListFormat, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    // Lists and objects nest in different ways, so both are tried. A reader that calls itself for
    // each level could run out of stack, which would end the whole test program instead of
    // throwing an Error that can be caught.
    const QString lists = QStringLiteral("object A: TA\r\n  X = ") + QString(50000, QLatin1Char('('));
    const QString objects = QStringLiteral("object A: TA\r\n").repeated(50000);
    for (const QString &bad : {lists, objects})
        EXPECT_THROW(ComponentText::parse(bad), ComponentText::Error);
    // Nesting as deep as real lists go still reads.
    const QString fine = QStringLiteral("object A: TA\r\n  X = ") + QString(20, QLatin1Char('('))
                         + QString(20, QLatin1Char(')')) + QStringLiteral("\r\nend\r\n");
    EXPECT_NO_THROW(ComponentText::parse(fine));
}

TEST_F(CompanyListFormat, OldListLoadsKeepsItsFieldsAndIsWrittenBackProtected)
{
    const CompanyListFile::Loaded loaded = CompanyListFile::fromText(QString::fromLatin1(kOldList), box);
    const CompanyList &list = loaded.list;
    ASSERT_EQ(list.RecordCount(), 2);
    // Five fields the form knows plus CompDesc and CompYear. Extra fields are kept, since dropping
    // them would lose data on the next save.
    EXPECT_EQ(list.fields().size(), 7);
    // The four codes spell شرکت, #39 is the apostrophe and the + joins the piece on the next line,
    // which gives شرکت A's Co.
    EXPECT_EQ(list.text(0, QStringLiteral("CompName")), QStringLiteral("شرکت A's Co"));
    // A doubled quote inside a text stands for a single one.
    EXPECT_EQ(list.text(0, QStringLiteral("CompUserPass")), QStringLiteral("old'pass"));
    EXPECT_TRUE(list.value(0, QStringLiteral("CompDesc")).isNull());
    EXPECT_EQ(list.text(0, QStringLiteral("CompYear")), QStringLiteral("1402"));
    // Null is kept apart from an empty text, here and after the round trip below.
    EXPECT_TRUE(list.value(1, QStringLiteral("CompUserPass")).isNull());

    const QString written = CompanyListFile::toText(list, box);
    // Looks for the spelling with the doubled quote, because that is how the notation would write
    // the password if it were left plain.
    EXPECT_FALSE(written.contains(QStringLiteral("old''pass")));
    EXPECT_TRUE(written.contains(SecretBox::marker()));
    // The protected text is read back with the same box and compared by value, so passwords, nulls
    // and the two extra fields must all return unchanged.
    const CompanyListFile::Loaded again = CompanyListFile::fromText(written, box);
    ASSERT_EQ(again.list.RecordCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (const QString &field : list.fields())
            EXPECT_EQ(again.list.value(row, field), list.value(row, field)) << field.toStdString();
}

TEST_F(CompanyListFormat, PasswordOfAnotherInstallationLeavesTheRowUsable)
{
    QTemporaryDir other;
    // A key file in another folder stands for another installation, so box cannot open what this
    // one protects.
    SecretBox foreign(other.filePath(QStringLiteral("k")));
    CompanyList list;
    const int row = list.append();
    list.setValue(row, QStringLiteral("CompName"), QStringLiteral("X"));
    list.setValue(row, QStringLiteral("CompUserPass"), QStringLiteral("secret"));
    const CompanyListFile::Loaded loaded = CompanyListFile::fromText(CompanyListFile::toText(list, foreign), box);
    // One unreadable password must not cost the user the list: the row loads with an empty
    // password, and the company's name is returned so that it can be reported.
    EXPECT_EQ(loaded.list.text(0, QStringLiteral("CompUserPass")), QString());
    EXPECT_EQ(loaded.unreadablePasswords, QStringList{QStringLiteral("X")});
}

TEST_F(CompanyListFormat, FailedSaveKeepsTheOldList)
{
    const QString path = dir.filePath(QStringLiteral("CompSetting.cnf"));
    CompanyListFile file(box);
    CompanyList list = CompanyListFile::fromText(QString::fromLatin1(kOldList), box).list;
    file.write(list, path);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    // A damaged key makes the write fail before anything reaches the disk.
    QFile key(dir.filePath(QStringLiteral("Installation.key")));
    // Opening for writing empties the file, so only five bytes are left where the key was.
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();
    // Built after the key was overwritten, so it has only the damaged file to work from.
    SecretBox damaged(dir.filePath(QStringLiteral("Installation.key")));
    list.setValue(0, QStringLiteral("CompUserPass"), QStringLiteral("new"));
    EXPECT_THROW(CompanyListFile(damaged).write(list, path), std::exception);
    // The same QFile is opened again by its path, so it would also see a file that had been put in
    // place of the old one.
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    // The two are the list and the key.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);   // no temporary left behind
}

} // namespace
