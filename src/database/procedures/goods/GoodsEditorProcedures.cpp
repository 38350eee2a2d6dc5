#include "database/procedures/goods/GoodsEditorProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/ScratchTable.h"
#include "database/procedures/lookups/NextBarcode.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SqlDialect.h"

#include <QHash>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPriceLevels = 4;

// The barcode text "0" asks for the next free barcode of the default length.
QString barcodeToStore(Database &db, qint64 goods, const QString &typed)
{
    const QString text = nonNullText(typed.trimmed());
    if (text != u"0"_s)
        return text;
    QStringList inUse;
    const DataSet rows = db.query(u"SELECT Barcode FROM DetailStuff WHERE Id_Stuff <> :id"_s, {{u"id"_s, goods}});
    for (const QVariantList &row : rows.allRows())
        inUse << row.at(0).toString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString made = NextBarcode::after(inUse, 0, QString());
    if (made.isEmpty())
        throw DbError(u"No free barcode is left"_s);
    return made;
}


// The four sale prices of @IDStuff, one row a level; a negative price is
// refused.
DataSet aaCreateEditFeeStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 goods = c.int64(u"@IDStuff"_s);
    if (goods <= 0)
        throw DbError(u"The prices name no goods item"_s);
    QList<qint64> fees;
    for (int level = 1; level <= kPriceLevels; ++level) {
        const qint64 fee = c.int64(u"@Fee%1"_s.arg(level, 2, 10, QLatin1Char('0')));
        if (fee < 0)
            throw DbError(u"A sale price below zero was refused"_s);
        fees << fee;
    }
    // One statement for the four levels: the bulk price grids save many
    // items in a row.
    db.exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:id1, 1, :fee1), (:id2, 2, :fee2), "
              "(:id3, 3, :fee3), (:id4, 4, :fee4) ON CONFLICT (Id_Stuff, LvFee) DO UPDATE SET Fee = excluded.Fee"_s,
            {{u"id1"_s, goods}, {u"id2"_s, goods}, {u"id3"_s, goods}, {u"id4"_s, goods}, {u"fee1"_s, fees.at(0)},
             {u"fee2"_s, fees.at(1)}, {u"fee3"_s, fees.at(2)}, {u"fee4"_s, fees.at(3)}});
    return DataSet::expr1(goods);
}

// On PostgreSQL the prices are copied into a table of the session and
// applied by one statement: far fewer round trips than many inserts. A
// price that stays as it was is not written again.
void writeFeesThroughCopy(Database &db, const QVariantList &values)
{
    ScratchTable list(db, u"FeeStuffList"_s, {u"Id_Stuff BIGINT"_s, u"LvFee INTEGER"_s, u"Fee BIGINT"_s});
    QList<QVariantList> rows;
    for (qsizetype i = 0; i + 2 < values.size(); i += 3)
        rows.append({values.at(i), values.at(i + 1), values.at(i + 2)});
    list.fill(rows);
    db.exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT Id_Stuff, LvFee, Fee FROM FeeStuffList "
            "ON CONFLICT (Id_Stuff, LvFee) DO UPDATE SET Fee = excluded.Fee WHERE Fee4Stuff.Fee <> excluded.Fee"_s);
    db.exec(u"DELETE FROM FeeStuffList"_s);
}

// The four sale prices of many goods at once (@Rows: one list a goods item,
// its id then its four prices), as AA_CreateEdit_FeeStuff writes them one
// by one: the price grids save whole stores. Written a few hundred goods a
// statement; a row that names no goods or has a price below zero refuses
// them all.
DataSet aaCreateEditFeeStuffList(ProcedureContext &c)
{
    constexpr qsizetype kGoodsPerStatement = 500;
    const QVariantList rows = c.param(u"@Rows"_s).toList();
    // A goods item named twice keeps its last prices, as one-by-one writes
    // would leave it (one statement may not change a row twice).
    QHash<qint64, qsizetype> lastOf;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList item = rows.at(i).toList();
        const qint64 goods = item.value(0).toLongLong();
        if (goods <= 0 || item.size() != kPriceLevels + 1)
            throw DbError(u"The prices name no goods item"_s);
        lastOf.insert(goods, i);
    }
    QVariantList values;
    values.reserve(lastOf.size() * kPriceLevels * 3);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList item = rows.at(i).toList();
        const qint64 goods = item.at(0).toLongLong();
        if (lastOf.value(goods) != i)
            continue;
        for (int level = 1; level <= kPriceLevels; ++level) {
            const qint64 fee = item.at(level).toLongLong();
            if (fee < 0)
                throw DbError(u"A sale price below zero was refused"_s);
            values << goods << level << fee;
        }
    }
    if (c.db().dialect().isPostgres()) {
        writeFeesThroughCopy(c.db(), values);
        return DataSet::expr1(rows.size());
    }
    const auto statementFor = [](qsizetype goods) {
        QStringList tuples(goods * kPriceLevels, u"(?, ?, ?)"_s);
        return u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES "_s + tuples.join(u", "_s)
               + u" ON CONFLICT (Id_Stuff, LvFee) DO UPDATE SET Fee = excluded.Fee WHERE Fee4Stuff.Fee <> excluded.Fee"_s;
    };
    const qsizetype perStatement = kGoodsPerStatement * kPriceLevels * 3;
    std::unique_ptr<PreparedStatement> full;
    for (qsizetype from = 0; from < values.size(); from += perStatement) {
        const qsizetype count = std::min(perStatement, values.size() - from);
        if (count == perStatement) {
            if (!full)
                full = std::make_unique<PreparedStatement>(c.db(), statementFor(kGoodsPerStatement));
            full->run(values.mid(from, count));
        } else {
            PreparedStatement(c.db(), statementFor(count / (kPriceLevels * 3))).run(values.mid(from, count));
        }
    }
    return DataSet::expr1(rows.size());
}

// The largest code in use at a place of the tree: among the group heads
// (Expr1) when @IDUp_In is 0, among the children of @IDUp_In (MaxCode)
// otherwise; 0 where there is none. ParentCode is the parent's own code.
DataSet agMaxCodeMainStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 up = c.int64(u"@IDUp_In"_s);
    const QVariantMap v{{u"up"_s, up}};
    const qint64 heads = db.scalar(u"SELECT COALESCE(MAX(code), 0) FROM MainStuff WHERE Lv_Stuff = 1"_s).toLongLong();
    const qint64 children =
        up > 0 ? db.scalar(u"SELECT COALESCE(MAX(code), 0) FROM MainStuff WHERE ID_Up = :up"_s, v).toLongLong() : 0;
    const qint64 parent =
        up > 0 ? db.scalar(u"SELECT COALESCE(MAX(code), 0) FROM MainStuff WHERE id = :up"_s, v).toLongLong() : 0;
    return DataSet({u"Expr1"_s, u"MaxCode"_s, u"ParentCode"_s}, {{heads, children, parent}});
}

// 1 when a node other than @Id_In carries code @Code_In, else 0.
DataSet agCodeInUseMainStuff(ProcedureContext &c)
{
    const qint64 used = c.db()
                            .scalar(u"SELECT COUNT(*) FROM MainStuff WHERE code = :code AND id <> :id"_s,
                                    {{u"code"_s, c.int64(u"@Code_In"_s)}, {u"id"_s, c.int64(u"@Id_In"_s)}})
                            .toLongLong();
    return DataSet::expr1(used > 0 ? 1 : 0);
}

// The nodes named @Name_In: under parent @IDUp_In, or in the whole tree when
// it is 0; first made first.
DataSet avMainStuffSameName(ProcedureContext &c)
{
    return c.db().query(u"SELECT id, ID_Up, code, shakhes, name, SubStuff, ID_StuffService, Lv_Stuff FROM MainStuff "
                        "WHERE name = :name AND (:up = 0 OR ID_Up = :up) ORDER BY id"_s,
                        {{u"name"_s, nonNullText(c.text(u"@Name_In"_s).trimmed())}, {u"up"_s, c.int64(u"@IDUp_In"_s)}});
}

} // namespace

// The particulars of goods item @IDStuff_In, made on its first save and
// replaced on the next ones; an empty creation date keeps the stored one.
// Answers the item's id.
DataSet writeGoodsParticulars(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 goods = c.int64(u"@IDStuff_In"_s);
    if (goods <= 0 || db.scalar(u"SELECT COUNT(*) FROM MainStuff WHERE id = :id"_s, {{u"id"_s, goods}}).toLongLong() == 0)
        throw DbError(u"The particulars name no goods item"_s);
    const QVariantMap v{{u"id"_s, goods},
                        {u"unit1"_s, c.int64(u"@ID_StuffUnit_01_In"_s)},
                        {u"unit2"_s, c.int64(u"@ID_StuffUnit_02_In"_s)},
                        {u"ratio"_s, c.real(u"@RespectUnit_In"_s)},
                        {u"max"_s, c.real(u"@MaxStoreUnit01_In"_s)},
                        {u"min"_s, c.real(u"@MinStoreUnit01_In"_s)},
                        {u"barcode"_s, barcodeToStore(db, goods, c.text(u"@Barcode_In"_s))},
                        {u"scale"_s, c.int64(u"@Num4Tozin_In"_s)},
                        {u"profit"_s, c.real(u"@ProfitCent_In"_s)},
                        {u"discount"_s, c.real(u"@DiscountCent_In"_s)},
                        {u"tax"_s, c.real(u"@TaxCent_In"_s)},
                        {u"toll"_s, c.real(u"@TollCent_In"_s)},
                        {u"seller"_s, c.real(u"@SellerCent_In"_s)},
                        {u"expires"_s, nonNullText(c.text(u"@ExpDate_In"_s))},
                        {u"created"_s, nonNullText(c.text(u"@CreateDate_In"_s))},
                        {u"ntsw"_s, nonNullText(c.text(u"@NtswStuffID_In"_s).trimmed())},
                        {u"taxId"_s, nonNullText(c.text(u"@TaxStuffID_In"_s).trimmed())},
                        {u"iranCode"_s, nonNullText(c.text(u"@IranCodeStuffID_In"_s).trimmed())}};
    const qint64 changed = db.exec(
        u"UPDATE DetailStuff SET id_stuffunit_01 = :unit1, id_stuffunit_02 = :unit2, RespectUnit = :ratio, "
        "MaxStoreUnit01 = :max, MinStoreUnit01 = :min, Barcode = :barcode, Num4Tozin = :scale, "
        "ProfitCent = :profit, DiscountCent = :discount, TaxCent = :tax, TollCent = :toll, SellerCent = :seller, "
        "ExpDate = :expires, CreateDate = CASE WHEN :created = '' THEN CreateDate ELSE :created END, "
        "NtswStuffID = :ntsw, TaxStuffID = :taxId, IranCodeStuffID = :iranCode WHERE Id_Stuff = :id"_s,
        v);
    if (changed == 0) {
        db.exec(u"INSERT INTO DetailStuff (Id_Stuff, id_stuffunit_01, id_stuffunit_02, RespectUnit, MaxStoreUnit01, "
                "MinStoreUnit01, Barcode, Num4Tozin, ProfitCent, DiscountCent, TaxCent, TollCent, SellerCent, ExpDate, "
                "CreateDate, NtswStuffID, TaxStuffID, IranCodeStuffID) VALUES (:id, :unit1, :unit2, :ratio, :max, "
                ":min, :barcode, :scale, :profit, :discount, :tax, :toll, :seller, :expires, :created, :ntsw, :taxId, "
                ":iranCode)"_s,
                v);
    }
    return DataSet::expr1(goods);
}

void registerGoodsEditorProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEditNew_DetailStuff"_s,
                 {u"@IDStuff_In"_s,        u"@ID_StuffUnit_01_In"_s, u"@ID_StuffUnit_02_In"_s, u"@RespectUnit_In"_s,
                  u"@MaxStoreUnit01_In"_s, u"@MinStoreUnit01_In"_s,  u"@Barcode_In"_s,         u"@Num4Tozin_In"_s,
                  u"@ProfitCent_In"_s,     u"@DiscountCent_In"_s,    u"@TaxCent_In"_s,         u"@TollCent_In"_s,
                  u"@SellerCent_In"_s,     u"@ExpDate_In"_s,         u"@CreateDate_In"_s,      u"@NtswStuffID_In"_s,
                  u"@TaxStuffID_In"_s,     u"@IranCodeStuffID_In"_s, u"@YearsID_In"_s,         u"@IDWork_In"_s},
                 writeGoodsParticulars);
    registry.add(u"AA_CreateEdit_FeeStuff"_s, {u"@IDStuff"_s, u"@Fee01"_s, u"@Fee02"_s, u"@Fee03"_s, u"@Fee04"_s},
                 aaCreateEditFeeStuff);
    registry.add(u"AA_CreateEdit_FeeStuffList"_s, {u"@Rows"_s}, aaCreateEditFeeStuffList);
    registry.add(u"AG_MaxCode_MainStuff"_s, {u"@IDUp_In"_s}, agMaxCodeMainStuff);
    registry.add(u"AG_CodeInUse_MainStuff"_s, {u"@Code_In"_s, u"@Id_In"_s}, agCodeInUseMainStuff);
    registry.add(u"AV_MainStuff_SameName"_s, {u"@Name_In"_s, u"@IDUp_In"_s}, avMainStuffSameName);
}
