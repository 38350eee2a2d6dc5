#include "database/procedures/goods/KardexProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/KardexCostBasis.h"
#include "database/procedures/goods/KardexWalkOrder.h"
#include "database/procedures/goods/StuffKardexTable.h"
#include "database/vocabulary/KardexCall.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TextPool.h"
#include "platform/money/Rounding.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

// The result columns of both kardex procedures. CostRule and GivenValue tell
// the running values how the stock recomputation valued each row.
const QStringList kColumns{
    u"Rowid"_s,      u"Id_Stuff"_s,   u"IdMain"_s,    u"Id_WokInput"_s,  u"DecisiveNum"_s,      u"ID_Doc"_s,
    u"DocDate"_s,    u"PaperNum"_s,   u"Id_Acc"_s,    u"NameAcc"_s,      u"ID_Input"_s,         u"WorkName"_s,
    u"Id_Order"_s,   u"WorkRowid"_s,  u"InpUnit01"_s, u"OutUnit01"_s,    u"InpUnit02"_s,        u"OutUnit02"_s,
    u"InpFee"_s,     u"OutedFee"_s,   u"ID4_StuffService"_s, u"NameStuff"_s, u"shakhesStuff"_s, u"codeStuff"_s,
    u"IDStore"_s,    u"StoreName"_s,  u"CostRule"_s,  u"GivenValue"_s};

// The result columns' positions, in the order of kColumns.
enum Shown {
    SRowid, SId_Stuff, SIdMain, SId_WokInput, SDecisiveNum, SID_Doc, SDocDate, SPaperNum, SId_Acc, SNameAcc,
    SID_Input, SWorkName, SId_Order, SWorkRowid, SInpUnit01, SOutUnit01, SInpUnit02, SOutUnit02, SInpFee,
    SOutedFee, SID4_StuffService, SNameStuff, SshakhesStuff, ScodeStuff, SIDStore, SStoreName, SCostRule,
    SGivenValue, SColumnCount
};

using namespace KardexCostBasis;

// The same choice as two conditions that each keep to an index: the rows
// that name store :key, and the rows of its own goods that name none.
const char *const kRowsNamingStore = "k.IDStore = :key AND k.IDStore > 0";
const char *const kRowsOfStoreGoods =
    "k.IDStore <= 0 AND k.Id_Stuff IN (SELECT id FROM MainStuff WHERE CodeAnbar4Stuff01 = :key)";
// The kardex rows of the range as a whole.
const char *const kKardex = "StuffKardex k";
// The rows of the store's own goods in the range, read goods item by goods
// item through the walk index. PostgreSQL, left to join the store's goods
// to the kardex, reads the whole period's kardex; kept apart (LATERAL,
// OFFSET 0) it reads only the store's goods' rows.
const char *const kKardexOfStoreGoods =
    "(SELECT k.* FROM MainStuff o CROSS JOIN LATERAL (SELECT * FROM StuffKardex k WHERE k.YearsID = :years "
    "AND k.Id_Stuff = o.id AND k.DocDate >= :d1 AND k.DocDate <= :d2 AND k.IDStore <= 0 OFFSET 0) k "
    "WHERE o.CodeAnbar4Stuff01 = :key OFFSET 0) k";

QString workName(int kind)
{
    static const QHash<int, QString> names{
        {KardexCall::kBalanceKind, u"مانده از قبل"_s}, {6, u"فروش"_s}, {7, u"خرید"_s}, {15, u"برگشت فروش"_s},
        {16, u"برگشت خرید"_s}, {601701, u"تعدیلات انبار"_s}, {601702, u"رسید انبار"_s},
        {602701, u"حواله انبار"_s}, {607706, u"جابجایی انبار"_s}, {67002, u"تولید کالا"_s},
        {67022, u"تفکیک کالا"_s}};
    if (kind >= 601720 && kind <= 601729)
        return names.value(601702);
    if (kind >= 602720 && kind <= 602729)
        return names.value(602701);
    return names.value(kind);
}

double units(qint64 tenThousandths)
{
    return MovingAverageCost::quantityText(tenThousandths);
}

double perUnit(qint64 value, qint64 quantity)
{
    if (quantity == 0)
        return 0;
    return std::round(double(value) * MovingAverageCost::kQuantityScale * 10000 / double(quantity)) / 10000;
}

struct Row
{
    QVariantList values = QVariantList(SColumnCount);
    // A kardex can hold a hundred thousand rows of 28 columns: columns are
    // set by position.
    void set(Shown column, const QVariant &value) { values[column] = value; }
};

// One stored kardex row, the one the read stands on, as the kardex shows
// it; read typed, with no value made that the row does not keep. With a
// cost type other than the invoice price, a purchase comes in at its
// adjusted amount and a purchase return goes out at its adjusted fee.
Row rowOf(const PreparedStatement &k, int typeFee, TextPool &texts)
{
    Row out;
    const Rule rule = Rule(k.integer(RRule));
    const int kind = int(k.integer(RKind));
    const qint64 inQty = k.integer(RInQty), outQty = k.integer(ROutQty);
    const qint64 qty02 = k.integer(RQty02);
    const Costed cost = costed(k, typeFee);
    const qint64 inValue = cost.inValue;
    const qint64 ownFee = cost.ownFee;
    const Rule shown = cost.rule;
    const bool receipt = MovingAverageCost::isReceipt(rule);
    const auto integer = [&](Shown column, Read read) { out.set(column, k.integer(read)); };
    const auto text = [&](Shown column, Read read) { out.set(column, texts.text(k.utf8(read))); };
    integer(SId_Stuff, RGoods);
    integer(SIdMain, RMain);
    integer(SId_WokInput, RNumber);
    integer(SDecisiveNum, RDecisive);
    integer(SID_Doc, RDoc);
    text(SDocDate, RDate);
    text(SPaperNum, RPaper);
    integer(SId_Acc, RAcc);
    text(SNameAcc, RAccName);
    out.set(SID_Input, kind);
    out.set(SWorkName, workName(kind));
    integer(SId_Order, RSource);
    integer(SWorkRowid, RRow);
    out.set(SInpUnit01, units(inQty));
    out.set(SOutUnit01, units(outQty));
    out.set(SInpUnit02, units(qty02 > 0 ? qty02 : 0));
    out.set(SOutUnit02, units(qty02 < 0 ? -qty02 : 0));
    double inFee = 0;
    if (receipt)
        inFee = shown == Rule::ReceiptAtOwnFee ? MovingAverageCost::feeText(ownFee) : perUnit(inValue, inQty);
    out.set(SInpFee, inFee);
    out.set(SOutedFee, receipt ? 0.0 : MovingAverageCost::feeText(ownFee));
    integer(SID4_StuffService, RService);
    text(SNameStuff, RGoodsName);
    integer(SshakhesStuff, RShakhes);
    integer(ScodeStuff, RCode);
    integer(SIDStore, RStore);
    text(SStoreName, RStoreName);
    out.set(SCostRule, int(shown));
    out.set(SGivenValue, shown == Rule::ReceiptAtGivenValue ? inValue : 0);
    return out;
}

// The kardex rows a query of selectText() answers, in its order.
QList<Row> kardexRows(Database &db, const QString &sql, const QVariantMap &params, int typeFee)
{
    QVariantList values;
    PreparedStatement read(db, PreparedStatement::positional(sql, params, values));
    read.run(values);
    TextPool texts;
    QList<Row> out;
    while (read.next())
        out << rowOf(read, typeFee, texts);
    return out;
}

struct Range
{
    QString from;
    QString to;
};

Range rangeOf(ProcedureContext &c)
{
    const QString to = c.text(u"@DocDate02"_s).trimmed();
    return {nonNullText(c.text(u"@DocDate01"_s).trimmed()), to.isEmpty() ? u"1500/01/01"_s : to};
}

bool calledRightly(ProcedureContext &c)
{
    return c.integer(u"@IDWorkUn_In"_s) == KardexCall::kIDWorkUn;
}

DataSet numbered(QList<Row> rows)
{
    Q_ASSERT(kColumns.size() == SColumnCount);
    QVector<QVariantList> out;
    out.reserve(rows.size());
    int number = 0;
    for (Row &row : rows) {
        row.set(SRowid, ++number);
        out.append(std::move(row.values));
    }
    return DataSet(kColumns, std::move(out));
}

// The balance brought forward of one goods item: one row that comes in at
// the quantity and value that stood before the range.
Row balanceRow(Database &db, qint64 goods, const QString &date, const StuffKardexTable::Standing &standing)
{
    const MovingAverageCost::Position p = standing.position;
    const DataSet item = db.query(u"SELECT name, shakhes, code, ID_StuffService FROM MainStuff WHERE id = :g"_s,
                                  {{u"g"_s, goods}});
    const auto fact = [&item](const QString &column, const QVariant &otherwise) {
        return item.IsEmpty() ? otherwise : item.value(column);
    };
    Row row;
    for (const Shown zero : {SIdMain, SId_WokInput, SDecisiveNum, SID_Doc, SId_Acc, SId_Order, SWorkRowid, SIDStore})
        row.set(zero, 0);
    for (const Shown empty : {SPaperNum, SNameAcc, SStoreName})
        row.set(empty, QString());
    row.set(SId_Stuff, goods);
    row.set(SDocDate, date);
    row.set(SID_Input, KardexCall::kBalanceKind);
    row.set(SWorkName, workName(KardexCall::kBalanceKind));
    row.set(SInpUnit01, units(p.quantity > 0 ? p.quantity : 0));
    row.set(SOutUnit01, units(p.quantity < 0 ? -p.quantity : 0));
    row.set(SInpUnit02, units(standing.quantity02 > 0 ? standing.quantity02 : 0));
    row.set(SOutUnit02, units(standing.quantity02 < 0 ? -standing.quantity02 : 0));
    row.set(SInpFee, p.quantity > 0 ? perUnit(p.value, p.quantity) : 0.0);
    row.set(SOutedFee, 0.0);
    row.set(SID4_StuffService, fact(u"ID_StuffService"_s, 1));
    row.set(SNameStuff, fact(u"name"_s, QString()));
    row.set(SshakhesStuff, fact(u"shakhes"_s, 0));
    row.set(ScodeStuff, fact(u"code"_s, 0));
    row.set(SCostRule, int(Rule::ReceiptAtGivenValue));
    row.set(SGivenValue, p.value);
    return row;
}

QList<Row> balanceOfGoods(ProcedureContext &c, qint64 goods, const Range &range, int years)
{
    if (range.from.isEmpty())
        return {};
    StuffKardexTable kardex(c.db(), years);
    const StuffKardexTable::Standing standing = kardex.before({{goods, range.from}}).value(goods);
    if (standing.position.quantity == 0 && standing.position.value == 0)
        return {};
    return {balanceRow(c.db(), goods, range.from, standing)};
}

// Every movement of one goods item in the range, in walking order, from
// the kardex the stock recomputation keeps. The kardex rows, tens of
// thousands for a busy item, are read straight from the connection.
DataSet avKardexStuff(ProcedureContext &c)
{
    if (!calledRightly(c))
        return DataSet(kColumns);
    const int years = c.integer(u"@YearsID_In"_s);
    const qint64 goods = c.int64(u"@Id_Stuff"_s);
    const int typeFee = qBound(1, c.integer(u"@ID4_TypeFee"_s), 5);
    const Range range = rangeOf(c);
    QList<Row> rows;
    if (c.integer(u"@ShowFromFirst"_s) == KardexCall::kWithBalance)
        rows = balanceOfGoods(c, goods, range, years);
    rows += kardexRows(c.db(),
                       selectText(QString::fromUtf8(kKardex), u"k.Id_Stuff = :goods"_s, typeFee)
                           + u" ORDER BY "_s + QString::fromUtf8(KardexWalkOrder::kForward),
                       {{u"years"_s, years}, {u"d1"_s, range.from}, {u"d2"_s, range.to}, {u"goods"_s, goods}},
                       typeFee);
    return numbered(std::move(rows));
}

// The rows of the lists in walking order, read unsorted: a sort in C++
// over the keys alone costs far less than the engine's sort of whole rows.
// Rows of one key (the components of one made row) go by goods item, then
// by list and by their place in it.
QList<Row> inWalkOrder(const QList<const QList<Row> *> &lists)
{
    struct Keyed
    {
        QString date;
        qint64 main, row, goods;
        int source;
        const Row *values;
    };
    std::vector<Keyed> keyed;
    for (const QList<Row> *list : lists)
        for (const Row &k : *list)
            keyed.push_back({k.values.at(SDocDate).toString(), k.values.at(SIdMain).toLongLong(),
                             k.values.at(SWorkRowid).toLongLong(), k.values.at(SId_Stuff).toLongLong(),
                             k.values.at(SId_Order).toInt(), &k});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.date.constData() != b.date.constData())
            if (const int byDate = a.date.compare(b.date))
                return byDate < 0;
        return std::tie(a.main, a.source, a.row, a.goods) < std::tie(b.main, b.source, b.row, b.goods);
    });
    QList<Row> out;
    out.reserve(qsizetype(keyed.size()));
    for (const Keyed &k : keyed)
        out << *k.values;
    return out;
}

// Per goods item of the store, the quantity it held in that store before
// the range: the opening stock of the store's own goods and the movements
// of the store's rows before the start date.
QList<Row> balanceOfStore(ProcedureContext &c, int key, const Range &range, int years)
{
    if (range.from.isEmpty())
        return {};
    QMap<qint64, qint64> quantities;
    const QVariantMap params{{u"years"_s, years}, {u"key"_s, key}, {u"d1"_s, range.from}};
    const DataSet opening = c.db().query(
        u"SELECT d.Id_Stuff, d.FirstStoreUnit01 FROM DetailStuff4Variable d JOIN MainStuff g ON g.id = d.Id_Stuff "
        "WHERE d.YearsID = :years AND g.CodeAnbar4Stuff01 = :key AND d.FirstStoreUnit01 <> 0"_s,
        params);
    for (const QVariantList &row : opening.allRows())
        quantities[row.at(0).toLongLong()] += MovingAverageCost::quantityOf(row.at(1).toDouble());
    for (const char *rowsOfStore : {kRowsNamingStore, kRowsOfStoreGoods}) {
        const DataSet moved = c.db().query(
            u"SELECT k.Id_Stuff, SUM(k.InpQty - k.OutQty) FROM StuffKardex k "
            "WHERE k.YearsID = :years AND k.DocDate < :d1 AND %1 GROUP BY k.Id_Stuff"_s.arg(
                QString::fromUtf8(rowsOfStore)),
            params);
        for (const QVariantList &row : moved.allRows())
            quantities[row.at(0).toLongLong()] += row.at(1).toLongLong();
    }
    QList<Row> out;
    for (auto it = quantities.cbegin(); it != quantities.cend(); ++it) {
        if (it.value() == 0)
            continue;
        Row row = balanceRow(c.db(), it.key(), range.from, {{it.value(), 0}, 0});
        row.set(SInpFee, 0.0);
        row.set(SGivenValue, 0);
        row.set(SIDStore, key);
        out << row;
    }
    return out;
}

// Every movement of one store in the range, goods by goods in walking order
// within the date order; no running values. Read straight from the
// connection, as the goods kardex is.
DataSet avKardexStore(ProcedureContext &c)
{
    if (!calledRightly(c))
        return DataSet(kColumns);
    const int years = c.integer(u"@YearsID_In"_s);
    const int key = c.integer(u"@Id_Store"_s);
    const Range range = rangeOf(c);
    QList<Row> rows;
    if (c.integer(u"@ShowFromFirst"_s) == KardexCall::kWithBalance)
        rows = balanceOfStore(c, key, range, years);
    const QVariantMap params{{u"years"_s, years}, {u"d1"_s, range.from}, {u"d2"_s, range.to}, {u"key"_s, key}};
    const QString kardex = QString::fromUtf8(kKardex);
    const QList<Row> naming = kardexRows(c.db(), selectText(kardex, QString::fromUtf8(kRowsNamingStore), 1), params, 1);
    const QList<Row> owning =
        c.db().dialect().isPostgres()
            ? kardexRows(c.db(), selectText(QString::fromUtf8(kKardexOfStoreGoods), u"k.IDStore <= 0"_s, 1), params, 1)
            : kardexRows(c.db(), selectText(kardex, QString::fromUtf8(kRowsOfStoreGoods), 1), params, 1);
    const DataSet storeName = c.db().query(u"SELECT name FROM Store WHERE KeyNum = :key"_s, {{u"key"_s, key}});
    rows += inWalkOrder({&naming, &owning});
    if (!storeName.IsEmpty()) {
        const QVariant name = storeName.value(u"name"_s);
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i].set(SStoreName, name);
    }
    return numbered(std::move(rows));
}

} // namespace

void registerKardexProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_KardexStuff"_s,
                 {u"@Id_Stuff"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkNum"_s, u"@ShowFromFirst"_s,
                  u"@ID4_TypeFee"_s, u"@YearsID_In"_s, u"@IDWorkUn_In"_s},
                 avKardexStuff);
    registry.add(u"AV_KardexStore"_s,
                 {u"@Id_Store"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@WorkNum"_s, u"@ShowFromFirst"_s,
                  u"@YearsID_In"_s, u"@IDWorkUn_In"_s},
                 avKardexStore);
}
