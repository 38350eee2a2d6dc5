#pragma once

#include <QtGlobal>

class Database;
class ProcedureRegistry;

// What the goods rows of one goods document moved at in stock: the sum of
// the values its kardex rows came in or went out at, in whole rials (signed:
// stock at a negative average moves a negative value). A store receipt's or
// issue's voucher posts this figure, so the stock account and the stock
// value agree to the rial; it is read after the document's stock has been
// recomputed, when its rows stand at the running average of their date.
namespace DocumentStockValue {

qint64 of(Database &db, qint64 idMain);

// AV_StockValue4WorkStuff (@IdMain_In): the figure above as Expr1.
void registerProcedure(ProcedureRegistry &registry);

} // namespace DocumentStockValue
