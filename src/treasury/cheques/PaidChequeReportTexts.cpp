/*
 * Builds the Persian captions of the paid-cheque reports from a status number, a date-basis flag
 * and two date strings. The print title and the export names use the same lookup, so a status is
 * worded from one table entry in both. The dates are joined in as given, without parsing.
 */
#include "treasury/cheques/PaidChequeReportTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace PaidChequeReportTexts {

namespace {

struct StatusTexts
{
    int status;
    QString title;
    QString key;
    QString text;
};

// Every status but 4, 1 and 5 reads as "every status".
const StatusTexts &textsOf(int status)
{
    // Both tables are built once and live until the program ends, which is why a reference to an
    // entry can be returned.
    static const StatusTexts all{10, u"گزارش همه چک های پرداختی "_s, u"ViewAll"_s, u"همه چک ها"_s};
    static const StatusTexts one[] = {
        {4, u"گزارش چک های پرداختی پاس شده"_s, u"ViewCash"_s, u"پاس شده"_s},
        {1, u"گزارش چک های پرداختی پاس نشده"_s, u"ViewAvailable"_s, u"پاس نشده"_s},
        {5, u"گزارش چک های پرداخت برگشت شده"_s, u"ViewReturn"_s, u"برگشت شده"_s},
    };
    for (const StatusTexts &t : one)
        if (t.status == status)
            return t;
    return all;
}

} // namespace

QString printTitle(int status)
{
    return textsOf(status).title;
}

QString printRange(bool byPayment, const QString &from, const QString &to)
{
    return (byPayment ? u"تاریخ پرداخت از  :  "_s : u"تاریخ سر رسید از  :  "_s) + from + u"  تا  "_s + to;
}

ReceivedChequeReportTexts::Export exportNames(const QString &sheetPrefix, int status, bool byPayment,
                                              const QString &from, const QString &to)
{
    const StatusTexts &t = textsOf(status);
    // The prefix "Paid" with status 4 names the sheet "PaidViewCash".
    return {sheetPrefix + t.key, t.text,
            (byPayment ? u"تاریخ پرداخت: "_s : u"تاریخ سررسید: "_s) + from + u" تا "_s + to};
}

} // namespace PaidChequeReportTexts
