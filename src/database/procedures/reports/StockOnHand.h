#pragma once

#include "database/procedures/reports/StockReportRequest.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// Stock on hand (AV_RemainStuffInStore): one row per goods item (SubStuff
// 1) of a store (@LvStuff 0, @IdUpStuff its key number) or of a goods group
// at any depth below it (@LvStuff its level, @IdUpStuff its id); nothing
// when @IdUpStuff is 0 or less (the template values). Group rows are not
// returned. @VisableRow_In 1 keeps the active goods only, 0 every one.
//
// Stock comes from the kardex the stock recomputation keeps, read as the
// stock count reads it: the quantities in both units and the average cost
// after the item's last movement on or before @EndDate, or the opening
// stock of the period when nothing moved it. The average (AvgFee_Float)
// under price basis 1 is the kardex's own; under bases 2 to 5 the item's
// kardex rows up to @EndDate are walked again by the moving-average rule
// from its opening stock, each purchase and purchase return at the cost its
// basis gives it (as the goods kardex shows them). Opening and current
// stock, last sale and purchase prices are the period's stock figures;
// FeeLv01 and FeeLv02 the first two sale prices. Val02 and Val01 are the
// stock at @EndDate as it is counted: the whole units (RespectUnit part
// units each) and the part units left over, both toward zero; every part
// unit in Val01 when the item has no whole unit (id_stuffunit_02). @SubStuff, @StartDate and the
// values each row works out from these (AllFeeRow …) are the form's.
class StockOnHand
{
public:
    using Request = StockReportRequest;

    explicit StockOnHand(Database &db) : m_db(db) {}

    DataSet run(const Request &request);
    static const QStringList &columns();

private:
    Database &m_db;
};
