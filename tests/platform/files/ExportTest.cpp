/*
 * Exports a small grid to xlsx and CSV files and reads the results back to check them. One set of
 * columns and rows feeds the formatted sheet, the plain sheet and the CSV writer, so their outputs
 * can be compared cell by cell. Workbooks are read by a Python script using openpyxl, which
 * therefore has to be installed, and come back as JSON. The exporter tests replace the file dialog
 * and the written notice with callbacks, so the path from suggested name to chosen file to notice
 * runs without a user.
 */
#include "platform/files/DesktopFolder.h"
#include "platform/files/GridCsvWriter.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExportFileName.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/files/GridXlsxFile.h"
#include "platform/text/DirectionalIsolate.h"
#include "support/QtPrinters.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows as a grid model gives them: raw values in the edit role, the texts
// the grid shows in the display role ("###," amounts grouped, zero blank).
class FixtureModel : public QAbstractTableModel
{
public:
    FixtureModel(QList<GridColumn> columns, QList<QVariantList> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

    // The parent is ignored because the model is a flat table.
    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return int(m_columns.size()); }
    // Roles other than edit and display give an empty value. The index must lie inside the table,
    // since the rows and columns are read without a range check.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant raw = m_rows.at(index.row()).at(index.column());
        if (role == Qt::EditRole)
            return raw;
        if (role != Qt::DisplayRole)
            return {};
        // In an amount column 1250000 shows as "1,250,000" and 0 as empty text; the other columns
        // show a zero as "0".
        if (m_columns.at(index.column()).isAmount())
            return raw.toLongLong() == 0 ? QString() : grouped().toString(raw.toLongLong());
        return raw.toString();
    }

private:
    // The C locale leaves out group separators by default; clearing its number options brings the
    // commas back.
    static QLocale grouped()
    {
        QLocale locale = QLocale::c();
        locale.setNumberOptions({});
        return locale;
    }

    QList<GridColumn> m_columns;
    // The values of a row stand in the order of m_columns, not in the order of display.
    QList<QVariantList> m_rows;
};

// The index is the place in the display and is independent of the column's place in the list.
GridColumn column(const QString &field, const QString &title, int index, const QString &format = {},
                  GridColumn::Footer footer = GridColumn::Footer::None, bool visible = true)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Index = index;
    c.DisplayFormat = format;
    c.FooterKind = footer;
    c.Visible = visible;
    c.Width = 100;
    return c;
}

// Model order differs from display order, and one column is hidden, so the
// exported order and the sum formulas' letters must follow the display.
QList<GridColumn> columns()
{
    // Bed comes before Bes in the list but has index 4 against 3, and the hidden column takes
    // index 2. The exported order is thus A code, B name, C Bes, D Bed, E rate, F note. The bar in
    // a title separates a group from the title below it.
    const auto sum = GridColumn::Footer::Sum;
    return {
        column(QStringLiteral("AccCode"), QStringLiteral("کد"), 0),
        column(QStringLiteral("NameAcc"), QStringLiteral("نام"), 1),
        column(QStringLiteral("IdSecret"), QStringLiteral("شناسه"), 2, {}, GridColumn::Footer::None, false),
        column(QStringLiteral("Bed"), QStringLiteral("مبالغ|بدهکار"), 4, QStringLiteral("###,"), sum),
        column(QStringLiteral("Bes"), QStringLiteral("مبالغ|بستانکار"), 3, QStringLiteral("###,"), sum),
        column(QStringLiteral("Rate"), QStringLiteral("نرخ"), 5, {}, sum),
        column(QStringLiteral("Note"), QStringLiteral("شرح"), 6, {}, GridColumn::Footer::Count),
    };
}

// The values follow the list order of columns(), hidden column included. They cover zero amounts,
// an embedded double quote, an apostrophe with a semicolon, an empty text, and an amount of
// 9000000000 that does not fit in 32 bits.
QList<QVariantList> rows()
{
    return {
        {QStringLiteral("101"), QStringLiteral("الف"), 11, qint64(1250000), qint64(0), 1.5, QStringLiteral("a")},
        {QStringLiteral("102"), QStringLiteral("ب \"ج\""), 12, qint64(0), qint64(300), 0.0, QString()},
        {QStringLiteral("103"), QStringLiteral("O'Brien;x"), 13, qint64(9000000000), qint64(5), 2.25,
         QStringLiteral("c")},
    };
}

// Reads the workbook with openpyxl, an independent reader, into JSON.
QJsonObject readWithOpenpyxl(const QString &path, bool cachedValues = false)
{
    // Empty cells and cells in the General format are left out of the JSON, so a missing key means
    // a blank or unformatted cell. The second argument chooses between the formulas and the
    // results stored beside them.
    static const char *script = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], data_only=(sys.argv[2] == "1"))
ws = wb.worksheets[0]
cells = {}
formats = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = c.value
        if c.number_format != "General":
            formats[c.coordinate] = c.number_format
a1 = ws["A1"]
print(json.dumps({
    "sheets": wb.sheetnames,
    "rtl": bool(ws.sheet_view.rightToLeft),
    "cells": cells,
    "formats": formats,
    "merged": sorted(str(r) for r in ws.merged_cells.ranges),
    "freeze": ws.freeze_panes,
    "filter": ws.auto_filter.ref,
    "a1size": a1.font.sz,
    "a1fill": a1.fill.fgColor.rgb if a1.fill and a1.fill.fill_type else None,
    "a1border": a1.border.top.style,
    "widthA": ws.column_dimensions["A"].width,
}, ensure_ascii=False))
)PY";
    QProcess python;
    // The script and the path go as separate arguments without a shell, so characters in the path
    // need no quoting.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), path,
                  cachedValues ? QStringLiteral("1") : QStringLiteral("0")});
    // A Python that does not start, runs over a minute or ends with an error is recorded as a
    // failure with its error output. The empty object returned lets the caller go on, and its own
    // checks then fail as well.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl could not read " << path.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Turns a list of cell names and values into the same kind of object the reader returns, so that a
// whole sheet can be compared at once.
QJsonObject expectedCells(std::initializer_list<std::pair<const char *, QJsonValue>> cells)
{
    QJsonObject o;
    for (const auto &[key, value] : cells)
        o.insert(QString::fromLatin1(key), value);
    return o;
}

// Gives each test a temporary folder of its own, removed when the test ends, and the model filled
// from columns() and rows().
class ExportTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // A file that cannot be opened reads as empty bytes.
    QByteArray readBytes(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    FixtureModel m_model{columns(), rows()};
};

TEST_F(ExportTest, FormattedSheetHasTitlesLevelsRowsSumsAndFilters)
{
    const QString file = path(QStringLiteral("report.xlsx"));
    GridXlsxFile::writeFormatted(file, QStringLiteral("PaymentInstallment"), m_model, columns(),
                                 GridSheetTitles{QStringLiteral("شرکت نمونه"), QStringLiteral("گزارش اقساط"), {}},
                                 false);
    const QJsonObject sheet = readWithOpenpyxl(file);

    EXPECT_EQ(sheet.value(QStringLiteral("sheets")).toArray(), QJsonArray{QStringLiteral("PaymentInstallment")});
    EXPECT_TRUE(sheet.value(QStringLiteral("rtl")).toBool());
    // Two title rows, two title levels: data from row 5, sums in row 8.
    const QJsonObject expected = expectedCells({
        {"A1", QStringLiteral("شرکت نمونه")},
        {"A2", QStringLiteral("گزارش اقساط")},
        {"A3", QStringLiteral("کد")}, {"B3", QStringLiteral("نام")}, {"C3", QStringLiteral("مبالغ")},
        {"C4", QStringLiteral("بستانکار")}, {"D4", QStringLiteral("بدهکار")}, {"E3", QStringLiteral("نرخ")},
        {"F3", QStringLiteral("شرح")},
        {"A5", QStringLiteral("101")}, {"B5", QStringLiteral("الف")}, {"D5", 1250000}, {"E5", 1.5},
        {"F5", QStringLiteral("a")},
        {"A6", QStringLiteral("102")}, {"B6", QStringLiteral("ب \"ج\"")}, {"C6", 300},
        {"A7", QStringLiteral("103")}, {"B7", QStringLiteral("O'Brien;x")}, {"C7", 5}, {"D7", 9000000000.0},
        {"E7", 2.25}, {"F7", QStringLiteral("c")},
        {"C8", QStringLiteral("=SUM(C5:C7)")}, {"D8", QStringLiteral("=SUM(D5:D7)")},
        {"E8", QStringLiteral("=SUM(E5:E7)")},
    });
    // Comparing the whole object also proves what is absent: the zeros at C5, D6 and E6 are blank,
    // the hidden column does not appear, and the count footer of the note column puts nothing in
    // F8.
    EXPECT_EQ(sheet.value(QStringLiteral("cells")).toObject(), expected);
    // The title rows span the six columns. A title without a group is merged over both title
    // levels, as A3:A4, while the two amount columns share their group title in C3:D3.
    EXPECT_EQ(sheet.value(QStringLiteral("merged")).toArray(),
              (QJsonArray{QStringLiteral("A1:F1"), QStringLiteral("A2:F2"), QStringLiteral("A3:A4"),
                          QStringLiteral("B3:B4"), QStringLiteral("C3:D3"), QStringLiteral("E3:E4"),
                          QStringLiteral("F3:F4")}));
    // The grid's "###," becomes the sheet's #,##0 and also covers the sum cells. The rate has no
    // display format, so its cells keep the default one.
    const QJsonObject formats = sheet.value(QStringLiteral("formats")).toObject();
    for (const char *cell : {"C6", "D5", "D7", "C8", "D8"})
        EXPECT_EQ(formats.value(QString::fromLatin1(cell)).toString(), QStringLiteral("#,##0")) << cell;
    EXPECT_FALSE(formats.contains(QStringLiteral("E5")));
    // The freeze starts at the first data row, and the filter runs from the lower title row
    // through the row of sums.
    EXPECT_EQ(sheet.value(QStringLiteral("freeze")).toString(), QStringLiteral("A5"));
    EXPECT_EQ(sheet.value(QStringLiteral("filter")).toString(), QStringLiteral("A4:F8"));
    EXPECT_EQ(sheet.value(QStringLiteral("a1size")).toDouble(), 24.0);
    EXPECT_EQ(sheet.value(QStringLiteral("a1fill")).toString(), QStringLiteral("FFBFCDDB"));
    EXPECT_EQ(sheet.value(QStringLiteral("a1border")).toString(), QStringLiteral("medium"));
    EXPECT_GT(sheet.value(QStringLiteral("widthA")).toDouble(), 10.0);

    // The sums travel with their results for viewers that do not recalculate.
    const QJsonObject cached = readWithOpenpyxl(file, true).value(QStringLiteral("cells")).toObject();
    // Worked from the rows: 300 + 5 = 305, then 1250000 + 9000000000 = 9001250000, and 1.5 + 2.25
    // = 3.75.
    EXPECT_EQ(cached.value(QStringLiteral("C8")).toDouble(), 305.0);
    EXPECT_EQ(cached.value(QStringLiteral("D8")).toDouble(), 9001250000.0);
    EXPECT_EQ(cached.value(QStringLiteral("E8")).toDouble(), 3.75);
}

TEST_F(ExportTest, ZeroAmountsAreNumbersOnlyWhenAsked)
{
    const QString file = path(QStringLiteral("zeros.xlsx"));
    // The last argument asks for zeros. Without title lines the two title levels take rows 1 and
    // 2, the data rows 3 to 5 and the sums row 6.
    GridXlsxFile::writeFormatted(file, QStringLiteral("Zeros"), m_model, columns(), GridSheetTitles{}, true);
    const QJsonObject sheet = readWithOpenpyxl(file);
    const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
    // No title rows at all: the column titles start the sheet.
    EXPECT_EQ(cells.value(QStringLiteral("A1")).toString(), QStringLiteral("کد"));
    // These are the cells that were blank in the formatted sheet above; they now hold a real
    // number 0, neither a gap nor a text.
    EXPECT_EQ(cells.value(QStringLiteral("C3")), QJsonValue(0));
    EXPECT_EQ(cells.value(QStringLiteral("D4")), QJsonValue(0));
    EXPECT_EQ(cells.value(QStringLiteral("E4")), QJsonValue(0));
    EXPECT_EQ(cells.value(QStringLiteral("C6")).toString(), QStringLiteral("=SUM(C3:C5)"));
    EXPECT_EQ(sheet.value(QStringLiteral("freeze")).toString(), QStringLiteral("A3"));
    EXPECT_EQ(sheet.value(QStringLiteral("filter")).toString(), QStringLiteral("A2:F6"));
}

TEST_F(ExportTest, TitleRowsFollowTheGivenLines)
{
    // Rows are counted up to the last line given, so an empty line before it still takes its row:
    // a lone second line needs 2 rows, and a third line with the second one empty needs 3.
    struct Case { GridSheetTitles titles; int rows; };
    const Case cases[] = {
        {{}, 0},
        {{QStringLiteral("Co"), {}, {}}, 1},
        {{QStringLiteral("Co"), QStringLiteral("L1"), {}}, 2},
        {{{}, QStringLiteral("L1"), {}}, 2},
        {{QStringLiteral("Co"), {}, QStringLiteral("L2")}, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GridSheetWriter::titleRowCount(c.titles), c.rows);
}

TEST_F(ExportTest, PlainSheetIsTheGridAsItStands)
{
    const QString file = path(QStringLiteral("plain.xlsx"));
    // The slash is not allowed in a sheet's name and is dropped, giving AccList.
    GridXlsxFile::writePlain(file, QStringLiteral("Acc/List"), m_model, columns());
    const QJsonObject sheet = readWithOpenpyxl(file);
    EXPECT_EQ(sheet.value(QStringLiteral("sheets")).toArray(), QJsonArray{QStringLiteral("AccList")});
    EXPECT_TRUE(sheet.value(QStringLiteral("rtl")).toBool());
    const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(cells.value(QStringLiteral("C1")).toString(), QStringLiteral("مبالغ"));
    EXPECT_EQ(cells.value(QStringLiteral("D3")), QJsonValue(1250000));
    // The plain sheet writes a zero amount as 0, unlike the formatted one, which leaves it blank
    // unless asked. It still has the two title levels and the sums, but no frozen rows and no
    // filter.
    EXPECT_EQ(cells.value(QStringLiteral("C3")), QJsonValue(0));
    EXPECT_EQ(cells.value(QStringLiteral("D6")).toString(), QStringLiteral("=SUM(D3:D5)"));
    EXPECT_TRUE(sheet.value(QStringLiteral("freeze")).isNull());
    EXPECT_TRUE(sheet.value(QStringLiteral("filter")).isNull());
}

TEST_F(ExportTest, CsvBytesAreExact)
{
    struct Case { QChar quote; const char *delimiter; QString text; };
    // With a quote character each field is wrapped and a quote inside it is doubled; a null
    // character leaves the fields bare and inner quotes as they are. The values are the display
    // texts, so a zero amount is empty and a zero rate is "0". There is one title line, with group
    // and title still joined by the bar, and no row of sums.
    const Case cases[] = {
        {QLatin1Char('"'), ";",
         QStringLiteral("\"کد\";\"نام\";\"مبالغ|بستانکار\";\"مبالغ|بدهکار\";\"نرخ\";\"شرح\"\r\n"
                        "\"101\";\"الف\";\"\";\"1,250,000\";\"1.5\";\"a\"\r\n"
                        "\"102\";\"ب \"\"ج\"\"\";\"300\";\"\";\"0\";\"\"\r\n"
                        "\"103\";\"O'Brien;x\";\"5\";\"9,000,000,000\";\"2.25\";\"c\"\r\n")},
        {QChar(), ":",
         QStringLiteral("کد:نام:مبالغ|بستانکار:مبالغ|بدهکار:نرخ:شرح\r\n"
                        "101:الف::1,250,000:1.5:a\r\n"
                        "102:ب \"ج\":300::0:\r\n"
                        "103:O'Brien;x:5:9,000,000,000:2.25:c\r\n")},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = GridCsvWriter::toBytes(m_model, columns(), c.quote, QString::fromLatin1(c.delimiter));
        // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), c.text);   // the rest is exactly this text in UTF-8
    }
}

TEST(GridExportFileNameTest, SuggestedNamesAndExtensions)
{
    // The name is built from the database number, the title without its slash, the date without
    // slashes and the time as six digits: 14:05:09 becomes 140509.
    EXPECT_EQ(GridExportFileName::suggested(QStringLiteral("7"), QStringLiteral("Payment/Installment"),
                                            QStringLiteral("1403/07/15"), QTime(14, 5, 9), QStringLiteral(".xlsx")),
              QStringLiteral("DB7_PaymentInstallment_14030715_140509.xlsx"));
    // An invalid time does not leave a gap but is written as 010101.
    EXPECT_EQ(GridExportFileName::suggested(QStringLiteral("12"), QStringLiteral("دفاتر"),
                                            QStringLiteral("1403/01/02"), QTime(), QStringLiteral(".csv")),
              QStringLiteral("DB12_دفاتر_14030102_010101.csv"));

    struct Case { const char *chosen; const char *extension; const char *written; };
    // The extension is compared with regard to case, so a.XLSX gets a second one. An ending of
    // another kind is kept and added to, not replaced.
    const Case cases[] = {
        {"/x/a.xlsx", ".xlsx", "/x/a.xlsx"},
        {"/x/a.XLSX", ".xlsx", "/x/a.XLSX.xlsx"},
        {"/x/a", ".xlsx", "/x/a.xlsx"},
        {"/x/a.csv", ".csv", "/x/a.csv"},
        {"/x/a.CSV", ".csv", "/x/a.CSV.csv"},
        {"/x/a.txt", ".csv", "/x/a.txt.csv"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GridExportFileName::withExtension(QString::fromLatin1(c.chosen), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.written));
}

TEST_F(ExportTest, ExporterAsksForATargetAndWritesIt)
{
    const GridExportContext context{QStringLiteral("7"), QStringLiteral("شرکت"), QStringLiteral("1403/07/15"),
                                    path(QStringLiteral("ExportFile"))};
    GridExporter exporter(context);
    QStringList suggested;
    QStringList told;   // no desktop shows the folder here: each file written is named instead
    exporter.setWrittenNotice([&](const QString &written) { told << written; });
    // The chooser captures this by reference, so assigning a new path before each export changes
    // what the dialog seems to answer.
    QString answer = path(QStringLiteral("chosen.XLSX"));
    exporter.setFileChooser([&](const QString &suggestedPath, const QString &filters, const QString &selected) {
        suggested << suggestedPath;
        EXPECT_EQ(filters, QStringLiteral("Excel Workbook(*.xlsx);;CSV (Comma-Separated Value)(*.csv)"));
        EXPECT_TRUE(filters.contains(selected));
        return answer;
    });

    const QString xlsx = exporter.exportFormattedXlsx(m_model, columns(), QStringLiteral("Pay/Inst"),
                                                      QStringLiteral("گزارش"), {}, false);
    // The path returned is the one written, with the added extension, and not the one chosen.
    EXPECT_EQ(xlsx, path(QStringLiteral("chosen.XLSX.xlsx")));
    ASSERT_EQ(suggested.size(), 1);
    // The time of day is part of the suggested name, so its six digits are matched by pattern.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/ExportFile/DB7_PayInst_14030715_\\d{6}\\.xlsx$"))
                    .match(suggested.first())
                    .hasMatch())
        << suggested.first().toStdString();
    const QJsonObject sheet = readWithOpenpyxl(xlsx);
    EXPECT_EQ(sheet.value(QStringLiteral("sheets")).toArray(), QJsonArray{QStringLiteral("PayInst")});
    EXPECT_EQ(sheet.value(QStringLiteral("cells")).toObject().value(QStringLiteral("A1")).toString(),
              QStringLiteral("شرکت"));

    answer = path(QStringLiteral("ledger"));
    const QString csv = exporter.exportCsv(m_model, columns(), QStringLiteral("Ledger"), QLatin1Char('"'),
                                           QStringLiteral(";"));
    EXPECT_EQ(csv, path(QStringLiteral("ledger.csv")));
    // The file holds exactly what toBytes makes, so the exporter adds nothing of its own.
    EXPECT_EQ(readBytes(csv), GridCsvWriter::toBytes(m_model, columns(), QLatin1Char('"'), QStringLiteral(";")));

    answer = path(QStringLiteral("plain.xlsx"));
    EXPECT_EQ(exporter.exportPlainXlsx(m_model, columns(), QStringLiteral("List")), answer);
    EXPECT_TRUE(QFile::exists(answer));
    // Each notice carries the final path, one for each file and in the order of writing.
    EXPECT_EQ(told, (QStringList{xlsx, csv, answer}));
}

// A grid's export that leaves out its tick column (the first of the model)
// still writes every cell under its own title.
TEST_F(ExportTest, ColumnsLeftOutOfAGridsListKeepTheCellsUnderTheirTitles)
{
    // The table loaded below has no field for this column, so the model has one column more than
    // the data. That shift is what could put values under the wrong title.
    GridColumn tick = column(QStringLiteral("Tick"), QString(), 0);
    tick.Checkbox = true;
    const QList<GridColumn> all{tick, column(QStringLiteral("Name"), QStringLiteral("نام"), 1),
                                column(QStringLiteral("Fee"), QStringLiteral("مبلغ"), 2, QStringLiteral("###,"))};
    // Declared before the grid, which is given a pointer to it, so that the table is destroyed
    // after the grid.
    MemoryTable table;
    DataGridModel grid;
    grid.setColumns(all);
    grid.setTable(&table);
    table.load(DataSet({QStringLiteral("Name"), QStringLiteral("Fee")},
                       {{QStringLiteral("الف"), qint64(1500)}, {QStringLiteral("ب"), qint64(2500)}}));
    GridExporter exporter({QStringLiteral("7"), QStringLiteral("شرکت"), QStringLiteral("1403/07/15"), m_dir.path()});
    exporter.setWrittenNotice([](const QString &) {});
    const QString file = path(QStringLiteral("grid.xlsx"));
    exporter.setFileChooser([&](const QString &, const QString &, const QString &) { return file; });
    // The list without the tick column goes to the exporter while the grid still has it, so a
    // position in the list is not a position in the model.
    ASSERT_EQ(exporter.exportFormattedXlsx(grid, all.mid(1), QStringLiteral("S"), {}, {}, false), file);
    const QJsonObject cells = readWithOpenpyxl(file).value(QStringLiteral("cells")).toObject();
    QStringList names;
    QList<qint64> fees;
    // The check does not fix the column letters: it collects the letter of each cell holding one
    // of the two names, and the numbers from 1500 upwards, which are the two amounts.
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.value().toString() == QStringLiteral("الف") || it.value().toString() == QStringLiteral("ب"))
            names << it.key().left(1);
        if (it.value().isDouble() && it.value().toInteger() >= 1500)
            fees << it.value().toInteger();
    }
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names.first(), names.last()) << "both names in one column";
    EXPECT_EQ(fees.size(), 2) << "the amounts are numbers in the amount column";
}

TEST_F(ExportTest, TheWrittenNoticeNamesThePathIsolated)
{
    const QString written = path(QStringLiteral("ExportFile/DB7_List.xlsx"));
    const QString text = GridExporter::writtenText(written);
    EXPECT_TRUE(text.startsWith(QStringLiteral("فایل در این مسیر ذخیره شد:\r")));
    // The path is wrapped in direction marks because it runs left to right inside a Persian
    // sentence and would otherwise be shown out of order.
    EXPECT_TRUE(text.endsWith(DirectionalIsolate::leftToRight(QDir::toNativeSeparators(written))));
}

TEST_F(ExportTest, NothingIsWrittenForAnEmptyGridOrACancelledDialog)
{
    GridExporter exporter(GridExportContext{QStringLiteral("7"), {}, QStringLiteral("1403/07/15"), m_dir.path()});
    int asked = 0;
    exporter.setFileChooser([&](const QString &, const QString &, const QString &) {
        ++asked;
        // An empty path is how the chooser reports that the dialog was cancelled.
        return QString();
    });
    int told = 0;
    exporter.setWrittenNotice([&](const QString &) { ++told; });
    FixtureModel empty(columns(), {});
    EXPECT_TRUE(exporter.exportFormattedXlsx(empty, columns(), QStringLiteral("S"), {}, {}, false).isEmpty());
    EXPECT_TRUE(exporter.exportPlainXlsx(empty, columns(), QStringLiteral("S")).isEmpty());
    EXPECT_TRUE(exporter.exportCsv(empty, columns(), QStringLiteral("S"), QLatin1Char('"'), QStringLiteral(";")).isEmpty());
    // An empty grid is turned away before the dialog opens, so the user is not asked for a file
    // that would not be written.
    EXPECT_EQ(asked, 0);

    EXPECT_TRUE(exporter.exportFormattedXlsx(m_model, columns(), QStringLiteral("S"), {}, {}, false).isEmpty());
    EXPECT_TRUE(exporter.exportCsv(m_model, columns(), QStringLiteral("S"), QLatin1Char('"'), QStringLiteral(";")).isEmpty());
    // The two exports with rows do ask, once each, and stop at the empty answer without a notice
    // or a file.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(ExportTest, UnwritableTargetsAreReported)
{
    // The parent folders do not exist, and the writers throw instead of creating them or failing
    // silently.
    const QString missingFolder = path(QStringLiteral("no/such/folder/out"));
    EXPECT_THROW(GridXlsxFile::writeFormatted(missingFolder + QStringLiteral(".xlsx"), QStringLiteral("S"), m_model,
                                              columns(), GridSheetTitles{}, false),
                 GridExportError);
    EXPECT_THROW(GridCsvWriter::write(missingFolder + QStringLiteral(".csv"), m_model, columns(), QLatin1Char('"'),
                                      QStringLiteral(";")),
                 GridExportError);
}

TEST(GridXlsxFileTest, SheetNamesAreMadeValid)
{
    EXPECT_EQ(GridXlsxFile::validSheetName(QStringLiteral("a[b]:c*d?e/f\\g")), QStringLiteral("abcdefg"));
    // A name of 40 letters is cut to 31, the longest a sheet name may be.
    EXPECT_EQ(GridXlsxFile::validSheetName(QString(40, QLatin1Char('x'))), QString(31, QLatin1Char('x')));
    // Dropping the slash leaves two apostrophes, which a name may not begin or end with; nothing
    // remains, and the default name steps in.
    EXPECT_EQ(GridXlsxFile::validSheetName(QStringLiteral("'/'")), QStringLiteral("Sheet1"));
    EXPECT_EQ(GridXlsxFile::validSheetName(QStringLiteral("گزارش")), QStringLiteral("گزارش"));
}

TEST(DesktopFolderTest, NoDesktopUnderTheOffscreenPlatform)
{
    // Holds when the tests run on Qt's offscreen platform. Showing a folder then returns false,
    // the case in which the exporter names the written file instead.
    EXPECT_FALSE(DesktopFolder::desktopPresent());
    EXPECT_FALSE(DesktopFolder::showFileFolder(QDir::tempPath() + QStringLiteral("/x.xlsx")));
}

} // namespace
