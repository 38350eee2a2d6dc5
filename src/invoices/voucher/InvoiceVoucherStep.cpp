/*
 * Takes back what an earlier save posted for an invoice and posts its voucher rows afresh. The run
 * collects the figures, names and accounts its caller supplies, lets InvoiceVoucherRows work the
 * rows out, and leaves the database calls to InvoiceVoucherWriter. Removal comes before anything
 * is built, so a later failure leaves the voucher without its old rows until the caller's
 * transaction is rolled back. The store's posting accounts are looked up separately and reach the
 * run through its input.
 */
#include "invoices/voucher/InvoiceVoucherStep.h"

#include "database/vocabulary/DocumentKinds.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "hub/records/HubRecords.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Values are matched to AccountSet by position, so this order must follow its declaration. The
// last two accounts have no counterpart in the store details and stay 0.
StoreAccountRoles::AccountSet accountSetOf(const TDetails4IdAcc4Inp_Store &d)
{
    return {d.IdAcc4InpLv01_Buy, d.IdAcc4InpLv02_2Create, d.IdAcc4InpLv03_TrueCreated, d.IdAcc4Final_Sale,
            d.IDAcc4BesInSale,   d.IDAcc4DisCountSale,    d.IDAcc4TaxSale,             d.IDAcc4ReSale,
            d.IDAcc4DisCountBuy, d.IDAcc4TaxBuy,          d.IDACC4ReBuy,               0,
            0};
}

} // namespace

TDetails4IdAcc4Inp_Store InvoiceVoucherStep::storeAccountsOf(HubRecords *records, int key)
{
    TDetails4IdAcc4Inp_Store d;
    if (key == 0 || !records)
        return d;
    // The lookup leaves its answer in the shared Main1Store record, so the fields are copied into
    // d at once, before another lookup can replace them.
    records->stores.PRO_Get_1Store_Of_MainStore(key);
    const TMain1Store &s = records->stores.Main1Store;
    d = {s.IDStore,           s.KeyNum,           s.Name,          s.StrCreator,      s.TsCreator,
         s.Ts4Doc2StoreWork,  s.IdAcc4InpLv01_Buy, s.IdAcc4InpLv02_2Create, s.IdAcc4InpLv03_TrueCreated,
         s.IdAcc4Final_Sale,  s.IDAcc4BesInSale,  s.IDAcc4DisCountSale, s.IDAcc4TaxSale, s.IDAcc4ReSale,
         s.IDAcc4DisCountBuy, s.IDAcc4TaxBuy,     s.IDACC4ReBuy};
    return d;
}

bool InvoiceVoucherStep::run(DocumentEngineContext &ctx, const Input &in)
{
    const SaveTrace trace(ctx.trace);
    const InvoiceVoucherWriter::Target &target = in.target;
    try {
        InvoiceVoucherWriter writer(ctx.caller);
        if (!in.postsVoucher) {
            trace.line(u"SvFn: SaveDoc4Work = 10"_s);
            // What this save posts replaces what the last one posted: with
            // the voucher off that is nothing, and the voucher stays empty.
            writer.removeEarlier(target);
            return true;
        }
        trace.line(u"SvFn: 403-F: 05"_s);
        // Removal comes before the voucher number is looked at, so an edited invoice loses its
        // earlier rows even when it has no voucher now.
        writer.removeEarlier(target);
        trace.line(u"SvFn: 403-F: 08 -IDDoc:"_s + QString::number(target.voucher));
        if (target.voucher <= 0) {
            // Kinds that post no voucher have nothing to write.
            return DocumentKinds::postsNoVoucher(target.kind);
        }
        trace.line(u"SvFn: 403-F: 09"_s);
        InvoiceVoucherRows::Input rows;
        rows.kind = target.kind;
        rows.separation = in.separated;
        rows.counterparty = {in.counterparty, 0};
        rows.marketer = {in.marketer, 0};
        rows.marketerCaption = in.marketerCaption;
        rows.marketerName = in.marketerName;
        // The totals and additions pointers are dereferenced unchecked, so a caller that posts a
        // voucher must set both. With postsVoucher off they are not touched.
        InvoiceVoucherWriter::takeTotals(rows, *in.totals);
        // This must follow takeTotals, which sets averageCost from the grid; for kinds that post
        // stock value the figure is replaced here.
        writer.takeStockValue(rows, target);
        rows.additions = InvoiceVoucherWriter::additionsOf(*in.additions);
        rows.counterpartyText = in.texts.counterpartyText();
        rows.fullText = in.texts.fullText();
        rows.discountCaption = in.discountCaption;
        rows.taxCaption = in.taxCaption;
        rows.store = accountSetOf(in.store);
        trace.line(u"SvFn: 403-F: 10"_s);

        const auto accAuto = in.accAuto;
        // The builder asks for an account by unit number. Without an accAuto function each such
        // account comes out as 0.
        const InvoiceVoucherRows builder(InvoiceVoucherRows::plainUnits(rows.kind), [accAuto](int unit) {
            return InvoiceVoucherRows::Account{accAuto ? qint64(accAuto(unit)) : 0, 0};
        });
        const InvoiceVoucherRows::Result result = builder.build(rows);
        if (!result.ok()) {
            if (ctx.prompts.message)
                ctx.prompts.message(result.error, u"خطا"_s, u"بازگشت"_s, mtError);
            return false;
        }
        trace.line(u"Id_InputDoc: "_s + QString::number(rows.kind));
        writer.write(target, result.rows);
        trace.line(u"SvFn: 403-F: 14"_s);
        return true;
    } catch (const std::exception &e) {
        // The exception ends here as a false answer, so the caller has to test the result to know
        // that its transaction must not be committed.
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, true, u"Writing the invoice voucher rows failed"_s, u"PRO_Save_RowDoc"_s);
        return false;
    }
}
