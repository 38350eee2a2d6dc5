/*
 * Finds the invoices whose description holds a mobile number and reports on them, either one by
 * one or summed per number. Each registered procedure turns its context into a Request and passes
 * it to a CustomerClub made for that call. Both reports start from read, which queries the
 * headers, drops those without a number and only then attaches the payable amounts. The sums are
 * added in code through Money, after the query, and no result is kept between calls.
 */
#include "database/procedures/reports/CustomerClub.h"

#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Money.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one run length mobileIn accepts and the one length spoken can split.
constexpr int kMobileDigits = 11;

// The digit of a Latin, Persian or Arabic-Indic digit character, else -1.
int digitOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    // Persian digits sit at U+06F0 to U+06F9 and Arabic-Indic ones at U+0660 to U+0669, in order
    // from 0, so taking away the block's first code gives the value: U+06F5 gives 5.
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    return -1;
}

// Rounds in hundredths of a percent to leave two decimals: 1 of 3 gives round(3333.33) / 100 =
// 33.33. Each share is rounded on its own, so three such rows add up to 99.99. The long double
// factor keeps a large part from overflowing qint64 in the multiplication.
double percentOf(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return 0;
    return std::round(10000.0L * part / whole) / 100.0;
}

} // namespace

CustomerClub::Request CustomerClub::Request::fromContext(const ProcedureContext &c)
{
    Request r;
    r.kind = c.integer(u"@IDInput_In"_s);
    // The dates are compared as text in the SQL of read, so a stray blank would move the bounds.
    // An empty end date does not open the range: no written date is at or below it.
    r.from = c.text(u"@Date01_In"_s).trimmed();
    r.to = c.text(u"@Date02_In"_s).trimmed();
    r.years = c.integer(u"@YearsID_In"_s);
    return r;
}

QString CustomerClub::mobileIn(const QString &text)
{
    // Gathers neighbouring digits as Latin ones and judges the run only once something else ends
    // it. Twelve digits in a row therefore give nothing, and a number broken up by blanks or
    // hyphens falls into runs too short to count.
    QString run;
    const auto found = [&run] { return run.size() == kMobileDigits && run.startsWith(u"09"_s); };
    for (const QChar c : text) {
        const int digit = digitOf(c);
        if (digit >= 0) {
            run += QChar(u'0' + digit);
            continue;
        }
        if (found())
            return run;
        run.clear();
    }
    // A number that ends the text has no character after it to trigger the check in the loop.
    return found() ? run : QString();
}

QString CustomerClub::spoken(const QString &mobile)
{
    if (mobile.size() != kMobileDigits)
        return mobile;
    // Hyphens keep the groups in their order in a right-to-left line.
    return mobile.left(4) + u'-' + mobile.mid(4, 3) + u'-' + mobile.mid(7);
}

QList<CustomerClub::Invoice> CustomerClub::read(const Request &r)
{
    // The same subquery and parameters pick the headers for the rows and for the payable amounts,
    // so a changed condition reaches both.
    const QString headers = u"SELECT id FROM MainWorkOnStuff WHERE ID_Input = :kind AND YearsID = :years "
                             "AND DocDate >= :from AND DocDate <= :to"_s;
    const QVariantMap params{{u"kind"_s, r.kind}, {u"years"_s, r.years}, {u"from"_s, r.from}, {u"to"_s, r.to}};
    const DataSet rows = m_db.query(u"SELECT id, ID_Input, Id_WokInput, DocDate, AccDesc, ID_Doc FROM MainWorkOnStuff "
                                     "WHERE id IN ("_s
                                        + headers + u") ORDER BY DocDate, id"_s,
                                    params);
    QList<Invoice> out;
    for (const QVariantList &row : rows.allRows()) {
        Invoice i;
        i.description = row.at(4).toString();
        i.mobile = mobileIn(i.description);
        if (i.mobile.isEmpty())
            continue;
        i.id = row.at(0).toLongLong();
        i.kind = row.at(1).toInt();
        i.number = row.at(2).toLongLong();
        i.date = row.at(3).toString();
        i.voucher = row.at(5).toLongLong();
        out << i;
    }
    if (out.isEmpty())
        return out;
    // Covers every header the subquery picks, listed or not. A listed id missing from the hash
    // gets 0 from QHash::value.
    const QHash<qint64, qint64> payable = InvoicePayable::of(m_db, headers, params);
    for (Invoice &i : out)
        i.payable = payable.value(i.id);
    return out;
}

DataSet CustomerClub::invoices(const Request &request)
{
    const QList<Invoice> listed = read(request);
    // The totals need a pass of their own, since even the first row shows its number's total over
    // the whole list: invoices of 100 and 250 under one number both show 350.
    QHash<QString, qint64> totals;
    for (const Invoice &i : listed)
        totals[i.mobile] = Money::require(Money::add(totals.value(i.mobile), i.payable));
    DataSet out({u"PhoneNumber"_s, u"PhoneNumber02"_s, u"Id_WokInput"_s, u"DocDate"_s, u"AccDesc"_s,
                 u"FeePure_WorkStuff"_s, u"ID_Doc"_s, u"IdMain"_s, u"ID_Input"_s, u"SumFeePure4ThisPhonNum"_s});
    for (const Invoice &i : listed)
        out.appendRow({i.mobile, spoken(i.mobile), i.number, i.date, i.description, i.payable, i.voucher, i.id,
                       i.kind, totals.value(i.mobile)});
    return out;
}

DataSet CustomerClub::summary(const Request &request)
{
    struct Number
    {
        QString mobile;
        qint64 count = 0;
        qint64 total = 0;
    };
    QList<Number> numbers;
    // Each number's index in the list, not a pointer to its entry, because appending may move the
    // entries. The reference n is likewise taken after the append and used for one round only.
    QHash<QString, qsizetype> at;
    qint64 allCount = 0, allTotal = 0;
    for (const Invoice &i : read(request)) {
        if (!at.contains(i.mobile)) {
            at.insert(i.mobile, numbers.size());
            numbers << Number{i.mobile};
        }
        Number &n = numbers[at.value(i.mobile)];
        ++n.count;
        n.total = Money::require(Money::add(n.total, i.payable));
        ++allCount;
        allTotal = Money::require(Money::add(allTotal, i.payable));
    }
    std::stable_sort(numbers.begin(), numbers.end(), [](const Number &a, const Number &b) {
        // Equal totals are ordered by the number itself, which occurs once in the list, so the
        // order is fully determined.
        return a.total != b.total ? a.total > b.total : a.mobile < b.mobile;
    });
    // Keeps the division for the points from meeting 0. That division is between whole numbers and
    // drops the remainder: a total of 2500 on a base of 1000 earns 2 points.
    const qint64 base = std::max<qint64>(1, request.base);
    DataSet out({u"PhoneNumber"_s, u"PhoneNumber02"_s, u"FactoreCount"_s, u"FactoreCount_Cent"_s,
                 u"SumFeePure4ThisPhonNum"_s, u"SumFeePure_Cent"_s, u"ScoreFee"_s});
    for (const Number &n : std::as_const(numbers))
        out.appendRow({n.mobile, spoken(n.mobile), n.count, percentOf(n.count, allCount), n.total,
                       percentOf(n.total, allTotal), n.total / base});
    return out;
}

void CustomerClub::registerProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_WorkStuff_PhoneSumFee"_s,
                 {u"@FeeBasic4Score"_s, u"@IDInput_In"_s, u"@Date01_In"_s, u"@Date02_In"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) {
                     Request r = Request::fromContext(c);
                     r.base = c.int64(u"@FeeBasic4Score"_s);
                     return CustomerClub(c.db()).summary(r);
                 });
    registry.add(u"AV_WorkStuff_PhoneInDesc"_s, {u"@IDInput_In"_s, u"@Date01_In"_s, u"@Date02_In"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) { return CustomerClub(c.db()).invoices(Request::fromContext(c)); });
}
