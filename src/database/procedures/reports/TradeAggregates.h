#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureRegistry;

// The turnover of one invoice kind over a range of invoice dates, summed
// per goods item (AV_ReportAggregation_WorkStuff), per counterparty
// (AV_WorkStuff_AccMinMax) or per goods item and counterparty
// (AV_Stuff4Acc), narrowed to one goods item, one counterparty (or, per
// counterparty, an account group) and one marketer wherever those are not
// 0. An empty date leaves that end open.
//
// The invoices are the headers of the kind (in the fiscal period, where
// the procedure takes one); the goods rows are theirs that name a goods
// item (no service or free-text row). Quantities are the rows' part-unit
// (ValueUnit01) and whole-unit (ValueUnit02) quantities as stored; a unit
// price is the row's Fee; the amounts (FeeSum, Fee_Sum) are the row totals
// the invoice arithmetic works out from the stored rows
// (StoredInvoiceFigures), the figures the invoice showed. The extremes name
// the invoice by its number within the kind (Id_WokInput) and date; of
// equal extremes the earlier invoice (by date, then number) is named
// (TradeTally).
//
// Per goods item every goods item is listed, those without turnover with
// 0, so that the forms can keep the items that did not move. Per
// counterparty the rows are the accounts below the account group (those
// without sub-accounts), or without a group every account that is the
// counterparty of an invoice of the kind in the period; those without
// turnover in the range show 0. FactoreCount counts the invoices (those
// holding the goods item when one is chosen) and SumFeePure adds up their
// payable amounts as the invoice lists show them (InvoicePayable). Every
// _Cent column is the row's share of the column's whole in percent, two
// decimals. Per goods item and counterparty only the pairs with turnover
// are listed, from every fiscal period.
class TradeAggregates
{
public:
    struct Scope
    {
        int kind = 0;
        qint64 years = 0;        // 0: every period
        QString from, to;
        qint64 goods = 0;
        qint64 account = 0;
        bool accountGroup = false;
        qint64 marketer = 0;
    };

    explicit TradeAggregates(Database &db) : m_db(db) {}

    DataSet perGoods(const Scope &scope) const;
    DataSet perAccount(const Scope &scope) const;
    DataSet perGoodsAndAccount(const Scope &scope) const;

    static void registerProcedures(ProcedureRegistry &registry);

private:
    Database &m_db;
};
