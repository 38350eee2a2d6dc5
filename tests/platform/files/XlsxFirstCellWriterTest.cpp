/*
 * Tests XlsxFirstCellWriter at two levels: whole workbooks on disk, and single sheet XML strings
 * handed straight to withFirstCell. In the disk tests makeWorkbook saves a file through openpyxl,
 * write changes it in place, and cells loads it again as JSON, so a separate library judges the
 * result. These tests need /usr/bin/python3 with openpyxl installed. An empty string from write
 * stands for success, a non-empty one for failure.
 */
#include "platform/files/XlsxFirstCellWriter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs a python script with openpyxl over the workbook; its printed JSON.
QJsonObject python(const QString &script, const QString &path)
{
    QProcess run;
    // With -c, the argument after the script becomes sys.argv[1], which is how each script finds
    // the workbook.
    run.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import json,sys,openpyxl\n"_s + script, path});
    // A failed start, a run over 60 seconds or an uncaught Python exception is recorded as a test
    // failure and yields an empty object; the calling test runs on and its lookups then find
    // nothing.
    if (!run.waitForFinished(60000) || run.exitCode() != 0) {
        ADD_FAILURE() << run.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

// Three sheets: one with a styled A1 and other cells, one whose first row
// starts at B1 and whose data starts at row 3, and one empty.
void makeWorkbook(const QString &path)
{
    // The script prints '{}' because python() parses the output as a JSON object, though the
    // result is not used here.
    python(u"from openpyxl.styles import Font\n"
           "wb=openpyxl.Workbook()\n"
           "a=wb.active\na.title='one'\na['A1']='old'\na['A1'].font=Font(bold=True)\na['B1']='sstid'\na['A3']=12.5\n"
           "b=wb.create_sheet('two')\nb['B1']='key'\nb['C3']='x'\n"
           "c=wb.create_sheet('three')\nc['A5']=7\n"
           "wb.save(sys.argv[1])\nprint('{}')"_s,
           path);
}

QJsonObject cells(const QString &path)
{
    return python(u"wb=openpyxl.load_workbook(sys.argv[1])\n"
                  "print(json.dumps({ws.title:{c.coordinate:c.value for r in ws.iter_rows() for c in r if c.value is not None}"
                  " for ws in wb.worksheets},ensure_ascii=False))"_s,
                  path);
}

} // namespace

TEST(XlsxFirstCellWriter, WritesA1OfEachChosenSheetAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"send.xlsx"_s);
    makeWorkbook(path);
    // Sheets are numbered from 1 in workbook order, so 1 is 'one'. The second text holds
    // characters that XML must escape; it has to come back unchanged.
    ASSERT_EQ(XlsxFirstCellWriter::write(path, {{1, u"پاسخ یک"_s}, {2, u"<two> & \"quoted\""_s}, {3, u"سه"_s}}),
              QString());
    const QJsonObject read = cells(path);
    const QJsonObject one = read.value(u"one"_s).toObject();
    EXPECT_EQ(one.value(u"A1"_s).toString(), u"پاسخ یک"_s);
    EXPECT_EQ(one.value(u"B1"_s).toString(), u"sstid"_s);
    EXPECT_EQ(one.value(u"A3"_s).toDouble(), 12.5);
    const QJsonObject two = read.value(u"two"_s).toObject();
    EXPECT_EQ(two.value(u"A1"_s).toString(), u"<two> & \"quoted\""_s);
    EXPECT_EQ(two.value(u"B1"_s).toString(), u"key"_s);
    EXPECT_EQ(two.value(u"C3"_s).toString(), u"x"_s);
    const QJsonObject three = read.value(u"three"_s).toObject();
    EXPECT_EQ(three.value(u"A1"_s).toString(), u"سه"_s);
    EXPECT_EQ(three.value(u"A5"_s).toDouble(), 7);
    EXPECT_TRUE(python(u"wb=openpyxl.load_workbook(sys.argv[1])\nprint(json.dumps({'bold':wb['one']['A1'].font.b}))"_s,
                       path)
                    .value(u"bold"_s)
                    .toBool());
}

TEST(XlsxFirstCellWriter, AMissingSheetLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"send.xlsx"_s);
    makeWorkbook(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Sheet 1 exists and sheet 9 does not. The valid entry must not be written either: the request
    // succeeds as a whole or leaves every byte alone.
    EXPECT_FALSE(XlsxFirstCellWriter::write(path, {{1, u"x"_s}, {9, u"y"_s}}).isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(XlsxFirstCellWriter::write(dir.filePath(u"none.xlsx"_s), {{1, u"x"_s}}).isEmpty());
}

// Where the cell goes in sheets other writers make: a prefixed main
// namespace, an empty sheet, an empty first row, a first row without A1.
TEST(XlsxFirstCellWriter, TheCellIsSplicedIntoTheSheetAsItStands)
{
    const QString cell = u"<c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a&amp;b</t></is></c>"_s;
    // The comparison is exact, so attribute order counts: a kept style follows the type, as in
    // t="inlineStr" s="3". In the prefixed case, replacing "<" by "<x:" also turns "</t>" into
    // "<x:/t>", which the second replace mends to "</x:t>". There the new row 1 must come before
    // the existing row 2.
    const struct
    {
        QString sheet, written;
    } cases[] = {
        {u"<w><sheetData/></w>"_s, u"<w><sheetData><row r=\"1\">"_s + cell + u"</row></sheetData></w>"_s},
        {u"<w><sheetData><row r=\"1\"/></sheetData></w>"_s, u"<w><sheetData><row r=\"1\">"_s + cell + u"</row></sheetData></w>"_s},
        {u"<w><sheetData><row r=\"1\"><c r=\"B1\"><v>2</v></c></row></sheetData></w>"_s,
         u"<w><sheetData><row r=\"1\">"_s + cell + u"<c r=\"B1\"><v>2</v></c></row></sheetData></w>"_s},
        {u"<w><sheetData><row r=\"1\"><c r=\"A1\" s=\"3\"><v>1</v></c></row></sheetData></w>"_s,
         u"<w><sheetData><row r=\"1\">"_s + QString(cell).replace(u"t=\"inlineStr\""_s, u"t=\"inlineStr\" s=\"3\""_s)
             + u"</row></sheetData></w>"_s},
        {u"<x:w xmlns:x=\"urn:m\"><x:sheetData><x:row r=\"2\"/></x:sheetData></x:w>"_s,
         u"<x:w xmlns:x=\"urn:m\"><x:sheetData><x:row r=\"1\">"_s + QString(cell).replace(u"<"_s, u"<x:"_s).replace(u"<x:/"_s, u"</x:"_s)
             + u"</x:row><x:row r=\"2\"/></x:sheetData></x:w>"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QString::fromUtf8(XlsxFirstCellWriter::withFirstCell(c.sheet.toUtf8(), u"a&b"_s)), c.written)
            << c.sheet.toStdString();
}
