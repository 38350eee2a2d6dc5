/*
 * Folds cheques into one running total per account and commercial type, so memory grows with the
 * groups rather than the cheques. Rows come in through add, directly or from a statement by
 * addAll, and may come in any order. Once all are in, accounts tells the caller which names to
 * fetch, and rows joins those names to the groups and sorts them.
 */
#include "database/procedures/documents/ChequeGroupTotals.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/PreparedStatement.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether text a comes before text b, byte by byte (as unsigned bytes),
// eight bytes at a time: called twice a cheque.
bool before(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = qMin(a.size(), b.size());
    qsizetype at = 0;
    // Read big-endian, the first byte is the most significant, so comparing the two integers
    // orders the eight bytes as a byte-by-byte comparison would.
    for (; at + 8 <= common; at += 8) {
        const quint64 x = qFromBigEndian<quint64>(a.data() + at);
        const quint64 y = qFromBigEndian<quint64>(b.data() + at);
        if (x != y)
            return x < y;
    }
    for (; at < common; ++at) {
        const auto x = uchar(a[at]);
        const auto y = uchar(b[at]);
        if (x != y)
            return x < y;
    }
    // With all common bytes equal the shorter text comes first: "ab" before "abc". Equal texts
    // answer false, as std::sort needs.
    return a.size() < b.size();
}

QByteArrayView viewOf(const std::string &text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

} // namespace

void ChequeGroupTotals::addAll(PreparedStatement &cheques)
{
    while (cheques.next())
        add(cheques.integer(0), cheques.integer(1), cheques.integer(2), cheques.utf8(3));
}

void ChequeGroupTotals::add(qint64 account, qint64 type, qint64 fee, QByteArrayView due)
{
    Totals &t = m_groups[Key(account, type)];
    // A count of 0 marks a group just created by the lookup. Its first cheque sets both ends;
    // otherwise the initial 0 would stay the smallest of positive amounts. Amounts 500, 200, 900
    // give 200, 900 and sum 1600.
    if (t.count == 0) {
        t.minFee = t.maxFee = fee;
        t.minDue = t.maxDue = std::string(due.data(), size_t(due.size()));
    } else {
        t.minFee = qMin(t.minFee, fee);
        t.maxFee = qMax(t.maxFee, fee);
        if (before(due, viewOf(t.minDue)))
            t.minDue.assign(due.data(), size_t(due.size()));
        if (before(viewOf(t.maxDue), due))
            t.maxDue.assign(due.data(), size_t(due.size()));
    }
    ++t.count;
    t.sum += fee;
}

QSet<qint64> ChequeGroupTotals::accounts() const
{
    QSet<qint64> ids;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        ids.insert(it.key().first);
    return ids;
}

QVector<QVariantList> ChequeGroupTotals::rows(const QHash<qint64, QVariantList> &names) const
{
    static const QVariantList unnamed{qint64(0), QString(u""_s), qint64(0)};
    // Points into m_groups and names, neither of which changes while the lines are in use.
    struct Line
    {
        QByteArray name;
        Key key;
        const QVariantList *account;
        const Totals *totals;
    };
    std::vector<Line> lines;
    lines.reserve(size_t(m_groups.size()));
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        const auto named = names.constFind(it.key().first);
        const QVariantList *account = named == names.cend() ? &unnamed : &*named;
        lines.push_back({account->at(1).toString().toUtf8(), it.key(), account, &it.value()});
    }
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        // Accounts can share a name; the key, unique to each group, then settles the order.
        return a.name != b.name ? before(a.name, b.name) : a.key < b.key;
    });
    QVector<QVariantList> out;
    out.reserve(qsizetype(lines.size()));
    for (const Line &l : lines) {
        const Totals &t = *l.totals;
        out.append({l.key.first, l.account->at(0), l.account->at(1), l.account->at(2), l.key.second,
                    ChequeCodes::commercialTypeName(int(l.key.second)), t.count, t.sum, t.minFee, t.maxFee,
                    QString::fromStdString(t.minDue), QString::fromStdString(t.maxDue)});
    }
    return out;
}
