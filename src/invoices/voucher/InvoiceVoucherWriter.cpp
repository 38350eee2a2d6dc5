/*
 * Carries an invoice's voucher rows to the database and turns the invoice's figures into input for
 * the row builder. Removing and inserting go through stored procedures on the caller given at
 * construction, and no transaction is opened here. For an edited invoice removeEarlier has to run
 * before write, or the old rows would stand beside the new ones.
 */
#include "invoices/voucher/InvoiceVoucherWriter.h"

#include "invoices/TDetails4ThisWorkSale.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/money/AmountOutOfRange.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// RowDoc.RowDesc holds 300 characters; a longer text keeps its start.
constexpr int kRowDescLength = 300;

} // namespace

// The rows may have landed in another voucher before (the invoice's voucher
// was made again), so they go wherever they are: voucher 0 names any.
void InvoiceVoucherWriter::removeEarlier(const Target &target)
{
    // A new invoice has posted nothing yet, and without a positive invoice number there is no
    // source to remove rows by.
    if (target.isNew || target.invoice <= 0)
        return;
    m_caller.call(u"AA_DelSome_RowDoc"_s,
                  {{u"@Id_Main"_s, 0}, {u"@InpUnit_Code"_s, target.kind}, {u"@Id_InpUnit"_s, target.invoice}});
}

void InvoiceVoucherWriter::write(const Target &target, const QList<InvoiceVoucherRows::Row> &rows)
{
    for (const InvoiceVoucherRows::Row &row : rows) {
        // Rows go in one call each, in list order, so a throw midway leaves the earlier ones
        // inserted until the surrounding transaction undoes them. Cost centre and project go only
        // on counterparty rows, the others get 0. The main source is the document when one is set:
        // invoice 812 with document 0 gives 812, with document 40 it gives 40.
        m_caller.call(u"AC_ConfigRowDoc_Insert"_s,
                      {{u"@Id_Main"_s, target.voucher},
                       {u"@Id_Acc"_s, row.account.acc},
                       {u"@IDTafsili"_s, row.account.tafsili},
                       {u"@RowDesc"_s, row.RowDesc.left(kRowDescLength)},
                       {u"@RialBed"_s, row.RialBed},
                       {u"@RialBes"_s, row.RialBes},
                       {u"@InpUnit_Code"_s, row.InpUnit_Code},
                       {u"@Id_InpUnit"_s, target.invoice},
                       {u"@Id_InpUnitMain"_s, target.document > 0 ? target.document : target.invoice},
                       {u"@IdCostCentral"_s, row.counterpartySide ? target.cost : 0},
                       {u"@IdProjectCentral"_s, row.counterpartySide ? target.project : 0},
                       {u"@Id_CreateUser"_s, target.user},
                       {u"@ID_EditUser"_s, 0},
                       {u"@IDUser4RowViewSel"_s, 0},
                       {u"@Date4RowViewSel"_s, QString()},
                       {u"@Time4RowViewSel"_s, QString()}});
    }
}

QList<InvoiceVoucherRows::Addition> InvoiceVoucherWriter::additionsOf(const MemoryTable &lines)
{
    QList<InvoiceVoucherRows::Addition> out;
    if (!lines.Active())
        return out;
    const int acc = lines.fieldIndex(u"Id_Acc"_s);
    const int desc = lines.fieldIndex(u"RowDesc"_s);
    const int plus = lines.fieldIndex(u"AllFeePluss"_s);
    const int minus = lines.fieldIndex(u"AllFeeMinus"_s);
    // Without the account or either amount column no line can be posted, so the result is empty. A
    // missing description column is tolerated and gives empty texts.
    if (acc < 0 || plus < 0 || minus < 0)
        return out;
    for (int pos = 0; pos < lines.RecordCount(); ++pos) {
        out << InvoiceVoucherRows::Addition{{MemoryTable::wholeNumberOf(lines.valueAt(pos, acc)), 0},
                                           desc < 0 ? QString() : lines.valueAt(pos, desc).toString().trimmed(),
                                           MemoryTable::wholeNumberOf(lines.valueAt(pos, plus)),
                                           MemoryTable::wholeNumberOf(lines.valueAt(pos, minus))};
    }
    return out;
}

void InvoiceVoucherWriter::takeTotals(InvoiceVoucherRows::Input &in, const TDetails4ThisWorkSale &totals)
{
    in.Fee_FinalForPayment = totals.Fee_FinalForPayment;
    in.Fee_AllDiscount = totals.Fee_AllDiscount;
    in.Fee4_AllTax = totals.Fee4_AllTax;
    in.Fee_SallerCent = totals.Fee_SallerCent;
    in.Fee_AllPluss = totals.Fee_AllPluss;
    in.Fee_AllMinus = totals.Fee_AllMinus;
    const double average = totals.Fee_AllAVGInGrid;
    // The test must come before the cast: converting a double outside the range of qint64, about
    // 9.22e18, is undefined in C++, and so is converting NaN or infinity. The limit sits just
    // below that range.
    if (!std::isfinite(average) || std::fabs(average) >= 9.2e18)
        throw AmountOutOfRange(AmountOutOfRange::defaultMessage());
    // The fraction is dropped, not rounded: 1250.9 becomes 1250 and -1250.9 becomes -1250.
    in.averageCost = qint64(std::trunc(average));
}

void InvoiceVoucherWriter::takeStockValue(InvoiceVoucherRows::Input &in, const Target &target)
{
    // Other kinds make no database call here and keep the average that was set before.
    if (InvoiceVoucherRows::postsStockValue(in.kind))
        in.averageCost =
            m_caller.call(u"AV_StockValue4WorkStuff"_s, {{u"@IdMain_In"_s, target.invoice}}).Expr1();
}
