#include "FakeTaxServer.h"
#include "TaxTestKeys.h"

#include "shared/TForm_Pro.h"
#include "tax/TForm_TaxMovadin.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kInvoice = uR"({"header":{"taxid":"_taxid_","indatim":fdate_,"indati2m":now_,"inno":"inno_","inty":1},
"body":[{"sstid":"2330000000001","am":1}],"payments":[],"extension":null})"_s;

class TaxWorkFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeTaxServer::trustTestCa();
        pro.DetailsApp.Employer2_TaxURLBase = server.baseUrl();
        pro.DetailsApp.Employer2_TaxMemID = u"A1B2C3"_s;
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

    QStringList traceFiles() const
    {
        return QDir(exports.path() + u"/TaxMovadian0001 -Financial Period 3"_s).entryList(QDir::Files);
    }

    QTemporaryDir exports;
    FakeTaxServer server;
    TForm_Pro pro;
    TForm_TaxMovadin form{pro};
};

} // namespace

TEST_F(TaxWorkFormTest, TheSendActionInquiresOnlyWhenTheFlagSaysSo)
{
    const QList<QPair<QString, int>> cases = {{u" 12"_s, 0}, {u"11"_s, 1}};
    for (const auto &[flag, inquiries] : cases) {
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
    EXPECT_TRUE(QRegularExpression(u"^A1B2C3-Send_6- IdMn42 -IdWk12 -14020510-[0-9]{6}\\.txt$"_s)
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    QFile file(exports.path() + u"/TaxMovadian0001 -Financial Period 3/"_s + files.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{u"TaxFactorDate: 1402/05/01"_s, u"TaxFactorInno: 42"_s,
                                            u"RefrenceIdMain: 7"_s, u"RefrenceId_WokInput: "_s}));
    EXPECT_TRUE(lines.at(4).startsWith(u"now_: "_s));
    EXPECT_TRUE(lines.at(6).contains(form.taxIdText()));
    EXPECT_EQ(form.traceFileName(u"/x/"_s, QTime()).right(11), u"-010101.txt"_s);
}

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
