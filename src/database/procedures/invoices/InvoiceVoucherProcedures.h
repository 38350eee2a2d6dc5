#pragma once

#include <QtGlobal>

class DataSet;
class Database;
class ProcedureRegistry;

// The automatic voucher of an invoice of the detail-account mode
// (AA_CreateDocFromWorkStuff): the stored invoice's figures worked out as
// the invoice form works them, posted with the same rows as the plain form
// posts, the parties on their floating detail accounts.
void registerInvoiceVoucherProcedures(ProcedureRegistry &registry);

namespace InvoiceVoucherProcedures {

// The body of AA_CreateDocFromWorkStuff for one stored goods document,
// inside the caller's transaction: its earlier voucher rows go and its rows
// now are written; plainUnits reads the automatic accounts of the plain
// company mode. Answers the number of rows written as Expr1.
DataSet rebuild(Database &db, qint64 idMain, bool plainUnits);

} // namespace InvoiceVoucherProcedures
