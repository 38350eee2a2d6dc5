#include "database/procedures/documents/ChequeGroupTotals.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/PreparedStatement.h"

#include <QString>

#include <algorithm>
#include <string_view>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether text a comes before text b, byte by byte (as unsigned bytes).
bool before(QByteArrayView a, QByteArrayView b)
{
    return std::string_view(a.data(), size_t(a.size())) < std::string_view(b.data(), size_t(b.size()));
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
    if (t.count == 0) {
        t.minFee = t.maxFee = fee;
        t.minDue = t.maxDue = due.toByteArray();
    } else {
        t.minFee = qMin(t.minFee, fee);
        t.maxFee = qMax(t.maxFee, fee);
        if (before(due, t.minDue))
            t.minDue = due.toByteArray();
        if (before(t.maxDue, due))
            t.maxDue = due.toByteArray();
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
        return a.name != b.name ? before(a.name, b.name) : a.key < b.key;
    });
    QVector<QVariantList> out;
    out.reserve(qsizetype(lines.size()));
    for (const Line &l : lines) {
        const Totals &t = *l.totals;
        out.append({l.key.first, l.account->at(0), l.account->at(1), l.account->at(2), l.key.second,
                    ChequeCodes::commercialTypeName(int(l.key.second)), t.count, t.sum, t.minFee, t.maxFee,
                    QString::fromUtf8(t.minDue), QString::fromUtf8(t.maxDue)});
    }
    return out;
}
