#include "tax/TaxInvoiceText.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxNormalText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TaxListRow saleRow()
{
    TaxListRow row;
    row.WorkName = u"فاکتور فروش"_s;
    row.Id_WokInput = 12;
    row.DocDate = u"1402/05/01"_s;
    row.IdMain = 40;
    row.ID_Input = 6;
    row.SalerMelliCode = u"14000000001"_s;
    row.AccStatusType = 1;
    row.MelliCode = u"0012345678"_s;
    row.PostCode = u"1234567890"_s;
    row.SumFeeTrueRow = 1000000000;
    row.SumFeeDisCount = 100000000;
    row.SumFeeTax = 81000000;
    row.SumFeeToll_Row = 0;
    row.FeePure = 981000000;
    return row;
}

TaxGoodsRow goods(const QString &desc = u"چای"_s)
{
    TaxGoodsRow g;
    g.StuffDesc = desc;
    g.TaxStuffID = u"2330000000017"_s;
    g.ValueUnit01 = 2.5;
    g.TaxCode4StuffUnit = u"1627"_s;
    g.Fee = 400000000;
    g.FeeRow = 1000000000;
    g.FeeDisCount = 100000000;
    g.Row_Tax02 = 9;
    g.FeeTax = 81000000;
    g.FinalFeeRow = 981000000;
    return g;
}

// The text with its placeholders filled as the client fills them.
TaxJsonValue parsed(const TaxInvoiceText &text)
{
    QString filled = text.text;
    filled.replace(u"fdate_"_s, u"1"_s).replace(u"now_"_s, u"2"_s);
    return TaxJsonValue::parse(filled);
}

QString header(const TaxJsonValue &invoice, const QString &member)
{
    const TaxJsonValue &value = invoice.at(u"header."_s + member);
    return value.kind() == TaxJsonValue::Kind::Null ? u"null"_s : value.text();
}

} // namespace

TEST(TaxInvoiceText, TheHeaderHasItsMembersInOrder)
{
    const TaxJsonValue invoice = parsed(TaxInvoiceText::build(saleRow(), {goods()}, {}));
    QStringList names;
    for (const auto &member : invoice.at(u"header"_s).members())
        names.append(member.first);
    EXPECT_EQ(names.join(u','),
              u"taxid,indatim,indati2m,inty,inno,irtaxid,inp,ins,tins,tob,bid,tinb,sbc,bpc,bbc,ft,bpn,scln,scc,cdcn,"
              "cdcd,crn,billid,tprdis,tdis,tadis,tvam,todam,tbill,tonw,torv,tocv,setm,cap,insp,tvop,tax17"_s);
    names.clear();
    for (const auto &member : invoice.at(u"body[0]"_s).members())
        names.append(member.first);
    EXPECT_EQ(names.size(), 27);
    EXPECT_EQ(invoice.at(u"body[0].prdis"_s).text(), u"1000000000"_s);
    EXPECT_EQ(invoice.at(u"body[0].adis"_s).text(), u"900000000"_s);
    EXPECT_EQ(invoice.at(u"body[0].am"_s).text(), u"2.5"_s);
    EXPECT_EQ(header(invoice, u"tprdis"_s), u"1000000000"_s);
    EXPECT_EQ(header(invoice, u"tadis"_s), u"900000000"_s);
    EXPECT_EQ(header(invoice, u"cap"_s), u"900000000"_s);
    EXPECT_EQ(header(invoice, u"taxid"_s), u"_taxid_"_s);
    EXPECT_EQ(invoice.at(u"payments"_s).items().size(), 0);
    EXPECT_EQ(invoice.at(u"extension"_s).kind(), TaxJsonValue::Kind::Null);
}

TEST(TaxInvoiceText, BuyerAndSettlementRules)
{
    struct Case
    {
        int tob;
        QString code;
        TaxInvoiceChoices choices;
        QString bid, tinb, cap;
    };
    const QString fourteen = u"14001234567890"_s;
    const QList<Case> cases = {
        {2, fourteen, {1, 1, 1, 1}, u"null"_s, fourteen, u"900000000"_s},
        {1, u"0012345678"_s, {1, 1, 1, 1}, u"0012345678"_s, u"null"_s, u"900000000"_s},
        {1, fourteen, {1, 1, 1, 1}, u"1400123456"_s, fourteen, u"900000000"_s},
        {2, fourteen, {2, 1, 1, 2}, u"null"_s, u"null"_s, u"900000000"_s},
        {1, u"0012345678"_s, {1, 1, 1, 2}, u"0012345678"_s, u"null"_s, u"0"_s},
        {1, u"0012345678"_s, {1, 7, 1, 2}, u"0012345678"_s, u"null"_s, u"900000000"_s},
    };
    for (const Case &c : cases) {
        TaxListRow row = saleRow();
        row.AccStatusType = c.tob;
        row.MelliCode = c.code;
        const TaxInvoiceText text = TaxInvoiceText::build(row, {goods()}, c.choices);
        const TaxJsonValue invoice = parsed(text);
        EXPECT_EQ(header(invoice, u"bid"_s), c.bid) << c.tob << c.code.toStdString();
        EXPECT_EQ(header(invoice, u"tinb"_s), c.tinb) << c.tob << c.code.toStdString();
        EXPECT_EQ(header(invoice, u"cap"_s), c.cap) << c.tob << c.code.toStdString();
        EXPECT_TRUE(text.headerMessages.isEmpty()) << text.headerMessages.join(u'|').toStdString();
    }
}

TEST(TaxInvoiceText, DescriptionsFillTheReferenceOrTheBranchCode)
{
    TaxListRow row = saleRow();
    row.AccDesc = u"AB12"_s;
    EXPECT_EQ(header(parsed(TaxInvoiceText::build(row, {}, {})), u"bbc"_s), u"AB12"_s);
    row.AccDesc = u" A1B2C30000000000000013 "_s;
    const TaxJsonValue correction = parsed(TaxInvoiceText::build(row, {}, {1, 1, 2, 1}));
    EXPECT_EQ(header(correction, u"irtaxid"_s), u"A1B2C30000000000000013"_s);
    EXPECT_EQ(header(correction, u"bbc"_s), u"null"_s);
    EXPECT_EQ(header(parsed(TaxInvoiceText::build(row, {}, {})), u"irtaxid"_s), u"null"_s);
    row.Mn_Explanation = u"قرارداد ۱۲"_s;
    EXPECT_EQ(header(parsed(TaxInvoiceText::build(row, {}, {1, 4, 1, 1})), u"crn"_s), u"قرارداد ۱۲"_s);
    EXPECT_EQ(header(parsed(TaxInvoiceText::build(row, {}, {})), u"crn"_s), u"null"_s);
}

TEST(TaxInvoiceText, MissingIdentifiersAreReportedAndTheTextStillBuilt)
{
    TaxListRow row = saleRow();
    row.SalerMelliCode = u"123"_s;
    row.MelliCode = u"12"_s;
    row.SumFeeTrueRow = 0;
    TaxGoodsRow bare = goods(u"قند \"سفید\" \\ ویژه"_s);
    bare.TaxStuffID = u"12"_s;
    bare.TaxCode4StuffUnit.clear();
    const TaxInvoiceText text = TaxInvoiceText::build(row, {goods(), bare}, {});
    EXPECT_EQ(text.headerMessages,
              (QStringList{u"فاکتور فروش :12 -شناسه ملی را در نرم افزار ثبت نکرده اید"_s,
                           u"فاکتور فروش :12 -شناسه ملی خریدار را وارد نکرده اید"_s,
                           u"فاکتور فروش :12 -مبلغ فاکتور نمیتواند صفر باشد"_s}));
    EXPECT_EQ(text.rowMessages,
              (QStringList{u"فاکتور فروش :12 -قند \"سفید\" \\ ویژه -شناسه کالا وارد نشده است"_s,
                           u"فاکتور فروش :12 -قند \"سفید\" \\ ویژه -شناسه واحد کالا وارد نشده است"_s}));
    const TaxJsonValue invoice = parsed(text);
    EXPECT_EQ(invoice.at(u"body[1].sstt"_s).text(), u"قند \"سفید\" \\ ویژه"_s);
    EXPECT_EQ(invoice.at(u"body"_s).items().size(), 2);
}

TEST(TaxInvoiceText, AnInvoiceWithoutRowsHasAnEmptyBody)
{
    EXPECT_EQ(parsed(TaxInvoiceText::build(saleRow(), {}, {})).at(u"body"_s).items().size(), 0);
}

TEST(TaxInvoiceText, NumbersAsTheTaxTextWritesThem)
{
    EXPECT_EQ(TaxInvoiceText::number(qint64(1000000000)), u"1000000000"_s);
    EXPECT_EQ(TaxInvoiceText::number(qint64(999999999999999)), u"999999999999999"_s);
    EXPECT_EQ(TaxInvoiceText::number(qint64(1000000000000000)), u"1e+15"_s);
    EXPECT_EQ(TaxInvoiceText::number(2.5), u"2.5"_s);
    EXPECT_EQ(TaxInvoiceText::number(0.1 + 0.2), u"0.3"_s);
}

TEST(TaxInvoiceText, TheCancellationTextNormalises)
{
    QString text = TaxInvoiceText::cancellation(u"A1B2C3000000000000002A"_s, u" 14000000001 "_s);
    text.replace(u"_taxid_"_s, u"A1B2C30000000000000013"_s).replace(u"fdate_"_s, u"1679387400000"_s);
    text.replace(u"inno_"_s, u"0000000001"_s);
    EXPECT_EQ(TaxNormalText::ofInvoice(text),
              u"##1679387400000#0000000001#3#A1B2C3000000000000002A#A1B2C30000000000000013#14000000001"_s);
}
