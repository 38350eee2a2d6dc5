/*
 * Checks reading and writing integers in ini files, and opening xlsx workbooks and listing their
 * sheets in a combo box. The ini procedures are static and a failed write throws to the caller;
 * the workbook procedures run on an object whose error reports are recorded. A workbook is first
 * written to the fixture's temporary folder, then opened into an XlsxWorkbookHandle, and that
 * handle is passed on to fill the combo.
 */
#include "shared/IniProcedures.h"
#include "platform/files/IniFileError.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

// The procedures with an error reporter that only remembers what it was told.
class RecordingProcedures : public IniProcedures
{
public:
    QStringList errors;

protected:
    void reportError(const QString &englishError, const QString &location) override
    {
        errors << location + QStringLiteral(": ") + englishError;
    }
};

// GoogleTest builds a new fixture for each test, so the folder and the recorded errors start out
// empty.
class IniProceduresTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes each sheet's own name into its first cell, so a test can tell which sheet it was
    // given. The writer counts cells from 0, so this is the cell read below as value(1, 1).
    QString writeWorkbook(const QString &name, const QList<const char *> &sheets) const
    {
        const QString file = path(name);
        lxw_workbook *book = workbook_new(QFile::encodeName(file).constData());
        for (const char *sheet : sheets)
            worksheet_write_string(workbook_add_worksheet(book, sheet), 0, 0, sheet, nullptr);
        // Closing is what saves the file and frees the book, so the path is of use only after
        // this.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return file;
    }

    // Text and data as pairs, so one comparison covers content, order and number of rows.
    static QList<QPair<QString, QString>> items(const QComboBox &combo)
    {
        QList<QPair<QString, QString>> result;
        for (int i = 0; i < combo.count(); ++i)
            result.append({combo.itemText(i), combo.itemData(i).toString()});
        return result;
    }

    QTemporaryDir m_dir;
    RecordingProcedures m_pro;
};

TEST_F(IniProceduresTest, WritesAndReadsOneIntegerOfAFormSizeFile)
{
    const QString file = path(QStringLiteral("DBVarda7_Form105.ini"));
    const QString section = QStringLiteral("MainForm1050100");
    // The same 11 comes back for a new file, a second key and an overwrite, so it does not depend
    // on the value written.
    EXPECT_EQ(IniProcedures::PRO_WriteSettingStringFile(section, QStringLiteral("FormHeight"), file, 640), 11);
    EXPECT_EQ(IniProcedures::PRO_WriteSettingStringFile(section, QStringLiteral("FormWidth"), file, 1024), 11);
    // Overwriting one key must leave its neighbour alone: FormWidth still reads 1024 afterwards.
    EXPECT_EQ(IniProcedures::PRO_WriteSettingStringFile(section, QStringLiteral("FormHeight"), file, 700), 11);
    EXPECT_EQ(IniProcedures::PRO_ReadSettingStringFile(section, QStringLiteral("FormHeight"), file, 5), 700);
    EXPECT_EQ(IniProcedures::PRO_ReadSettingStringFile(section, QStringLiteral("FormWidth"), file, 5), 1024);

    const QString persian = path(QStringLiteral("تنظیمات.ini"));
    IniProcedures::PRO_WriteSettingStringFile(QStringLiteral("فرم اصلی"), QStringLiteral("ارتفاع"), persian, -3);
    EXPECT_EQ(IniProcedures::PRO_ReadSettingStringFile(QStringLiteral("فرم اصلی"), QStringLiteral("ارتفاع"), persian, 5), -3);
}

TEST_F(IniProceduresTest, DefaultsForMissingKeysButZeroForAMissingFile)
{
    const QString file = path(QStringLiteral("sizes.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[S]\r\nText=abc\r\nEmpty=\r\nHalf=1.5\r\n");
    f.close();

    // The default passed in is 480. It is returned when the file exists but the section or key is
    // missing, or the value is no whole number; 1.5 is not cut to 1. Without a readable file the
    // result is 0, so a caller cannot count on its default there.
    const struct { const char *section; const char *key; QString file; int expected; } cases[] = {
        {"S", "Missing", file, 480},
        {"Other", "Text", file, 480},
        {"S", "Text", file, 480},
        {"S", "Empty", file, 480},
        {"S", "Half", file, 480},
        {"S", "Text", path(QStringLiteral("missing.ini")), 0},
        {"S", "Text", m_dir.path(), 0},   // a folder is not a file
        {"S", "Text", QString(), 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IniProcedures::PRO_ReadSettingStringFile(QString::fromLatin1(c.section), QString::fromLatin1(c.key), c.file, 480),
                  c.expected) << c.section << " " << c.key << " " << c.file.toStdString();
    }
}

TEST_F(IniProceduresTest, AnUnwritableFileRaisesToTheCaller)
{
    // The parent folders do not exist and are not created, so the write fails.
    EXPECT_THROW(IniProcedures::PRO_WriteSettingStringFile(QStringLiteral("S"), QStringLiteral("K"),
                                                           path(QStringLiteral("no/such/folder.ini")), 1),
                 IniFileError);
}

TEST_F(IniProceduresTest, OpensTheWorkbookWithItsFirstSheetAndListsTheSheets)
{
    XlsxWorkbookHandle excel;
    ASSERT_TRUE(m_pro.PRO_ExcelFile2VarWorkbookSheet(writeWorkbook(QStringLiteral("three.xlsx"), {"کالا", "Sheet2", "حساب"}), excel));
    EXPECT_TRUE(m_pro.errors.isEmpty()) << m_pro.errors.join(u'\n').toStdString();
    // The handle carries the workbook and its first sheet together; the cell value proves that the
    // sheet can be read, not just named.
    ASSERT_TRUE(excel.worksheet);
    EXPECT_EQ(excel.worksheet->name(), QStringLiteral("کالا"));
    EXPECT_EQ(excel.worksheet->value(1, 1), QVariant(QStringLiteral("کالا")));

    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    EXPECT_TRUE(m_pro.PRO_SheetName2RzCombo(excel, &combo, true));
    EXPECT_EQ(items(combo), (QList<QPair<QString, QString>>{{QStringLiteral("همه"), QStringLiteral("0")},
                                                           {QStringLiteral("کالا"), QStringLiteral("1")},
                                                           {QStringLiteral("Sheet2"), QStringLiteral("2")},
                                                           {QStringLiteral("حساب"), QStringLiteral("3")}}));
    EXPECT_TRUE(m_pro.PRO_SheetName2RzCombo(excel, &combo, false));
    EXPECT_EQ(combo.count(), 3);
    // The data is the sheet's position counted from 1, with or without the extra entry, which
    // leaves "0" free to mean all sheets.
    EXPECT_EQ(combo.itemData(0).toString(), QStringLiteral("1"));

    // A null handle is not an error here: the old rows go, only the entry for all sheets is added,
    // and the call succeeds.
    XlsxWorkbookHandle none;
    EXPECT_TRUE(m_pro.PRO_SheetName2RzCombo(none, &combo, true));
    EXPECT_EQ(items(combo), (QList<QPair<QString, QString>>{{QStringLiteral("همه"), QStringLiteral("0")}}));
    EXPECT_TRUE(m_pro.errors.isEmpty());
}

TEST_F(IniProceduresTest, AShortNameLeavesTheHandleAlone)
{
    XlsxWorkbookHandle excel;
    ASSERT_TRUE(m_pro.PRO_ExcelFile2VarWorkbookSheet(writeWorkbook(QStringLiteral("one.xlsx"), {"S"}), excel));
    const auto before = excel.workbook;
    // This name is turned down without a report, unlike a missing .xlsx file, and the workbook
    // opened before stays in the handle.
    EXPECT_FALSE(m_pro.PRO_ExcelFile2VarWorkbookSheet(QStringLiteral("a.xls"), excel));
    EXPECT_EQ(excel.workbook, before);
    EXPECT_TRUE(excel.worksheet);
    EXPECT_TRUE(m_pro.errors.isEmpty());
}

TEST_F(IniProceduresTest, AnUnreadableWorkbookIsLoggedAndClearsTheHandle)
{
    XlsxWorkbookHandle excel;
    // The handle is filled first, so that the damaged file has something to clear.
    ASSERT_TRUE(m_pro.PRO_ExcelFile2VarWorkbookSheet(writeWorkbook(QStringLiteral("one.xlsx"), {"S"}), excel));
    const QString damaged = path(QStringLiteral("damaged.xlsx"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first four bytes are the mark of a zip archive, which an xlsx file is, so the file looks
    // right at its start and fails only on what follows.
    f.write("PK\x03\x04 not really a workbook");
    f.close();

    for (const QString &file : {damaged, path(QStringLiteral("missing.xlsx"))}) {
        // Cleared for each file, so the count below shows exactly one report per failure.
        m_pro.errors.clear();
        EXPECT_FALSE(m_pro.PRO_ExcelFile2VarWorkbookSheet(file, excel)) << file.toStdString();
        EXPECT_TRUE(excel.isNull());
        EXPECT_FALSE(excel.worksheet);
        ASSERT_EQ(m_pro.errors.size(), 1);
        EXPECT_TRUE(m_pro.errors.first().startsWith(QStringLiteral("PRO_ExcelFile2VarWorkbookSheet: "))) << m_pro.errors.first().toStdString();
    }

    m_pro.errors.clear();
    // The handle is null by now, which alone would be accepted; the report comes from the missing
    // combo.
    EXPECT_FALSE(m_pro.PRO_SheetName2RzCombo(excel, nullptr, true));
    EXPECT_EQ(m_pro.errors.size(), 1);
}

TEST_F(IniProceduresTest, AFirstSheetThatCannotBeTakenKeepsTheWorkbookForTheCaller)
{
    const QString file = writeWorkbook(QStringLiteral("nosheet.xlsx"), {"S", "T"});
    int error = 0;
    // Deleting the first sheet's part from the archive leaves a workbook that still lists S and T
    // but cannot deliver S. If the part were not found, zip_name_locate would give -1 and
    // zip_delete would fail the assertion. The archive on disk changes only at zip_close.
    zip_t *z = zip_open(QFile::encodeName(file).constData(), 0, &error);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zip_delete(z, zip_uint64_t(zip_name_locate(z, "xl/worksheets/sheet1.xml", 0))), 0);
    ASSERT_EQ(zip_close(z), 0);

    XlsxWorkbookHandle excel;
    // False does not mean an empty handle here: the workbook stays and only the worksheet is
    // missing, so callers must test the two separately.
    EXPECT_FALSE(m_pro.PRO_ExcelFile2VarWorkbookSheet(file, excel));
    ASSERT_FALSE(excel.isNull());
    EXPECT_FALSE(excel.worksheet);
    EXPECT_EQ(m_pro.errors.size(), 1);
    QComboBox combo;
    // Listing the names needs only the workbook, so both sheets appear.
    EXPECT_TRUE(m_pro.PRO_SheetName2RzCombo(excel, &combo, false));
    EXPECT_EQ(combo.count(), 2);
}

} // namespace
