/*
 * Sums voucher rows in SQL per account, date key and kind, then folds those sums into one line per
 * general-ledger account. The fold goes through a sorted map whose key puts the lines in output
 * order, so the key's layout decides both what is merged and how the result is sorted. The book
 * and the journal share the query and the fold; they differ in the key and in the journal's
 * netting when the lines are written.
 */
#include "database/procedures/reports/LedgerBook.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/procedures/accounts/LedgerAccounts.h"
#include "database/vocabulary/YearClosingCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QMap>
#include <QSet>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// This is compared with Ts4StatusDoc and kOpeningVoucher with DocType; the two are equal in number
// but belong to different columns.
constexpr int kLiveVoucher = 11;
constexpr int kOpeningVoucher = 11;
constexpr int kOrdinary = 0;
// The kinds 11, 221, 222 and 0 are also written as literals in the CASE of run's query, so both
// places must change together.
constexpr int kOpening = 11;
constexpr int kTemporaryClosing = 221;
constexpr int kPermanentClosing = 222;
constexpr int kMonthLength = 7;   // "1403/02"

QString kindName(int kind)
{
    switch (kind) {
    case kOpening: return u"افتتاحیه"_s;
    case kTemporaryClosing: return u"بستن حساب های موقت"_s;
    case kPermanentClosing: return u"اختتامیه"_s;
    default: return QString();
    }
}

// Where a kind stands among the lines of one date.
int placeOf(int kind)
{
    // Besides sorting, the place keeps the kinds apart in the map key. Two kinds with the same
    // place would merge into one line for the same ledger and date.
    switch (kind) {
    case kOpening: return 0;
    case kOrdinary: return 1;
    case kTemporaryClosing: return 2;
    default: return 3;
    }
}

// One line of the book before it is written: its ledger, date key and kind.
struct Line
{
    qint64 code = 0;
    // A value of 0 marks a line the map has just created; run relies on it to seed the smallest
    // final number.
    qint64 ledger = 0;
    QString name;
    QString date;
    int kind = 0;
    int decisive = 0;
    qint64 bed = 0;
    qint64 bes = 0;
};

// The book: code, ledger, date key, place; the journal: group, place,
// code, ledger.
using LineKey = std::tuple<qint64, qint64, QString, int>;

// The journal group of a date key ("1403/02/10" or "1403/02"): its digits.
qint64 groupOf(const QString &dateKey)
{
    QString digits = dateKey;
    digits.remove(u'/');
    return digits.toLongLong();
}

LineKey keyOf(bool journal, const LedgerAccounts::Ledger &ledger, const QString &dateKey, int kind)
{
    // The third slot is text, so the code is padded with zeros to sort as a number: unpadded,
    // "123" would come before "75". Twenty places hold any non-negative qint64, which has at most
    // 19 digits.
    if (journal)
        return {groupOf(dateKey), placeOf(kind), QString::number(ledger.code).rightJustified(20, u'0'), int(ledger.id)};
    return {ledger.code, ledger.id, dateKey, placeOf(kind)};
}

} // namespace

QStringList LedgerBook::parameterNames()
{
    return {u"@DecisiveNum01"_s, u"@DecisiveNum02"_s, u"@IDMain01"_s,  u"@IDMain02"_s,       u"@DocDate01"_s,
            u"@DocDate02"_s,     u"@IDAcc_In"_s,      u"@DescRow_In"_s, u"@DailyOrMonthly"_s, u"@YearsID_In"_s};
}

// The journal flag is not read from the parameters and stays false; a caller wanting the journal
// sets it afterwards.
LedgerBook::Request LedgerBook::Request::fromContext(const ProcedureContext &c)
{
    Request r;
    r.ledgers = c.text(u"@IDAcc_In"_s);
    r.from = c.text(u"@DocDate01"_s).trimmed();
    r.to = c.text(u"@DocDate02"_s).trimmed();
    // The order matters here: voucher ids first, then final numbers.
    r.ranges = {c.int64(u"@IDMain01"_s), c.int64(u"@IDMain02"_s), c.int64(u"@DecisiveNum01"_s),
                c.int64(u"@DecisiveNum02"_s)};
    r.description = c.text(u"@DescRow_In"_s).trimmed();
    // Any value other than 12 gives the daily mode.
    r.monthly = c.integer(u"@DailyOrMonthly"_s) == kMonthly;
    r.years = c.integer(u"@YearsID_In"_s);
    return r;
}

DataSet LedgerBook::run(const Request &request)
{
    DataSet out({u"DocDate"_s, u"DecisiveNum"_s, u"StrDocType"_s, u"DocType"_s, u"CodeKol"_s, u"NameKol"_s,
                 u"IDAcc"_s, u"SumBed"_s, u"SumBes"_s, u"id"_s, u"DescRow"_s});
    QString with;
    QString where = u"m.Ts4StatusDoc = :live AND m.YearsID = :years"_s;
    QVariantMap params{{u"live"_s, kLiveVoucher},
                       {u"years"_s, request.years},
                       {u"opening"_s, kOpeningVoucher},
                       {u"tempMark"_s, YearClosingCodes::kTemporaryMark},
                       {u"permMark"_s, YearClosingCodes::kPermanentMark}};
    if (!request.ledgers.trimmed().isEmpty()) {
        const IdListBinding ids = IdListBinding::of(request.ledgers, IdListBinding::Reading::Strict);
        // Text that is not blank but names no id gives an empty result with its columns, not the
        // whole book.
        if (ids.isEmpty())
            return out;
        with = AccountBranch::withClauseOf(ids.placeholders);
        where += u" AND r.Id_Acc IN (SELECT id FROM branch)"_s;
        params.insert(ids.values);
    }
    if (!request.from.isEmpty()) {
        where += u" AND m.DocDate >= :from"_s;
        params.insert(u"from"_s, request.from);
    }
    if (!request.to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, request.to);
    }
    request.ranges.narrow(where, params);
    // The dates are text with the year first, so the first seven characters name the month and
    // plain text comparison follows the calendar.
    const QString dateKey = request.monthly ? u"SUBSTR(m.DocDate, 1, %1)"_s.arg(kMonthLength) : u"m.DocDate"_s;
    // The opening test comes first, so a voucher of DocType 11 counts as opening even if it also
    // has a closing mark. GROUP BY 1, 2, 3 refers to positions in the SELECT, and the loops below
    // read columns by index, so moving a column means changing all of these.
    const DataSet rows = m_db.query(
        with + u"SELECT r.Id_Acc, "_s + dateKey
            + u", CASE WHEN m.DocType = :opening THEN 11 WHEN m.Ts4Closed = :tempMark THEN 221 "
              "WHEN m.Ts4Closed = :permMark THEN 222 ELSE 0 END, MIN(m.DecisiveNum), MAX(m.DocDate), "
              "CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT), CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) "
              "FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s
            + where + u" GROUP BY 1, 2, 3"_s,
        params);

    QSet<qint64> accounts;
    for (const QVariantList &v : rows.allRows())
        accounts.insert(v.at(0).toLongLong());
    const QHash<qint64, LedgerAccounts::Ledger> ledgers = LedgerAccounts::of(m_db, accounts);

    // Several accounts of one ledger meet in the same line: debits of 500 and 200 on the same day
    // and of the same kind become one line of 700.
    QMap<LineKey, Line> lines;
    for (const QVariantList &v : rows.allRows()) {
        const LedgerAccounts::Ledger ledger = ledgers.value(v.at(0).toLongLong());
        const int kind = v.at(2).toInt();
        const LineKey key = keyOf(request.journal, ledger, v.at(1).toString(), kind);
        Line &line = lines[key];
        const bool fresh = line.ledger == 0;
        line.code = ledger.code;
        line.ledger = ledger.id;
        line.name = ledger.name;
        line.date = qMax(line.date, v.at(4).toString());
        // A new line starts with 0, which would win every minimum, so the first number is taken as
        // it is. Numbers 25 and then 18 give 18.
        line.decisive = fresh ? v.at(3).toInt() : qMin(line.decisive, v.at(3).toInt());
        line.bed = Money::require(Money::add(line.bed, v.at(5).toLongLong()));
        line.bes = Money::require(Money::add(line.bes, v.at(6).toLongLong()));
        line.kind = kind;
    }
    int number = 0;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        Line l = it.value();
        if (request.journal) {
            // With a debit of 700 and a credit of 1000 the net is -300, written as debit 0 and
            // credit 300. Skipped lines use up no id, because the number rises only when a row is
            // written.
            const qint64 net = Money::require(Money::subtract(l.bed, l.bes));
            if (net == 0)
                continue;
            l.bed = net > 0 ? net : 0;
            l.bes = net < 0 ? Money::require(Money::subtract(0, net)) : 0;
            l.decisive = int(std::get<0>(it.key()));
        }
        const QString desc = l.kind == kOrdinary ? request.description : kindName(l.kind);
        // In the journal the key's third slot holds the padded ledger code, so the date must come
        // from the line; the monthly book does the same because its key holds only the month.
        out.appendRow({request.monthly || request.journal ? l.date : std::get<2>(it.key()), l.decisive, kindName(l.kind), l.kind, l.code,
                       l.name, l.ledger, l.bed, l.bes, ++number, desc});
    }
    return out;
}
