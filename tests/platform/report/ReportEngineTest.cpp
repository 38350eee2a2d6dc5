/*
 * Takes XML templates and tables through the report engine and checks the result at two depths:
 * the text and properties of an exported PDF, and the items of the prepared pages. The order is
 * the same throughout: load the template, bind sources and adjust objects, call prepare(), then
 * export or inspect. Most tests share kFixture, whose first voucher is fixed and whose second has
 * as many rows as the test asks for. Other tests use small templates of their own to check refused
 * XML, expression errors, hidden objects and the current row.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPdfExport.h"
#include "platform/report/ReportTemplateReader.h"
#include "support/PdfText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// An A6 sheet: a title, a page header, vouchers grouped by number (each a
// new page) with the rows' amounts, a footer per voucher and for the
// whole set, and page numbers.
const char *kFixture = R"(<report>
  <page paper="A6" orientation="portrait" left="8" top="8" right="8" bottom="8" font="DejaVu Sans" size="9"/>
  <reportTitle height="12">
    <text name="Memo_Title" x="0" y="0" w="89" h="10" size="12" bold="true" align="center">عنوان</text>
  </reportTitle>
  <pageHeader height="8">
    <text x="0" y="0" w="89" h="7" align="center">سرصفحه [Rows.Company]</text>
    <line x1="0" y1="7.5" x2="89" y2="7.5"/>
  </pageHeader>
  <data source="Rows">
    <group field="DocNo" newPage="true">
      <header height="8"><text x="0" y="0" w="89" h="7">سند شماره [Rows.DocNo]</text></header>
      <footer height="8"><text x="0" y="0" w="89" h="7" format="money">جمع سند [SUM(Rows.Amount)] در [COUNT(Rows)] ردیف</text></footer>
    </group>
    <row height="7">
      <text x="30" y="0" w="59" h="7">[Line]- [Rows.RowDesc]</text>
      <text x="0" y="0" w="29" h="7" field="Rows.Amount" format="money" align="left" ltr="true" frame="true"/>
    </row>
  </data>
  <summary height="10">
    <text x="0" y="0" w="89" h="8" format="money">جمع کل [SUM(Rows.Amount)]</text>
  </summary>
  <pageFooter height="8">
    <text x="0" y="0" w="89" h="7" align="center">صفحه [Page] از [TotalPages]</text>
  </pageFooter>
</report>)";

// Voucher 7 has two rows, 1250000 and -250000, which sum to 1000000. Voucher 8 has amounts of
// 1000, 2000 and so on, so n rows add 1000 * n * (n + 1) / 2. Rows of a voucher stay together, as
// the grouping needs.
ReportTable fixtureRows(int rowsOfSecondDoc)
{
    QVector<QVariantList> rows;
    rows << QVariantList{u"شرکت نمونه"_qs, 7, u"خرید کالا"_qs, qint64(1250000)};
    rows << QVariantList{u"شرکت نمونه"_qs, 7, u"پرداخت نقدی"_qs, qint64(-250000)};
    for (int i = 1; i <= rowsOfSecondDoc; ++i)
        rows << QVariantList{u"شرکت نمونه"_qs, 8, u"کالا %1"_qs.arg(i, 2, 10, QLatin1Char('0')),
                             qint64(1000) * i};
    return ReportTable({QStringLiteral("Company"), QStringLiteral("DocNo"), QStringLiteral("RowDesc"),
                        QStringLiteral("Amount")},
                       rows);
}

class ReportEngineTest : public ::testing::Test
{
protected:
    // Every call in a test writes to the same path, so the file must be read before the next
    // rendering replaces it.
    QString renderPdf(Report &report)
    {
        const QString path = m_dir.filePath(QStringLiteral("out.pdf"));
        ReportPdfExport::write(report.prepare(), path,
                               {u"آزمایش"_qs, u"گزارش ساز"_qs, u"گزارش با ساختار PDF"_qs, QStringLiteral("Varda Acc"),
                                QStringLiteral("Varda Acc")});
        return path;
    }
    Report fixture(int rowsOfSecondDoc)
    {
        Report report;
        report.loadFromXml(kFixture, m_dir.path());
        // Bound in lower case although the template says "Rows", so source names have to match
        // regardless of case.
        report.setSource(QStringLiteral("rows"), fixtureRows(rowsOfSecondDoc));
        return report;
    }

    // Owns the folder with the output and is also passed as the template's base path; both vanish
    // when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// Text extracted from a PDF can have spaces and line breaks in places the template does not, so
// all whitespace is dropped and the expected strings are written without any.
QString compact(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Whether every part occurs, each after the one before.
bool inOrder(const QString &text, const QStringList &parts)
{
    // The search resumes behind each match, so a repeated part needs a separate occurrence: "abab"
    // contains "b", "a", "b" in order, but not "b" three times.
    qsizetype from = 0;
    for (const QString &part : parts) {
        from = text.indexOf(part, from);
        if (from < 0)
            return false;
        from += part.size();
    }
    return true;
}

TEST_F(ReportEngineTest, PdfHoldsTitleRowsSumsAndPageNumbers)
{
    Report report = fixture(3);
    // The object is changed in the loaded template, so this has to happen before renderPdf
    // prepares the pages.
    report.findText(QStringLiteral("Memo_Title"))->text = u"دفتر روزنامه"_qs;
    const QString pdf = renderPdf(report);
    // Two vouchers, each starting a page and short enough to fit on it, give exactly two pages.
    ASSERT_EQ(PdfText::pageCount(pdf), 2);
    const QString text = compact(PdfText::text(pdf));
    // Sums follow the rows: voucher 8 has 1000 + 2000 + 3000 = 6,000, and the grand total is
    // 1,000,000 + 6,000. The order also proves that each footer comes after its own rows and
    // before the next voucher.
    EXPECT_TRUE(inOrder(text, {u"دفترروزنامه"_qs, u"سرصفحهشرکتنمونه"_qs, u"سندشماره7"_qs, u"خریدکالا"_qs,
                               QStringLiteral("1,250,000"), u"پرداختنقدی"_qs, QStringLiteral("-250,000"),
                               u"جمعسند1,000,000در2ردیف"_qs, u"صفحه1از2"_qs, u"سندشماره8"_qs,
                               u"کالا01"_qs, u"کالا02"_qs, u"کالا03"_qs,
                               u"جمعسند6,000در3ردیف"_qs, u"جمعکل1,006,000"_qs, u"صفحه2از2"_qs}))
        << text.toStdString();
    // Rows are numbered again in every voucher.
    EXPECT_TRUE(text.contains(u"-1خریدکالا"_qs) && text.contains(u"-1کالا01"_qs))
        << text.toStdString();
}

TEST_F(ReportEngineTest, RowsThatDoNotFitMoveToTheNextPageUnderItsHeader)
{
    Report report = fixture(30);
    const QString pdf = renderPdf(report);
    const int pages = PdfText::pageCount(pdf);
    // Thirty rows of 7 mm need 210 mm, more than the 148 mm height of an A6 sheet, so voucher 8
    // fills at least two pages after the one for voucher 7.
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const QString text = compact(PdfText::text(pdf, page, page));
        // The title stands above the page header on the first page only; later pages must begin
        // with the header itself.
        EXPECT_TRUE(text.startsWith(page == 1 ? u"عنوانسرصفحه"_qs : u"سرصفحه"_qs)) << page;
        EXPECT_TRUE(text.contains(u"صفحه%1از%2"_qs.arg(page).arg(pages))) << text.toStdString();
    }
    // The second voucher starts a page of its own; its rows run on in order.
    EXPECT_FALSE(compact(PdfText::text(pdf, 1, 1)).contains(u"کالا01"_qs));
    const QString all = compact(PdfText::text(pdf));
    // Numbers are padded to two digits as in fixtureRows, so item 1 cannot match inside item 10.
    QStringList items;
    for (int i = 1; i <= 30; ++i)
        items << u"کالا%1"_qs.arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(inOrder(all, items)) << all.toStdString();
    // The voucher's footer sums across page breaks: 1000 * 30 * 31 / 2 = 465,000.
    EXPECT_TRUE(all.contains(u"جمعسند465,000در30ردیف"_qs)) << all.toStdString();
    // Exactly one header per page, so none is missing or printed twice.
    EXPECT_EQ(all.count(u"سرصفحه"_qs), pages);
}

TEST_F(ReportEngineTest, PdfCarriesItsDocumentProperties)
{
    Report report = fixture(1);
    const QString info = PdfText::normalized(PdfText::info(renderPdf(report)));
    EXPECT_TRUE(info.contains(u"آزمایش"_qs)) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Varda Acc")));
    EXPECT_TRUE(info.contains(u"گزارش ساز"_qs));
    EXPECT_TRUE(info.contains(u"گزارش با ساختار PDF"_qs));
}

TEST_F(ReportEngineTest, ASumPastTheIntegerRangeIsAnErrorNotAWrappedFigure)
{
    Report report;
    report.loadFromXml(kFixture, m_dir.path());
    const qint64 max = std::numeric_limits<qint64>::max();
    // Both rows carry voucher number 1, so the maximum and the 1 meet in the same group sum as
    // well as in the grand total.
    report.setSource(QStringLiteral("Rows"),
                     ReportTable({QStringLiteral("Company"), QStringLiteral("DocNo"), QStringLiteral("RowDesc"),
                                  QStringLiteral("Amount")},
                                 {{QString(), 1, QString(), max}, {QString(), 1, QString(), qint64(1)}}));
    // The error comes from prepare(), before any output is written.
    EXPECT_THROW(report.prepare(), ReportError);
}

TEST_F(ReportEngineTest, UnboundSourcesPrintEmptyAndNamedTextsAreFound)
{
    Report report;
    report.loadFromXml(kFixture, m_dir.path());
    // No source is bound at all; the data band has no rows, yet the report still prepares one
    // page.
    const PreparedReport pages = report.prepare();
    ASSERT_EQ(pages.pages.size(), 1);
    // Object names are found whatever their case, and an unknown name gives null instead of an
    // error.
    EXPECT_NE(report.findText(QStringLiteral("memo_title")), nullptr);
    EXPECT_EQ(report.findText(QStringLiteral("Memo_Missing")), nullptr);
}

TEST(ReportTemplateReaderTest, RefusesBrokenTemplatesNamingTheLine)
{
    // Each row pairs a broken template with a fragment its message must contain, which keeps the
    // rest of the wording free to change. The second template has a line break so that the
    // reported line differs from the first.
    const struct
    {
        const char *xml;
        const char *message;
    } cases[] = {
        {"<notareport/>", "<report>"},
        {"<report>\n<bogus/></report>", "line 2"},
        {"<report><page paper=\"Z9\"/></report>", "paper"},
        {"<report><page left=\"abc\"/></report>", "not a number"},
        {"<report><page left=\"200\" right=\"200\"/></report>", "no room"},
        {"<report><data source=\"X\"></data></report>", "no <row>"},
        {"<report><data><row height=\"5\"/></data></report>", "source"},
        {"<report><summary height=\"5\"><circle/></summary></report>", "unknown object"},
        {"<report><summary height=\"5\"><text>[Rows.A</text></summary>", ""},
    };
    for (const auto &c : cases) {
        // The exception is caught by hand because its message is inspected; a template that is
        // read without an error is recorded as a failure and the loop goes on.
        try {
            ReportTemplateReader::read(c.xml, QString());
            ADD_FAILURE() << c.xml;
        } catch (const ReportError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.message().toStdString();
        }
    }
}

TEST_F(ReportEngineTest, ExpressionErrorsAndBarcodesSurfaceWhenTheReportIsMade)
{
    // Wraps a single object in a minimal report and takes it all the way to a PDF, so an error
    // counts whether it arises while loading, preparing or exporting.
    const auto render = [this](const char *object) {
        Report report;
        report.loadFromXml(QByteArray("<report><page font=\"DejaVu Sans\"/><summary height=\"30\">") + object
                               + "</summary></report>",
                           m_dir.path());
        report.setSource(QStringLiteral("Rows"), fixtureRows(1));
        // A variable is written without a source, as [Caption], while table fields need the source
        // name before the point.
        report.setVariable(QStringLiteral("Caption"), u"عنوان"_qs);
        ReportPdfExport::write(report.prepare(), m_dir.filePath(QStringLiteral("b.pdf")), {});
    };
    EXPECT_NO_THROW(render("<barcode x=\"0\" y=\"0\" w=\"50\" h=\"20\" type=\"code128\">[Rows.DocNo]-123</barcode>"));
    EXPECT_NO_THROW(render("<barcode x=\"0\" y=\"0\" w=\"20\" h=\"20\" type=\"qr\">[Caption]</barcode>"));
    // A missing picture file is tolerated, in contrast to the bad barcodes and expressions below.
    EXPECT_NO_THROW(render("<picture x=\"0\" y=\"0\" w=\"20\" h=\"20\" file=\"missing.png\"/>"));
    // EAN-13 encodes digits only, so letters cannot be drawn.
    EXPECT_THROW(render("<barcode x=\"0\" y=\"0\" w=\"50\" h=\"20\" type=\"ean13\">ABC</barcode>"), ReportError);
    EXPECT_THROW(render("<barcode x=\"0\" y=\"0\" w=\"50\" h=\"20\" type=\"nosuch\">1</barcode>"), ReportError);
    EXPECT_THROW(render("<text x=\"0\" y=\"0\" w=\"50\" h=\"20\">[Rows.NoSuchField]</text>"), ReportError);
    EXPECT_THROW(render("<text x=\"0\" y=\"0\" w=\"50\" h=\"20\">[NoSuchVariable]</text>"), ReportError);
    // SUM needs a field to add up; a bare source name is accepted by COUNT but not here.
    EXPECT_THROW(render("<text x=\"0\" y=\"0\" w=\"50\" h=\"20\">[SUM(Rows)]</text>"), ReportError);
}

} // namespace

namespace {

// The texts of one prepared page, by object name.
QHash<QString, QString> namedTexts(const PreparedReport &prepared)
{
    QHash<QString, QString> texts;
    // value(0) gives an empty page when nothing was prepared, so the loop is skipped and the
    // result is an empty hash.
    for (const PreparedReport::Item &item : prepared.pages.value(0))
        if (!item.object.name.isEmpty())
            texts.insert(item.object.name, item.object.text);
    return texts;
}

} // namespace

// A text outside a data band reads the table's current row, while a data
// band still walks every row; a hidden object is laid out nowhere, and the
// template may hide one itself.
TEST(ReportCurrentRowTest, TextsOutsideBandsReadTheCurrentRowAndHiddenObjectsAreLeftOut)
{
    // The same field stands both in the title and in the data row, which shows the two ways of
    // reading it side by side. One text is hidden by the template itself, another by the test.
    const char *xml = R"(<report>
  <reportTitle height="20">
    <text name="Memo_Fee" x="0" y="0" w="50" h="7">[Cheques.Fee]</text>
    <text name="Memo_Status" x="0" y="7" w="50" h="7">وصول</text>
    <text name="Memo_Hidden" x="0" y="14" w="50" h="7" visible="false">پنهان</text>
  </reportTitle>
  <data source="Cheques"><row height="7"><text name="Memo_Row" x="0" y="0" w="50" h="7">[Cheques.Fee]</text></row></data>
  <summary height="7"><text name="Memo_Count" x="0" y="0" w="50" h="7">[COUNT(Cheques)]</text></summary>
</report>)";
    // Rows count from zero, so current row 2 is the third fee, 300. The visible flag alternates
    // with it to cover both states.
    const struct
    {
        int current;
        bool statusVisible;
        const char *fee;
    } cases[] = {{0, true, "100"}, {2, false, "300"}, {1, true, "200"}};
    for (const auto &c : cases) {
        Report report;
        report.loadFromXml(xml, QString());
        ReportTable rows({QStringLiteral("Fee")}, {{qint64(100)}, {qint64(200)}, {qint64(300)}});
        // The position is set before the table is handed to the report.
        rows.setCurrentRow(c.current);
        report.setSource(QStringLiteral("Cheques"), rows);
        // Visibility is switched on the loaded template and has to be set before prepare(), which
        // decides what is laid out.
        report.findText(QStringLiteral("Memo_Status"))->visible = c.statusVisible;
        const QHash<QString, QString> texts = namedTexts(report.prepare());
        EXPECT_EQ(texts.value(QStringLiteral("Memo_Fee")), QLatin1String(c.fee)) << c.current;
        // A hidden object must be missing from the prepared items altogether, not present with an
        // empty text.
        EXPECT_EQ(texts.contains(QStringLiteral("Memo_Status")), c.statusVisible);
        EXPECT_FALSE(texts.contains(QStringLiteral("Memo_Hidden")));
        // Counting covers the whole table wherever the current row stands.
        EXPECT_EQ(texts.value(QStringLiteral("Memo_Count")), QStringLiteral("3"));
        EXPECT_EQ(texts.value(QStringLiteral("Memo_Row")), QStringLiteral("300"));   // the last row laid out
    }
}
