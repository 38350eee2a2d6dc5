#pragma once

#include "platform/data/DataSet.h"

class Database;
class ProcedureContext;

// The invoice rows of the ticked kinds (AV_ReportWorkStuff4Grouping): one
// line per goods or service row, with the columns and names of the goods-row
// report (WorkStuffLineNames), in period @YearsID_In and the kinds of
// @IDInput_Str ("7,6,16,"; empty: none), dated @DocDate01 to @DocDate02,
// narrowed by the counterparties of @Id_Acc, the goods of @Id_Stuff and the
// marketers of @IDSaller, each one id or a group pick's list ("12, 15, ")
// read strictly, and by header @IdMain, number @WorkNum, voucher @DocNum,
// store paper @PaperNum and due dates @WorkDate01 and @WorkDate02 where
// those are not 0 or empty.
//
// FinalFeeRow is each row's total as the invoice arithmetic works it out
// from the row as stored (StoredInvoiceFigures), the figure the invoice
// form showed and the voucher posted; a row that computes nothing has 0.
class InvoiceRowTurnover
{
public:
    explicit InvoiceRowTurnover(Database &db) : m_db(db) {}

    DataSet run(const ProcedureContext &c);

private:
    Database &m_db;
};
