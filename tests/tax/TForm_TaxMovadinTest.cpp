/*
 * Drives the tax form's own click handlers and send methods against a local fake service and
 * checks what reached the service, what the form shows and what it writes to disk. The fixture
 * fills the settings, the invoice text and the input fields; each test then triggers an action and
 * compares the server's recorded requests and faults with the form's state. The spreadsheet test
 * also builds and reads back a workbook through python3 with openpyxl, so that must be installed.
 */
#include "FakeTaxServer.h"
#include "TaxTestKeys.h"

#include "shared/TForm_Pro.h"
#include "tax/TForm_TaxMovadin.h"
#include "tax/TaxRequestTemplates.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A template, not yet valid JSON: fdate_ and now_ stand without quotes because numbers take their
// place, while _taxid_ and inno_ are filled in as strings.
const QString kInvoice = uR"({"header":{"taxid":"_taxid_","indatim":fdate_,"indati2m":now_,"inno":"inno_","inty":1},
"body":[{"sstid":"2330000000001","am":1}],"payments":[],"extension":null})"_s;

// Holds a fresh export folder, server, settings object and form for each test, so counts and
// reference numbers start anew.
class TaxWorkFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeTaxServer::trustTestCa();
        // The settings are filled after the form was built from pro, so these tests rely on the
        // form reading them when an action runs.
        pro.DetailsApp.Employer2_TaxURLBase = server.baseUrl();
        pro.DetailsApp.Employer2_TaxMemID = u"A1B2C3"_s;
        // The folder is given with its closing slash. Together with unit 0001 and period 3 below
        // it leads to the trace folder that traceFiles() lists.
        pro.DetailsApp.Folder4Export = exports.path() + u'/';
        pro.DetailsApp.YearsShowingID = 3;
        pro.DetailsApp.Tarikh_Main = u"1402/05/10"_s;
        pro.Detail4Sql.IDUnit_Co = u"0001"_s;
        form.client().TaxUniqueID = u"A1B2C3"_s;
        form.client().TaxPrivateKeyInp = TaxTestKeys::get().taxpayerPrivatePem;
        form.TaxID_Input = u"6"_s;
        form.TaxId_WokInput = u"12"_s;
        form.findChild<QPlainTextEdit *>(u"Memo_data01"_s)->setPlainText(kInvoice);
        form.findChild<QLineEdit *>(u"Edit_factordate01"_s)->setText(u"1402/05/01"_s);
        form.findChild<QLineEdit *>(u"Edit_factorinno01"_s)->setText(u"42"_s);
    }

    // Lists the send traces. A folder that does not exist gives an empty list, which is how a test
    // sees that nothing was written.
    QStringList traceFiles() const
    {
        return QDir(exports.path() + u"/TaxMovadian0001 -Financial Period 3"_s).entryList(QDir::Files);
    }

    QTemporaryDir exports;
    FakeTaxServer server;
    TForm_Pro pro;
    // Built from pro, so pro must be declared before it. Members are destroyed in reverse order,
    // so the form goes while the settings, server and folder still exist.
    TForm_TaxMovadin form{pro};
};

} // namespace

TEST_F(TaxWorkFormTest, TheSendActionInquiresOnlyWhenTheFlagSaysSo)
{
    // The flag as typed and the inquiries expected: 11 asks for the verdict after the send, 12
    // does not, here with a leading space as well.
    const QList<QPair<QString, int>> cases = {{u" 12"_s, 0}, {u"11"_s, 1}};
    for (const auto &[flag, inquiries] : cases) {
        // Resets the counts for the next flag but not the server's reference counter, so the
        // second send ends with a00000002 below.
        server.requests.clear();
        form.setImmediateInquiry(flag);
        form.Button_sendClick();
        EXPECT_EQ(server.count(u"INQUIRY_BY_REFERENCE_NUMBER"_s), inquiries) << flag.toStdString();
        EXPECT_EQ(server.count(u"normal-enqueue"_s), 1);
        EXPECT_EQ(server.faults(), QStringList());
    }
    EXPECT_EQ(form.taxIdText().size(), 22);
    EXPECT_EQ(form.referenceNumber(), u"a00000002-0000-0000-0000"_s);
}

TEST_F(TaxWorkFormTest, TheSendActionWritesItsTraceFile)
{
    form.setImmediateInquiry(u"12"_s);
    form.RefrenceIdMain = u"7"_s;
    form.Button_sendClick();
    const QStringList files = traceFiles();
    ASSERT_EQ(files.size(), 1);
    // The name is made of the memory id, TaxID_Input 6, serial 42, TaxId_WokInput 12, the main
    // date 1402/05/10 without slashes and a six-digit time. The time varies, so only its form is
    // checked.
    EXPECT_TRUE(QRegularExpression(u"^A1B2C3-Send_6- IdMn42 -IdWk12 -14020510-[0-9]{6}\\.txt$"_s)
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    QFile file(exports.path() + u"/TaxMovadian0001 -Financial Period 3/"_s + files.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines end in CR LF. The first four have fixed places and carry the form's values, an unset
    // one staying empty after its label; the tax id is looked for in the seventh.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{u"TaxFactorDate: 1402/05/01"_s, u"TaxFactorInno: 42"_s,
                                            u"RefrenceIdMain: 7"_s, u"RefrenceId_WokInput: "_s}));
    EXPECT_TRUE(lines.at(4).startsWith(u"now_: "_s));
    EXPECT_TRUE(lines.at(6).contains(form.taxIdText()));
    // An invalid time gives the fixed digits 010101 instead of an empty part.
    EXPECT_EQ(form.traceFileName(u"/x/"_s, QTime()).right(11), u"-010101.txt"_s);
}

// Calls the send method directly with the form's fields set by hand, without the button and
// without setting the inquiry flag. An empty return means success.
TEST_F(TaxWorkFormTest, TheListSendAlwaysInquiresAndWritesNoFile)
{
    form.StrMemo4WorkData = kInvoice;
    form.TaxFactorDate = u"1402/05/01"_s;
    form.TaxFactorInno = u"43"_s;
    form.clearLastSend();
    EXPECT_EQ(form.PRO_TaxSendFactore_NormalEnqueue(), QString());
    EXPECT_EQ(server.count(u"INQUIRY_BY_REFERENCE_NUMBER"_s), 1);
    EXPECT_FALSE(form.referenceNumber().isEmpty());
    EXPECT_TRUE(traceFiles().isEmpty());
    // Neither the areas nor the send log show the key or the token.
    for (const char *name : {"Mem_Respons", "Memo_error", "Memosend"}) {
        const QString text = form.findChild<QPlainTextEdit *>(QString::fromLatin1(name))->toPlainText();
        EXPECT_FALSE(text.contains(u"PRIVATE KEY"_s)) << name;
        EXPECT_FALSE(text.contains(server.token)) << name;
    }
}

namespace {

// Runs a python script with openpyxl over a workbook; what it prints.
QString python(const QString &script, const QString &path)
{
    QProcess run;
    run.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import json,sys,openpyxl\n"_s + script, path});
    // ADD_FAILURE marks the test as failed but lets it go on, since the ASSERT macros cannot be
    // used in a function that returns a value. The output is returned even then.
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        ADD_FAILURE() << run.readAllStandardError().toStdString();
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

} // namespace

// Three sheets, three invoices: each sheet's serial and date go with its
// invoice, "tins" in the last column is still read, and each inquiry
// answer lands in A1 of its own sheet, the other cells kept.
TEST_F(TaxWorkFormTest, TheSpreadsheetSendSendsEverySheetAndWritesItsAnswer)
{
    // Emptied so that the serial and date can only come from the sheets.
    form.findChild<QLineEdit *>(u"Edit_factordate01"_s)->clear();
    form.findChild<QLineEdit *>(u"Edit_factorinno01"_s)->clear();
    form.setImmediateInquiry(u"11"_s);
    const QString path = exports.filePath(u"invoices.xlsx"_s);
    // Row 1 holds the keys, row 2 a description and row 3 the values. Sheet n, counted from 0,
    // gets serial 50+n, date 1402/05/0(n+1) and a tins ending in n, so the third has 52,
    // 1402/05/03 and 14000000002.
    python(u"wb=openpyxl.Workbook()\n"
           "for n,name in enumerate(['one','two','three']):\n"
           "  ws=wb.active if n==0 else wb.create_sheet(name)\n"
           "  ws.title=name\n"
           "  keys=['inno','date','inty','sstid','am','fee','tins']\n"
           "  for c,k in enumerate(keys): ws.cell(1,c+1,k)\n"
           "  ws.cell(2,1,'توضیح')\n"
           "  for c,v in enumerate([50+n,'1402/05/0%d'%(n+1),1,'2330000000017',2,1000,'1400000000%d'%n]): ws.cell(3,c+1,v)\n"
           "wb.save(sys.argv[1])\n"_s,
           path);
    EXPECT_EQ(form.sendWorkbook(path), QString());
    EXPECT_EQ(server.count(u"normal-enqueue"_s), 3);
    EXPECT_EQ(server.count(u"INQUIRY_BY_REFERENCE_NUMBER"_s), 3);
    EXPECT_EQ(server.faults(), QStringList());
    // Only invoice packets have an opened invoice; the token and inquiry requests between them are
    // skipped. What remains is the third sheet's, with serial 52, which is 34 in hexadecimal.
    QByteArray last;
    for (const FakeTaxServer::Request &request : server.requests)
        if (!request.invoice.isEmpty())
            last = request.invoice;
    EXPECT_TRUE(last.contains("\"tins\":\"14000000002\"")) << last.toStdString();
    EXPECT_TRUE(last.contains("\"inno\":\"0000000034\"")) << last.toStdString(); // 52 as the service writes it
    // A1 held the key "inno" before the send and must now hold the answer, while B3, the date,
    // must be unchanged. An empty A1 is printed as '' so that the JSON stays a list of strings.
    const QString read = python(u"wb=openpyxl.load_workbook(sys.argv[1])\n"
                                "print(json.dumps([[ws['A1'].value or '', ws['B3'].value] for ws in wb.worksheets],"
                                "ensure_ascii=False))"_s,
                                path);
    const QJsonArray sheets = QJsonDocument::fromJson(read.toUtf8()).array();
    ASSERT_EQ(sheets.size(), 3) << read.toStdString();
    for (const QJsonValue &sheet : sheets) {
        EXPECT_TRUE(sheet.toArray().at(0).toString().contains(u"SUCCESS"_s)) << read.toStdString();
        EXPECT_TRUE(sheet.toArray().at(1).toString().startsWith(u"1402/05/0"_s));
    }
}

// The panel's other exchanges: the economic code as typed to the production
// address, the goods list, the fiscal memory with the settings tab's id,
// and the inquiry by uid, each signed as the service checks it.
TEST_F(TaxWorkFormTest, ThePanelsExchangesAnswerInTheResponseArea)
{
    // The economic code lookup uses the production address, so that has to point at the fake
    // server too.
    form.client().productionBaseUrl = server.baseUrl();
    auto *response = form.findChild<QPlainTextEdit *>(u"Mem_Respons"_s);
    form.findChild<QPlainTextEdit *>(u"Memo4_GET_ECONOMIC_CODE"_s)
        ->setPlainText(TaxRequestTemplates::economicCode().replace(u"@ECONOMICCODE#"_s, u"14000000001"_s));
    form.Button1Click();
    EXPECT_EQ(server.count(u"GET_ECONOMIC_CODE_INFORMATION"_s), 1);
    EXPECT_TRUE(response->toPlainText().contains(u"بازرگانی آزمون"_s));
    form.Button3Click();
    EXPECT_EQ(server.count(u"GET_SERVICE_STUFF_LIST"_s), 1);
    EXPECT_TRUE(response->toPlainText().contains(u"2330000000017"_s));
    // The earlier answer must be gone: each exchange replaces the response area instead of adding
    // to it.
    EXPECT_FALSE(response->toPlainText().contains(u"بازرگانی آزمون"_s));

    // With the client's own id empty, the fiscal inquiry has to take it from the field on the
    // settings tab.
    form.client().TaxUniqueID.clear();
    form.findChild<QLineEdit *>(u"Ed_TaxUniqueID"_s)->setText(u"A1B2C3"_s);
    form.Button02Click();
    EXPECT_EQ(server.count(u"GET_FISCAL_INFORMATION"_s), 1);
    EXPECT_TRUE(response->toPlainText().contains(u"شرکت آزمون"_s));
    form.findChild<QLineEdit *>(u"Edit_uid"_s)->setText(u"A1B2C30000000000000013"_s);
    form.Button5Click();
    EXPECT_EQ(server.count(u"INQUIRY_BY_UID"_s), 1);
    EXPECT_TRUE(response->toPlainText().contains(u"A1B2C30000000000000013"_s));
    EXPECT_FALSE(response->toPlainText().contains(u"شرکت آزمون"_s));
    // Checked once at the end, as the request list was not cleared: it covers all the exchanges
    // above and the token requests they needed.
    EXPECT_EQ(server.faults(), QStringList());
}
