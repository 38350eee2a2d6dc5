#include "tax/TaxJsonValue.h"
#include "tax/TaxSheetInvoice.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The null members of a header or row, for texts the tests spell out.
// The invoice as the send reads it, the two times filled.
TaxJsonValue sent(const QString &text)
{
    return TaxJsonValue::parse(QString(text).replace(u"fdate_"_s, u"1"_s).replace(u"now_"_s, u"2"_s));
}

QString nulls(const QStringList &keys)
{
    QStringList out;
    for (const QString &key : keys)
        out << u'"' + key + u"\":null"_s;
    return out.join(u',');
}

} // namespace

// Keys in the first row, a description row, the header values in the third
// row (also the first goods row) and a second goods row: the header in the
// tax text's order, one object per goods row, one empty payment.
TEST(TaxSheetInvoice, TheThirdRowFillsTheHeaderAndEveryGoodsRowItsObject)
{
    const TaxSheetInvoice::Cells cells{
        {u"inno"_s, u"date"_s, u"inty"_s, u"setm"_s, u"sstid"_s, u"am"_s, u"mu"_s, u"tins"_s},
        {u"سریال"_s, u"تاریخ"_s, u"نوع"_s, u"تسویه"_s, u"کالا"_s, u"مقدار"_s, u"واحد"_s, u"فروشنده"_s},
        {u"42"_s, u"1402/05/01"_s, u"1"_s, u"2"_s, u"2330000000017"_s, u"2"_s, u"1627"_s, u"14000000001"_s},
        {QString(), QString(), QString(), QString(), u"2330000000024"_s, u"1.5"_s},
        {QString(), QString(), QString(), QString(), QString(), u"9"_s}};
    const TaxSheetInvoice::Built built = TaxSheetInvoice::build(cells, 0);
    EXPECT_EQ(built.factorInno, u"42"_s);
    EXPECT_EQ(built.factorDate, u"1402/05/01"_s);
    EXPECT_EQ(built.goodsColumn, 4);
    const QString header =
        u"{\"taxid\":\"_taxid_\",\"indatim\":fdate_,\"indati2m\":now_,\"inty\":1,\"inno\":\"inno_\","_s
        + nulls({u"irtaxid"_s, u"inp"_s, u"ins"_s}) + u",\"tins\":\"14000000001\","_s
        + nulls({u"tob"_s, u"bid"_s, u"tinb"_s, u"sbc"_s, u"bpc"_s, u"bbc"_s, u"ft"_s, u"bpn"_s, u"scln"_s, u"scc"_s,
                 u"crn"_s, u"billid"_s, u"tprdis"_s, u"tdis"_s, u"tadis"_s, u"tvam"_s, u"todam"_s, u"tbill"_s})
        + u",\"setm\":2,"_s + nulls({u"cap"_s, u"insp"_s, u"tvop"_s, u"tax17"_s}) + u'}';
    const QStringList rest{u"fee"_s,  u"cfee"_s, u"cut"_s,  u"exr"_s,  u"prdis"_s, u"dis"_s,     u"adis"_s,
                           u"vra"_s,  u"vam"_s,  u"odt"_s,  u"odr"_s,  u"odam"_s,  u"olt"_s,     u"olr"_s,
                           u"olam"_s, u"consfee"_s, u"spro"_s, u"bros"_s, u"tcpbs"_s, u"cop"_s, u"vop"_s,
                           u"bsrn"_s, u"tsstam"_s};
    const QString row1 = u"{\"sstid\":\"2330000000017\",\"sstt\":null,\"am\":2,\"mu\":\"1627\","_s + nulls(rest) + u'}';
    const QString row2 = u"{\"sstid\":\"2330000000024\",\"sstt\":null,\"am\":1.5,\"mu\":null,"_s + nulls(rest) + u'}';
    EXPECT_EQ(built.text, u"{\"header\":"_s + header + u",\"body\":["_s + row1 + u',' + row2
                              + u"],\"payments\":[{\"iinn\":null,\"acn\":null,\"trmn\":null,\"trn\":null,\"pcn\":null,"
                                "\"pid\":null,\"pdt\":null}],\"extension\":null}"_s);
}

// A key in the last column still fills its member; a sheet without "sstid"
// takes its goods rows by the previous sheet's column; a text with a quote
// keeps the invoice valid JSON; a quoted "null" is a bare null.
TEST(TaxSheetInvoice, LastColumnsPreviousGoodsColumnAndEscapes)
{
    const TaxSheetInvoice::Cells cells{{u"x"_s, u"sstt"_s, u"bpn"_s, u"tins"_s},
                                       {},
                                       {u"2330000000017"_s, u"چای \"ممتاز\""_s, u"null"_s, u"14000000001"_s}};
    const TaxSheetInvoice::Built built = TaxSheetInvoice::build(cells, 0);
    EXPECT_EQ(built.goodsColumn, 0);
    EXPECT_TRUE(built.factorInno.isEmpty());
    const TaxJsonValue invoice = sent(built.text);
    EXPECT_EQ(invoice.at(u"header.tins"_s).text(), u"14000000001"_s);
    EXPECT_EQ(invoice.at(u"header.bpn"_s).kind(), TaxJsonValue::Kind::Null);
    ASSERT_EQ(invoice.at(u"body"_s).items().size(), 1);
    EXPECT_EQ(invoice.at(u"body[0].sstt"_s).text(), u"چای \"ممتاز\""_s);
    EXPECT_EQ(invoice.at(u"body[0].sstid"_s).kind(), TaxJsonValue::Kind::Null);

    const TaxSheetInvoice::Cells withKey{{u"sstid"_s, u"am"_s}, {}, {u"1"_s, u"3"_s}, {u"2"_s, u"4"_s}};
    EXPECT_EQ(TaxSheetInvoice::build(withKey, 3).goodsColumn, 0);
    const TaxSheetInvoice::Cells noKey{{u"am"_s, u"fee"_s}, {}, {u"3"_s, QString()}, {u"4"_s, u"7"_s}, {u"5"_s}};
    const TaxJsonValue second = sent(TaxSheetInvoice::build(noKey, 1).text);
    ASSERT_EQ(second.at(u"body"_s).items().size(), 1);
    EXPECT_EQ(second.at(u"body[0].fee"_s).text(), u"7"_s);
}
