/*
 * Pins what the company form keeps on disk in one folder: the path of the company list, the mode
 * and provider choices, and the list itself. Tests either save through CompanyFormFiles and look
 * at the raw bytes, or write raw bytes and read them back through it, so both the format and its
 * reading are fixed. Problems come out through a callback that collects their English text in a
 * list, which lets a test tell a silent default from a reported one.
 */
#include "frame/company/CompanyFormFiles.h"
#include "frame/company/PlainTextFile.h"
#include "platform/security/SecretBox.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CompanyFormFilesTest : public ::testing::Test
{
protected:
    // Declaration order matters: box and files take their paths from dir, and files is given box,
    // so each stands after what it uses. The folder is destroyed last.
    QTemporaryDir dir;
    SecretBox box{dir.filePath(QStringLiteral("Installation.key"))};
    QStringList reports;
    CompanyFormFiles files{dir.path(), box,
                           [this](const std::exception *, const QString &english, const QString &) { reports << english; }};

    // A failed open ends only this helper, not the test that called it. The file is closed on
    // return, so the bytes are on disk before the next read.
    void writeBytes(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both read as empty bytes here.
    QByteArray readBytes(const QString &name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CompanyFormFilesTest, ListPathDefaultsAndRoundTrips)
{
    EXPECT_EQ(files.locateList(), dir.filePath(QStringLiteral("CompSetting.cnf")));
    // The test never creates this folder, so the path has to come back without a list being there.
    const QString persian = dir.filePath(QStringLiteral("شرکت ها/دفتر.cnf"));
    ASSERT_TRUE(files.recordListPath(persian));
    EXPECT_TRUE(readBytes(QStringLiteral("ConfigCo.sys")).endsWith("\r\n"));
    EXPECT_EQ(files.locateList(), persian);

    // Written by an earlier version in the Persian code page, with spaces.
    QStringEncoder cp1256("windows-1256");
    // Not each Qt build knows this code page; without it the old format cannot be produced here.
    if (cp1256.isValid()) {
        writeBytes(QStringLiteral("ConfigCo.sys"), "  " + QByteArray(cp1256(persian)) + "\r\n\r\n");
        EXPECT_EQ(files.locateList(), persian);
    }
}

TEST_F(CompanyFormFilesTest, ChoicesRoundTrip)
{
    ASSERT_TRUE(files.saveChoices(true, 1, 3));
    // Cloud mode is stored as 2. The literal is split because a hex escape would swallow the digit
    // that follows it.
    EXPECT_EQ(readBytes(QStringLiteral("SysTypeDB.vlb")), QByteArray("\xEF\xBB\xBF" "2\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("SysDB.vlb")), QByteArray("\xEF\xBB\xBF" "1\r\n3\r\n"));
    const CompanyFormFiles::Choices c = files.restoreChoices(true);
    EXPECT_EQ(c.cloud, std::optional<bool>(true));
    EXPECT_EQ(c.providerIndex, 1);
    EXPECT_EQ(c.currentRow, std::optional<int>(3));
}

TEST_F(CompanyFormFilesTest, ModeFileReadsAsTheFormExpects)
{
    struct Case
    {
        const char *content;
        std::optional<bool> cloud;
    };
    // Trimmed text of exactly 2 means cloud, other text means not cloud, and a blank file gives no
    // answer at all. None of them is reported, not even x.
    const Case cases[] = {{" 2 \r\n", true}, {"2", true}, {"1\r\n", false}, {"x", false}, {"7", false},
                          {"\r\n", std::nullopt}, {"", std::nullopt}};
    for (const Case &c : cases) {
        writeBytes(QStringLiteral("SysTypeDB.vlb"), c.content);
        EXPECT_EQ(files.restoreChoices(true).cloud, c.cloud) << c.content;
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(CompanyFormFilesTest, ChoiceFileBadNumbersGiveTheDefaults)
{
    struct Case
    {
        const char *content;
        int provider;
        std::optional<int> row;
        int reports;
    };
    // The first line is the provider and the second the row. Row 0 counts as no row. An unreadable
    // x gives provider 2 and one report, while a blank first line gives 2 silently.
    const Case cases[] = {
        {"1\r\n3\r\n", 1, 3, 0},          // SQLNCLI10.1; and the third row
        {"1\r\n0\r\n", 1, std::nullopt, 0},
        {"0", 0, std::nullopt, 0},        // one line leaves the row alone
        {"x\r\n2\r\n", 2, 2, 1},
        {"1\r\ny\r\n", 1, std::nullopt, 1},
        {"\r\n4\r\n", 2, 4, 0},
    };
    for (const Case &c : cases) {
        reports.clear();
        writeBytes(QStringLiteral("SysDB.vlb"), c.content);
        const CompanyFormFiles::Choices got = files.restoreChoices(true);
        EXPECT_EQ(got.providerIndex, c.provider) << c.content;
        EXPECT_EQ(got.currentRow, c.row) << c.content;
        EXPECT_EQ(reports.size(), c.reports) << c.content;
    }
}

TEST_F(CompanyFormFilesTest, NothingIsRestoredWithoutAnOpenList)
{
    // Saved first, so that the empty answer below comes from the false argument and not from
    // missing files.
    ASSERT_TRUE(files.saveChoices(true, 0, 2));
    const CompanyFormFiles::Choices c = files.restoreChoices(false);
    EXPECT_FALSE(c.cloud.has_value());
    EXPECT_EQ(c.providerIndex, CompanyFormFiles::kDefaultProvider);
    EXPECT_FALSE(c.currentRow.has_value());
}

TEST_F(CompanyFormFilesTest, ListRoundTripsAndAnUnreadableOneIsReported)
{
    const QString path = dir.filePath(QStringLiteral("CompSetting.cnf"));
    EXPECT_EQ(files.loadList(path)->list.RecordCount(), 0);   // missing: an empty list
    CompanyList list;
    list.appendPlaceholder(QStringLiteral("sa"), QStringLiteral("580264731"));
    ASSERT_TRUE(files.saveList(list, path));
    const auto loaded = files.loadList(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->list.holdsOnlyPlaceholder());
    EXPECT_FALSE(readBytes(QStringLiteral("CompSetting.cnf")).contains("580264731"));

    writeBytes(QStringLiteral("CompSetting.cnf"), "not a list");
    EXPECT_FALSE(files.loadList(path).has_value());
    // The count covers the whole test: the missing file and the good load before it added no
    // report.
    EXPECT_EQ(reports.size(), 1);
}

} // namespace
