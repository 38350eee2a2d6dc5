/*
 * Supplies the wording for the print and the spreadsheet of received cheques, chosen by status and
 * by which date the range applies to. The title and the export names draw on one table through
 * textsOf, so both fall back to the same entry for an unlisted status. The range lines join the
 * given dates as they are, without checking them.
 */
#include "treasury/cheques/ReceivedChequeReportTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace ReceivedChequeReportTexts {

namespace {

struct StatusTexts
{
    int status;
    QString title;
    QString key;
    QString text;
};

// Every status but 1 to 6 reads as "every status".
const StatusTexts &textsOf(int status)
{
    // Both tables are static, so the reference handed out stays valid after the return.
    static const StatusTexts all{10, u"گزارش همه چک های دریافتی"_s, u"ViewAll"_s, u"همه چک ها"_s};
    static const StatusTexts one[] = {
        {1, u"گزارش چک های دریافتی نزد صندوق"_s, u"ViewAvailable"_s, u"نزد صندوق"_s},
        {2, u"گزارش چک های دریافتی در جریان وصول"_s, u"ViewWorked"_s, u"جریان وصول"_s},
        {3, u"گزارش چک های دریافتی خرج شده"_s, u"ViewSale"_s, u"خرج شده"_s},
        {4, u"گزارش چک های دریافتی نقد شده"_s, u"ViewCash"_s, u"نقد شده"_s},
        {5, u"گزارش چک های دریافتی برگشت شده"_s, u"ViewReturn"_s, u"برگشت شده"_s},
        {6, u"گزارش چک های دریافتی برگشت به شخص شده"_s, u"ViewReturnAcc"_s, u"برگشت به شخص"_s},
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

QString printRange(bool byReceipt, const QString &from, const QString &to)
{
    return (byReceipt ? u"تاریخ دریافت از  :  "_s : u"تاریخ سر رسید از  :  "_s) + from + u"  تا  "_s + to;
}

// Status 2 gives the sheet name "ReportGroupCheck_Inp_ViewWorked"; status 9 has no entry and ends
// in "ViewAll".
Export exportNames(int status, bool byReceipt, const QString &from, const QString &to)
{
    const StatusTexts &t = textsOf(status);
    return {u"ReportGroupCheck_Inp_"_s + t.key, t.text,
            (byReceipt ? u"تاریخ دریافت: "_s : u"تاریخ سررسید: "_s) + from + u" تا "_s + to};
}

} // namespace ReceivedChequeReportTexts
