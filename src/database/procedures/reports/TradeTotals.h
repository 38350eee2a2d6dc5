#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class ProcedureRegistry;
class ProcedureContext;

// The invoice totals per marketer (AV_ReportSallerSumWorkStuff) and per
// user (AV_UserWork_4WorkStuff). Every amount is an invoice's payable
// amount as the invoice lists show it (InvoicePayable).
//
// Per marketer: the invoices of kind @IDInput_In in period @YearsID_In
// that name a marketer, dated @DocDate01 to @DocDate02, numbered
// @IdWorkInput_01 to @IdWorkInput_02 and due @WorkDate01 to @WorkDate02
// where those are given, narrowed by header @IdMain, print flag
// @Ts4Print_In and settlement state @IdStatus_In where not 0, by the
// counterparties of @IdAcc_In (each id with every account below it, so
// that a group takes its members) and by the marketers of @IDSaller; both
// lists are one id or ids each followed by ", ", read strictly. A row
// counts a marketer's invoices, sums their payable amounts and the
// marketer's shares of their rows (StoredInvoiceFigures), and gives the
// largest, smallest and average number of rows of an invoice.
//
// Per user: every user, with the payable amounts of the invoices of the
// period dated @StartDate to @EndDate that the user made (Id_CreateUser;
// a later editor takes no invoice over), by kind: sales, purchases and
// their returns; the sale and purchase pre-invoices split into those a
// sale or purchase invoice was made from (the invoice names the
// pre-invoice in IdReference) and the others. A sale made from a
// pre-invoice counts among the sales as well.
namespace TradeTotals {

DataSet perMarketer(const ProcedureContext &c);
DataSet perUser(const ProcedureContext &c);

void registerProcedures(ProcedureRegistry &registry);

} // namespace TradeTotals
