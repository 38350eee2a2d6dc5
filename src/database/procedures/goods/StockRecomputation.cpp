#include "database/procedures/goods/StockRecomputation.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Carries one movement through the running figures and answers its row.
StuffKardexTable::Row step(MovingAverageCost &cost, qint64 &quantity02, const StockMovement &m)
{
    StuffKardexTable::Row row;
    row.movement = m;
    switch (m.cost) {
    case StockMovement::Cost::ReceiptAtOwnFee:
        row.inValue = cost.receive(m.quantity, m.ownFee);
        break;
    case StockMovement::Cost::ReceiptAtAverage:
        row.inValue = cost.receiveAtAverage(m.quantity);
        break;
    case StockMovement::Cost::IssueAtAverage:
        row.outValue = cost.issue(m.quantity);
        break;
    case StockMovement::Cost::IssueAtOwnFee:
        row.outValue = cost.issueAt(m.quantity, m.ownFee);
        break;
    }
    quantity02 += m.quantity02;
    row.after = {cost.position(), quantity02};
    row.average = cost.average();
    return row;
}

} // namespace

StockRecomputation::StockRecomputation(Database &db, int years) : m_source(db, years), m_kardex(db, years) {}

QList<qint64> StockRecomputation::idsOf(const QString &list)
{
    QList<qint64> out;
    for (const QStringView part : QStringView(list).split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok && id > 0)
            out << id;
    }
    return out;
}

void StockRecomputation::walk(qint64 goods, StuffKardexTable::Standing start, const QList<StockMovement> &movements)
{
    MovingAverageCost cost(start.position);
    qint64 quantity02 = start.quantity02;
    for (const StockMovement &m : movements)
        m_kardex.append(step(cost, quantity02, m));
    m_kardex.flush();
    m_kardex.setNow(goods, {cost.position(), quantity02}, cost.average());
}

void StockRecomputation::goodsFrom(qint64 goods, const QString &fromDate)
{
    m_kardex.lock(goods);
    m_kardex.removeFrom(goods, fromDate);
    walk(goods, m_kardex.before(goods, fromDate), m_source.ofGoods(goods, fromDate));
}

void StockRecomputation::document(qint64 idMain, bool production)
{
    QSet<qint64> goods;
    for (const StockMovement &m : m_source.ofDocument(idMain, production))
        goods.insert(m.goods);
    const QHash<qint64, QString> before = m_kardex.goodsOfDocument(idMain, production);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        goods.insert(it.key());
    recomputeDocumentGoods(goods.values(), idMain, production);
}

void StockRecomputation::listedGoods(QList<qint64> goods, qint64 idMain, bool production)
{
    if (idMain <= 0) {
        std::sort(goods.begin(), goods.end());
        goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
        for (qint64 g : goods)
            goodsFrom(g, QString());
        return;
    }
    recomputeDocumentGoods(goods, idMain, production);
}

// The document's rows as they are now take the place of the rows it had in
// the kardex; every other movement from the first changed date is read back
// from the kardex, which holds them as their documents last left them.
void StockRecomputation::recomputeDocumentGoods(const QList<qint64> &goodsList, qint64 idMain, bool production)
{
    QList<qint64> goods = goodsList;
    std::sort(goods.begin(), goods.end());
    goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
    // Locks first, in id order, so that two saves never wait on each other
    // crosswise.
    for (qint64 g : goods)
        m_kardex.lock(g);
    QHash<qint64, QList<StockMovement>> current;
    for (const StockMovement &m : m_source.ofDocument(idMain, production))
        current[m.goods] << m;
    const QHash<qint64, QString> before = m_kardex.goodsOfDocument(idMain, production);
    for (qint64 g : goods) {
        QString from = before.value(g);
        for (const StockMovement &m : current.value(g))
            if (from.isEmpty() || m.docDate < from)
                from = m.docDate;
        if (from.isEmpty()) {
            // Neither now nor before in the document: the whole period.
            goodsFrom(g, QString());
            continue;
        }
        QList<StockMovement> movements = current.value(g);
        for (const StockMovement &m : m_kardex.movementsFrom(g, from))
            if (m.idMain != idMain || m.isProduction() != production)
                movements << m;
        std::sort(movements.begin(), movements.end());
        const StuffKardexTable::Standing start = m_kardex.before(g, from);
        m_kardex.removeFrom(g, from);
        walk(g, start, movements);
    }
}

void StockRecomputation::everything(const QString &from)
{
    m_kardex.lockAll();
    // A date nothing lies before is the period's start.
    const QString fromDate = !from.isEmpty() && m_kardex.anyBefore(from) ? from : QString();
    m_kardex.removeAllFrom(fromDate);
    const QHash<qint64, StuffKardexTable::Standing> openings =
        fromDate.isEmpty() ? m_kardex.openings() : QHash<qint64, StuffKardexTable::Standing>();
    qint64 goods = 0;
    MovingAverageCost cost;
    qint64 quantity02 = 0;
    const auto finish = [&]() {
        m_kardex.flush();
        m_kardex.setNow(goods, {cost.position(), quantity02}, cost.average());
    };
    m_source.each(fromDate, [&](const StockMovement &m) {
        if (m.goods != goods) {
            if (goods != 0)
                finish();
            goods = m.goods;
            const StuffKardexTable::Standing start =
                fromDate.isEmpty() ? openings.value(goods) : m_kardex.before(goods, fromDate);
            cost = MovingAverageCost(start.position);
            quantity02 = start.quantity02;
        }
        m_kardex.append(step(cost, quantity02, m));
    });
    if (goods != 0)
        finish();
    if (fromDate.isEmpty())
        m_kardex.resetUnmoved();
}
