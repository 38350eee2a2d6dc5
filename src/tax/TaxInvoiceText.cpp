/*
 * Writes the tax invoice as JSON text by hand, which keeps the member order and the number format
 * under control. The header comes first and leaves the body array open, the goods rows are
 * appended to it, and the closing part ends the array and the document. Identifiers that are too
 * short are written as null or as they stand and reported in the message lists, while the text is
 * still completed. A cancellation uses the same placeholders but has no amounts and no rows.
 */
#include "tax/TaxInvoiceText.h"

#include "tax/TaxJsonValue.h"

#include <QPair>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTaxIdLength = 22;
// From this size on a whole number has more than 15 digits and is written through the double form.
constexpr qint64 kPlainLimit = 1000000000000000; // 10^15

const QString kNull = u"null"_s;

// A text member: null when shorter than its least length.
QString textOrNull(const QString &value, int least)
{
    return value.size() < least ? kNull : TaxJsonValue::quoted(value);
}

// Joins the members with commas between them and none after the last; the values must already be
// JSON text, as only the names are quoted here.
QString members(const QList<QPair<QString, QString>> &values, const QString &indent)
{
    QStringList lines;
    for (const auto &[name, value] : values)
        lines.append(indent + TaxJsonValue::quoted(name) + u": "_s + value);
    return lines.join(u",\n"_s);
}

} // namespace

QString TaxInvoiceText::number(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0.3, and 2.50 gives 2.5.
    return QString::number(value, 'g', 15);
}

QString TaxInvoiceText::number(qint64 value)
{
    // 999999999999999 is written in full, while 1000000000000000 becomes 1e+15.
    return value < kPlainLimit && value > -kPlainLimit ? QString::number(value) : number(double(value));
}

void TaxInvoiceText::headerMessage(const TaxListRow &row, const QString &message)
{
    headerMessages.append(row.WorkName + u" :"_s + QString::number(row.Id_WokInput) + u" -"_s + message);
}

TaxInvoiceText TaxInvoiceText::build(const TaxListRow &row, const QList<TaxGoodsRow> &goods,
                                     const TaxInvoiceChoices &choices)
{
    TaxInvoiceText out;
    // Must come before the rows, because it assigns the text and the rows append to it.
    out.buildHeader(row, choices);
    for (qsizetype i = 0; i < goods.size(); ++i)
        out.addRow(row, goods.at(i), i == 0);
    out.text += u"\n  ],\n  \"payments\": [],\n  \"extension\": null\n}"_s;
    return out;
}

void TaxInvoiceText::buildHeader(const TaxListRow &row, const TaxInvoiceChoices &choices)
{
    trace.append(u"Tax: 01"_s);
    // AccDesc serves two members: under subject 2 a 22-character value becomes irtaxid, and a
    // 4-character value becomes bbc under any subject.
    const QString correctionOf = choices.ins == 2 ? row.AccDesc.trimmed() : QString();
    const QString tins = row.SalerMelliCode.trimmed();
    const int tob = row.AccStatusType;
    // For tob 1 an 11-character MelliCode gives its first ten characters as bid and leaves tinb
    // null; tinb then needs at least 14 characters. For any other tob bid is null and, with inty
    // 1, tinb takes the code as it is.
    const QString bid = tob == 1 && row.MelliCode.size() >= 10 ? row.MelliCode.left(10) : QString();
    QString tinb;
    if (choices.inty == 1)
        tinb = tob != 1 || row.MelliCode.size() >= 14 ? row.MelliCode : QString();
    const QString accDesc = row.AccDesc.trimmed();
    const QString crn = choices.inp == 4 ? row.Mn_Explanation.trimmed() : QString();
    trace.append(u"Tax: 04"_s);
    const qint64 tprdis = row.SumFeeTrueRow;
    const qint64 tdis = row.SumFeeDisCount;
    const qint64 tvam = row.SumFeeTax;
    const qint64 todam = row.SumFeeToll_Row;
    const qint64 tbill = row.FeePure;
    const bool paidNow = choices.setm == 1 || choices.inty == 2 || choices.inp == 7;
    // The amount without tax and toll: a tbill of 1100 with tvam 100 and todam 0 gives a cap of
    // 1000. In the other cases cap is 0.
    const qint64 cap = paidNow ? tbill - todam - tvam : 0;
    trace.append(u"Tax: 08"_s);
    // The tax id and serial placeholders stand inside quotes and become strings; the two times
    // stand bare and become numbers. Until they are filled the text is not valid JSON.
    const QList<QPair<QString, QString>> header = {
        {u"taxid"_s, u"\"_taxid_\""_s},
        {u"indatim"_s, u"fdate_"_s},
        {u"indati2m"_s, u"now_"_s},
        {u"inty"_s, QString::number(choices.inty)},
        {u"inno"_s, u"\"inno_\""_s},
        {u"irtaxid"_s, correctionOf.size() == kTaxIdLength ? TaxJsonValue::quoted(correctionOf) : kNull},
        {u"inp"_s, QString::number(choices.inp)},
        {u"ins"_s, QString::number(choices.ins)},
        {u"tins"_s, TaxJsonValue::quoted(tins)},
        {u"tob"_s, QString::number(tob)},
        {u"bid"_s, textOrNull(bid, 3)},
        {u"tinb"_s, textOrNull(tinb, 3)},
        {u"sbc"_s, kNull},
        {u"bpc"_s, textOrNull(row.PostCode.trimmed(), 3)},
        {u"bbc"_s, textOrNull(accDesc.size() == 4 ? accDesc : QString(), 1)},
        {u"ft"_s, kNull},
        {u"bpn"_s, kNull},
        {u"scln"_s, kNull},
        {u"scc"_s, kNull},
        {u"cdcn"_s, kNull},
        {u"cdcd"_s, kNull},
        {u"crn"_s, textOrNull(crn, 3)},
        {u"billid"_s, kNull},
        {u"tprdis"_s, number(tprdis)},
        {u"tdis"_s, number(tdis)},
        {u"tadis"_s, number(tprdis - tdis)},
        {u"tvam"_s, number(tvam)},
        {u"todam"_s, number(todam)},
        {u"tbill"_s, number(tbill)},
        {u"tonw"_s, kNull},
        {u"torv"_s, kNull},
        {u"tocv"_s, kNull},
        {u"setm"_s, QString::number(choices.setm)},
        {u"cap"_s, number(cap)},
        {u"insp"_s, kNull},
        {u"tvop"_s, kNull},
        {u"tax17"_s, u"0"_s}};
    text = u"{\n  \"header\": {\n"_s + members(header, u"    "_s) + u"\n  },\n  \"body\": [\n"_s;
    // These checks run after the text is built and add messages only, so they change nothing in
    // it.
    if (tins.size() < 11)
        headerMessage(row, u"شناسه ملی را در نرم افزار ثبت نکرده اید"_s);
    if (tob == 1 && bid.size() < 10)
        headerMessage(row, u"شناسه ملی خریدار را وارد نکرده اید"_s);
    if (tprdis < 1)
        headerMessage(row, u"مبلغ فاکتور نمیتواند صفر باشد"_s);
}

void TaxInvoiceText::addRow(const TaxListRow &row, const TaxGoodsRow &goods, bool first)
{
    trace.append(u"Tax: 11"_s);
    const QString sstid = goods.TaxStuffID.trimmed();
    const QString sstt = goods.StuffDesc.trimmed();
    const QString mu = goods.TaxCode4StuffUnit.trimmed();
    const QList<QPair<QString, QString>> values = {
        {u"sstid"_s, TaxJsonValue::quoted(sstid)},
        {u"sstt"_s, TaxJsonValue::quoted(sstt)},
        {u"am"_s, number(goods.ValueUnit01)},
        {u"mu"_s, TaxJsonValue::quoted(mu)},
        {u"fee"_s, number(goods.Fee)},
        {u"cfee"_s, kNull},
        {u"cut"_s, kNull},
        {u"exr"_s, kNull},
        {u"prdis"_s, number(goods.FeeRow)},
        {u"dis"_s, number(goods.FeeDisCount)},
        {u"adis"_s, number(goods.FeeRow - goods.FeeDisCount)},
        {u"vra"_s, number(goods.Row_Tax02)},
        {u"vam"_s, number(goods.FeeTax)},
        {u"odt"_s, kNull},
        {u"odr"_s, u"0"_s},
        {u"odam"_s, u"0"_s},
        {u"olt"_s, kNull},
        {u"olr"_s, u"0"_s},
        {u"olam"_s, u"0"_s},
        {u"consfee"_s, kNull},
        {u"spro"_s, kNull},
        {u"bros"_s, kNull},
        {u"tcpbs"_s, kNull},
        {u"cop"_s, kNull},
        {u"vop"_s, kNull},
        {u"bsrn"_s, kNull},
        {u"tsstam"_s, number(goods.FinalFeeRow)}};
    // The comma leads each row after the first, so no row needs to know whether another follows.
    text += (first ? u"    {\n"_s : u",     {\n"_s) + members(values, u"      "_s) + u"\n    }"_s;
    trace.append(u"Tax: 16"_s);
    trace.append(u"bsrn: -"_s);
    trace.append(u"cui: 0"_s);
    trace.append(u"tinc: "_s + row.SalerMelliCode);
    // Names the invoice and the goods, as the messages of several invoices can share one area.
    const QString where = row.WorkName + u" :"_s + QString::number(row.Id_WokInput) + u" -"_s + sstt + u" -"_s;
    if (sstid.size() < 10)
        rowMessages.append(where + u"شناسه کالا وارد نشده است"_s);
    if (mu.size() < 3)
        rowMessages.append(where + u"شناسه واحد کالا وارد نشده است"_s);
}

QString TaxInvoiceText::cancellation(const QString &cancelledTaxId, const QString &sellerId)
{
    // The placeholders match those of an ordinary invoice, so the packet fills both kinds of text
    // in the same way.
    return u"{\n  \"header\": {\n"_s
           + members({{u"taxid"_s, u"\"_taxid_\""_s},
                      {u"indatim"_s, u"fdate_"_s},
                      {u"inno"_s, u"\"inno_\""_s},
                      {u"irtaxid"_s, TaxJsonValue::quoted(cancelledTaxId)},
                      {u"ins"_s, u"3"_s},
                      {u"tins"_s, TaxJsonValue::quoted(sellerId.trimmed())}},
                     u"    "_s)
           + u"\n  },\n  \"body\": [],\n  \"payments\": [],\n  \"extension\": null\n}"_s;
}
