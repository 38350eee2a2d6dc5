/*
 * Recomputes the stock of each goods item from the rows the book's live documents hold in the
 * database, as a second opinion on the program's own moving average. Both constructors run the
 * same path: read() turns rows into movements, they are sorted, and walk() values them one by one
 * while filling the maps the accessors look up. Each movement depends on the position left by
 * those before it, so sorting must come before walking. The arithmetic is in integers, with
 * quantities and fees in ten-thousandths and values in whole rials.
 */
#include "BooksStockReference.h"

#include "BooksBook.h"
#include "BooksRowFigures.h"

#include "platform/data/Database.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kPurchase = 7;
constexpr int kSaleReturn = 15;
constexpr int kPurchaseReturn = 16;
constexpr int kCount = 601701;
constexpr int kPostingReceipt = 601722;
constexpr int kTransfer = 607706;
constexpr int kProduction = 67002;
constexpr int kSeparation = 67022;
// The SellerCent value that marks a transfer's row as the destination side; its other rows are
// source rows.
constexpr double kDestination = 99;
constexpr qint64 kFreeText = 1000000000;
constexpr qint64 kScale = 10000;

// The products overflow 64 bits: averageOf() multiplies a value by 100000000, so goods worth
// 100000000000 rials already give 10^19, above the qint64 limit of about 9.2 × 10^18.
__extension__ using Wide = __int128;

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

// n ÷ d rounded half away from zero, or half to even, or toward zero.
qint64 divided(Wide n, Wide d, bool toEven, bool towardZero = false)
{
    // The divisor must not be 0. Signs are taken off first so that halves round alike on both
    // sides: -7 ÷ 2 gives -4 as 7 ÷ 2 gives 4. For 5 ÷ 2 the quotient is 2 with an exact half
    // left, which becomes 3 away from zero but stays 2 with toEven.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool negative = n < 0;
    const Wide a = magnitude(n);
    Wide q = a / d;
    const Wide twice = (a % d) * 2;
    if (!towardZero && (twice > d || (twice == d && (!toEven || q % 2 == 1))))
        ++q;
    return qint64(negative ? -q : q);
}

// Rounds instead of truncating, so a decimal that a double holds slightly too low still lands on
// its own ten-thousandth.
qint64 tenThousandths(double v) { return std::llround(v * double(kScale)); }

// Vouchers, cheque, cash and bank documents, and the pre-invoices and
// orders of both sides move no stock.
bool movesStock(const BooksDocument &d)
{
    static const QList<int> orders{62, 63, 72, 73};
    return !d.ownVoucher && !d.chequeHeader && !orders.contains(d.kind);
}

bool roundsToEven(int kind) { return kind == kCount || kind == kProduction || kind == kSeparation; }

// AtFee is the row's own quantity × fee and AtAverage its part of the running value. AtValue is an
// amount settled elsewhere: the posted goods value, the transfer's source row or the separation's
// share-out.
enum class Rule { InAtFee, InAtAverage, OutAtAverage, OutAtFee, InAtValue, OutAtValue };

Rule ruleOf(int kind, int source, qint64 quantity, double sellerCent)
{
    if (kind == kProduction)
        return source == 2 ? Rule::InAtFee : Rule::OutAtFee;
    if (kind == kSeparation)
        return source == 2 ? Rule::OutAtAverage : Rule::InAtValue;
    // Must stay ahead of the 601720 to 601729 range below, which contains kPostingReceipt and
    // would otherwise value it at its fee.
    if (kind == kSaleReturn || kind == kPostingReceipt)
        return Rule::InAtAverage;
    if (kind == kPurchase)
        return Rule::InAtValue;
    if ((kind >= 601720 && kind <= 601729) || kind == 601702)
        return Rule::InAtFee;
    if (kind == kPurchaseReturn)
        return Rule::OutAtValue;
    // Needs the signed quantity, since the movement keeps only the size: a count row of -3 units
    // becomes an OutAtFee of 30000.
    if (kind == kCount)
        return quantity >= 0 ? Rule::InAtFee : Rule::OutAtFee;
    if (kind == kTransfer)
        return sellerCent == kDestination ? Rule::InAtValue : Rule::OutAtAverage;
    return Rule::OutAtAverage;   // sales, store issues
}

bool isIn(Rule r) { return r == Rule::InAtFee || r == Rule::InAtAverage || r == Rule::InAtValue; }

// A separation's value shared among its parts in proportion to quantity ×
// fee (the quantities alone when every fee is 0): each part its share
// rounded down, the rials left over one each to the largest remainders. A
// value below zero (goods at a negative average) is shared as its size and
// takes its sign back, so its shares add up to it as well.
template <typename Part>
void shareOut(qint64 signedValue, const QList<Part *> &parts)
{
    const qint64 value = signedValue < 0 ? -signedValue : signedValue;
    if (parts.isEmpty())
        return;
    bool priced = false;
    for (const Part *p : parts)
        priced = priced || p->fee != 0;
    QList<Wide> weights;
    Wide total = 0;
    for (const Part *p : parts) {
        weights << (priced ? Wide(p->quantity) * p->fee : Wide(p->quantity));
        total += weights.last();
    }
    // Without any weight there is nothing to share by, so the parts keep the value they had, 0 for
    // fresh ones.
    if (total == 0)
        return;
    // For 2468 rials over 4 units at 300 and 2 units at 400 the exact shares are 1480.8 and 987.2.
    // Rounded down they give 2467, and the rial left over goes to the first part, ending at 1481
    // and 987.
    QList<QPair<Wide, int>> remainders;
    qint64 given = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const Wide share = Wide(value) * weights.at(i);
        parts.at(i)->value = qint64(share / total);
        given += parts.at(i)->value;
        remainders << QPair<Wide, int>{share % total, i};
    }
    // The stable sort settles equal remainders in favour of the earlier part: 100 over three equal
    // parts becomes 34, 33, 33.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; given < value && i < remainders.size(); ++i, ++given)
        ++parts.at(remainders.at(i).second)->value;
    if (signedValue < 0)
        for (Part *p : parts)
            p->value = -p->value;
}

} // namespace

struct BooksStockReference::Movement
{
    qint64 goods = 0;
    QString date;
    qint64 header = 0;
    int source = 1;          // 1 goods document row, 2 made goods, 3 component
    qint64 row = 0;          // the row's id (a component: its made row's)
    qint64 ownRow = 0;
    int kind = 0;
    qint64 store = 0;
    Rule rule = Rule::InAtFee;
    qint64 quantity = 0;     // positive
    qint64 fee = 0;          // ten-thousandths of a rial
    qint64 pairedRow = 0;    // a transfer's destination: its source row; a part: its made row
    qint64 posted = 0;       // a purchase or purchase return row: what its voucher's goods value holds of it
    qint64 value = 0;        // set by the walk

    bool before(const Movement &o) const
    {
        // Source 2 sorts before source 3, so a separation's goods are valued before the parts that
        // receive their shares. Components carry their made row's id in row, so ownRow is what
        // orders those of one made row.
        return std::tie(date, header, source, row, ownRow) < std::tie(o.date, o.header, o.source, o.row, o.ownRow);
    }
};

BooksStockReference::BooksStockReference(Database &db, const BooksBook &book, int years)
{
    QList<Movement> movements;
    read(db, book, years, movements);
    std::sort(movements.begin(), movements.end(), [](const Movement &a, const Movement &b) { return a.before(b); });
    walk(movements);
}

BooksStockReference::BooksStockReference(Database &db, const BooksBook &book, int years, const QString &date,
                                         qint64 header)
{
    QList<Movement> movements;
    read(db, book, years, movements);
    // A header of 0 stands for a document not saved yet, so the limit moves past every header and
    // the other documents of its date all stay in.
    const qint64 last = header > 0 ? header : std::numeric_limits<qint64>::max();
    // For header 12, header 11 of the same date stays and 13 goes. The separate test on the header
    // is needed when the stored document has an earlier date than the one asked about, as its old
    // rows would otherwise still count.
    movements.removeIf([&](const Movement &m) {
        return m.header == header || std::tie(m.date, m.header) >= std::tie(date, last);
    });
    std::sort(movements.begin(), movements.end(), [](const Movement &a, const Movement &b) { return a.before(b); });
    walk(movements);
}

QList<qint64> BooksStockReference::sharesOf(qint64 value, const QList<Weight> &weights)
{
    struct Part
    {
        qint64 quantity = 0;
        qint64 fee = 0;
        qint64 value = 0;
    };
    QList<Part> parts;
    for (const Weight &w : weights)
        parts << Part{w.quantity, w.fee, 0};
    // The pointers are taken only once the list is complete, because appending could move its
    // elements.
    QList<Part *> each;
    for (Part &p : parts)
        each << &p;
    shareOut(value, each);
    QList<qint64> out;
    for (const Part &p : std::as_const(parts))
        out << p.value;
    return out;
}

double BooksStockReference::averageOf(qint64 goods) const
{
    const Position p = of(goods);
    if (p.quantity <= 0)
        return 0;
    // One factor kScale turns the divisor into whole units, the other keeps four decimals: 100000
    // ten-thousandths worth 12345 rials give 12345000, which is 1234.5 a unit.
    return double(divided(Wide(p.value) * kScale * kScale, p.quantity, false)) / double(kScale);
}

QList<qint64> BooksStockReference::storesOf(qint64 goods) const
{
    // A store stays listed once goods have moved there, even if its quantity is back at 0.
    // Components are booked under store 0, so that can appear too. The sort is needed because a
    // hash has no fixed order.
    QList<qint64> out;
    for (auto it = m_storeQuantity.cbegin(); it != m_storeQuantity.cend(); ++it)
        if (it.key().first == goods)
            out << it.key().second;
    std::sort(out.begin(), out.end());
    return out;
}

void BooksStockReference::read(Database &db, const BooksBook &book, int years, QList<Movement> &out) const
{
    for (const BooksDocument &d : book.documents()) {
        if (d.deleted || !movesStock(d))
            continue;
        const bool production = d.kind == kProduction || d.kind == kSeparation;
        const QString headerTable = production ? u"MainMadeStuff"_s : u"MainWorkOnStuff"_s;
        const DataSet header = db.query(u"SELECT DocDate, ID_Input FROM %1 WHERE id = :h AND YearsID = :y"_s.arg(headerTable),
                                        {{u"h"_s, d.header}, {u"y"_s, years}});
        // The date and kind come from the stored header, and a document without a header in the
        // given year contributes no movements.
        if (header.allRows().isEmpty())
            continue;
        const QString date = header.allRows().first().at(0).toString();
        const int kind = header.allRows().first().at(1).toInt();
        // Reads goods, store, quantity and fee from columns 0 to 3, so the three queries below
        // must keep them in that order.
        const auto add = [&](const QVariantList &r, int source, qint64 row, qint64 ownRow, double sellerCent,
                             qint64 pairedRow) {
            Movement m;
            m.goods = r.at(0).toLongLong();
            m.date = date;
            m.header = d.header;
            m.source = source;
            m.row = row;
            m.ownRow = ownRow;
            m.kind = kind;
            m.store = r.at(1).toLongLong();
            const qint64 signedQuantity = tenThousandths(r.at(2).toDouble());
            m.rule = ruleOf(kind, source, signedQuantity, sellerCent);
            m.quantity = std::abs(signedQuantity);
            m.fee = tenThousandths(r.at(3).toDouble());
            // A count's row priced below zero is valued at nothing.
            if (kind == kCount)
                m.fee = std::max<qint64>(m.fee, 0);
            m.pairedRow = pairedRow;
            out << m;
        };
        if (!production) {
            const DataSet rows = db.query(u"SELECT Id_Stuff, IDStore, ValueUnit01, Fee, SellerCent, id, Discount01, "
                                          "Discount02, Tax02 FROM RowWorkOnStuff WHERE Id_Main = :h AND Id_Stuff > 0 "
                                          "ORDER BY id"_s,
                                          {{u"h"_s, d.header}});
            // A destination row is paired with the nearest source row before it, which relies on
            // the rows coming in id order. The same order makes the walk value the source row
            // first.
            qint64 lastSource = 0;
            for (const QVariantList &r : rows.allRows()) {
                const double sellerCent = kind == kTransfer ? r.at(4).toDouble() : 0;
                const qint64 id = r.at(5).toLongLong();
                const bool destination = kind == kTransfer && sellerCent == kDestination;
                add(r, 1, id, id, sellerCent, destination ? lastSource : 0);
                if (kind == kPurchase || kind == kPurchaseReturn)
                    out.last().posted = BooksRowFigures::of(r.at(3).toDouble(), r.at(2).toDouble(), r.at(6).toDouble(),
                                                            r.at(7).toDouble(), r.at(8).toDouble())
                                            .goodsValue();
                if (!destination)
                    lastSource = id;
            }
            continue;
        }
        const DataSet made = db.query(u"SELECT Id_Stuff, IDStore, ValueUnit01, Fee, id FROM RowMadeStuff "
                                      "WHERE Id_Main = :h AND Id_Stuff <> :free ORDER BY id"_s,
                                      {{u"h"_s, d.header}, {u"free"_s, kFreeText}});
        for (const QVariantList &r : made.allRows())
            add(r, 2, r.at(4).toLongLong(), r.at(4).toLongLong(), 0, 0);
        // Component rows are given store 0 here, and each is tied to its made row through
        // pairedRow.
        const DataSet parts = db.query(u"SELECT Id_Stuff, 0, ValueUnit01, Fee, Id_RowMadeStuff, id FROM "
                                       "RowSubMadeStuff WHERE ID_MainMadeStuff = :h AND Id_Stuff <> :free ORDER BY id"_s,
                                       {{u"h"_s, d.header}, {u"free"_s, kFreeText}});
        for (const QVariantList &r : parts.allRows())
            add(r, 3, r.at(4).toLongLong(), r.at(5).toLongLong(), 0, r.at(4).toLongLong());
    }
}

void BooksStockReference::walk(QList<Movement> &movements)
{
    QHash<qint64, qint64> leftAt;            // a goods document row or made row: the value it left at
    QHash<qint64, QList<Movement *>> partsOf; // a separation's made row: its parts
    // These pointers point into movements, so the list must not grow or be reordered during the
    // walk.
    for (Movement &m : movements)
        if (m.kind == kSeparation && m.source == 3)
            partsOf[m.pairedRow] << &m;
    for (Movement &m : movements) {
        Position &p = m_positions[m.goods];
        // Both factors are in ten-thousandths, hence the division by kScale twice. 1.5 units at 3
        // rials are 4.5, which becomes 4 for a count and 5 for a store receipt.
        const qint64 exact =
            divided(Wide(m.quantity) * m.fee, Wide(kScale) * kScale, roundsToEven(m.kind), false);
        // Uses the position before this movement. With 3 units worth 100 rials, one unit leaves at
        // 33 and the remaining two then take exactly 67, so emptying the stock leaves no value
        // behind.
        const qint64 atAverage = p.quantity > 0 ? divided(Wide(p.value) * m.quantity, p.quantity, false) : 0;
        switch (m.rule) {
        case Rule::InAtFee:
        case Rule::OutAtFee:
            m.value = exact;
            break;
        case Rule::InAtAverage:
        case Rule::OutAtAverage:
            m.value = atAverage;
            break;
        case Rule::OutAtValue:
            m.value = m.posted;
            break;
        case Rule::InAtValue:
            // A destination row without a source row before it finds no entry and comes in at 0.
            if (m.kind == kTransfer)
                m.value = leftAt.value(m.pairedRow);
            else if (m.kind == kPurchase)
                m.value = m.posted;
            break;   // a separation's part got its share from its made row
        }
        const bool in = isIn(m.rule);
        p.quantity += in ? m.quantity : -m.quantity;
        p.value += in ? m.value : -m.value;
        m_storeQuantity[{m.goods, m.store}] += in ? m.quantity : -m.quantity;
        ++m_movements[m.goods];
        if (m.source != 1)
            m_producedChange[m.header] += in ? m.value : -m.value;
        if (m.kind == kProduction && m.source == 2)
            m_madeValues[m.header][m.row] += m.value;
        if (m.source == 1) {
            m_documentValue[m.header] += m.value;
            m_documentChange[m.header] += in ? m.value : -m.value;
            // Stored after the position was updated, as a copy that later movements do not change.
            m_after.insert({m.header, m.row}, p);
        }
        if (m.source == 1)
            leftAt.insert(m.row, m.value);
        // Must follow the valuing of the made row. The parts sort behind it, so their shares are
        // set by the time the loop reaches them.
        if (m.kind == kSeparation && m.source == 2)
            shareOut(m.value, partsOf.value(m.row));
    }
}
