/*
 * Adds up the stock value of one goods document from its kardex rows, for direct callers and for
 * the registered procedure alike.
 */
#include "database/procedures/goods/DocumentStockValue.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGoodsDocumentRow = 1;   // StuffKardex.SourceKind

DataSet avStockValue4WorkStuff(ProcedureContext &c)
{
    return DataSet::expr1(DocumentStockValue::of(c.db(), c.int64(u"@IdMain_In"_s)));
}

} // namespace

qint64 DocumentStockValue::of(Database &db, qint64 idMain)
{
    // Incoming and outgoing values add rather than cancel: rows of 500 in and 200 out give 700.
    // Without a matching row COALESCE answers 0.
    return db
        .scalar(u"SELECT COALESCE(SUM(k.InpRowFee + k.OutRowFee), 0) FROM StuffKardex k "
                "JOIN MainWorkOnStuff m ON m.id = k.IdMain AND m.YearsID = k.YearsID "
                "WHERE k.IdMain = :main AND k.SourceKind = :source"_s,
                {{u"main"_s, idMain}, {u"source"_s, kGoodsDocumentRow}})
        .toLongLong();
}

void DocumentStockValue::registerProcedure(ProcedureRegistry &registry)
{
    registry.add(u"AV_StockValue4WorkStuff"_s, {u"@IdMain_In"_s}, avStockValue4WorkStuff);
}
