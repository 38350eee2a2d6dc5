#include "BooksChecks.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksRowFigures.h"
#include "BooksStockReference.h"

#include "platform/data/Database.h"

#include <QHash>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds whose issues go out at their own fee, not the average.
bool ownCost(int kind) { return kind == 16 || kind == 601701 || kind == 67002; }

QString sourceList(const QList<int> &codes)
{
    QStringList out;
    for (int c : codes)
        out << QString::number(c);
    return out.join(u", "_s);
}

// The reference's own wide integer: a value times a quantity leaves 64 bits.
__extension__ typedef __int128 Wide;

// remaining value × quantity ÷ remaining quantity, half away from zero;
// 0 at zero or negative stock.
qint64 atAverage(qint64 value, qint64 remaining, qint64 quantity)
{
    if (remaining <= 0)
        return 0;
    const Wide product = Wide(value) * quantity;
    const Wide rounded = ((product < 0 ? -product : product) * 2 + remaining) / (Wide(remaining) * 2);
    return qint64(product < 0 ? -rounded : rounded);
}

QString postingsText(const QMap<QPair<qint64, qint64>, QPair<qint64, qint64>> &p)
{
    QStringList out;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        out << u"%1/%2: %3 Dr %4 Cr"_s.arg(it.key().first).arg(it.key().second).arg(it.value().first).arg(
            it.value().second);
    return out.join(u"; "_s);
}

// The value a document's stock-valued rows post: what a goods document's
// rows moved at, or what a production's made rows came in at.
// A production posts one pair a made row, a goods document one for its
// goods value.
QList<qint64> stockValuesOf(const BooksStockReference &reference, const BooksDocument &d)
{
    return d.headerTable == u"MainMadeStuff"_s ? reference.madeValuesOf(d.header)
                                                 : QList<qint64>{reference.valueOf(d.header)};
}

} // namespace

QStringList BooksChecks::all()
{
    QStringList out;
    vouchersBalance(out);
    noRowWithoutItsVoucher(out);
    documentsAndTheirVouchers(out);
    payableIsOneNumber(out);
    payableIsListedAndPicked(out);
    stockIsTheSumOfMovements(out);
    stockValueIsTheReferenceAverage(out);
    kardexIsAMovingAverage(out);
    stockAccountIsTheStockValue(out);
    storeSummariesCloseAtTheStock(out);
    chequeDocumentsAndTheirVouchers(out);
    chequesFollowTheirStates(out);
    noVoucherLeftEmpty(out);
    return out;
}

void BooksChecks::vouchersBalance(QStringList &out)
{
    const DataSet ds = m_company.db().query(
        u"SELECT Id_Main, SUM(RialBed), SUM(RialBes) FROM RowDoc GROUP BY Id_Main "
        "HAVING SUM(RialBed) <> SUM(RialBes) ORDER BY Id_Main"_s);
    for (const QVariantList &r : ds.allRows())
        out << u"voucher %1 does not balance: %2 debit, %3 credit"_s.arg(r.at(0).toLongLong())
                   .arg(r.at(1).toLongLong())
                   .arg(r.at(2).toLongLong());
}

void BooksChecks::noRowWithoutItsVoucher(QStringList &out)
{
    const qint64 orphans = m_company.db()
                               .scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_Main NOT IN (SELECT id FROM MainDoc)"_s)
                               .toLongLong();
    if (orphans > 0)
        out << u"%1 voucher rows belong to no voucher"_s.arg(orphans);
}

void BooksChecks::documentsAndTheirVouchers(QStringList &out)
{
    Database &db = m_company.db();
    const BooksStockReference reference(db, m_book, BooksCompany::kYears);
    for (const BooksDocument &d : m_book.documents()) {
        if (d.chequeHeader)
            continue;
        const QString sources = sourceList(d.sourceCodes);
        // A voucher's own rows are those typed in it; a document's rows name
        // it as their source.
        const DataSet rows = db.query(
            d.ownVoucher ? u"SELECT Id_Main, Id_Acc, IDTafsili, RialBed, RialBes FROM RowDoc WHERE Id_Main = :h "
                           "AND InpUnit_Code IN (%1)"_s.arg(sources)
                         : u"SELECT Id_Main, Id_Acc, IDTafsili, RialBed, RialBes FROM RowDoc WHERE Id_InpUnit = :h "
                           "AND InpUnit_Code IN (%1)"_s.arg(sources),
            {{u"h"_s, d.header}});
        const QString name = u"%1 %2 (kind %3)"_s.arg(d.area).arg(d.header).arg(d.kind);
        if (d.deleted) {
            if (!rows.allRows().isEmpty())
                out << u"deleted %1 keeps %2 voucher rows"_s.arg(name).arg(rows.allRows().size());
            const QString header = d.ownVoucher ? u"SELECT COUNT(*) FROM MainDoc WHERE id = :h"_s
                                                : u"SELECT COUNT(*) FROM %1 WHERE id = :h"_s.arg(d.headerTable);
            if (db.scalar(header, {{u"h"_s, d.header}}).toLongLong() > 0)
                out << u"deleted %1 keeps its header"_s.arg(name);
            continue;
        }
        const qint64 voucher =
            d.ownVoucher ? d.header
                         : db.scalar(u"SELECT ID_Doc FROM %1 WHERE id = :h"_s.arg(d.headerTable), {{u"h"_s, d.header}})
                               .toLongLong();
        QList<BooksPosting> posted;
        for (const QVariantList &r : rows.allRows()) {
            if (r.at(0).toLongLong() != voucher)
                out << u"%1 has a row in voucher %2, not in its own voucher %3"_s.arg(name)
                           .arg(r.at(0).toLongLong())
                           .arg(voucher);
            posted << BooksPosting{r.at(1).toLongLong(), r.at(2).toLongLong(), r.at(3).toLongLong(),
                                   r.at(4).toLongLong()};
        }
        if (d.postsVoucher) {
            if (voucher <= 0
                || db.scalar(u"SELECT COUNT(*) FROM MainDoc WHERE id = :v"_s, {{u"v"_s, voucher}}).toLongLong() == 0)
                out << u"%1 points to no voucher (%2)"_s.arg(name).arg(voucher);
        }
        const auto expected = BooksBook::summed(BooksBook::postingsAt(d, stockValuesOf(reference, d)));
        const auto actual = BooksBook::summed(posted);
        if (expected != actual)
            out << u"%1 posts [%2], its kind posts [%3] (%4)"_s.arg(name, postingsText(actual), postingsText(expected),
                                                                   d.summary);
    }
}

void BooksChecks::payableIsOneNumber(QStringList &out)
{
    Database &db = m_company.db();
    for (const BooksDocument *d : m_book.live()) {
        if (d->payable < 0)
            continue;
        const QString name = u"%1 %2 (kind %3)"_s.arg(d->area).arg(d->header).arg(d->kind);
        if (d->shownPayable != d->payable)
            out << u"%1 showed a payable of %2 where its figures make %3"_s.arg(name).arg(d->shownPayable).arg(d->payable);
        const QVariant stored =
            db.scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, d->header}});
        if (stored.isNull())
            out << u"%1 stores no payable where its figures make %2"_s.arg(name).arg(d->payable);
        else if (stored.toLongLong() != d->payable)
            out << u"%1 stores a payable of %2 where its figures make %3"_s.arg(name).arg(stored.toLongLong()).arg(
                d->payable);
    }
}

void BooksChecks::stockIsTheSumOfMovements(QStringList &out)
{
    Database &db = m_company.db();
    const BooksStockReference reference(db, m_book, BooksCompany::kYears);
    for (qint64 goods : m_company.goods()) {
        const double now = db.scalar(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable "
                                     "WHERE Id_Stuff = :g AND YearsID = :y"_s,
                                     {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}})
                               .toDouble();
        const qint64 total = reference.of(goods).quantity;
        if (std::llround(now * 10000.0) != total)
            out << u"goods %1 holds %2 on hand, its movements sum to %3"_s.arg(goods).arg(now).arg(double(total) / 10000.0);
        const qint64 kardexRows = db.scalar(u"SELECT COUNT(*) FROM StuffKardex WHERE Id_Stuff = :g AND YearsID = :y"_s,
                                            {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}})
                                      .toLongLong();
        if (kardexRows != reference.movementsOf(goods))
            out << u"goods %1 has %2 kardex rows for %3 document rows"_s.arg(goods).arg(kardexRows).arg(
                reference.movementsOf(goods));
        QList<qint64> stores = reference.storesOf(goods);
        const DataSet kardexStores = db.query(u"SELECT DISTINCT IDStore FROM StuffKardex WHERE Id_Stuff = :g AND "
                                              "YearsID = :y"_s,
                                              {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}});
        for (const QVariantList &r : kardexStores.allRows())
            if (!stores.contains(r.at(0).toLongLong()))
                stores << r.at(0).toLongLong();
        for (qint64 store : stores) {
            const qint64 kardex = db.scalar(u"SELECT COALESCE(SUM(InpQty - OutQty), 0) FROM StuffKardex "
                                            "WHERE Id_Stuff = :g AND IDStore = :s AND YearsID = :y"_s,
                                            {{u"g"_s, goods}, {u"s"_s, store}, {u"y"_s, BooksCompany::kYears}})
                                      .toLongLong();
            const qint64 moved = reference.quantityIn(goods, store);
            if (kardex != moved)
                out << u"goods %1 in store %2: the kardex moves %3, the documents %4 (ten-thousandths)"_s.arg(goods)
                           .arg(store)
                           .arg(kardex)
                           .arg(moved);
        }
    }
}

// The stock each goods item is left with, quantity and value, is the one
// the walk's own moving-average pass over the documents makes.
void BooksChecks::stockValueIsTheReferenceAverage(QStringList &out)
{
    Database &db = m_company.db();
    const BooksStockReference reference(db, m_book, BooksCompany::kYears);
    for (qint64 goods : m_company.goods()) {
        const DataSet last = db.query(u"SELECT RemainQty, RemainRowFee FROM StuffKardex WHERE Id_Stuff = :g AND "
                                      "YearsID = :y ORDER BY DocDate DESC, IdMain DESC, SourceKind DESC, "
                                      "WorkRowid DESC LIMIT 1"_s,
                                      {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}});
        const qint64 quantity = last.allRows().isEmpty() ? 0 : last.allRows().first().at(0).toLongLong();
        const qint64 value = last.allRows().isEmpty() ? 0 : last.allRows().first().at(1).toLongLong();
        const DataSet rows = db.query(u"SELECT IdMain, WorkRowid, RemainQty, RemainRowFee FROM StuffKardex WHERE "
                                      "Id_Stuff = :g AND YearsID = :y AND SourceKind = 1"_s,
                                      {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}});
        for (const QVariantList &r : rows.allRows()) {
            const auto walked = reference.after(r.at(0).toLongLong(), r.at(1).toLongLong());
            if (walked && (walked->quantity != r.at(2).toLongLong() || walked->value != r.at(3).toLongLong()))
                out << u"goods %1: the kardex row of document %2 row %3 leaves %4 worth %5, the documents' moving "
                       "average %6 worth %7"_s.arg(goods)
                           .arg(r.at(0).toLongLong())
                           .arg(r.at(1).toLongLong())
                           .arg(r.at(2).toLongLong())
                           .arg(r.at(3).toLongLong())
                           .arg(walked->quantity)
                           .arg(walked->value);
        }
        const BooksStockReference::Position expected = reference.of(goods);
        if (quantity != expected.quantity || value != expected.value)
            out << u"goods %1 ends the kardex at %2 (ten-thousandths) worth %3, the documents' moving average at %4 "
                   "worth %5"_s.arg(goods)
                       .arg(quantity)
                       .arg(value)
                       .arg(expected.quantity)
                       .arg(expected.value);
    }
}

// The kardex walks each goods item's movements in date order with a
// moving average kept in whole rials: receipts come in at their own value,
// a sales return at the average, issues go out at the average, a purchase
// return, a count's shortage and a production's components at their own
// fee. Each value at the average is remaining value × quantity ÷ remaining
// quantity, rounded half away from zero to the rial; at zero or negative
// stock it is 0. The reference keeps whole rials as the kardex does: a
// running value carried with its fractions drifts, and an issue many times
// the little stock left multiplies the drift into rials.
void BooksChecks::kardexIsAMovingAverage(QStringList &out)
{
    Database &db = m_company.db();
    for (qint64 goods : m_company.goods()) {
        const DataSet rows = db.query(u"SELECT InpQty, OutQty, InpRowFee, OutRowFee, RemainQty, RemainRowFee, "
                                      "ID_Input, IdMain, WorkRowid FROM StuffKardex WHERE Id_Stuff = :g AND "
                                      "YearsID = :y ORDER BY DocDate, IdMain, SourceKind, WorkRowid"_s,
                                      {{u"g"_s, goods}, {u"y"_s, BooksCompany::kYears}});
        qint64 quantity = 0;
        qint64 value = 0;
        int n = 0;
        // A purchase comes in at what its voucher's goods value row holds of
        // it: the row's total with its discount put back and its tax taken
        // off (the discounts and the tax post on their own accounts).
        QHash<qint64, qint64> purchaseValue;
        const DataSet purchases = db.query(
            u"SELECT r.id, r.ValueUnit01, r.Fee, r.Discount01, r.Discount02, r.Tax02 FROM RowWorkOnStuff r "
            "JOIN MainWorkOnStuff m ON m.id = r.Id_Main WHERE m.ID_Input = 7 AND r.Id_Stuff = :g"_s,
            {{u"g"_s, goods}});
        for (const QVariantList &p : purchases.allRows())
            purchaseValue.insert(p.at(0).toLongLong(),
                                 BooksRowFigures::of(p.at(2).toDouble(), p.at(1).toDouble(), p.at(3).toDouble(),
                                                     p.at(4).toDouble(), p.at(5).toDouble())
                                     .goodsValue());
        for (const QVariantList &r : rows.allRows()) {
            ++n;
            const qint64 in = r.at(0).toLongLong();
            const qint64 outQty = r.at(1).toLongLong();
            const int kind = r.at(6).toInt();
            const QString row = u"goods %1 kardex row %2 (invoice %3)"_s.arg(goods).arg(n).arg(r.at(7).toLongLong());
            if (in > 0 && kind == 7 && purchaseValue.contains(r.at(8).toLongLong())
                && purchaseValue.value(r.at(8).toLongLong()) != r.at(2).toLongLong())
                out << u"goods %1 kardex row %2 takes purchase row %3 in at %4, its voucher's goods value holds %5"_s
                           .arg(goods)
                           .arg(n)
                           .arg(r.at(8).toLongLong())
                           .arg(r.at(2).toLongLong())
                           .arg(purchaseValue.value(r.at(8).toLongLong()));
            if (in > 0) {
                const qint64 comesIn = kind == 15 ? atAverage(value, quantity, in) : r.at(2).toLongLong();
                if (comesIn != r.at(2).toLongLong())
                    out << u"%1 takes a sales return in at %2, the moving average at %3"_s.arg(row)
                               .arg(r.at(2).toLongLong())
                               .arg(comesIn);
                value += comesIn;
            }
            if (outQty > 0) {
                const qint64 goesOut = ownCost(kind) ? r.at(3).toLongLong() : atAverage(value, quantity, outQty);
                if (goesOut != r.at(3).toLongLong())
                    out << u"%1 issues at %2, the moving average at %3"_s.arg(row).arg(r.at(3).toLongLong()).arg(
                        goesOut);
                value -= goesOut;
            }
            quantity += in - outQty;
            if (r.at(4).toLongLong() != quantity)
                out << u"%1 remains %2, its movements make %3"_s.arg(row).arg(r.at(4).toLongLong()).arg(quantity);
            if (r.at(5).toLongLong() != value)
                out << u"%1 holds a value of %2, the moving average %3"_s.arg(row).arg(r.at(5).toLongLong()).arg(value);
        }
    }
}

// The stores keep their stock on one account and the goods they made on
// another, and a document that moves stock posts there the value the walk's
// own moving average moves it at, so the two accounts hold what the stock is
// worth. Apart from that stand only what the Parts post elsewhere or not at
// all: a document saved without its voucher; a stock count, which posts its
// shortage and surplus on the sale and purchase accounts; and a separation,
// which posts no voucher. A purchase brings its rows into stock
// and a purchase return takes them out at what its voucher posts for them,
// and a production moves its components' value into the goods it made, to
// the rial.
void BooksChecks::stockAccountIsTheStockValue(QStringList &out)
{
    Database &db = m_company.db();
    const BooksStockReference reference(db, m_book, BooksCompany::kYears);
    const QList<qint64> stockAccounts{m_company.stockAccount(), m_company.madeAccount()};
    qint64 worth = 0;
    for (qint64 goods : m_company.goods())
        worth += reference.of(goods).value;
    qint64 apart = 0;
    for (const BooksDocument *d : m_book.live()) {
        if (d->chequeHeader || d->ownVoucher)
            continue;
        const bool produced = d->headerTable == u"MainMadeStuff"_s;
        if (!produced && d->headerTable != u"MainWorkOnStuff"_s)
            continue;
        qint64 posted = 0;
        for (const BooksPosting &p : BooksBook::postingsAt(*d, stockValuesOf(reference, *d)))
            if (stockAccounts.contains(p.account))
                posted += p.debit - p.credit;
        const qint64 moved = produced ? reference.producedChangeOf(d->header) : reference.changeOf(d->header);
        const bool elsewhere = !d->postsVoucher || (!produced && d->kind == 601701);
        if (posted == moved)
            continue;
        if (elsewhere)
            apart += posted - moved;
        else
            out << u"%1 %2 (kind %3) moves stock worth %4 and posts %5 on the stock accounts"_s.arg(d->area)
                       .arg(d->header)
                       .arg(d->kind)
                       .arg(moved)
                       .arg(posted);
    }
    const qint64 balance = db.scalar(u"SELECT COALESCE(SUM(RialBed - RialBes), 0) FROM RowDoc WHERE Id_Acc IN (:a, :m)"_s,
                                     {{u"a"_s, m_company.stockAccount()}, {u"m"_s, m_company.madeAccount()}})
                               .toLongLong();
    if (balance != worth + apart)
        out << u"the stock accounts hold %1, the stock is worth %2 and %3 of it is posted elsewhere"_s.arg(balance)
                   .arg(worth)
                   .arg(-apart);
}

QString BooksChecks::books()
{
    QStringList out;
    for (const char *query :
         {"SELECT id, DocDate, InpUnit_Code, Ts4StatusDoc, DocType, YearsID FROM MainDoc ORDER BY id",
          "SELECT Id_Main, Id_Acc, IDTafsili, RialBed, RialBes, InpUnit_Code, Id_InpUnit, RowDesc FROM RowDoc "
          "ORDER BY Id_Main, InpUnit_Code, Id_InpUnit, Id_Acc, IDTafsili, RialBed, RialBes",
          "SELECT id, ID_Input, DocDate, Id_Acc, IDTafsili, ID_Doc, Discount01, Tax02, FeePayable FROM MainWorkOnStuff "
          "ORDER BY id",
          "SELECT Id_Main, IDStore, Id_Stuff, ValueUnit01, Fee, Discount01, Discount02, Tax02 FROM RowWorkOnStuff "
          "ORDER BY Id_Main, id",
          "SELECT Id_Stuff, DocDate, IdMain, SourceKind, ID_Input, IDStore, InpQty, OutQty, InpRowFee, OutRowFee, "
          "RemainQty, RemainRowFee FROM StuffKardex ORDER BY Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid",
          "SELECT Id_Stuff, YearsID, NowStoreUnit01 FROM DetailStuff4Variable ORDER BY Id_Stuff, YearsID",
          "SELECT id, ID_Input, DocDate, ID_Doc FROM MainMadeStuff ORDER BY id",
          "SELECT Id_Main, Id_Stuff, IDStore, ValueUnit01, Fee FROM RowMadeStuff ORDER BY Id_Main, id",
          "SELECT ID_MainMadeStuff, Id_RowMadeStuff, Id_Stuff, ValueUnit01, Fee FROM RowSubMadeStuff "
          "ORDER BY ID_MainMadeStuff, id"}) {
        const DataSet ds = m_company.db().query(QString::fromLatin1(query));
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            // A null reads as a typed null on PostgreSQL and as no value on
            // SQLite: both are written the same.
            for (const QVariant &v : row)
                cells << (v.isNull()                          ? u"null"_s
                          : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                            : v.toString());
            out << cells.join(u'|');
        }
        out << u"--"_s;
    }
    return out.join(u'\n');
}
