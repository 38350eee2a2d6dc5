/*
 * Rewrites the accounting rows that one stored invoice has in RowDoc. The rebuild reads the stored
 * header, removes the rows posted for the invoice before, has InvoiceVoucherRows work out the new
 * ones from the user's automatic accounts, and inserts them under the header's voucher. The delete
 * runs before the accounts are checked, so after a refusal the old rows come back only if the
 * caller's transaction rolls back.
 */
#include "database/procedures/invoices/InvoiceVoucherProcedures.h"
#include "database/procedures/documents/RowSourceCondition.h"

#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/invoices/StoredInvoiceVoucher.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/InvoiceVoucherRows.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;
namespace Codes = InvoicePostingCodes;
using Rows = InvoiceVoucherRows;

namespace {

constexpr int kOn = 11;   // a setting switched on

// The header supplies the voucher (ID_Doc), the invoice and its kind. Both amounts of a row pass
// checkTotals before that row is inserted, so an exception there stops it and the rows after it.
void insertRows(Database &db, const DataSet &head, int user, const QList<Rows::Row> &rows)
{
    AutoPosting totals(db, {head.value(u"ID_Doc"_s).toLongLong(), head.value(u"ID_Input"_s).toInt(),
                            head.value(u"id"_s).toLongLong(), user});
    for (const Rows::Row &r : rows) {
        totals.checkTotals(r.RialBed, r.RialBes);
        // Only rows on the counterparty's side carry the header's IdCostCentral and
        // IdProjectCentral; the others get 0. The description is cut to 300 characters.
        db.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, Id_Currency, "
                  "InpUnit_Code, Id_InpUnit, Id_InpUnitMain, IdCostCentral, IdProjectCentral, Id_CreateUser, "
                  "ID_EditUser) VALUES (:voucher, :acc, :tafsili, :desc, :bed, :bes, 1, :code, :invoice, :invoice, "
                  ":cost, :project, :user, 0)"_s,
                {{u"voucher"_s, head.value(u"ID_Doc"_s)},
                 {u"acc"_s, r.account.acc},
                 {u"tafsili"_s, r.account.tafsili},
                 {u"desc"_s, r.RowDesc.left(300)},
                 {u"bed"_s, r.RialBed},
                 {u"bes"_s, r.RialBes},
                 {u"code"_s, r.InpUnit_Code},
                 {u"invoice"_s, head.value(u"id"_s)},
                 {u"cost"_s, r.counterpartySide ? head.value(u"IdCostCentral"_s).toLongLong() : 0},
                 {u"project"_s, r.counterpartySide ? head.value(u"IdProjectCentral"_s).toLongLong() : 0},
                 {u"user"_s, user}});
    }
}

DataSet aaCreateDocFromWorkStuff(ProcedureContext &c)
{
    // Only 11 selects the plain mode; 0, 1 or another number gives the detail mode.
    return InvoiceVoucherProcedures::rebuild(c.db(), c.int64(u"@IdMain_In"_s), c.int64(u"@PlainUnits_In"_s) == kOn);
}

} // namespace

// The invoice's earlier rows go, wherever its voucher was; then its rows
// now. An account the user has not set refuses the voucher with the role's
// name, which fails the save that asked for it. @PlainUnits_In 11 reads the
// automatic accounts of the plain company mode (a document rebuilt outside
// its form there); otherwise those of the detail mode.
DataSet InvoiceVoucherProcedures::rebuild(Database &db, qint64 idMain, bool plainUnits)
{
    const DataSet head = StoredInvoiceVoucher::head(db, idMain);
    if (head.IsEmpty())
        return DataSet::expr1(0);
    const int kind = head.value(u"ID_Input"_s).toInt();
    const qint64 invoice = head.value(u"id"_s).toLongLong();
    // Takes rows coded with the kind itself and those from MarketerShare to Distribution. Where
    // baseOf yields zero, low and high both become the kind and the range adds nothing. A posting
    // code outside the range would survive the delete and be doubled by the next rebuild.
    db.exec(u"DELETE FROM RowDoc WHERE "_s + RowSourceCondition::ofHeader(u"invoice"_s)
                    + u" AND (InpUnit_Code = :kind OR InpUnit_Code BETWEEN :low AND :high)"_s,
                {{u"invoice"_s, invoice},
                 {u"kind"_s, kind},
                 {u"low"_s, Codes::baseOf(kind) ? Codes::codeOf(kind, Codes::MarketerShare) : kind},
                 {u"high"_s, Codes::baseOf(kind) ? Codes::codeOf(kind, Codes::Distribution) : kind}});
    // Tested after the delete, so an invoice that no longer has a voucher still loses its earlier
    // rows.
    if (head.value(u"ID_Doc"_s).toLongLong() <= 0)
        return DataSet::expr1(0);
    const int user = StoredInvoiceVoucher::userOf(head);
    const Rows builder(plainUnits ? Rows::plainUnits(kind) : Rows::detailUnits(kind),
                       StoredInvoiceVoucher::autoAccounts(db, user));
    const Rows::Result result = builder.build(StoredInvoiceVoucher::input(db, head, user));
    if (!result.ok())
        throw DbError(result.error);
    // Reached only when the whole result is in order, so a missing account never leaves part of
    // the new rows behind.
    insertRows(db, head, user, result.rows);
    return DataSet::expr1(result.rows.size());
}

void registerInvoiceVoucherProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateDocFromWorkStuff"_s, {u"@IdMain_In"_s, u"@PlainUnits_In"_s}, aaCreateDocFromWorkStuff);
}
