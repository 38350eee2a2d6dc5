/*
 * Prints seeded vouchers through the hub and checks what reaches the output, the print log and the
 * user. SetUp puts the company, accounts, vouchers and settings in the database and opens the hub.
 * Most tests then call PRO_PrintOneDoc or PRO_PrintOneDocMulti through vouchers() and read back
 * the recording output, the PrintLog4MainDoc rows, and the prompts and reports the fixture
 * gathers. Other tests work on the shared print routine directly, and the last builds a second hub
 * whose output writes real files. The seeded amounts, dates and keys are the ones expected on
 * paper and in the log, so both must change together.
 */
#include "hub/printing/PrintHubTest.h"

#include "platform/data/Database.h"
#include "platform/report/ReportTemplateReader.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "platform/report/ReportPreviewDialog.h"
#include "hub/users/RightsSource.h"
#include "hub/users/RightsString.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// Text taken from a PDF may be spaced differently from the template, so it is compared with all
// whitespace removed. Strings looked for in the result must be written without spaces too, or they
// never match.
QString compact(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A company with one voucher of three rows under two ledger accounts, the
// shipped voucher templates in the Print folder and user 3's voucher
// settings naming them.
class VoucherPrintsTest : public PrintHubTest<RecordingOutput, ColumnRights>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // GoogleTest records a skip or a fatal failure of the base SetUp without leaving this
        // method, so going on would use a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        QDir(m_dir.path()).mkpath(QStringLiteral("ExportFile"));
        ASSERT_TRUE(openPrintFolder({QStringLiteral("Doc_Simple.fr3"), QStringLiteral("Doc_Multi.fr3")}));
        TAppDetail &app = pro().DetailsApp;
        // Written with its trailing slash, like the "/tmp/out/" folder argument in the file name
        // test below.
        app.Folder4Export = m_dir.filePath(QStringLiteral("ExportFile/"));
        // Two different years: 2 is the key stored in the rows and in the print log, 1403 the year
        // shown in PDF names. An expected log row therefore holds "/2/" while the file name says
        // "Financial Period 1403".
        app.YearsID = 2;
        app.YearsShowingID = 1403;
        pro().Detail4Sql.IDUnit_Co = QStringLiteral("7");

        // The key column is filled on purpose: the header test can only show that it stays off the
        // page and out of the bindings if there is a value to find.
        db().exec(QStringLiteral("INSERT INTO Employer (Name, TaxPrivateKey) VALUES (:n, 'SECRET-KEY')"),
                  {{QStringLiteral("n"), u"شرکت نمونه آزما"_qs}});
        // Account 2 hangs under account 1, while 3 has no parent (0). Vouchers post to 2 and 3, so
        // the prints cover a child account and a top one.
        addAccount(1, 0, 1101, u"صندوق"_qs);
        addAccount(2, 1, 110101, u"صندوق مرکزی"_qs);
        addAccount(3, 0, 4101, u"فروش"_qs);
        db().exec(QStringLiteral("INSERT INTO MainDoc (id, ID4_UnYr, DecisiveNum, DocDate, Explanation, YearsID) "
                                 "VALUES (40, 9, 12, '1403/05/18', :e, 2)"),
                  {{QStringLiteral("e"), u"فروش نقدی"_qs}});
        // Voucher 41 has the final number 0, meaning not finalised yet; the test of the warning
        // depends on it.
        db().exec(QStringLiteral("INSERT INTO MainDoc (id, ID4_UnYr, DecisiveNum, DocDate, YearsID) "
                                 "VALUES (41, 10, 0, '1403/05/19', 2)"));
        // Voucher 40 balances: 1,500,000 debit against 1,200,000 + 300,000 credit. Its three rows
        // and the single row of voucher 41 are the row counts by which the tests tell which
        // voucher was loaded.
        addRow(40, 2, u"دریافت نقد"_qs, 1500000, 0);
        addRow(40, 3, u"فروش کالا"_qs, 0, 1200000);
        addRow(40, 3, u"فروش خدمات"_qs, 0, 300000);
        addRow(41, 2, u"دریافت"_qs, 1000, 0);
        // The settings belong to user 3, the user who also appears in each expected log row.
        // PRO_PrintOneDoc takes Doc_Simple.fr3 from here.
        db().exec(QStringLiteral("INSERT INTO SettingWorkDoc (IdUser, ID_Input, PrintFileNameA4, PrintFileNameA6) "
                                 "VALUES (3, 1, 'Doc_Simple.fr3', 'Doc_Multi.fr3')"));
        openHub();
    }

    // An up of 0 makes a top account.
    void addAccount(int id, int up, qint64 code, const QString &name)
    {
        db().exec(QStringLiteral("INSERT INTO MainAcc (id, ID_Up, CodeAcc, nameacc) VALUES (:i, :u, :c, :n)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("u"), up}, {QStringLiteral("c"), code},
                   {QStringLiteral("n"), name}});
    }
    // One side of a row is 0: bed is the debit and bes the credit.
    void addRow(int main, int account, const QString &desc, qint64 bed, qint64 bes)
    {
        db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
                                 "VALUES (:m, :a, :d, :b, :s)"),
                  {{QStringLiteral("m"), main}, {QStringLiteral("a"), account}, {QStringLiteral("d"), desc},
                   {QStringLiteral("b"), bed}, {QStringLiteral("s"), bes}});
    }
    // The print log: "IDMain/DecisiveNum/IDUser4Print/IDWork/YearsID/Date4Print" per row.
    QStringList printLog()
    {
        QStringList rows;
        // Ordered by id so that the list follows the order of writing and last() is the newest
        // print.
        DataSet log = db().query(QStringLiteral("SELECT IDMain, DecisiveNum, IDUser4Print, IDWork, YearsID, "
                                                "Date4Print FROM PrintLog4MainDoc ORDER BY id"));
        // The values go to one arg() call, which fills the places in a single pass; chained calls
        // would replace a "%2" that happened to stand inside an earlier value.
        for (log.First(); !log.Eof(); log.Next())
            rows << QStringLiteral("%1/%2/%3/%4/%5/%6")
                        .arg(log.value(QStringLiteral("IDMain")).toString(),
                             log.value(QStringLiteral("DecisiveNum")).toString(),
                             log.value(QStringLiteral("IDUser4Print")).toString(),
                             log.value(QStringLiteral("IDWork")).toString(),
                             log.value(QStringLiteral("YearsID")).toString(),
                             log.value(QStringLiteral("Date4Print")).toString());
        return rows;
    }
    VoucherPrints &vouchers() { return hub->vouchers(); }

};

TEST_P(VoucherPrintsTest, CompoundVoucherToPdfWithTheCompanyHeader)
{
    // Preview code 10 prints without a preview, 3 is the number of copies, and the last two
    // arguments ask for a PDF and name its folder. "C:" is too short to count as a folder, so the
    // file goes to the export folder.
    vouchers().PRO_PrintOneDocMulti(12, 40, 10, false, 3, false, true, QStringLiteral("C:"));
    const QString pdf = m_dir.filePath(QStringLiteral("ExportFile/DB7 -Financial Period 1403 -Doc 12.pdf"));
    // Three copies: the same file written three times, three log rows.
    EXPECT_EQ(output.pdfs, QStringList(3, pdf));
    // Voucher 40, final number 12, user 3 and year key 2. The date is that of the print,
    // 1403/05/20, not the voucher's own 1403/05/18.
    EXPECT_EQ(printLog(), QStringList(3, QStringLiteral("40/12/3/98521/2/1403/05/20")));
    const QString text = compact(PdfText::text(pdf));
    EXPECT_TRUE(text.contains(u"شرکتنمونهآزما"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"سندحسابداریمرکب"_qs));
    for (const QString &part : {u"صندوقمرکزی"_qs, u"فروشکالا"_qs, u"فروشخدمات"_qs, QStringLiteral("1,500,000"),
                                QStringLiteral("1,200,000"), QStringLiteral("300,000"), QStringLiteral("1403/05/18")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    // Checked on the page and in the bound company row: a template can name any bound column, so
    // it is not enough that this template leaves it out.
    EXPECT_FALSE(text.contains(QStringLiteral("SECRET")));
    EXPECT_FALSE(hub->bindings().rows(QStringLiteral("frxDB_Employer")).columns().contains(QStringLiteral("TaxPrivateKey"), Qt::CaseInsensitive));
    // The program's name is looked for in the document information, not in the page text.
    EXPECT_TRUE(PdfText::normalized(PdfText::info(pdf)).contains(u"گزارش ساز وردا حسابگر"_qs));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(docSettings.ID_Input, 1);   // the user's voucher settings stay loaded
}

TEST_P(VoucherPrintsTest, CopiesPreviewAndLogRows)
{
    // With code 10 the copies are printed, and 0 or -1 copies print nothing. With code 11 there is
    // one preview whatever the number of copies, so five copies still give a single log row.
    const struct
    {
        qint16 showPreview, copies;
        int previews, printed;
    } cases[] = {{10, 2, 0, 2}, {11, 5, 1, 0}, {10, 0, 0, 0}, {10, -1, 0, 0}};
    for (const auto &c : cases) {
        // The log and the output start empty for each case, so that the counts below belong to
        // that case alone.
        db().exec(QStringLiteral("DELETE FROM PrintLog4MainDoc"));
        output = RecordingOutput();
        vouchers().PRO_PrintOneDoc(12, 40, c.showPreview, false, c.copies, false);
        EXPECT_EQ(output.previews, c.previews) << c.showPreview << '/' << c.copies;
        EXPECT_EQ(output.printed, QStringList(c.printed, QStringLiteral("Canon LBP2900")));
        // A preview is logged like a printed copy: 0 + 2 rows in the first case, 1 + 0 in the
        // second, none in the others.
        EXPECT_EQ(printLog().size(), c.previews + c.printed);
    }
    // Deleting log rows does not touch the voucher's own counter, which adds up over the cases: 2
    // + 1 + 0 + 0 = 3.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ts4Print FROM MainDoc WHERE id = 40")).toInt(), 3);
    EXPECT_TRUE(prompts.told.isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(VoucherPrintsTest, ByFinalNumberOrWarnedWhenThereIsNone)
{
    // With the fourth argument true the voucher is found by its final number 12, and the log row
    // then carries 0 in place of the id 40.
    vouchers().PRO_PrintOneDoc(12, 40, 11, true, 1, false);
    EXPECT_EQ(printLog(), QStringList{QStringLiteral("0/12/3/98521/2/1403/05/20")});
    EXPECT_EQ(hub->bindings().rows(QStringLiteral("frxDB_DocDecisive")).rowCount(), 3);

    // Without a final number the user is warned, but the print goes on by id: the log names
    // voucher 41 and its one row is bound.
    vouchers().PRO_PrintOneDoc(0, 41, 11, true, 1, false);
    EXPECT_EQ(prompts.told, QStringList{u"هشدار|این سند هنوز قطعی نشده است"_qs});
    EXPECT_EQ(printLog().last(), QStringLiteral("41/0/3/98521/2/1403/05/20"));
    EXPECT_EQ(hub->bindings().rows(QStringLiteral("frxDB_DocDecisive")).rowCount(), 1);

    vouchers().PRO_PrintOneDoc(0, 0, 11, true, 1, false);   // nothing asked: nothing done
    // The two previews above; the call with neither number nor id added none.
    EXPECT_EQ(output.previews, 2);
}

TEST_P(VoucherPrintsTest, AMissingTemplateStopsBeforeAnythingIsReadOrLogged)
{
    // Covers both ways to have no template: a name without a file and an empty name. Each of the
    // two calls below gives the same message once.
    db().exec(QStringLiteral("UPDATE SettingWorkDoc SET PrintFileNameA4 = 'Gone.fr3', PrintFileNameA6 = ''"));
    vouchers().PRO_PrintOneDoc(12, 40, 11, false, 1, false);
    vouchers().PRO_PrintOneDocMulti(12, 40, 10, false, 1, false, true, QString());
    EXPECT_EQ(prompts.told, QStringList(2, u"خطا|فایل چاپ پيدا نشد"_qs));
    EXPECT_EQ(output.previews + output.printed.size() + output.pdfs.size(), 0);
    EXPECT_TRUE(printLog().isEmpty());
    // No row was bound, so the template is looked for before the voucher is read.
    EXPECT_EQ(hub->bindings().rows(QStringLiteral("frxDB_DocDecisive")).rowCount(), 0);
}

TEST_P(VoucherPrintsTest, ABrokenTemplateIsReportedWithItsFileAndPrintsNothing)
{
    QFile file(m_dir.filePath(QStringLiteral("Print/Doc_Simple.fr3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Well-formed markup that names a column the data does not have, so the failure comes from the
    // field and not from the XML.
    file.write("<report><summary height=\"9\"><text>[frxDB_DocDecisive.NoSuchColumn]</text></summary></report>");
    // Closed before printing so that the new content is on disk when the template is read.
    file.close();
    vouchers().PRO_PrintOneDoc(12, 40, 10, false, 2, false);
    // An assertion that stops the test, because first() below needs an entry.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);
    EXPECT_TRUE(reports.first().text.contains(QStringLiteral("Doc_Simple.fr3"))) << reports.first().text.toStdString();
    EXPECT_TRUE(output.printed.isEmpty());
    EXPECT_TRUE(printLog().isEmpty());
}

TEST_P(VoucherPrintsTest, DesignOpensTheBareTemplateWithoutAskingForARight)
{
    // All rights are taken away, yet the designer must open.
    rights.text = QStringLiteral("00000");
    vouchers().PRO_PrintOneDocMulti(12, 40, 11, true, 1, true, false, QString());
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(output.previews, 0);
    EXPECT_TRUE(printLog().isEmpty());
    // For design the table is bound with its columns but no rows, so the fields are known although
    // no voucher was read.
    const ReportTable &rows = hub->bindings().rows(QStringLiteral("frxDB_AV_PrintMultiRowDoc"));
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.columns().contains(QStringLiteral("AccNameUp"), Qt::CaseInsensitive));
}

TEST_P(VoucherPrintsTest, DesignRightsByRoutine)
{
    using Right = PrintRoutine::DesignRight;
    // The pairs show which flag counts. Administrator and GoodsCreate look at the last one:
    // "11110" is refused and "00001" is enough for goods. UserManager needs the first one: "01111"
    // is refused.
    const struct
    {
        Right right;
        const char *column;
        const char *flags;
        bool allowed;
    } cases[] = {
        {Right::None, "", "00000", true},
        {Right::Administrator, "StrAdminStatus", "11111", true},
        {Right::Administrator, "StrAdminStatus", "11110", false},
        {Right::Administrator, "StrUserManeger", "11111", false},
        {Right::UserManager, "StrUserManeger", "11111", true},
        {Right::UserManager, "StrUserManeger", "01111", false},
        {Right::GoodsCreate, "StrWorkStuff", "00001", true},
        {Right::GoodsCreate, "StrWorkStuff", "11110", false},
    };
    for (const auto &c : cases) {
        // Rights are given for this column only, so a routine that asked for another column would
        // be refused, as in the fourth case.
        rights.onlyColumn = QString::fromLatin1(c.column);
        rights.text = QString::fromLatin1(c.flags);
        EXPECT_EQ(hub->routine().mayDesign(c.right), c.allowed) << c.column << ' ' << c.flags;
    }
}

TEST_P(VoucherPrintsTest, NamedMemosAreFilledAndMissingOnesPassedOver)
{
    // The template type below is written ::Report because the fixture inherits a Report of its
    // own, the entry type of the reports list.
    pro().DetailsApp.Date4_StartThisYears = QStringLiteral("1403/01/01");
    ::Report report;
    // One text with old content, one empty text, and a line that carries a memo's name without
    // being a text.
    report.loadFromXml("<report><summary height=\"20\">"
                       "<text name=\"Memo_Title\" x=\"0\" y=\"0\" w=\"50\" h=\"8\">old</text>"
                       "<text name=\"Memo4_YearsPreiod\" x=\"0\" y=\"8\" w=\"50\" h=\"8\"/>"
                       "<line name=\"Memo_Capt\" x1=\"0\" y1=\"0\" x2=\"5\" y2=\"0\"/>"
                       "</summary></report>",
                       m_dir.path());
    hub->routine().fillSharedMemos(report, u"دفتر کل"_qs, QString(), QString(), u"زیرنویس"_qs);
    PrintRoutine::fillMemo(report, QStringLiteral("Memo_NotInTheTemplate"), QStringLiteral("x"));
    EXPECT_EQ(report.findText(QStringLiteral("Memo_Title"))->text, u"دفتر کل"_qs);
    EXPECT_EQ(report.findText(QStringLiteral("Memo4_YearsPreiod"))->text, u"دوره مالی: 1403"_qs);
    EXPECT_EQ(report.content().findObject(QStringLiteral("Memo_Capt"))->text, QString());   // a line, not a text
}

TEST_P(VoucherPrintsTest, PdfFolderArgumentOfThreeCharactersMeansTheExportFolder)
{
    const PrintRoutine &routine = hub->routine();
    // An empty folder and "D:/", with three characters, both lead to the export folder; the longer
    // "/tmp/out/" is used as given. The suffix, when there is one, goes before ".pdf".
    EXPECT_EQ(routine.pdfFileName(QString(), QStringLiteral(" -Doc 5")),
              m_dir.filePath(QStringLiteral("ExportFile/DB7 -Financial Period 1403 -Doc 5.pdf")));
    EXPECT_EQ(routine.pdfFileName(QStringLiteral("D:/"), QString()),
              m_dir.filePath(QStringLiteral("ExportFile/DB7 -Financial Period 1403.pdf")));
    EXPECT_EQ(routine.pdfFileName(QStringLiteral("/tmp/out/"), QStringLiteral(" -Doc 5")),
              QStringLiteral("/tmp/out/DB7 -Financial Period 1403 -Doc 5.pdf"));
}

TEST(VoucherTemplates, ShippedTemplatesRead)
{
    // Reads the templates from the source folder, without a database or a hub.
    // VARDA_PRINT_TEMPLATES has to be a string literal, since it is joined to "/" at compile time.
    for (const char *name : {"Doc_Simple.fr3", "Doc_Multi.fr3"})
        EXPECT_NO_THROW(ReportTemplateReader::readFile(QStringLiteral(VARDA_PRINT_TEMPLATES "/") + QLatin1String(name)))
            << name;
}

VARDA_ON_BOTH_ENGINES(VoucherPrintsTest);

} // namespace

// GoogleTest joins parameters and tests when the program starts, so a TEST_P placed after the
// instantiation still runs.
TEST_P(VoucherPrintsTest, PrintQuestionCurrentPrinterAndPrinterMemo)
{
    // With noQuestion the print goes on unasked, even though the prepared answer is no; otherwise
    // the answer decides.
    const struct
    {
        bool noQuestion, answer, goesOn;
        int asked;
    } questions[] = {{true, false, true, 0}, {false, true, true, 1}, {false, false, false, 1}};
    for (const auto &c : questions) {
        prompts.asked.clear();
        prompts.answer = c.answer;
        EXPECT_EQ(hub->routine().printQuestion(c.noQuestion), c.goesOn) << c.noQuestion << c.answer;
        EXPECT_EQ(prompts.asked.size(), c.asked);
    }
    // The list still holds the question of the last case, since it is cleared only at the start of
    // a round.
    EXPECT_EQ(prompts.asked.value(0), u"چاپ|برگه چاپ شود|بله|خير"_qs);

    // There are two printers, so 0 picks the first, while -1 and 2 lie outside the list and fall
    // back to the Canon.
    const struct
    {
        int index;
        const char *printer;
    } printersByIndex[] = {{-1, "Canon LBP2900"}, {0, "HP LaserJet 400 M401"}, {2, "Canon LBP2900"}};
    for (const auto &c : printersByIndex) {
        hub->routine().PrinterIndex = c.index;
        output = RecordingOutput();
        vouchers().PRO_PrintOneDoc(12, 40, 10, false, 1, false);
        EXPECT_EQ(output.printed, QStringList{QString::fromLatin1(c.printer)}) << c.index;
    }

    hub->PRO_GetSettingWorkStuff(6, 3);
    EXPECT_EQ(pro().Memo4English()->toPlainText(), QStringLiteral("HP LaserJet 400 M401\nCanon LBP2900"));
}

// The program's own preview and printing, offscreen: the preview window
// shows the voucher and saves it as pictures; two printed copies reach the
// printer (a PDF file standing in for it) whole, each with its log row.
TEST_P(VoucherPrintsTest, RealPreviewAndPrinterPaths)
{
    // Declared before the hub, which keeps its address, so that it is destroyed after it.
    PdfFilePrinterOutput qtOutput;
    qtOutput.folder = m_dir.path();
    PrintHub real(env(), stuffSettings, docSettings, &rights, PrintDevices{&qtOutput, &printers, &prompts, nullptr});

    QString previewName;
    // Set up before the print call, because a modal preview holds that call until the dialog is
    // closed. The callback does its work while the window is open.
    ModalDriver driver([&](QDialog *dialog) {
        previewName = dialog->objectName();
        if (auto *preview = qobject_cast<ReportPreviewDialog *>(dialog)) {
            // Gives the file name straight away, so that no file dialog opens during the export.
            preview->setFileChooser([this](ReportPreviewDialog::Export, const QString &) {
                return m_dir.filePath(QStringLiteral("voucher.bmp"));
            });
            preview->exportTo(ReportPreviewDialog::Export::Bmp);
        }
        // Closes the preview; without it the print call would not return.
        dialog->reject();
    });
    real.vouchers().PRO_PrintOneDoc(12, 40, 11, false, 1, false);
    ASSERT_TRUE(driver.shown());
    EXPECT_EQ(previewName, QStringLiteral("ReportPreview"));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("voucher.bmp"))));
    EXPECT_EQ(printLog().size(), 1);

    real.vouchers().PRO_PrintOneDoc(12, 40, 10, false, 2, false);
    ASSERT_EQ(qtOutput.files.size(), 2);
    EXPECT_TRUE(qtOutput.files.at(0).endsWith(QStringLiteral("Canon LBP2900-1.pdf")));
    for (const QString &file : qtOutput.files) {
        const QString text = compact(PdfText::text(file));
        EXPECT_TRUE(text.contains(QStringLiteral("1,500,000"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1403/05/18")));
    }
    // One row from the preview and two from the printed copies.
    EXPECT_EQ(printLog().size(), 3);
    EXPECT_TRUE(reports.isEmpty());
}
