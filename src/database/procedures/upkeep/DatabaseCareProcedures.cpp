#include "database/procedures/upkeep/DatabaseCareProcedures.h"

#include "database/procedures/goods/StockRecomputation.h"
#include "database/procedures/WidePageCache.h"
#include "database/procedures/invoices/StockValuePostings.h"
#include "database/procedures/upkeep/BulkRowDeletion.h"
#include "database/procedures/upkeep/ServerIndexRebuild.h"
#include "database/procedures/production/ProductionRevaluation.h"
#include "database/vocabulary/InvoiceVoucherRows.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <QMap>

using namespace Qt::Literals::StringLiterals;

namespace {

// The most an SQLite connection's page cache may take while a period's
// documents go: the rows left behind are read back into their indexes.
constexpr int kDeletionCacheMB = 512;

void checkGuard(const ProcedureContext &c, int expected)
{
    if (c.integer(u"@IDWork"_s) != expected)
        throw DbError(u"کد عملیات درست نیست"_s);
}

// PostgreSQL table by table inside the call's transaction, the sorts in
// memory: when the call runs inside a caller's transaction, whose locks
// sessions beside it would wait for.
void rebuildInTransaction(Database &db)
{
    db.execDdl(u"SET LOCAL maintenance_work_mem = '512MB'"_s);
    const DataSet tables = db.query(u"SELECT DISTINCT tablename FROM pg_indexes WHERE schemaname = current_schema() "
                                    "ORDER BY tablename"_s);
    for (const QVariantList &t : tables.allRows())
        db.execDdl(u"REINDEX TABLE "_s + db.dialect().quoteIdentifier(t.value(0).toString()));
}

// SQLite rebuilds every index of the file at once; PostgreSQL several
// indexes at once on sessions beside the call's own transaction, which has
// touched nothing they lock.
DataSet zzUpRebuildIndexTB(ProcedureContext &c)
{
    constexpr int kRebuildSessions = 4;
    checkGuard(c, UpkeepGuard::kRebuildIndexes);
    Database &db = c.db();
    if (!db.dialect().isPostgres())
        db.execDdl(u"REINDEX"_s);
    else if (db.transactionDepth() == 1)
        ServerIndexRebuild::run(db, kRebuildSessions);
    else
        rebuildInTransaction(db);
    db.execDdl(u"ANALYZE"_s);
    return DataSet::expr1(1);
}

// The goods documents of the period whose voucher posts the value their
// goods moved at in stock, by kind.
QMap<int, QList<qint64>> stockValuedDocuments(Database &db, qint64 years)
{
    const DataSet docs = db.query(u"SELECT m.id, m.ID_Input FROM MainWorkOnStuff m WHERE m.YearsID = :years "
                                  "AND m.ID_Doc > 0 ORDER BY m.id"_s,
                                  {{u"years"_s, years}});
    QMap<int, QList<qint64>> out;
    for (const QVariantList &d : docs.allRows())
        if (InvoiceVoucherRows::postsStockValue(d.value(1).toInt()))
            out[d.value(1).toInt()] << d.value(0).toLongLong();
    return out;
}

// Walks the whole period's stock again from its documents at moving average
// (the only cost method the program keeps, whatever @ID4Type_AVG says), so
// that a back-dated receipt reaches the issues after it; the productions
// take their components at the average of their date and their made goods
// at what the components left at, walked again from the first production
// that changed until none changes (each production reads only the stock
// before it, so a chain of productions settles one link a pass); then
// every voucher that posts a stock value takes the value its goods now
// moved at, on the accounts and with the texts its save wrote (a document
// whose settings posted no rows keeps none), and every production's pairs
// the value of its made goods, all in the call's one transaction. Answers
// 666 when done.
DataSet ggReBuildWorkStuffAndDocAvgFee(ProcedureContext &c)
{
    // Same-day productions of one another's goods read each other's
    // averages: past this many passes they keep the costs of the last one,
    // which the kardex and their vouchers then agree on.
    constexpr int kProductionPasses = 12;
    checkGuard(c, UpkeepGuard::kRepostAtAverage);
    Database &db = c.db();
    const qint64 years = c.int64(u"@YearsID_In"_s);
    if (years <= 0)
        throw DbError(u"دوره مالی پیدا نشد"_s);
    StockRecomputation(db, int(years)).everything(QString());
    ProductionRevaluation productions(db, int(years));
    for (int pass = 0; pass < kProductionPasses; ++pass) {
        const QString from = productions.revalue();
        if (from.isEmpty())
            break;
        StockRecomputation(db, int(years)).everything(from);
    }
    productions.repostVouchers();
    StockValuePostings postings(db);
    const QMap<int, QList<qint64>> documents = stockValuedDocuments(db, years);
    for (auto it = documents.cbegin(); it != documents.cend(); ++it)
        postings.repost(it.key(), it.value());
    return DataSet::expr1(UpkeepGuard::kRepostDone);
}

// The document tables in the order they are emptied, rows before their
// headers; each with the condition that keeps a deletion to one period.
struct DocumentTable
{
    const char *table;
    const char *ofPeriod;
};

constexpr DocumentTable kDocumentTables[] = {
    {"RowChekLv02", "Id_Main IN (SELECT id FROM MainChek WHERE YearsID = :years)"},
    {"RowChekLv01", "Id_Main IN (SELECT id FROM MainChek WHERE YearsID = :years)"},
    {"Payment4Sale", "ID_Main IN (SELECT id FROM MainChek WHERE YearsID = :years) "
                     "OR IDMainWorkStuff IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"MainChek", "YearsID = :years"},
    {"UserViewRowDoc", "IDRowDoc IN (SELECT r.id FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main "
                       "WHERE d.YearsID = :years)"},
    {"RowDoc", "Id_Main IN (SELECT id FROM MainDoc WHERE YearsID = :years)"},
    {"PrintLog4MainDoc", "IDMain IN (SELECT id FROM MainDoc WHERE YearsID = :years)"},
    {"MainDoc", "YearsID = :years"},
    {"RowSubMadeStuff", "ID_MainMadeStuff IN (SELECT id FROM MainMadeStuff WHERE YearsID = :years)"},
    {"RowMadeStuff", "Id_Main IN (SELECT id FROM MainMadeStuff WHERE YearsID = :years)"},
    {"MainMadeStuff", "YearsID = :years"},
    {"RowMaterial4Stuff", "Id_Main IN (SELECT id FROM MainMaterial4Stuff WHERE YearsID = :years)"},
    {"MainMaterial4Stuff", "YearsID = :years"},
    {"Detail01WorkStuff", "Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"Detail02WorkStuff", "Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"RowSubWorkOnStuff", "Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"RowWorkOnStuff", "Id_Main IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"PrintLog4WorkStuff", "IDMain IN (SELECT id FROM MainWorkOnStuff WHERE YearsID = :years)"},
    {"MainWorkOnStuff", "YearsID = :years"},
    // What the program keeps beside the documents: the kardex they moved
    // and the numbers they took, so that the period numbers from 1 again.
    {"StuffKardex", "YearsID = :years"},
    {"DocNumber", "YearsID = :years"},
};

// The current period's goods figures go to zero, then the documents of the
// period, or of every period, with their rows; all in the call's one
// transaction, so a failure part-way deletes nothing.
DataSet adDelOrTruncateDocComp(ProcedureContext &c)
{
    checkGuard(c, UpkeepGuard::kDeleteDocuments);
    const int scope = c.integer(u"@Ts4AllYears"_s);
    if (scope != UpkeepGuard::kThisPeriod && scope != UpkeepGuard::kAllPeriods)
        throw DbError(u"کد عملیات درست نیست"_s);
    Database &db = c.db();
    const QVariantMap years{{u"years"_s, c.int64(u"@YearsID_In"_s)}};
    db.exec(u"UPDATE DetailStuff4Variable SET FirstFeeUnit01 = 0, FirstStoreUnit01 = 0, NowStoreUnit01 = 0, "
            "FirstStoreUnit02 = 0, NowStoreUnit02 = 0, AvgFee = 0, LastFeeSale = 0, LastFeeBuy = 0 "
            "WHERE YearsID = :years"_s,
            years);
    const bool allPeriods = scope == UpkeepGuard::kAllPeriods;
    const WidePageCache cache(db, kDeletionCacheMB);
    BulkRowDeletion bulk(db, allPeriods, years);
    for (const DocumentTable &t : kDocumentTables) {
        const QString table = QString::fromLatin1(t.table);
        bulk.beforeRowsOf(table);
        if (allPeriods)
            db.exec(u"DELETE FROM "_s + table);
        else
            db.exec(u"DELETE FROM "_s + table + u" WHERE "_s + QString::fromLatin1(t.ofPeriod), years);
        bulk.afterRowsOf();
    }
    bulk.finish();
    return DataSet::expr1(1);
}

} // namespace

void registerDatabaseCareProcedures(ProcedureRegistry &registry)
{
    registry.add(u"ZZ_UpRebuildIndexTB"_s, {u"@IDWork"_s}, zzUpRebuildIndexTB);
    registry.add(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s, {u"@ID4Type_AVG"_s, u"@YearsID_In"_s, u"@IDWork"_s},
                 ggReBuildWorkStuffAndDocAvgFee);
    registry.add(u"AD_DelOrTruncateDocComp"_s, {u"@YearsID_In"_s, u"@Ts4AllYears"_s, u"@IDWork"_s},
                 adDelOrTruncateDocComp);
}
