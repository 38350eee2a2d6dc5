#include "database/procedures/goods/StockMovement.h"

#include "database/vocabulary/MovingAverageCost.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using Cost = StockMovement::Cost;
using Source = StockMovement::Source;

constexpr double kTransferDestination = 99;

bool between(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

constexpr int kPostingStoreReceipt = 601722;
constexpr int kPurchaseReturnKind = 16;

Cost goodsDocumentCost(int kind, double quantity01, double sellerCent)
{
    // A sales return and a posting store receipt come in at the average:
    // that is the value their vouchers put back on the stock account (the
    // cost-of-goods pair of the return, the receipt's stock row), so stock
    // accounts and kardex agree. A sales return at its own price would bring
    // the margin it was sold at into stock.
    if (kind == 15 || kind == kPostingStoreReceipt)
        return Cost::ReceiptAtAverage;
    // A purchase comes in at the value its voucher posts on the stock
    // account: its row's part of the goods value, which the invoice
    // arithmetic truncates figure by figure.
    if (kind == 7)
        return Cost::ReceiptAtGivenValue;
    if (kind == 601702 || between(kind, 601720, 601729))
        return Cost::ReceiptAtOwnFee;
    if (kind == kPurchaseReturnKind)
        return Cost::IssueAtOwnFee;
    if (kind == 601701)
        return quantity01 >= 0 ? Cost::ReceiptAtOwnFee : Cost::IssueAtOwnFee;
    if (kind == StockMovement::kTransferKind)
        return sellerCent == kTransferDestination ? Cost::ReceiptAtGivenValue : Cost::IssueAtAverage;
    return Cost::IssueAtAverage;   // 6, 602701, 602720-602729
}

// A production brings its made goods in at their row cost and takes its
// components out at the cost they were derived at, so the made value, the
// value leaving the components and the production's voucher agree. A
// separation takes its goods out at the running average and brings the
// parts in at their shares of that value.
Cost productionCost(int kind, Source source)
{
    const bool made = source == Source::MadeRow;
    if (kind == StockMovement::kSeparationKind)
        return made ? Cost::IssueAtAverage : Cost::ReceiptAtGivenValue;
    return made ? Cost::ReceiptAtOwnFee : Cost::IssueAtOwnFee;
}

// Dates read together share their text, so most pairs need no compare.
int compareDates(const QString &a, const QString &b)
{
    return a.constData() == b.constData() ? 0 : a.compare(b);
}

} // namespace

bool StockMovement::operator<(const StockMovement &o) const
{
    if (const int byDate = compareDates(docDate, o.docDate))
        return byDate < 0;
    return std::tie(idMain, source, workRowId) < std::tie(o.idMain, o.source, o.workRowId);
}

bool StockMovement::walksBefore(const StockMovement &o) const
{
    if (const int byDate = compareDates(docDate, o.docDate))
        return byDate < 0;
    return std::tie(idMain, source, workRowId, ownRowId) < std::tie(o.idMain, o.source, o.workRowId, o.ownRowId);
}

StockMovement StockMovement::fromRow(qint64 goods, const QString &docDate, qint64 idMain, Source source,
                                     qint64 workRowId, int kind, int store, double quantity01, double quantity02,
                                     const QVariant &fee, double sellerCent, qint64 ownRowId, qint64 pairedRow,
                                     qint64 givenValue)
{
    StockMovement m;
    m.goods = goods;
    m.docDate = docDate;
    m.idMain = idMain;
    m.source = source;
    m.workRowId = workRowId;
    m.ownRowId = ownRowId;
    m.kind = kind;
    m.store = store;
    m.cost = source == Source::GoodsDocument ? goodsDocumentCost(kind, quantity01, sellerCent)
                                             : productionCost(kind, source);
    // A count's shortage carries negative quantities; its direction says it.
    const bool counted = kind == 601701;
    m.quantity = MovingAverageCost::quantityOf(counted ? std::fabs(quantity01) : quantity01);
    const qint64 second = MovingAverageCost::quantityOf(counted ? std::fabs(quantity02) : quantity02);
    m.quantity02 = m.isReceipt() ? second : -second;
    // The fee keeps its decimals: quantity × fee is rounded once, as a whole.
    // A movement at the average or at a given value has no cost of its own,
    // whatever price its row was sold or moved at.
    const bool ownCost = m.cost == Cost::ReceiptAtOwnFee || m.cost == Cost::IssueAtOwnFee;
    m.ownFee = ownCost ? MovingAverageCost::feeOf(fee) : 0;
    // A purchase return leaves at what its voucher posts for its row on the
    // stock account (the value given), through the fee that gives it.
    if (kind == kPurchaseReturnKind && source == Source::GoodsDocument)
        m.ownFee = MovingAverageCost::feeGiving(givenValue, m.quantity, MovingAverageCost::valueRounding(kind));
    // A count's row priced below zero is valued at nothing, as its voucher
    // values it.
    if (counted)
        m.ownFee = std::max<qint64>(m.ownFee, 0);
    if (m.cost == Cost::ReceiptAtGivenValue) {
        m.pairedRow = pairedRow;
        m.givenValue = givenValue;
    }
    return m;
}
