#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/goods/StockRecomputation.h"
#include "database/procedures/production/AverageCostAsOf.h"
#include "database/procedures/production/MadeRowCost.h"
#include "database/vocabulary/ProductionCodes.h"
#include "database/vocabulary/DocumentKinds.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum Work { Create = 1, Edit = 2, Remove = 3 };

using ProductionCodes::kNoBill;

QVariantMap materialValues(ProcedureContext &c)
{
    return {{u"stuff"_s, c.int64(u"@Id_Stuff_In"_s)},
            {u"desc"_s, nonNullText(c.text(u"@StuffDesc_In"_s))},
            {u"store"_s, c.int64(u"@IDStore_In"_s)},
            {u"date"_s, nonNullText(c.text(u"@DocDate_In"_s))},
            {u"fee"_s, c.int64(u"@Fee_In"_s)},
            {u"cost"_s, c.int64(u"@CostTime_In"_s)},
            {u"kind"_s, c.integer(u"@ID_Input_In"_s)},
            {u"explan"_s, nonNullText(c.text(u"@Explanation_In"_s))},
            {u"years"_s, c.integer(u"@YearsID_In"_s)}};
}

// A bill of material (67001) or parts definition (67021): 1 creates, 2
// edits, 3 deletes it with its rows unless a production was made from it.
// Answers the header id (1 for a delete), 0 when nothing was done.
DataSet aaCreateEditMainMaterial4Stuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = c.int64(u"@ID_In"_s);
    QVariantMap v = materialValues(c);
    switch (c.integer(u"@Id_Work"_s)) {
    case Create:
        v.insert(u"user"_s, c.int64(u"@Id_CreateUser_In"_s));
        return DataSet::expr1(db.insert(
            u"INSERT INTO MainMaterial4Stuff (Id_Stuff, StuffDesc, IDStore, DocDate, Fee, CostTime, ID_Input, "
            "Id_CreateUser, Id_EditUser, Explanation, YearsID) VALUES (:stuff, :desc, :store, :date, :fee, :cost, "
            ":kind, :user, 0, :explan, :years)"_s,
            v, u"Id"_s));
    case Edit:
        v.insert(u"id"_s, id);
        v.insert(u"user"_s, c.int64(u"@Id_EditUser_In"_s));
        return DataSet::expr1(
            db.exec(u"UPDATE MainMaterial4Stuff SET Id_Stuff = :stuff, StuffDesc = :desc, IDStore = :store, "
                    "DocDate = :date, Fee = :fee, CostTime = :cost, ID_Input = :kind, Id_EditUser = :user, "
                    "Explanation = :explan, EditDate = CURRENT_TIMESTAMP WHERE Id = :id"_s,
                    v)
                    > 0
                ? id
                : 0);
    case Remove: {
        const QVariantMap key{{u"id"_s, id}};
        if (db.scalar(u"SELECT COUNT(*) FROM RowMadeStuff WHERE Id_MainMaterial4Stuff = :id"_s, key).toLongLong() > 0)
            return DataSet::expr1(0);
        db.exec(u"DELETE FROM RowMaterial4Stuff WHERE Id_Main = :id"_s, key);
        return DataSet::expr1(db.exec(u"DELETE FROM MainMaterial4Stuff WHERE Id = :id"_s, key) > 0 ? 1 : 0);
    }
    }
    return DataSet::expr1(0);
}

QVariantMap madeValues(ProcedureContext &c)
{
    return {{u"kind"_s, DocumentKinds::storedKindOf(c.integer(u"@IDInput_In"_s))},
            {u"acc"_s, c.int64(u"@Id_Acc_In"_s)},
            {u"desc"_s, nonNullText(c.text(u"@AccDesc_In"_s))},
            {u"tafsili"_s, c.int64(u"@IDTafsili_In"_s)},
            {u"doc"_s, c.int64(u"@IDDoc_In"_s)},
            {u"date"_s, nonNullText(c.text(u"@DocDate_In"_s))},
            {u"paper"_s, c.int64(u"@PaperNum_In"_s)},
            {u"explan"_s, nonNullText(c.text(u"@Explanation_In"_s))}};
}

qint64 createMadeHeader(ProcedureContext &c)
{
    Database &db = c.db();
    const int years = c.integer(u"@YearsID_In"_s);
    QVariantMap v = madeValues(c);
    v.insert(u"years"_s, years);
    v.insert(u"user"_s, c.int64(u"@Id_CreateUser_In"_s));
    const qint64 id = db.insert(
        u"INSERT INTO MainMadeStuff (ID_Input, Id_WorkInput, Id_Acc, AccDesc, IDTafsili, ID_Doc, DocDate, PaperNum, "
        "Explanation, Id_CreateUser, YearsID) VALUES (:kind, 0, :acc, :desc, :tafsili, :doc, :date, :paper, :explan, "
        ":user, :years)"_s,
        v, u"id"_s);
    const int kind = v.value(u"kind"_s).toInt();
    DocumentNumbers::nextAtCommit(db, u"MainMadeStuff:%1"_s.arg(kind), years,
                                  u"SELECT MAX(Id_WorkInput) FROM MainMadeStuff WHERE YearsID = :years "
                                  "AND ID_Input = :kind"_s,
                                  {{u"kind"_s, kind}}, [&db, id](int number) {
                                      db.exec(u"UPDATE MainMadeStuff SET Id_WorkInput = :number, PaperNum = "
                                              "CASE WHEN PaperNum = 0 THEN :number ELSE PaperNum END WHERE id = :id"_s,
                                              {{u"number"_s, number}, {u"id"_s, id}});
                                  });
    return id;
}

// A production or separation goes with its made rows and components; the
// stock of their goods is walked again without them.
qint64 deleteMadeDocument(Database &db, qint64 id)
{
    const DataSet head = db.query(u"SELECT YearsID FROM MainMadeStuff WHERE id = :id"_s, {{u"id"_s, id}});
    if (head.IsEmpty())
        return 0;
    const QVariantMap key{{u"id"_s, id}};
    db.exec(u"DELETE FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :id"_s, key);
    db.exec(u"DELETE FROM RowMadeStuff WHERE Id_Main = :id"_s, key);
    db.exec(u"DELETE FROM MainMadeStuff WHERE id = :id"_s, key);
    StockRecomputation(db, head.value(u"YearsID"_s).toInt()).document(id, true);
    return 1;
}

// Production (67002, and 67006 stored as 67002) or separation (67022): 1
// creates the header with the next number of its kind, 2 edits it, 3
// deletes the whole document. Answers the header id (1 for a delete).
DataSet aaCreateEditMainMadeStuff(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID_In"_s);
    switch (c.integer(u"@Id_Work"_s)) {
    case Create:
        return DataSet::expr1(createMadeHeader(c));
    case Edit: {
        QVariantMap v = madeValues(c);
        v.insert(u"id"_s, id);
        v.insert(u"user"_s, c.int64(u"@Id_EditUser_In"_s));
        return DataSet::expr1(
            c.db().exec(u"UPDATE MainMadeStuff SET ID_Input = :kind, Id_Acc = :acc, AccDesc = :desc, "
                        "IDTafsili = :tafsili, ID_Doc = :doc, DocDate = :date, PaperNum = :paper, "
                        "Explanation = :explan, Id_EditUser = :user, EditDate = CURRENT_TIMESTAMP WHERE id = :id"_s,
                        v)
                    > 0
                ? id
                : 0);
    }
    case Remove:
        return DataSet::expr1(deleteMadeDocument(c.db(), id));
    }
    return DataSet::expr1(0);
}

// The components a production consumes, derived again from the bills of its
// made rows: each bill row times the made quantity, in unit 1. @ID4_TypeFee
// 1 values a component at its moving-average cost as of the production's
// date, any other value at the bill's own price. A free-text bill row never
// enters stock and derives nothing; made rows without a bill keep the
// components the form wrote. Every made row then costs what its components
// leave stock at. @Id_Work 3 only removes the derived components.
DataSet aaCreateEditRowSubMadeStuff(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 main = c.int64(u"@IDMain_MadeStuff"_s);
    const QVariantMap head{{u"main"_s, main},
                           {u"none"_s, kNoBill},
                           {u"free"_s, ProductionCodes::kFreeTextStuff},
                           {u"years"_s, c.integer(u"@YearsID_In"_s)},
                           {u"asOf"_s, nonNullText(db.scalar(u"SELECT DocDate FROM MainMadeStuff WHERE id = :main"_s,
                                                             {{u"main"_s, main}})
                                                       .toString())},
                           {u"average"_s, c.integer(u"@ID4_TypeFee"_s) == 1 ? 1 : 0}};
    QList<qint64> consumedBefore;
    for (const QVariantList &row :
         db.query(u"SELECT DISTINCT Id_Stuff FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :main AND "
                  "Id_MainMaterial4Stuff > 0 AND Id_MainMaterial4Stuff <> :none AND Id_Stuff <> :free"_s,
                  {{u"main"_s, main}, {u"none"_s, kNoBill}, {u"free"_s, ProductionCodes::kFreeTextStuff}})
             .allRows())
        consumedBefore << row.at(0).toLongLong();
    db.exec(u"DELETE FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :main AND Id_MainMaterial4Stuff > 0 "
            "AND Id_MainMaterial4Stuff <> :none"_s,
            {{u"main"_s, main}, {u"none"_s, kNoBill}});
    if (c.integer(u"@Id_Work"_s) == Remove)
        return DataSet::expr1(1);
    // The production's own earlier components are not part of the cost it
    // is derived at, so an edit prices them as the first save did: the goods
    // they took are walked again without them, since each later row's
    // average carries what they took; the production's own rows still in
    // the kardex are passed over.
    if (!consumedBefore.isEmpty())
        StockRecomputation(db, c.integer(u"@YearsID_In"_s)).listedGoods(consumedBefore, 0, false);
    const QString unitCost = u"CASE WHEN :average = 1 THEN (%1) ELSE CAST(m.Fee AS {{REAL}}) END"_s.arg(
        averageCostAsOf(u"m.Id_Stuff"_s, u"NOT (k.SourceKind IN (2, 3) AND k.IdMain = :main)"_s));
    const qint64 added = db.exec(db.dialect().expandScript(
        u"INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_MainMaterial4Stuff, Id_Stuff, Shakhes, "
        "NameStuff, NameUnit01, ValueUnit01, FeeAVG, Fee, Fee4Row) "
        "SELECT d.rowId, d.main, d.bill, d.stuff, d.shakhes, d.name, d.unit, d.quantity, d.fee, d.fee, "
        "d.fee * d.quantity FROM (SELECT r.id AS rowId, r.Id_Main AS main, r.Id_MainMaterial4Stuff AS bill, "
        "m.id AS billRow, m.Id_Stuff AS stuff, m.Shakhes AS shakhes, m.StuffDesc AS name, m.NameUnit01 AS unit, "
        "m.ValueUnit01 * r.ValueUnit01 AS quantity, %1 AS fee "
        "FROM RowMadeStuff r JOIN RowMaterial4Stuff m ON m.Id_Main = r.Id_MainMaterial4Stuff "
        "WHERE r.Id_Main = :main AND r.Id_MainMaterial4Stuff > 0 AND r.Id_MainMaterial4Stuff <> :none "
        "AND m.Id_Stuff > 0 AND m.Id_Stuff <> :free) d ORDER BY d.rowId, d.billRow"_s.arg(unitCost)),
        head);
    MadeRowCost(db).costRowsOf(main);
    return DataSet::expr1(added);
}

} // namespace

void registerProductionWriterProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_MainMaterial4Stuff"_s,
                 {u"@ID_In"_s, u"@Id_Stuff_In"_s, u"@StuffDesc_In"_s, u"@IDStore_In"_s, u"@DocDate_In"_s, u"@Fee_In"_s,
                  u"@CostTime_In"_s, u"@ID_Input_In"_s, u"@Id_CreateUser_In"_s, u"@Id_EditUser_In"_s,
                  u"@Explanation_In"_s, u"@YearsID_In"_s, u"@Id_Work"_s},
                 aaCreateEditMainMaterial4Stuff);
    registry.add(u"AA_CreateEdit_MainMadeStuff"_s,
                 {u"@ID_In"_s, u"@IDInput_In"_s, u"@Id_Acc_In"_s, u"@AccDesc_In"_s, u"@IDTafsili_In"_s, u"@IDDoc_In"_s,
                  u"@DocDate_In"_s, u"@PaperNum_In"_s, u"@Id_CreateUser_In"_s, u"@Id_EditUser_In"_s,
                  u"@Explanation_In"_s, u"@YearsID_In"_s, u"@Id_Work"_s},
                 aaCreateEditMainMadeStuff);
    registry.add(u"AU_CostMadeRows"_s, {u"@IDMain_MadeStuff"_s}, [](ProcedureContext &c) {
        MadeRowCost(c.db()).costRowsOf(c.int64(u"@IDMain_MadeStuff"_s));
        return DataSet::expr1(1);
    });
    registry.add(u"AA_CreateEdit_RowSubMadeStuff"_s,
                 {u"@IDMain_MadeStuff"_s, u"@ID4_TypeFee"_s, u"@Id_Work"_s, u"@YearsID_In"_s},
                 aaCreateEditRowSubMadeStuff);
}
