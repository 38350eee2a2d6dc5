/*
 * Takes one small list of amounts through each way a report leaves the program: picture files,
 * spreadsheet cells and file, printer, and preview dialog. The fixture's list() loads the kList
 * layout and fills its Rows source. The tests then either prepare it into pages for a writer or
 * hand the report itself to QtReportOutput. What is written lands in the fixture's temporary
 * folder and is read back with QImage, XlsxReader or PdfText, so the checks look at finished files
 * and not only at return values.
 */
#include "platform/files/XlsxReader.h"
#include "platform/report/QtReportOutput.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportImageExport.h"
#include "platform/report/ReportPreviewDialog.h"
#include "platform/report/ReportSheetExport.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An A6 list of amounts, one row a line, a title and a sum; eight rows
// fill a page, so twelve rows make two.
const char *kList = R"(<report>
  <page paper="A6" orientation="portrait" left="8" top="8" right="8" bottom="8" font="DejaVu Sans" size="9"/>
  <reportTitle height="12">
    <text name="Memo_Title" x="0" y="0" w="89" h="10" size="12" align="center">فهرست پرداخت</text>
  </reportTitle>
  <data source="Rows">
    <row height="14">
      <text x="30" y="0" w="59" h="7" field="Rows.Name"/>
      <text x="0" y="0" w="29" h="7" field="Rows.Amount" format="money" align="left" ltr="true"/>
    </row>
  </data>
  <summary height="10">
    <text x="0" y="0" w="29" h="8" format="money" align="left" ltr="true">[SUM(Rows.Amount)]</text>
  </summary>
</report>)";

class ReportOutputsTest : public ::testing::Test
{
protected:
    // Row i gets amount * i, so n rows sum to amount * n(n + 1) / 2. With the default amount two
    // rows give 3,750,000 and twelve give 97,500,000, the sums expected below. A change of the
    // default changes those too.
    Report list(int rows, qint64 amount = 1250000)
    {
        Report report;
        report.loadFromXml(kList, m_dir.path());
        QVector<QVariantList> values;
        for (int i = 1; i <= rows; ++i)
            values << QVariantList{QStringLiteral("Payee %1").arg(i), amount * i};
        // The source name and both column names must match the layout's Rows, Rows.Name and
        // Rows.Amount. The values are matched to columns by position, so each row lists the name
        // first.
        report.setSource(QStringLiteral("Rows"), ReportTable({QStringLiteral("Name"), QStringLiteral("Amount")}, values));
        return report;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A new fixture object is made for each test, so no test sees the files of another, and the
    // folder goes away with it.
    QTemporaryDir m_dir;
};

// Whether anything but white paper lies in the picture.
bool hasInk(const QImage &image)
{
    // Every second pixel of every second line is enough to find text and takes a quarter of the
    // reads. Only grey values below 128 count, so the pale edges of smoothed letters are not ink
    // by themselves.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

TEST_F(ReportOutputsTest, PagesBecomePicturesOneFileAPage)
{
    // Each case names the file asked for and the files that should come of it. Three rows fit one
    // page, which keeps the name as given. Twelve rows make two, numbered before the suffix:
    // long.jpg becomes long_1.jpg and long_2.jpg.
    const struct
    {
        const char *file;
        ReportImageExport::Format format;
        int rows;
        QStringList written;
    } cases[] = {
        {"list.jpg", ReportImageExport::Format::Jpeg, 3, {QStringLiteral("list.jpg")}},
        {"list.bmp", ReportImageExport::Format::Bmp, 3, {QStringLiteral("list.bmp")}},
        {"long.jpg", ReportImageExport::Format::Jpeg, 12, {QStringLiteral("long_1.jpg"), QStringLiteral("long_2.jpg")}},
        {"long.bmp", ReportImageExport::Format::Bmp, 12, {QStringLiteral("long_1.bmp"), QStringLiteral("long_2.bmp")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const PreparedReport pages = list(c.rows).prepare();
        // The last argument is the resolution, and the expected picture size below follows from
        // it: 105 / 25.4 x 100 = 413.4 gives 413 dots across, and 148 / 25.4 x 100 = 582.7 gives
        // 583 down.
        const QStringList files = ReportImageExport::write(pages, path(QString::fromLatin1(c.file)), c.format, 100);
        // A wrong count has to end the test here, because the loop uses the index of one list to
        // read the other.
        ASSERT_EQ(files.size(), c.written.size());
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_EQ(QFileInfo(files.at(i)).fileName(), c.written.at(i));
            QImage image(files.at(i));
            // A null picture means that the file is missing or can't be decoded, and the size and
            // ink checks would then say nothing useful.
            ASSERT_FALSE(image.isNull());
            // A6 (105 x 148 mm) at 100 dots per inch.
            EXPECT_EQ(image.size(), QSize(413, 583));
            EXPECT_TRUE(hasInk(image));
        }
    }
}

TEST_F(ReportOutputsTest, SheetKeepsRowsInOrderWithAmountsAsNumbers)
{
    const ReportSheetExport::Cells cells = ReportSheetExport::cells(list(2).prepare());
    // The rows are read by index below, so a wrong count stops the test first.
    ASSERT_EQ(cells.size(), 4);   // title, two rows, sum
    // Two right edges: the title's and the names' (the paper's right), and the amounts'.
    ASSERT_EQ(cells.at(0).size(), 2);
    // Columns run from the right edge of the paper to the left. The title ends at 0 + 89 and the
    // names at 30 + 59, both 89, so they share column 0. The amounts end at 29 and come second.
    EXPECT_EQ(cells.at(0).at(0).toString(), QStringLiteral("فهرست پرداخت"));
    // The title has no text at the amounts' edge, and that place is kept as an invalid variant so
    // that the row is as wide as the others.
    EXPECT_FALSE(cells.at(0).at(1).isValid());
    EXPECT_EQ(cells.at(1).at(0).toString(), QStringLiteral("Payee 1"));
    // The layout prints this amount in the money format, yet the cell holds the plain number,
    // which a spreadsheet can add up.
    EXPECT_EQ(cells.at(1).last(), QVariant(qint64(1250000)));
    EXPECT_EQ(cells.at(2).last(), QVariant(qint64(2500000)));
    EXPECT_EQ(cells.at(3).last(), QVariant(qint64(3750000)));

    const QString file = path(QStringLiteral("list.xlsx"));
    ReportSheetExport::write(list(2).prepare(), file, QStringLiteral("Report"));
    XlsxReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorString().toStdString();
    std::optional<XlsxSheet> sheet = reader.readSheet(1);
    ASSERT_TRUE(sheet.has_value());
    // The reader counts rows and columns from one, the cells from zero: value(2, 1) is
    // cells.at(1).at(0), and value(4, 2) below is the sum at cells.at(3).at(1).
    EXPECT_EQ(sheet->value(2, 1).toString(), QStringLiteral("Payee 1"));
    EXPECT_EQ(sheet->value(4, 2).toDouble(), 3750000.0);
}

TEST_F(ReportOutputsTest, AnAmountPastExactSpreadsheetNumbersStaysText)
{
    // 2^53 + 1 = 9007199254740993 is the first whole number a double can't hold. Stored as a
    // spreadsheet number it would turn into 9007199254740992.
    const qint64 huge = (qint64(1) << 53) + 1;
    const ReportSheetExport::Cells cells = ReportSheetExport::cells(list(1, huge).prepare());
    ASSERT_GE(cells.size(), 2);
    EXPECT_EQ(cells.at(1).last().typeId(), QMetaType::QString);
    // The text keeps the thousands commas of the money format. With those taken out, every digit
    // must still be there, the last one included.
    EXPECT_EQ(cells.at(1).last().toString().remove(QLatin1Char(',')), QString::number(huge));
}

// Where the workstation has no printer, a printer writing a PDF file stands
// in for the named one: the same painting reaches it.
TEST_F(ReportOutputsTest, PrintingPaintsEveryPageOnThePrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
    // The printer object is still alive when the file is read below, so printOn has to end its
    // painting before it returns for the PDF to be complete.
    QtReportOutput::printOn(printer, list(12).prepare());
    ASSERT_EQ(PdfText::pageCount(printer.outputFileName()), 2);
    const QString text = PdfText::text(printer.outputFileName());
    EXPECT_TRUE(text.contains(QStringLiteral("Payee 12")));
    EXPECT_TRUE(text.contains(QStringLiteral("97,500,000")));   // 1,250,000 x (1 + ... + 12)

    QtReportOutput output;
    Report report = list(1);
    // An unknown printer name has to end in an error and not in a silent print somewhere else.
    EXPECT_THROW(output.print(report, QStringLiteral("No Such Printer 0xA7"), false, nullptr), ReportError);
}

TEST_F(ReportOutputsTest, PreviewOffersPdfPicturesAndSheet)
{
    QtReportOutput output;
    output.setPreviewPdfInfo({QString(), QStringLiteral("author"), QStringLiteral("subject"), QString(), QString()});
    Report report = list(12);
    QStringList actions;
    QStringList written;
    // The driver is set up before preview() is called, because its callback does the work while
    // the dialog is open.
    ModalDriver driver([&](QDialog *dialog) {
        auto *preview = qobject_cast<ReportPreviewDialog *>(dialog);
        if (preview) {
            for (auto kind : {ReportPreviewDialog::Export::Pdf, ReportPreviewDialog::Export::Jpeg,
                              ReportPreviewDialog::Export::Bmp, ReportPreviewDialog::Export::Xlsx})
                if (QAction *action = preview->exportAction(kind))
                    actions << action->objectName();
            // Stands in for the file dialog. Only the JPEG export gets a name, given without a
            // suffix, and the files still end in .jpg. An empty name means that the user
            // cancelled.
            preview->setFileChooser([this](ReportPreviewDialog::Export kind, const QString &) {
                return kind == ReportPreviewDialog::Export::Jpeg ? path(QStringLiteral("seen")) : QString();
            });
            preview->exportAction(ReportPreviewDialog::Export::Jpeg)->trigger();
            written = preview->exportTo(ReportPreviewDialog::Export::Pdf);   // cancelled: nothing
        }
        // Done for whatever dialog came up, also when the cast failed, so that a wrong dialog
        // fails the checks below and doesn't leave the test waiting.
        dialog->reject();
    });
    output.preview(report, nullptr);
    // Without this check a dialog that never appeared would show up only as empty lists and
    // missing files.
    ASSERT_TRUE(driver.shown());
    EXPECT_EQ(actions, (QStringList{QStringLiteral("Act_ExportPdf"), QStringLiteral("Act_ExportJpeg"),
                                    QStringLiteral("Act_ExportBmp"), QStringLiteral("Act_ExportXlsx")}));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("seen_1.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("seen_2.jpg"))));
    EXPECT_TRUE(written.isEmpty());
}
