/*
 * Finds the head of each account's branch in two passes: first it loads the accounts and all their
 * ancestors into memory, then it follows the parent links there without further queries.
 */
#include "database/procedures/accounts/LedgerAccounts.h"

#include "database/procedures/KeyedLookup.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Deeper than any chart may grow: a damaged parent chain cannot loop forever.
constexpr int kDepthGuard = 16;

struct Node
{
    qint64 up = 0;
    qint64 code = 0;
    QString name;
};

} // namespace

namespace LedgerAccounts {

QHash<qint64, Ledger> of(Database &db, const QSet<qint64> &accounts)
{
    QHash<qint64, Node> known;
    QSet<qint64> wanted = accounts;
    // Each round reads one level for all accounts together, so the number of rounds follows the
    // depth of the chart and not the number of accounts.
    while (!wanted.isEmpty()) {
        const KeyedLookup read(db, u"SELECT k.id, a.ID_Up, a.CodeAcc, a.nameacc FROM k JOIN MainAcc a ON a.id = k.id"_s,
                               {}, wanted);
        QSet<qint64> next;
        for (const qint64 id : std::as_const(wanted)) {
            const QVariantList &v = read.valuesOf(id);
            const Node node{v.value(0).toLongLong(), v.value(1).toLongLong(), v.value(2).toString()};
            known.insert(id, node);
            // Parents already known are not asked for again, which spares shared ancestors a
            // second read and ends the loop even when parent links form a circle.
            if (node.up > 0 && !known.contains(node.up))
                next.insert(node.up);
        }
        wanted = next;
    }
    QHash<qint64, Ledger> ledgers;
    for (const qint64 id : accounts) {
        qint64 top = id;
        // With 310 below 31 and 31 below 3, top goes from 310 to 31 to 3 and stops there, because
        // 3 has no parent.
        for (int guard = 0; known.value(top).up > 0 && guard < kDepthGuard; ++guard)
            top = known.value(top).up;
        const Node &head = known[top];
        ledgers.insert(id, {top, head.code, head.name});
    }
    return ledgers;
}

} // namespace LedgerAccounts
