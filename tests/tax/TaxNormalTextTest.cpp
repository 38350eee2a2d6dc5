#include "tax/TaxDataError.h"
#include "tax/TaxKeyOrder.h"
#include "tax/TaxNormalText.h"
#include "tax/TaxSigningTexts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString invoiceWithHeader(const QString &header)
{
    return u"{\"header\":"_s + header + u",\"body\":[],\"payments\":[],\"extension\":null}"_s;
}

} // namespace

TEST(TaxNormalText, HeaderValuesBecomeTokens)
{
    // extension "#" comes before the header values.
    const QList<QPair<QString, QString>> cases = {
        {uR"({"a":1,"b":null,"c":"x"})"_s, u"#"_s + u"#1###x"_s},
        {uR"({"a":"","b":"null"})"_s, u"####null"_s},
        {uR"({"desc":"a/b"})"_s, uR"(##a\/b)"_s},
        {uR"({"desc":"say \"hi\""})"_s, uR"(##say \hi\)"_s},
        {uR"({"n":12.50,"m":1e3,"t":true})"_s, u"##1e3#12.50#true"_s},
        {uR"({"p":"تست\nخط"})"_s, uR"(##تست\nخط)"_s},
    };
    for (const auto &[header, text] : cases)
        EXPECT_EQ(TaxNormalText::ofInvoice(invoiceWithHeader(header)), text) << header.toStdString();
}

TEST(TaxNormalText, TheExampleHeaderAlone)
{
    EXPECT_EQ(TaxNormalText::ofRequest({{u"a"_s, u"1"_s}, {u"b"_s, std::nullopt}, {u"c"_s, u"x"_s}}), u"1###x"_s);
}

TEST(TaxNormalText, RowsSortAsTheServiceSortsThem)
{
    QString rows;
    for (int i = 0; i < 11; ++i)
        rows += (i ? u","_s : QString()) + u"{\"sstid\":\"r%1\"}"_s.arg(i);
    const QString text = TaxNormalText::ofInvoice(u"{\"header\":{\"inno\":\"h\"},\"body\":["_s + rows
                                                  + u"],\"payments\":[{\"pv\":7}]}"_s);
    EXPECT_EQ(text, u"r0#r1#r10#r2#r3#r4#r5#r6#r7#r8#r9###h#7"_s);
}

TEST(TaxNormalText, KeyOrder)
{
    const QList<QPair<QString, QString>> ordered = {
        {u"body[1].am"_s, u"body[10].am"_s}, {u"body[10].am"_s, u"body[11].am"_s},
        {u"body[19].am"_s, u"body[2].am"_s}, {u"header.tax17"_s, u"header.taxid"_s},
        {u"header.indati2m"_s, u"header.indatim"_s}, {u"body[9].x"_s, u"extension"_s},
        {u"extension"_s, u"header.a"_s},      {u"header.z"_s, u"payments[0].a"_s},
        {u"data.username"_s, u"dataSignature"_s}, {u"Authorization"_s, u"data"_s},
        {u"header.inno"_s, u"header.Inty"_s}};
    for (const auto &[a, b] : ordered) {
        EXPECT_TRUE(TaxKeyOrder::less(a, b)) << a.toStdString() << " < " << b.toStdString();
        EXPECT_FALSE(TaxKeyOrder::less(b, a)) << b.toStdString() << " < " << a.toStdString();
    }
}

TEST(TaxNormalText, TheCancellationText)
{
    const QString text = uR"({"header":{"taxid":"A1B2C30000000000000013","indatim":1679387400000,"inty":1,"ins":3,"irtaxid":"A1B2C3000000000000002A","inp":1},"body":[],"payments":[],"extension":null})"_s;
    EXPECT_EQ(TaxNormalText::ofInvoice(text),
              u"##1679387400000#1#3#1#A1B2C3000000000000002A#A1B2C30000000000000013"_s);
}

TEST(TaxNormalText, MalformedInvoicesFail)
{
    for (const QString &text : {u"{"_s, u"[1]"_s, uR"({"header":{},"body":[]})"_s, uR"({"header":1,"body":[],"payments":[]})"_s,
                                uR"({"header":{"a":01},"body":[],"payments":[]})"_s, u"{\"header\":{\"a\":\"x}"_s,
                                QString(300, u'[') + QString(300, u']')})
        EXPECT_THROW(TaxNormalText::ofInvoice(text), TaxDataError) << text.left(60).toStdString();
}

TEST(TaxSigningTexts, TheRequestsSignTheirNormalisedForm)
{
    const QString M = u"A1B2C3"_s, S = u"1700000000000"_s, T = u"tok.en"_s, U = u"UID-1"_s, R = u"REF123456789012345"_s;
    EXPECT_EQ(TaxSigningTexts::token(M, S), M + u"#########GET_TOKEN#"_s + S + u"#false###"_s + S + u"##"_s);
    EXPECT_EQ(TaxSigningTexts::fiscalInformation(T, M, S),
              T + u"#######"_s + M + u"###GET_FISCAL_INFORMATION#"_s + S + u"#####"_s + S + u"##"_s);
    EXPECT_EQ(TaxSigningTexts::inquiryByUid(T, M, U, S), T + u"#"_s + M + u"#"_s + U + u"#####"_s + M
                                                             + u"###INQUIRY_BY_UID#"_s + S + u"#####"_s + S + u"##"_s);
    EXPECT_EQ(TaxSigningTexts::inquiryByReferenceNumber(T, M, R, S),
              T + u"#"_s + R + u"#####"_s + M + u"###INQUIRY_BY_REFERENCE_NUMBER#"_s + S + u"#####"_s + S + u"##"_s);
}
