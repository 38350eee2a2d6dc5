/*
 * Tests the ledger export in two layers: first the plain rules for season dates, delimiters, file
 * stem and workbook limit, then the form, from listing voucher rows to reading back the written
 * file. openWith() seeds a voucher with a chosen number of rows, and that number decides between
 * workbook and delimited text. The export chooser accepts whatever path is proposed and keeps it
 * in `proposed`. Both form tests list the rows first and set up a modal driver before they export.
 */
#include "printing/PrintListFixture.h"

#include "platform/widgets/DataGridModel.h"
#include "printing/LedgerExportRules.h"
#include "printing/TForm_ReportDafaterTaxExcel.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(LedgerExportRulesTest, SeasonsOfTodaysYearAndDelimiters)
{
    // Season n covers months 3n+1 to 3n+3 of the year in `today`: season 2 gives months 7 to 9.
    // Season 3 appears twice because the last month has 29 days in 1402 but 30 in 1403, a leap
    // year.
    struct Case
    {
        int season;
        QString today, from, to;
    } cases[] = {{0, u"1402/05/10"_s, u"1402/01/01"_s, u"1402/03/31"_s},
                 {1, u"1402/05/10"_s, u"1402/04/01"_s, u"1402/06/31"_s},
                 {2, u"1402/05/10"_s, u"1402/07/01"_s, u"1402/09/30"_s},
                 {3, u"1402/05/10"_s, u"1402/10/01"_s, u"1402/12/29"_s},
                 {3, u"1403/05/10"_s, u"1403/10/01"_s, u"1403/12/30"_s}};
    for (const Case &c : cases) {
        const LedgerExportRules::Range r = LedgerExportRules::rangeOf(c.season, c.today);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
    }
    EXPECT_EQ(LedgerExportRules::delimiterOf(0), u";"_s);
    EXPECT_EQ(LedgerExportRules::delimiterOf(1), u":"_s);
    EXPECT_EQ(LedgerExportRules::delimiterOf(2), u" "_s);
    // A combo box reports -1 when nothing is selected; the rule then falls back to the first
    // delimiter.
    EXPECT_EQ(LedgerExportRules::delimiterOf(-1), u";"_s);
    EXPECT_EQ(LedgerExportRules::stemOf(u"1402/01/01"_s, u"1402/03/31"_s), u"Electronics_Books_1402/01/01To1402/03/31"_s);
    EXPECT_TRUE(LedgerExportRules::asWorkbook(998));
    EXPECT_FALSE(LedgerExportRules::asWorkbook(999));
}

// A company of spring 1403 with one voucher of many rows.
class LedgerExportTest : public PrintListFixture
{
protected:
    // Voucher 7 lies in spring and voucher 8 in month 5, outside the form's starting range, so a
    // listing must return exactly `rows` lines.
    std::unique_ptr<TForm_ReportDafaterTaxExcel> openWith(int rows)
    {
        const qint64 group = account(0, 1, 1, u"دارایی"_s);
        const qint64 cash = account(group, 2, 101, u"صندوق"_s);
        QList<std::tuple<qint64, qint64, qint64>> lines;
        // Debits and credits alternate with a growing amount: row 0 debits 1000, row 1 credits
        // 1001, row 2 debits 1002.
        for (int i = 0; i < rows; ++i)
            lines << std::tuple{cash, i % 2 ? qint64(0) : qint64(1000 + i), i % 2 ? qint64(1000 + i) : qint64(0)};
        voucher(7, u"1403/02/01"_s, lines);
        voucher(8, u"1403/05/01"_s, {{cash, 5, 0}});
        auto form = std::make_unique<TForm_ReportDafaterTaxExcel>(services());
        // The fixture names the export folder without creating it, so it is made here before the
        // path is handed back.
        form->setExportChooser([this](const QString &suggested, const QString &, const QString &) {
            proposed = suggested;
            QDir().mkpath(QFileInfo(suggested).path());
            return suggested;
        });
        form->show();
        return form;
    }

    QString proposed;
};

// Spring of today's year at first; up to 998 rows the ledger is a workbook
// headed by the ledger's titles.
TEST_P(LedgerExportTest, UpTo998RowsAWorkbook)
{
    auto form = openWith(998);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate01"_s)->text(), u"1403/01/01"_s);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate02"_s)->text(), u"1403/03/31"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_EQ(form->rows().RecordCount(), 998);
    // Must exist before the export starts, since the box it dismisses is modal and would otherwise
    // hold up the call.
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->Bit_ExportLedgerClick();
    ASSERT_TRUE(file.endsWith(u".xlsx"_s)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(u"DB"_s));
    // The dates lose their slashes in the file name; the last part, 14030615, is the fixture's
    // current day.
    EXPECT_TRUE(proposed.contains(u"_Electronics_Books_14030101To14030331_14030615_"_s)) << proposed.toStdString();
    const XlsxReadBack book = XlsxReadBack::of(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_TRUE(book.texts.contains(u"عنوان حساب معین"_s));
    EXPECT_TRUE(book.texts.contains(u"صندوق"_s));
    EXPECT_TRUE(book.numbers.contains(1000));
}

// Above 998 rows it is delimited text with the chosen delimiter: UTF-8 with
// its mark, each cell quoted as the grid shows it, lines ended CR LF.
TEST_P(LedgerExportTest, Above998RowsDelimitedText)
{
    auto form = openWith(999);
    // Index 2 is the space, which also occurs inside the titles, so the quotes are what keep the
    // cells apart.
    form->findChild<QComboBox *>(u"RzCombo_CellDelimiter"_s)->setCurrentIndex(2);
    form->Bit_ViewClick();
    ASSERT_EQ(form->rows().RecordCount(), 999);
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString file = form->Bit_ExportLedgerClick();
    ASSERT_TRUE(file.endsWith(u".csv"_s)) << file.toStdString();
    EXPECT_TRUE(QRegularExpression(u"^DB.*_Electronics_Books_14030101To14030331_14030615_[0-9]{6}\\.csv$"_s)
                    .match(QFileInfo(file).fileName())
                    .hasMatch())
        << file.toStdString();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the mark. Splitting at LF leaves the CR on each line, hence the \r
    // in the expected strings.
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    // One heading and 999 rows make 1000 lines; a line end after the last row adds an empty piece,
    // so more is accepted.
    ASSERT_GE(lines.size(), 1000);
    EXPECT_EQ(QString::fromUtf8(lines[0]),
              u"\"ردیف\" \"تاریخ\" \"کد حساب کل\" \"عنوان حساب کل\" \"کد حساب معین\" \"عنوان حساب معین\" "
              "\"شرح\" \"مبلغ بدهکار (ریال)\" \"مبلغ بستانکار (ریال)\"\r"_s);
    EXPECT_EQ(QString::fromUtf8(lines[1]), u"\"7\" \"1403/02/01\" \"1\" \"دارایی\" \"101\" \"صندوق\" \"ردیف\" \"1,000\" \"\"\r"_s);
    form->findChild<QComboBox *>(u"RzComboSeason"_s)->setCurrentIndex(3);
    // Qt emits activated() for a choice by the user and not for setCurrentIndex(), so the signal
    // is sent by hand.
    emit form->findChild<QComboBox *>(u"RzComboSeason"_s)->activated(3);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"MaskDate02"_s)->text(), u"1403/12/30"_s);
}

VARDA_ON_BOTH_ENGINES(LedgerExportTest);

} // namespace
