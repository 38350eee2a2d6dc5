#include "database/procedures/goods/OneStoreGoodsProcedures.h"

#include "database/procedures/goods/GoodsEditorProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The largest group-head code inside store @KeyNum_In's range (key × 100
// to key × 100 + 99), 0 when the store has no group yet.
DataSet agMaxGroupCodeStore(ProcedureContext &c)
{
    const qint64 key = c.int64(u"@KeyNum_In"_s);
    return DataSet::expr1(c.db()
                              .scalar(u"SELECT COALESCE(MAX(code), 0) FROM MainStuff WHERE Lv_Stuff = 1 "
                                      "AND code BETWEEN :low AND :high"_s,
                                      {{u"low"_s, key * 100}, {u"high"_s, key * 100 + 99}})
                              .toLongLong());
}

// The particulars of goods item @IDStuff_In with its opening stock in both
// units and the opening price of one small unit for fiscal period
// @YearsID_In. The current stock and average cost are left to the stock
// recomputation that follows every save. Answers the item's id.
DataSet aaCreateEditDetailStuff(ProcedureContext &c)
{
    const qint64 goods = writeGoodsParticulars(c).Expr1();
    const qint64 price = c.int64(u"@FirstFeeUnit01_In"_s);
    if (price < 0)
        throw DbError(u"An opening price below zero was refused"_s);
    Database &db = c.db();
    db.exec(db.dialect().upsert(u"DetailStuff4Variable"_s,
                                {u"Id_Stuff"_s, u"YearsID"_s, u"FirstStoreUnit01"_s, u"FirstStoreUnit02"_s,
                                 u"FirstFeeUnit01"_s},
                                {u"Id_Stuff"_s, u"YearsID"_s}),
            {{u"Id_Stuff"_s, goods},
             {u"YearsID"_s, c.int64(u"@YearsID_In"_s)},
             {u"FirstStoreUnit01"_s, c.real(u"@FirstStoreUnit01_In"_s)},
             {u"FirstStoreUnit02"_s, c.real(u"@FirstStoreUnit02_In"_s)},
             {u"FirstFeeUnit01"_s, price}});
    return DataSet::expr1(goods);
}

} // namespace

void registerOneStoreGoodsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AG_MaxGroupCode_Store"_s, {u"@KeyNum_In"_s}, agMaxGroupCodeStore);
    registry.add(u"AA_CreateEdit_DetailStuff"_s,
                 {u"@IDStuff_In"_s,         u"@ID_StuffUnit_01_In"_s, u"@ID_StuffUnit_02_In"_s,
                  u"@RespectUnit_In"_s,     u"@FirstFeeUnit01_In"_s,  u"@FirstStoreUnit01_In"_s,
                  u"@NowStoreUnit01_In"_s,  u"@FirstStoreUnit02_In"_s, u"@NowStoreUnit02_In"_s,
                  u"@MaxStoreUnit01_In"_s,  u"@MinStoreUnit01_In"_s,  u"@AvgFee_In"_s,
                  u"@Barcode_In"_s,         u"@Num4Tozin_In"_s,       u"@ProfitCent_In"_s,
                  u"@DiscountCent_In"_s,    u"@TaxCent_In"_s,         u"@TollCent_In"_s,
                  u"@SellerCent_In"_s,      u"@ExpDate_In"_s,         u"@CreateDate_In"_s,
                  u"@NtswStuffID_In"_s,     u"@TaxStuffID_In"_s,      u"@IranCodeStuffID_In"_s,
                  u"@YearsID_In"_s,         u"@IDWork_In"_s},
                 aaCreateEditDetailStuff);
}
