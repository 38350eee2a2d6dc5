/*
 * Tests the path from an xlsx file to typed cell values, and the parts it rests on: cell
 * references, date serials, number formats and styles. Ordinary workbooks come from libxlsxwriter,
 * while hand-written XML zipped by writeZip gives forms and damage that such a library would not
 * produce. XlsxReader is used in a fixed order: open loads the list of sheets, then readSheet(n),
 * counted from 1, parses one of them. Either step can fail, and errorString then holds the reason.
 * The damage tests depend on which of the two steps reports a fault.
 */
#include "platform/files/XlsxReader.h"
#include "platform/files/XlsxSheetParser.h"
#include "platform/files/XlsxStyles.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

// The sheet is tied to its part by r:id: rId1 is looked up in WorkbookRels, whose target is
// relative to xl/, giving xl/worksheets/sheet1.xml.
const QString WorkbookXml = QStringLiteral(
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
const QString WorkbookRels = QStringLiteral(
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\""
    " Target=\"worksheets/sheet1.xml\"/></Relationships>");

QString sheetXml(const QString &sheetData)
{
    return QStringLiteral("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<sheetData>%1</sheetData></worksheet>").arg(sheetData);
}

// A zip of the given parts, stored uncompressed so that a test can find and
// change the bytes of a part inside the file.
void writeZip(const QString &path, const QMap<QString, QString> &parts)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // zip_source_buffer does not copy its data, and the parts are read when zip_close writes the
    // archive. The list keeps the UTF-8 bytes alive until then; a temporary in the loop would
    // leave dangling pointers.
    QList<QByteArray> keep;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        keep << it.value().toUtf8();
        zip_source_t *src = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        const zip_int64_t index = zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        // A fatal assertion returns from this helper alone, so the calling test carries on,
        // possibly with an incomplete file.
        ASSERT_GE(index, 0);
        zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

QMap<QString, QString> workbookWithSheet(const QString &sheetData)
{
    // These three parts are a bare minimum: there is no root relationships part, no shared string
    // table and no styles part. Tests below make use of each of these gaps.
    return {{QStringLiteral("xl/workbook.xml"), WorkbookXml},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), WorkbookRels},
            {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(sheetData)}};
}

class XlsxReaderTest : public ::testing::TestWithParam<bool>
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Two sheets as a spreadsheet program writes them: texts shared between
    // cells (or written inline when the writer saves memory), numbers, a
    // date, a date with a time and a boolean.
    QString writeSampleWorkbook(bool constantMemory) const
    {
        const QString file = path(QStringLiteral("sample.xlsx"));
        lxw_workbook_options options{};
        // In constant memory mode libxlsxwriter flushes a row once a later one is begun, so cells
        // must be written in row order, as they are below. Strings then go inline into the sheet
        // instead of into the shared table.
        options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
        lxw_workbook *book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
        lxw_format *date = workbook_add_format(book);
        format_set_num_format(date, "yyyy/mm/dd");
        lxw_format *stamp = workbook_add_format(book);
        format_set_num_format(stamp, "yyyy/mm/dd hh:mm");
        lxw_format *money = workbook_add_format(book);
        format_set_num_format(money, "#,##0 \"ریال\"");

        lxw_worksheet *sales = workbook_add_worksheet(book, "فروش");
        // libxlsxwriter counts rows and columns from 0 and XlsxSheet from 1, so the amount written
        // at (1, 1) is read back as value(2, 2). The text at (0, 0) is repeated at (1, 0) so that
        // two cells refer to one shared entry.
        worksheet_write_string(sales, 0, 0, "کالا", nullptr);
        worksheet_write_string(sales, 0, 1, "مبلغ", nullptr);
        worksheet_write_string(sales, 1, 0, "کالا", nullptr);
        worksheet_write_number(sales, 1, 1, 1250000, money);
        lxw_datetime day = {2024, 3, 20, 0, 0, 0};
        worksheet_write_datetime(sales, 1, 2, &day, date);
        lxw_datetime noon = {2024, 3, 20, 12, 30, 0};
        worksheet_write_datetime(sales, 1, 3, &noon, stamp);
        worksheet_write_boolean(sales, 1, 4, 1, nullptr);
        worksheet_write_number(sales, 1, 5, -2.5, nullptr);

        lxw_worksheet *data = workbook_add_worksheet(book, "Data");
        worksheet_write_number(data, 2, 2, 7, nullptr);   // C3
        worksheet_write_string(data, 4, 3, "end", nullptr);   // D5
        // Closing writes the file and frees the book with its sheets and formats. The check is
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return file;
    }

    QTemporaryDir m_dir;
};

TEST_P(XlsxReaderTest, ReadsSheetsInOrderWithTextsNumbersDatesAndBooleans)
{
    XlsxReader reader;
    ASSERT_TRUE(reader.open(writeSampleWorkbook(GetParam()))) << reader.errorString().toStdString();
    EXPECT_EQ(reader.sheetNames(), (QStringList{QStringLiteral("فروش"), QStringLiteral("Data")}));
    EXPECT_EQ(reader.sheetCount(), 2);
    EXPECT_EQ(reader.sheetName(2), QStringLiteral("Data"));
    // A number past the last sheet gives an empty name rather than an error.
    EXPECT_EQ(reader.sheetName(3), QString());
    EXPECT_EQ(reader.sheetNumber(QStringLiteral("Data")), 2);

    const auto sales = reader.readSheet(1);
    ASSERT_TRUE(sales) << reader.errorString().toStdString();
    EXPECT_EQ(sales->name(), QStringLiteral("فروش"));
    EXPECT_EQ(sales->value(1, 1), QVariant(QStringLiteral("کالا")));
    EXPECT_EQ(sales->value(2, 1), QVariant(QStringLiteral("کالا")));
    EXPECT_EQ(sales->value(2, 2), QVariant(1250000.0));   // a money format is not a date
    EXPECT_EQ(sales->value(2, 3), QVariant(QDate(2024, 3, 20)));
    // The file stores a date as a plain number, and its style alone marks it as a date. AsSerial
    // returns that number: 45371 is 20 March 2024.
    EXPECT_EQ(sales->value(2, 3, XlsxSheet::Dates::AsSerial), QVariant(45371.0));
    EXPECT_EQ(sales->value(2, 4), QVariant(QDateTime(QDate(2024, 3, 20), QTime(12, 30))));
    EXPECT_EQ(sales->value(2, 5), QVariant(true));
    EXPECT_EQ(sales->value(2, 6), QVariant(-2.5));
    EXPECT_FALSE(sales->value(2, 7).isValid());
    EXPECT_FALSE(sales->value(9, 9).isValid());
    // Columns A to F and rows 1 to 2 hold values, which makes 6 by 2.
    EXPECT_EQ(sales->usedRange().columnCount(), 6);
    EXPECT_EQ(sales->usedRange().rowCount(), 2);

    const auto data = reader.readSheet(2);
    ASSERT_TRUE(data) << reader.errorString().toStdString();
    const XlsxSheet::Range range = data->usedRange();
    // The range begins at the first value, not at A1: C3 and D5 give rows 3 to 5 and columns 3 to
    // 4.
    EXPECT_EQ((QList<int>{range.firstRow, range.firstColumn, range.lastRow, range.lastColumn}), (QList<int>{3, 3, 5, 4}));
    EXPECT_EQ(data->value(5, 4), QVariant(QStringLiteral("end")));

    EXPECT_FALSE(reader.readSheet(3));
    EXPECT_FALSE(reader.errorString().isEmpty());
}

// Bool() runs the test twice: false gives shared texts, true gives inline ones.
INSTANTIATE_TEST_SUITE_P(SharedAndInlineTexts, XlsxReaderTest, ::testing::Bool());

TEST(XlsxSheetParserTest, CellsWithoutReferencesFollowThePreviousOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.xlsx"));
    // Neither row carries a number, so they count as 1 and 2. The first row's cells fall on A1, B1
    // and C1; in the second, C2 sets the column to 3 and the next two cells become D2 and E2. The
    // formula cell must give its stored result "two", not the formula. The two rich text runs are
    // joined, while the phonetic text in rPh is left out.
    writeZip(file, workbookWithSheet(QStringLiteral(
        "<row><c><v>1</v></c><c t=\"str\"><f>A1</f><v>two</v></c><c t=\"e\"><v>#DIV/0!</v></c></row>"
        "<row><c r=\"C2\" t=\"inlineStr\"><is><r><t>سه</t></r><r><t xml:space=\"preserve\"> ۳</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c><c t=\"b\"><v>0</v></c><c s=\"5\"/></row>")));
    XlsxReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorString().toStdString();   // no root relationships: the usual workbook name serves
    const auto sheet = reader.readSheet(1);
    ASSERT_TRUE(sheet) << reader.errorString().toStdString();
    EXPECT_EQ(sheet->value(1, 1), QVariant(1.0));
    EXPECT_EQ(sheet->value(1, 2), QVariant(QStringLiteral("two")));
    EXPECT_EQ(sheet->cell(1, 3).kind, XlsxCell::Kind::Error);
    EXPECT_EQ(sheet->value(2, 3), QVariant(QStringLiteral("سه ۳")));
    EXPECT_EQ(sheet->value(2, 4), QVariant(false));
    EXPECT_EQ(sheet->usedRange().lastColumn, 4);   // a styled cell without a value is not used
}

TEST(XlsxSheetParserTest, CellReferences)
{
    // Letters count in base 26 with A as 1, in either case: ab is 1*26 + 2 = 28, and XFD is 24*676
    // + 6*26 + 4 = 16384, the last column. 1048576 is the last row.
    const struct { const char *ref; int row; int column; } good[] = {
        {"A1", 1, 1}, {"ab12", 12, 28}, {"XFD1048576", 1048576, 16384}};
    for (const auto &c : good) {
        int row = 0, column = 0;
        EXPECT_TRUE(XlsxSheetParser::parseReference(QString::fromLatin1(c.ref), row, column)) << c.ref;
        EXPECT_EQ(row, c.row) << c.ref;
        EXPECT_EQ(column, c.column) << c.ref;
    }
    // The first two lie one step past the last column and the last row. The others have row 0, a
    // missing half, nothing at all, a sign, or so many letters that the column number would
    // overflow an int if summed without a limit.
    for (const char *bad : {"XFE1", "A1048577", "A0", "A", "12", "", "A-1", "AAAAAAAAAAAAAAA1"}) {
        int row = 0, column = 0;
        EXPECT_FALSE(XlsxSheetParser::parseReference(QString::fromLatin1(bad), row, column)) << bad;
    }
}

TEST(XlsxDatesTest, SerialsFollowTheSpreadsheetCalendars)
{
    // A whole serial gives a QDate and a fractional one a QDateTime: .75 of a day is 18:00. Serial
    // 60 is the invented leap day, so the offset to real dates shifts by one between 59 and 61.
    // The 1904 calendar starts 1462 days later, hence 43909 + 1462 = 45371 for the same day.
    // Serials beyond the year 9999 or below zero give an invalid QVariant.
    const struct { double serial; bool date1904; QVariant expected; } cases[] = {
        {1, false, QDate(1900, 1, 1)},
        {59, false, QDate(1900, 2, 28)},
        {61, false, QDate(1900, 3, 1)},   // after the 29 February 1900 the calendar invents
        {45371, false, QDate(2024, 3, 20)},
        {45371.75, false, QDateTime(QDate(2024, 3, 20), QTime(18, 0))},
        {45371.9999999999, false, QDate(2024, 3, 21)},   // rounds to the next midnight
        {43909, true, QDate(2024, 3, 20)},
        {2958465, false, QDate(9999, 12, 31)},
        {2958466, false, QVariant()},
        {-1, false, QVariant()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XlsxSheet::dateFromSerial(c.serial, c.date1904), c.expected) << c.serial;
}

TEST(XlsxDatesTest, DateFormatsAreToldFromNumberFormats)
{
    // With an empty code the id decides. Otherwise the code does, and date letters count just
    // where they act as date fields: the d in [Red], the letters in the quoted " days" and the
    // escaped d in \d0 do not. A bracketed [h] is elapsed time and does count, while the locale
    // tag [$-429] is passed over.
    const struct { int id; const char *code; bool isDate; } cases[] = {
        {14, "", true}, {22, "", true}, {0, "", false}, {4, "", false}, {49, "", false},
        {164, "yyyy/mm/dd", true}, {165, "[$-429]hh:mm", true}, {166, "[h]:mm", true},
        {167, "#,##0", false}, {168, "[Red]0.00", false}, {169, "0\" days\"", false},
        {170, "0.00E+00", false}, {171, "General", false}, {172, "\\d0", false},
        {14, "0.00", false},   // the workbook's own code for an id wins
    };
    for (const auto &c : cases)
        EXPECT_EQ(XlsxStyles::isDateFormat(c.id, QString::fromUtf8(c.code)), c.isDate) << c.id << " " << c.code;
}

TEST(XlsxDatesTest, OnlyCellStylesAndTheirFormatsMarkDates)
{
    XlsxStyles styles;
    // A cell's style number is the position of an xf inside cellXfs. If the xf in cellStyleXfs
    // were counted too, style 0 would wrongly become a date; if the numFmt in dxfs were taken in,
    // it would replace the code of 164 and style 1 would stop being one.
    ASSERT_TRUE(styles.parse(QByteArrayLiteral(
        "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy/mm/dd\"/></numFmts>"
        "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"14\"/></cellXfs>"
        "<dxfs><dxf><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></dxf></dxfs></styleSheet>")));
    EXPECT_FALSE(styles.isDateStyle(0));
    EXPECT_TRUE(styles.isDateStyle(1));
    EXPECT_TRUE(styles.isDateStyle(2));
    // Style numbers outside the list, above or below, are answered as not a date.
    EXPECT_FALSE(styles.isDateStyle(3));
    EXPECT_FALSE(styles.isDateStyle(-1));
    EXPECT_FALSE(styles.parse("<styleSheet><cellXfs>"));
}

// Every kind of broken file answers false with a reason, and never crashes.
TEST(XlsxDamagedTest, BrokenFilesAnswerFalseWithAReason)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.xlsx"));
    writeZip(good, workbookWithSheet(QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();

    const auto writeBytes = [&](const QString &name, const QByteArray &content) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // The file is closed when f goes out of scope, so the content is on disk before a reader
        // opens the returned path.
        return f.fileName();
    };
    QByteArray changed = bytes;
    const qsizetype cell = changed.indexOf("<v>1</v>");
    ASSERT_GT(cell, 0);
    // The digit sits 3 bytes after the start of "<v>". Writing to this copy detaches it from
    // bytes, which the truncated case below still needs whole.
    changed[cell + 3] = '7';   // same length, wrong checksum

    const auto zipOf = [&](const QString &name, const QMap<QString, QString> &parts) {
        writeZip(dir.filePath(name), parts);
        return dir.filePath(name);
    };
    QMap<QString, QString> noWorkbook = workbookWithSheet(QString());
    noWorkbook.remove(QStringLiteral("xl/workbook.xml"));
    QMap<QString, QString> badWorkbook = workbookWithSheet(QString());
    badWorkbook[QStringLiteral("xl/workbook.xml")] = QStringLiteral("<workbook><sheets><sheet name=");

    // These faults must show in open itself. The truncated file fails because a zip keeps its
    // directory of parts at the end, which the cut removes.
    const struct { const char *what; QString file; } openFails[] = {
        {"missing file", dir.filePath(QStringLiteral("none.xlsx"))},
        {"empty file", writeBytes(QStringLiteral("empty.xlsx"), {})},
        {"not a zip", writeBytes(QStringLiteral("text.xlsx"), "name,amount\n")},
        {"truncated", writeBytes(QStringLiteral("cut.xlsx"), bytes.left(bytes.size() / 2))},
        {"no workbook part", zipOf(QStringLiteral("nobook.xlsx"), noWorkbook)},
        {"malformed workbook", zipOf(QStringLiteral("badbook.xlsx"), badWorkbook)},
    };
    for (const auto &c : openFails) {
        XlsxReader reader;
        EXPECT_FALSE(reader.open(c.file)) << c.what;
        EXPECT_FALSE(reader.errorString().isEmpty()) << c.what;
        // A failed open must leave the reader closed and without sheets, not half filled.
        EXPECT_FALSE(reader.isOpen()) << c.what;
        EXPECT_EQ(reader.sheetCount(), 0) << c.what;
    }

    QMap<QString, QString> noSheetPart = workbookWithSheet(QString());
    noSheetPart.remove(QStringLiteral("xl/worksheets/sheet1.xml"));
    // Here the workbook part is sound, so open succeeds and lists the sheet; the fault surfaces
    // when readSheet reads or parses the sheet part. The shared text index 3 fails since the file
    // has no string table, and row 99999999 lies beyond the limit of 1048576.
    const struct { const char *what; QString file; } sheetFails[] = {
        {"changed bytes", writeBytes(QStringLiteral("changed.xlsx"), changed)},
        {"no sheet part", zipOf(QStringLiteral("nosheet.xlsx"), noSheetPart)},
        {"malformed sheet", zipOf(QStringLiteral("badsheet.xlsx"), workbookWithSheet(QStringLiteral("<row><c><v>1</c>")))},
        {"shared text out of range", zipOf(QStringLiteral("nostrings.xlsx"),
                                          workbookWithSheet(QStringLiteral("<row><c t=\"s\"><v>3</v></c></row>")))},
        {"cell outside the sheet", zipOf(QStringLiteral("far.xlsx"),
                                        workbookWithSheet(QStringLiteral("<row><c r=\"A99999999\"><v>1</v></c></row>")))},
    };
    for (const auto &c : sheetFails) {
        XlsxReader reader;
        ASSERT_TRUE(reader.open(c.file)) << c.what << ": " << reader.errorString().toStdString();
        EXPECT_EQ(reader.sheetCount(), 1) << c.what;
        EXPECT_FALSE(reader.readSheet(1)) << c.what;
        EXPECT_FALSE(reader.errorString().isEmpty()) << c.what;
    }
}

} // namespace
