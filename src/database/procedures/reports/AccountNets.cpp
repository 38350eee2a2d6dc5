/*
 * Sums debit minus credit per account in one grouped query, then carries each sum up the parent
 * links, so a parent's net includes the accounts below it. The scope shapes only that query; the
 * chart is read whole, so accounts without counted rows still appear in it. The constructor does
 * all the work, and the accessors just read its results.
 */
#include "database/procedures/reports/AccountNets.h"

#include "platform/data/Database.h"
#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLiveVoucher = 11;
constexpr int kDeepestLevel = 16;
constexpr int kOpeningVoucher = 11;

QList<AccountNets::Account> chartOf(Database &db)
{
    QList<AccountNets::Account> chart;
    const DataSet rows = db.query(u"SELECT id, ID_Up, Lv_Acc, KeyNumGroup, Ts4StatusType, CodeAcc, nameacc "
                                  "FROM MainAcc ORDER BY CodeAcc, id"_s);
    for (const QVariantList &r : rows.allRows())
        chart.append({r.at(0).toLongLong(), r.at(1).toLongLong(), r.at(2).toInt(), r.at(3).toInt(), r.at(4).toInt(),
                      r.at(5).toLongLong(), r.at(6).toString()});
    return chart;
}

QHash<qint64, qint64> ownNets(Database &db, const AccountNets::Scope &s)
{
    QString where = u"m.Ts4StatusDoc = :live AND m.YearsID = :years"_s;
    QVariantMap params{{u"live"_s, kLiveVoucher}, {u"years"_s, s.years}};
    // The brackets keep the OR from escaping the status and year conditions. The end date and the
    // ranges below still narrow these rows.
    if (s.atStart) {
        where += u" AND (m.DocType = :opening OR m.DocDate < :from)"_s;
        params.insert(u"opening"_s, kOpeningVoucher);
        params.insert(u"from"_s, s.from);
    } else if (!s.from.isEmpty()) {
        where += u" AND m.DocDate >= :from"_s;
        params.insert(u"from"_s, s.from);
    }
    if (!s.to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, s.to);
    }
    if (s.withoutClosing)
        where += u" AND m.Ts4Closed = 0"_s;
    s.ranges.narrow(where, params);
    const DataSet rows = db.query(u"SELECT r.Id_Acc, CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT), "
                                  "CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) "
                                  "FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s
                                      + where + u" GROUP BY r.Id_Acc"_s,
                                  params);
    QHash<qint64, qint64> out;
    for (const QVariantList &row : rows.allRows())
        out.insert(row.at(0).toLongLong(),
                   Money::require(Money::subtract(row.at(1).toLongLong(), row.at(2).toLongLong())));
    return out;
}

} // namespace

AccountNets::AccountNets(Database &db, const Scope &scope) : m_chart(chartOf(db))
{
    QHash<qint64, qint64> up;
    for (const Account &a : std::as_const(m_chart))
        up.insert(a.id, a.up);
    const QHash<qint64, qint64> own = ownNets(db, scope);
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        qint64 id = it.key();
        // The walk starts at the account itself, so at most 17 accounts take the amount. It ends
        // sooner at a parent of 0, which value() also gives for an id not in the chart. A net of
        // 500 on account 30, under 20, under 10, adds 500 to all three.
        for (int steps = 0; id > 0 && steps <= kDeepestLevel; ++steps) {
            // An entry is made even for a net of 0, which is how hasRows() tells it from no rows.
            m_nets[id] = Money::require(Money::add(m_nets.value(id), it.value()));
            id = up.value(id);
        }
    }
}
