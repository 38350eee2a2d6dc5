#include "database/procedures/goods/StockMovementSource.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/SnapshotReaders.h"
#include "database/procedures/goods/SeparationShares.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/vocabulary/InvoiceAmounts.h"
#include "database/vocabulary/ProductionCodes.h"

#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Columns of every part of the union, in this order.
enum Column { Goods, DocDate, IdMain, SourceKind, WorkRowid, Kind, Store, Quantity01, Quantity02, Fee, SellerCent,
              PairRow, PairValue, OwnRow, DiscountPerUnit, DiscountPercent, DiscountOfRow, TaxPerUnit, TaxPercent,
              TollPercent, ColumnCount };

constexpr int kPurchase = 7;
constexpr int kPurchaseReturn = 16;

// A purchase row comes into stock, and a purchase return's row leaves it, at
// its part of the goods value its voucher posts on the stock account.
bool valuedByInvoice(int kind)
{
    return kind == kPurchase || kind == kPurchaseReturn;
}

// That value, worked out by the invoice arithmetic from the row as stored;
// every other row at a given value comes in at the value paired with it.
qint64 givenValueOf(int kind, qint64 pairValue, const QVariantList &invoiceRow)
{
    if (!valuedByInvoice(kind))
        return pairValue;
    return InvoiceAmounts::goodsValueOf(StoredInvoiceFigures::rowOf(invoiceRow, 0));
}

// Goods items one read asks for.
constexpr int kGoodsPerRead = 200;

// Shares a full re-post's read is split in, when it may be.
constexpr int kShares = 4;

const char *const kStockKinds =
    "(h.ID_Input IN (6, 7, 15, 16, 601701, 601702, 602701, 607706) OR h.ID_Input BETWEEN 601720 AND 601729 "
    "OR h.ID_Input BETWEEN 602720 AND 602729)";

// A transfer's destination row (SellerCent 99) pairs with the source row
// saved just before it in the same transfer.
const char *const kPairRow =
    "(SELECT MAX(p.id) FROM RowWorkOnStuff p WHERE p.Id_Main = r.Id_Main AND p.id < r.id AND p.SellerCent <> 99)";

// The pair value is what the source row left at in the kardex; with the
// kardex empty (withKardex false) it is 0, and the kardex is not read.
QString pairColumns(bool withKardex)
{
    const QString pair = QString::fromUtf8(kPairRow);
    const QString destination = u"h.ID_Input = 607706 AND r.SellerCent = 99"_s;
    const QString value = withKardex ? u"COALESCE((SELECT k.OutRowFee FROM StuffKardex k WHERE k.IdMain = h.id AND "
                                       "k.SourceKind = 1 AND k.YearsID = h.YearsID AND k.WorkRowid = "_s
                                           + pair + u"), 0)"_s
                                     : u"0"_s;
    return u"CASE WHEN %1 THEN %2 ELSE 0 END, CASE WHEN %1 THEN %3 ELSE 0 END"_s.arg(destination, pair, value);
}

} // namespace

// Each filter is SQL text of this class, with the filter's own parameters;
// the period is bound to the years placeholder.
QString StockMovementSource::unionOf(const QString &goodsFilter, const QString &productionFilter,
                                     const QString &componentFilter, const QString &years, bool withKardex) const
{
    return u"SELECT r.Id_Stuff, h.DocDate, h.id, 1, r.id, h.ID_Input, r.IDStore, r.ValueUnit01, r.ValueUnit02, "
           "r.Fee, r.SellerCent, %6, r.id, r.Discount01, r.Discount02, r.DisCount03, r.Tax01, r.Tax02, r.Toll02 "
           "FROM RowWorkOnStuff r JOIN MainWorkOnStuff h ON h.id = r.Id_Main "
           "WHERE h.YearsID = %5 AND %1 AND %2 "
           "UNION ALL SELECT r.Id_Stuff, h.DocDate, h.id, 2, r.id, h.ID_Input, r.IDStore, r.ValueUnit01, 0, r.Fee, 0, "
           "0, 0, r.id, 0, 0, 0, 0, 0, 0 FROM RowMadeStuff r JOIN MainMadeStuff h ON h.id = r.Id_Main "
           "WHERE h.YearsID = %5 AND h.ID_Input IN (67002, 67022) AND r.Id_Stuff <> %7 AND %3 "
           "UNION ALL SELECT s.Id_Stuff, h.DocDate, h.id, 3, s.Id_RowMadeStuff, h.ID_Input, 0, s.ValueUnit01, 0, "
           "s.Fee, 0, CASE WHEN h.ID_Input = 67022 THEN s.Id_RowMadeStuff ELSE 0 END, "
           "CASE WHEN h.ID_Input = 67022 THEN s.id ELSE 0 END, s.id, 0, 0, 0, 0, 0, 0 FROM RowSubMadeStuff s "
           "JOIN MainMadeStuff h ON h.id = s.ID_MainMadeStuff "
           "WHERE h.YearsID = %5 AND h.ID_Input IN (67002, 67022) AND s.Id_Stuff <> %7 AND %4"_s
        .arg(QString::fromUtf8(kStockKinds), goodsFilter, productionFilter, componentFilter, years,
             pairColumns(withKardex), QString::number(ProductionCodes::kFreeTextStuff));
}

StockMovement StockMovementSource::movementOf(const QVariantList &row)
{
    const int kind = row.at(Kind).toInt();
    const qint64 given =
        givenValueOf(kind, row.at(PairValue).toLongLong(),
                     valuedByInvoice(kind) ? QVariantList{row.at(Goods), row.at(Quantity01), row.at(Fee),
                                                      row.at(DiscountPerUnit), row.at(DiscountPercent),
                                                      row.at(DiscountOfRow), row.at(TaxPerUnit), row.at(TaxPercent),
                                                      row.at(TollPercent), row.at(SellerCent)}
                                       : QVariantList{});
    return StockMovement::fromRow(row.at(Goods).toLongLong(), row.at(DocDate).toString(), row.at(IdMain).toLongLong(),
                                  StockMovement::Source(row.at(SourceKind).toInt()), row.at(WorkRowid).toLongLong(),
                                  kind, row.at(Store).toInt(), row.at(Quantity01).toDouble(),
                                  row.at(Quantity02).toDouble(), row.at(Fee), row.at(SellerCent).toDouble(),
                                  row.at(OwnRow).toLongLong(), row.at(PairRow).toLongLong(), given);
}

// Reads the statement's rows into each goods item's list. A period has a
// few hundred dates: each is made once and shared.
void StockMovementSource::readInto(PreparedStatement &read, QHash<qint64, QList<StockMovement>> &out,
                                   QHash<QByteArray, QString> &dates)
{
    // The rows come goods by goods for the most part.
    QList<StockMovement> *movements = nullptr;
    qint64 movementsOf = 0;
    while (read.next()) {
        const qint64 item = read.integer(Goods);
        const QByteArrayView date = read.utf8(DocDate);
        auto known = dates.constFind(QByteArray::fromRawData(date.data(), date.size()));
        if (known == dates.cend())
            known = dates.insert(date.toByteArray(), QString::fromUtf8(date));
        const int kind = int(read.integer(Kind));
        const qint64 given =
            givenValueOf(kind, read.integer(PairValue),
                         valuedByInvoice(kind)
                             ? QVariantList{item, read.real(Quantity01), read.value(Fee), read.integer(DiscountPerUnit),
                                            read.real(DiscountPercent), read.integer(DiscountOfRow),
                                            read.integer(TaxPerUnit), read.real(TaxPercent), read.real(TollPercent),
                                            read.real(SellerCent)}
                             : QVariantList{});
        const StockMovement m = StockMovement::fromRow(
            item, *known, read.integer(IdMain), StockMovement::Source(read.integer(SourceKind)),
            read.integer(WorkRowid), kind, int(read.integer(Store)), read.real(Quantity01), read.real(Quantity02),
            read.value(Fee), read.real(SellerCent), read.integer(OwnRow), read.integer(PairRow), given);
        // Taken again after each new item: adding one may move the others.
        if (!movements || item != movementsOf) {
            movements = &out[item];
            movementsOf = item;
        }
        movements->append(m);
    }
}

namespace {

bool walksBefore(const StockMovement &a, const StockMovement &b)
{
    return a.walksBefore(b);
}

} // namespace

void StockMovementSource::sortEach(QHash<qint64, QList<StockMovement>> &movementsOfGoods)
{
    for (QList<StockMovement> &movements : movementsOfGoods)
        std::sort(movements.begin(), movements.end(), walksBefore);
}

// Each item's movements of the later shares are merged into the first's.
QHash<qint64, QList<StockMovement>>
StockMovementSource::merged(std::vector<QHash<qint64, QList<StockMovement>>> &shares)
{
    QHash<qint64, QList<StockMovement>> out = std::move(shares.front());
    for (size_t share = 1; share < shares.size(); ++share) {
        for (auto it = shares[share].begin(); it != shares[share].end(); ++it) {
            QList<StockMovement> &movements = out[it.key()];
            const qsizetype before = movements.size();
            movements.append(std::move(it.value()));
            std::inplace_merge(movements.begin(), movements.begin() + before, movements.end(), walksBefore);
        }
    }
    return out;
}

// Gives the parts of separations their shares of the value.
void StockMovementSource::shareOutParts(QHash<qint64, QList<StockMovement>> &movementsOfGoods)
{
    QList<StockMovement *> parts;
    for (QList<StockMovement> &movements : movementsOfGoods)
        for (StockMovement &m : movements)
            if (m.isSeparationPart())
                parts << &m;
    SeparationShares(m_db, m_years).apply(parts);
}

// The rows come through a prepared statement with positional values.
QHash<qint64, QList<StockMovement>> StockMovementSource::ofGoods(const QList<qint64> &goods,
                                                                const QString &fromDate)
{
    QHash<qint64, QList<StockMovement>> out;
    QHash<QByteArray, QString> dates;
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerRead) {
        const QList<qint64> part = goods.mid(at, kGoodsPerRead);
        const QString in = u" IN (%1) AND h.DocDate >= ?"_s.arg(QStringList(part.size(), u"?"_s).join(u", "_s));
        PreparedStatement read(m_db, unionOf(u"r.Id_Stuff"_s + in, u"r.Id_Stuff"_s + in, u"s.Id_Stuff"_s + in, u"?"_s));
        QVariantList values;
        for (int unionPart = 0; unionPart < 3; ++unionPart) {
            values << m_years;
            for (qint64 g : part)
                values << g;
            values << nonNullText(fromDate);
        }
        read.run(values);
        readInto(read, out, dates);
    }
    sortEach(out);
    shareOutParts(out);
    return out;
}

// The movements of the documents whose header id leaves the remainder share
// when divided by shares (each share holds whole documents), each item's in
// walking order.
QHash<qint64, QList<StockMovement>> StockMovementSource::shareOf(Database &db, const QString &fromDate, int share,
                                                                int shares) const
{
    QHash<qint64, QList<StockMovement>> out;
    QHash<QByteArray, QString> dates;
    const QString filter = u"h.DocDate >= ? AND h.id % ? = ?"_s;
    PreparedStatement read(db, unionOf(filter, filter, filter, u"?"_s));
    QVariantList values;
    for (int unionPart = 0; unionPart < 3; ++unionPart)
        values << m_years << nonNullText(fromDate) << shares << share;
    read.run(values);
    readInto(read, out, dates);
    sortEach(out);
    return out;
}

// One pass over the period's rows: asked goods by goods, every pass would
// walk the documents of the whole period again to find its items' rows.
// Read by readers, the documents are read in shares at once; each item's
// movements, in walking order in each share, are put together from the
// shares.
QHash<qint64, QList<StockMovement>> StockMovementSource::allFrom(const QString &fromDate, SnapshotReaders *readers)
{
    const int shares = readers ? kShares : 1;
    std::vector<QHash<qint64, QList<StockMovement>>> parts(static_cast<size_t>(shares));
    const auto read = [&](int share, Database &db) { parts[size_t(share)] = shareOf(db, fromDate, share, shares); };
    if (readers)
        readers->run(shares, read);
    else
        read(0, m_db);
    QHash<qint64, QList<StockMovement>> out = merged(parts);
    shareOutParts(out);
    return out;
}

std::pair<qint64, qint64> StockMovementSource::goodsSpan()
{
    const DataSet span = m_db.query(
        u"SELECT MIN(f), MAX(l) FROM (SELECT MIN(Id_Stuff) AS f, MAX(Id_Stuff) AS l FROM RowWorkOnStuff "
        "UNION ALL SELECT MIN(Id_Stuff), MAX(Id_Stuff) FROM RowMadeStuff "
        "UNION ALL SELECT MIN(Id_Stuff), MAX(Id_Stuff) FROM RowSubMadeStuff) s"_s);
    const QVariantList row = span.allRows().value(0);
    return {row.value(0).toLongLong(), row.value(1).toLongLong()};
}

// Each item's rows are found through the goods indexes of the rows.
QHash<qint64, QList<StockMovement>> StockMovementSource::ofGoodsBetween(Database &db, qint64 first,
                                                                       qint64 last) const
{
    QHash<qint64, QList<StockMovement>> out;
    QHash<QByteArray, QString> dates;
    const QString between = u" BETWEEN ? AND ? AND h.DocDate >= ?"_s;
    PreparedStatement read(db, unionOf(u"r.Id_Stuff"_s + between, u"r.Id_Stuff"_s + between,
                                       u"s.Id_Stuff"_s + between, u"?"_s, false));
    QVariantList values;
    for (int unionPart = 0; unionPart < 3; ++unionPart)
        values << m_years << first << last << nonNullText(QString());
    read.run(values);
    readInto(read, out, dates);
    sortEach(out);
    for (QList<StockMovement> &movements : out)
        for (StockMovement &m : movements)
            if (m.isSeparationPart())
                m.givenValue = 0;
    return out;
}

QList<StockMovement> StockMovementSource::ofDocument(qint64 idMain, bool production)
{
    const QString none = u"1 = 0"_s;
    const DataSet rows = m_db.query(production ? unionOf(none, u"h.id = :doc"_s, u"h.id = :doc"_s)
                                               : unionOf(u"h.id = :doc"_s, none, none),
                                    {{u"years"_s, m_years}, {u"doc"_s, idMain}});
    QList<StockMovement> out;
    for (const QVariantList &row : rows.allRows())
        out << movementOf(row);
    QList<StockMovement *> parts;
    for (StockMovement &m : out)
        if (m.isSeparationPart())
            parts << &m;
    SeparationShares(m_db, m_years).apply(parts);
    return out;
}

// The rows of the transfers, in id order: a destination row pairs with the
// source row just before it.
QMap<qint64, QString> StockMovementSource::destinationsOf(const QList<TransferSource> &sources)
{
    QHash<qint64, QList<TransferSource>> byDocument;
    QList<qint64> separatedRows;
    for (const TransferSource &s : sources) {
        if (s.separation)
            separatedRows << s.row;
        else
            byDocument[s.idMain] << s;
    }
    QMap<qint64, QString> out = partsOf(separatedRows);
    const QList<qint64> documents = byDocument.keys();
    for (qsizetype at = 0; at < documents.size(); at += kGoodsPerRead) {
        const QList<qint64> part = documents.mid(at, kGoodsPerRead);
        QVariantMap params;
        QStringList marks;
        for (int i = 0; i < part.size(); ++i) {
            params.insert(u"d%1"_s.arg(i), part.at(i));
            marks << u":d%1"_s.arg(i);
        }
        const DataSet rows = m_db.query(
            u"SELECT r.Id_Main, r.id, r.Id_Stuff, r.SellerCent, h.DocDate FROM RowWorkOnStuff r "
            "JOIN MainWorkOnStuff h ON h.id = r.Id_Main WHERE h.ID_Input = 607706 AND r.Id_Main IN (%1) "
            "ORDER BY r.Id_Main, r.id"_s.arg(marks.join(u", "_s)),
            params);
        qint64 pairedSource = 0;
        for (const QVariantList &row : rows.allRows()) {
            const qint64 document = row.at(0).toLongLong(), id = row.at(1).toLongLong();
            if (row.at(3).toDouble() != 99) {
                pairedSource = id;
                continue;
            }
            for (const TransferSource &s : byDocument.value(document)) {
                const qint64 goods = row.at(2).toLongLong();
                if (s.row != pairedSource || s.goods == goods)
                    continue;
                const QString date = row.at(4).toString();
                if (!out.contains(goods) || date < out.value(goods))
                    out.insert(goods, date);
            }
        }
    }
    return out;
}

// The parts of separations' made rows, each goods item with its earliest
// separation's date.
QMap<qint64, QString> StockMovementSource::partsOf(const QList<qint64> &madeRows)
{
    QMap<qint64, QString> out;
    for (qsizetype at = 0; at < madeRows.size(); at += kGoodsPerRead) {
        const QList<qint64> part = madeRows.mid(at, kGoodsPerRead);
        QVariantMap params{{u"free"_s, ProductionCodes::kFreeTextStuff}};
        QStringList marks;
        for (int i = 0; i < part.size(); ++i) {
            params.insert(u"m%1"_s.arg(i), part.at(i));
            marks << u":m%1"_s.arg(i);
        }
        const DataSet rows = m_db.query(u"SELECT s.Id_Stuff, MIN(h.DocDate) FROM RowSubMadeStuff s "
                                        "JOIN MainMadeStuff h ON h.id = s.ID_MainMadeStuff "
                                        "WHERE h.ID_Input = 67022 AND s.Id_Stuff <> :free AND s.Id_RowMadeStuff IN (%1) "
                                        "GROUP BY s.Id_Stuff"_s.arg(marks.join(u", "_s)),
                                        params);
        for (const QVariantList &row : rows.allRows()) {
            const qint64 goods = row.at(0).toLongLong();
            const QString date = row.at(1).toString();
            if (!out.contains(goods) || date < out.value(goods))
                out.insert(goods, date);
        }
    }
    return out;
}
