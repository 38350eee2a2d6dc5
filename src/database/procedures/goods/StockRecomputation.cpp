#include "database/procedures/goods/StockRecomputation.h"

#include "database/procedures/SnapshotReaders.h"
#include "database/procedures/invoices/StockValuePostings.h"
#include "database/vocabulary/DocumentKinds.h"

#include "platform/data/Database.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Values of the transfer source rows walked so far, by row id.
using TransferValues = QHash<qint64, qint64>;

// Carries one movement through the running figures and answers its row. A
// transfer's destination takes the value its source row left at in this
// walk, when the source moved the same goods item, else the value given.
StuffKardexTable::Row step(MovingAverageCost &cost, qint64 &quantity02, const StockMovement &m,
                           TransferValues &transferOut)
{
    StuffKardexTable::Row row;
    row.movement = m;
    if (m.cost == StockMovement::Cost::ReceiptAtGivenValue && m.kind == StockMovement::kTransferKind)
        row.movement.givenValue = transferOut.value(m.pairedRow, m.givenValue);
    const qint64 value = cost.apply(m.cost, m.quantity, m.ownFee, row.movement.givenValue,
                                    MovingAverageCost::valueRounding(m.kind));
    (m.isReceipt() ? row.inValue : row.outValue) = value;
    if (m.isTransferSource())
        transferOut.insert(m.workRowId, value);
    quantity02 += m.quantity02;
    row.after = {cost.position(), quantity02};
    row.average = cost.average();
    return row;
}

using Row = StuffKardexTable::Row;

struct Walked
{
    QList<Row> rows;
    StuffKardexTable::Standing end;
    double average = 0;
};

bool sameKey(const StockMovement &a, const StockMovement &b)
{
    return !(a < b) && !(b < a);
}

// The rows of one walk key are numbered in walking order.
Walked walk(StuffKardexTable::Standing start, const QList<StockMovement> &movements)
{
    Walked out;
    MovingAverageCost cost(start.position);
    qint64 quantity02 = start.quantity02;
    TransferValues transferOut;
    out.rows.reserve(movements.size());
    for (const StockMovement &m : movements) {
        Row row = step(cost, quantity02, m, transferOut);
        if (!out.rows.isEmpty() && sameKey(out.rows.last().movement, m))
            row.sameKeyNo = out.rows.last().sameKeyNo + 1;
        out.rows << row;
    }
    out.end = {cost.position(), quantity02};
    out.average = cost.average();
    return out;
}

// Two components of one goods item under one made row share their key:
// such rows cannot be told apart for an update.
bool keysRepeat(const QList<Row> &rows)
{
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (sameKey(rows.at(i - 1).movement, rows.at(i).movement))
            return true;
    return false;
}

// How many stored rows the walked ones change, add or leave out.
qsizetype changedRows(const QList<Row> &stored, const QList<Row> &walked)
{
    qsizetype changed = 0, s = 0;
    for (const Row &row : walked) {
        for (; s < stored.size() && stored.at(s).movement < row.movement; ++s)
            ++changed;
        if (s < stored.size() && sameKey(stored.at(s).movement, row.movement))
            changed += stored.at(s++).sameAs(row) ? 0 : 1;
        else
            ++changed;
    }
    return changed + (stored.size() - s);
}

QList<qint64> sortedUnique(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Goods items a full re-post reads at once.
constexpr int kGoodsPerPass = 200;

// A first posting read beside its transaction: the shares of the goods ids
// and the connections that read them at once.
constexpr int kGoodsShares = 8;
constexpr int kReadConnections = 4;

// Rounds of following transfers into their destination goods. Each round
// reaches only rows later in walking order than the round before, so this
// is a guard, never the end of a real chain.
constexpr int kTransferRounds = 100;

} // namespace

StockRecomputation::StockRecomputation(Database &db, int years) : m_db(db), m_source(db, years), m_kardex(db, years)
{
}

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

// Both lists are in walking order: a merge of the two by key updates the
// rows whose facts or figures differ, adds the new ones and removes the
// ones gone.
void StockRecomputation::write(qint64 goods, const StuffKardexTable::Start &from, StuffKardexTable::Standing start,
                               const QList<Row> &stored, const QList<StockMovement> &movements)
{
    const Walked walked = walk(start, movements);
    noteTransferSources(stored, walked.rows);
    noteValueChanges(stored, walked.rows);
    // With no stored row there is nothing to remove: a first posting
    // writes nothing but its inserts.
    if (!stored.isEmpty()
        && (keysRepeat(stored) || keysRepeat(walked.rows)
            || m_kardex.rewritesRather(changedRows(stored, walked.rows)))) {
        m_kardex.removeFrom(goods, from);
        for (const Row &row : walked.rows)
            m_kardex.insert(row);
    } else {
        qsizetype s = 0;
        for (const Row &row : walked.rows) {
            while (s < stored.size() && stored.at(s).movement < row.movement)
                m_kardex.remove(stored.at(s++).movement);
            if (s < stored.size() && sameKey(stored.at(s).movement, row.movement)) {
                if (!stored.at(s).sameAs(row))
                    m_kardex.update(stored.at(s), row);
                ++s;
            } else {
                m_kardex.insert(row);
            }
        }
        for (; s < stored.size(); ++s)
            m_kardex.remove(stored.at(s).movement);
    }
    m_kardex.setNow(goods, walked.end, walked.average);
}

// A transfer's source row or a separation's goods whose value is new or
// changed sends the goods that take that value in to be walked again; a
// transfer source's new value is kept for its destination row.
void StockRecomputation::noteTransferSources(const QList<Row> &stored, const QList<Row> &walked)
{
    QHash<QPair<bool, qint64>, qint64> before;
    for (const Row &row : stored)
        if (row.movement.givesValue())
            before.insert({row.movement.isSeparatedGoods(), row.movement.workRowId}, row.outValue);
    for (const Row &row : walked) {
        const StockMovement &m = row.movement;
        if (!m.givesValue())
            continue;
        const auto it = before.constFind({m.isSeparatedGoods(), m.workRowId});
        if (it != before.cend() && *it == row.outValue)
            continue;
        m_changedSources << TransferSource{m.idMain, m.workRowId, m.goods, m.isSeparatedGoods()};
        if (m.isTransferSource())
            m_sourceValues.insert(m.workRowId, row.outValue);
    }
}

// The rows of goods documents whose vouchers post their stock value, the
// value before (stored) and after (walked): each document's change is the
// sum over its goods.
void StockRecomputation::noteValueChanges(const QList<Row> &stored, const QList<Row> &walked)
{
    const auto add = [this](const Row &row, int sign) {
        const StockMovement &m = row.movement;
        if (m.isProduction() || !DocumentKinds::profileOf(m.kind).voucherAtStockValue)
            return;
        m_valueChanges[m.idMain] += sign * (row.inValue + row.outValue);
        m_kindOf.insert(m.idMain, m.kind);
    };
    for (const Row &row : stored)
        add(row, -1);
    for (const Row &row : walked)
        add(row, 1);
}

void StockRecomputation::repostValues(qint64 savedDocument)
{
    m_kardex.flush();
    QMap<int, QList<qint64>> changed;
    for (auto it = m_valueChanges.cbegin(); it != m_valueChanges.cend(); ++it)
        if (it.value() != 0 && it.key() != savedDocument)
            changed[m_kindOf.value(it.key())] << it.key();
    m_valueChanges.clear();
    m_kindOf.clear();
    StockValuePostings postings(m_db);
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        std::sort(it->begin(), it->end());
        postings.repost(it.key(), *it);
    }
}

// Each goods item that takes in the value of a changed source row is walked
// again from the date of its earliest such row; its walk may change further
// sources, followed in the next round. A transfer's destination goods are
// walked over their kardex rows, which hold every movement as its document
// last left it, with the destination rows taking their sources' new values
// (after a walk asked for goods whose kardex may lag behind their
// documents, they are read from the documents); a separation's parts are
// read from the documents, which give them their shares of the new value.
void StockRecomputation::followTransfers()
{
    for (int round = 0; round < kTransferRounds && !m_changedSources.isEmpty(); ++round) {
        QList<TransferSource> transfers, separations;
        for (const TransferSource &s : std::exchange(m_changedSources, {}))
            (s.separation || m_followFromDocuments ? separations : transfers) << s;
        for (const auto &[goods, date] : byDate(m_source.destinationsOf(transfers)))
            overKardex(goods, date);
        for (const auto &[goods, date] : byDate(m_source.destinationsOf(separations)))
            fromDocuments(goods, date);
    }
}

// The goods items by the date each is walked from, each list sorted and
// locked.
QList<std::pair<QList<qint64>, QString>> StockRecomputation::byDate(const QMap<qint64, QString> &destinations)
{
    QMap<QString, QList<qint64>> dates;
    for (auto it = destinations.cbegin(); it != destinations.cend(); ++it)
        dates[it.value()] << it.key();
    QList<std::pair<QList<qint64>, QString>> out;
    for (auto it = dates.cbegin(); it != dates.cend(); ++it) {
        const QList<qint64> goods = sortedUnique(it.value());
        m_kardex.lock(goods);
        out.append({goods, it.key()});
    }
    return out;
}

// Each item from the date over its own kardex rows, its transfer
// destination rows at the values their sources left at in this
// recomputation.
void StockRecomputation::overKardex(const QList<qint64> &goods, const QString &fromDate)
{
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerPass) {
        StuffKardexTable::Starts starts;
        for (qint64 g : goods.mid(at, kGoodsPerPass))
            starts.insert(g, fromDate);
        const auto standings = m_kardex.before(starts);
        const auto stored = m_kardex.rowsFrom(starts);
        for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
            QList<StockMovement> movements;
            for (const Row &row : stored.value(it.key())) {
                movements << row.movement;
                StockMovement &m = movements.last();
                if (m.cost == StockMovement::Cost::ReceiptAtGivenValue && m.kind == StockMovement::kTransferKind)
                    m.givenValue = m_sourceValues.value(m.pairedRow, m.givenValue);
            }
            write(it.key(), fromDate, standings.value(it.key()), stored.value(it.key()), movements);
        }
    }
    m_kardex.flush();
}

void StockRecomputation::fromDocuments(const QList<qint64> &goods, const QString &fromDate)
{
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerPass) {
        const QList<qint64> part = goods.mid(at, kGoodsPerPass);
        walkAgainst(part, fromDate, m_source.ofGoods(part, fromDate));
    }
    m_kardex.flush();
}

// Each item from the date against its stored rows from there.
void StockRecomputation::walkAgainst(const QList<qint64> &goods, const QString &fromDate,
                                     const QHash<qint64, QList<StockMovement>> &movements)
{
    StuffKardexTable::Starts starts;
    for (qint64 g : goods)
        starts.insert(g, fromDate);
    const auto standings = m_kardex.before(starts);
    const auto stored = m_kardex.rowsFrom(starts);
    for (qint64 g : goods)
        write(g, fromDate, standings.value(g), stored.value(g), movements.value(g));
}

void StockRecomputation::goodsFrom(qint64 goods, const QString &fromDate)
{
    m_followFromDocuments = true;
    m_kardex.lock({goods});
    fromDocuments({goods}, fromDate);
    followTransfers();
    repostValues(0);
}
StockRecomputation::DocumentRows StockRecomputation::documentRows(qint64 idMain, bool production)
{
    return {m_source.ofDocument(idMain, production), m_kardex.goodsOfDocument(idMain, production)};
}

void StockRecomputation::document(qint64 idMain, bool production)
{
    const DocumentRows rows = documentRows(idMain, production);
    QSet<qint64> goods;
    for (const StockMovement &m : rows.now)
        goods.insert(m.goods);
    for (auto it = rows.before.cbegin(); it != rows.before.cend(); ++it)
        goods.insert(it.key());
    recomputeDocumentGoods(goods.values(), idMain, production, rows);
    followTransfers();
    repostValues(production ? 0 : idMain);
}

void StockRecomputation::listedGoods(QList<qint64> goods, qint64 idMain, bool production)
{
    if (idMain <= 0) {
        m_followFromDocuments = true;
        goods = sortedUnique(goods);
        m_kardex.lock(goods);
        fromDocuments(goods, QString());
    } else {
        recomputeDocumentGoods(goods, idMain, production, documentRows(idMain, production));
    }
    followTransfers();
    repostValues(production ? 0 : idMain);
}

// The document's rows as they are now take the place of the rows it had in
// the kardex; every other movement from the first changed date is read back
// from the kardex, which holds them as their documents last left them.
void StockRecomputation::recomputeDocumentGoods(const QList<qint64> &goodsList, qint64 idMain, bool production,
                                                const DocumentRows &rows)
{
    const QList<qint64> goods = sortedUnique(goodsList);
    m_kardex.lock(goods);
    QHash<qint64, QList<StockMovement>> current;
    for (const StockMovement &m : rows.now)
        current[m.goods] << m;
    const QHash<qint64, QString> &before = rows.before;
    StuffKardexTable::Starts starts;
    QList<qint64> whole;
    for (qint64 g : goods) {
        QString from = before.value(g);
        for (const StockMovement &m : current.value(g))
            if (from.isEmpty() || m.docDate < from)
                from = m.docDate;
        // Neither now nor before in the document: the whole period. Else
        // from the document's own place in its first date: the rows of
        // that date under lower header ids stay as they are, so a new
        // document at the end of its goods' kardex walks only itself.
        if (from.isEmpty())
            whole << g;
        else
            starts.insert(g, StuffKardexTable::Start(from, idMain));
    }
    const auto standings = m_kardex.before(starts);
    const auto stored = m_kardex.rowsFrom(starts);
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        const qint64 g = it.key();
        QList<StockMovement> movements = current.value(g);
        for (const Row &row : stored.value(g))
            if (row.movement.idMain != idMain || row.movement.isProduction() != production)
                movements << row.movement;
        // The kardex's rows of one key keep the order they were read in.
        std::stable_sort(movements.begin(), movements.end(),
                         [](const StockMovement &a, const StockMovement &b) { return a.walksBefore(b); });
        write(g, it.value(), standings.value(g), stored.value(g), movements);
    }
    m_kardex.flush();
    fromDocuments(whole, QString());
}

// A date nothing lies before is the period's start. Every item moved from
// the date is walked, and so is every item whose kardex still holds rows
// from it: an item whose later movements were all deleted comes back to its
// standing before the date. The movements are read in one pass.
void StockRecomputation::everything(const QString &from)
{
    const bool readBeside = SnapshotReaders::readable(m_db);
    m_kardex.lockAll();
    const QString fromDate = !from.isEmpty() && m_kardex.anyBefore(from) ? from : QString();
    std::optional<SnapshotReaders> readers;
    if (readBeside)
        readers.emplace(m_db);
    const bool first = fromDate.isEmpty() && m_kardex.isEmpty();
    // SQLite reads the rows of a range of goods through their goods index
    // row by row, dearer than what the walk meanwhile saves: there the
    // documents' rows are read in shares of documents, before the walk.
    if (first && readers && m_db.dialect().isPostgres()) {
        firstPostingInTurn(*readers);
        followTransfers();
        m_kardex.resetUnmoved();
        repostValues(0);
        return;
    }
    const QHash<qint64, QList<StockMovement>> movements = m_source.allFrom(fromDate, readers ? &*readers : nullptr);
    if (first) {
        firstPosting(sortedUnique(movements.keys()), movements);
    } else {
        const QList<qint64> goods = sortedUnique(movements.keys() + m_kardex.goodsFrom(fromDate));
        for (qsizetype at = 0; at < goods.size(); at += kGoodsPerPass)
            walkAgainst(goods.mid(at, kGoodsPerPass), fromDate, movements);
        m_kardex.flush();
    }
    followTransfers();
    if (fromDate.isEmpty())
        m_kardex.resetUnmoved();
    repostValues(0);
}

// The period's kardex is empty: every walked row is new, written as
// StuffKardexTable::beginFirstPosting() tells.
void StockRecomputation::firstPosting(const QList<qint64> &goods,
                                      const QHash<qint64, QList<StockMovement>> &movements)
{
    QHash<qint64, StuffKardexTable::Standing> standings;
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerPass) {
        StuffKardexTable::Starts starts;
        for (qint64 g : goods.mid(at, kGoodsPerPass))
            starts.insert(g, QString());
        standings.insert(m_kardex.before(starts));
    }
    m_kardex.beginFirstPosting();
    for (qint64 g : goods)
        write(g, QString(), standings.value(g), {}, movements.value(g));
    m_kardex.endFirstPosting();
}

// As firstPosting(), the goods in shares of their ids read beside the
// transaction while the shares before are walked and written, in goods
// order. Each item starts from its opening stock, read before the kardex's
// indexes go: the readers never read the kardex, which the server holds for
// this transaction alone from then on.
void StockRecomputation::firstPostingInTurn(SnapshotReaders &readers)
{
    const auto [first, last] = m_source.goodsSpan();
    const qint64 width = (last - first) / kGoodsShares + 1;
    const QHash<qint64, StuffKardexTable::Standing> openings = m_kardex.openings();
    const StuffKardexTable::Standing none = StuffKardexTable::noOpening();
    std::vector<QHash<qint64, QList<StockMovement>>> shares(kGoodsShares);
    m_kardex.beginFirstPosting();
    readers.inTurn(
        kGoodsShares, kReadConnections,
        [&](int share, Database &db) {
            const qint64 from = first + share * width;
            shares[size_t(share)] = m_source.ofGoodsBetween(db, from, from + width - 1);
        },
        [&](int share) {
            const QHash<qint64, QList<StockMovement>> movements = std::exchange(shares[size_t(share)], {});
            for (qint64 g : sortedUnique(movements.keys()))
                write(g, QString(), openings.value(g, none), {}, movements.value(g));
        });
    m_kardex.endFirstPosting();
}
