#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>

class ProcedureContext;

// Made goods and their costs (AV_MainRow_MadeStuffGroup): one row per made
// good and store of the productions of a range, with its quantity, making
// time, materials, the store's wage and overhead of the range and this
// good's share of each, and the sum of its costs. The figures are the
// made-goods cost lines (MadeGoodsCosts) as they stand, with how the wage
// and overhead are shared stated there: labour and overhead go to the goods
// a store made by their share of its making time, rounded half to even.
//
// A row stands for every production of its good in the range, so it names
// no document: no IDMain, ID_Doc or voucher.
namespace MadeGoodsGroup {

QStringList parameters();
DataSet run(ProcedureContext &c);

} // namespace MadeGoodsGroup
