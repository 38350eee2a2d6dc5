// The invoice form's voucher step (PRO_Save_RowDoc), run by the final save
// once the header and rows are stored. The plain twin works out the rows
// itself from what the form shows; the detail twin has the database build
// them from the stored invoice. Either way a voucher that cannot be written
// fails the save, so no invoice is stored without the rows it posts.

#include "invoices/InvoiceFormBase.h"

#include "database/vocabulary/DocumentKinds.h"
#include "database/vocabulary/InvoiceVoucherRows.h"
#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "hub/records/HubRecords.h"
#include "database/vocabulary/InvoiceVoucherTexts.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSeparated = 11;

qint64 idIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit ? edit->text().trimmed().toLongLong(&ok) : 0;
    return ok && n > 0 ? n : 0;
}

QString trimmedIn(QLineEdit *edit)
{
    if (!edit)
        return QString();
    edit->setText(edit->text().trimmed());
    return edit->text();
}

QString captionOf(const QWidget *form, const char *label)
{
    const auto *l = form->findChild<QLabel *>(QLatin1String(label));
    return l ? l->text() : QString();
}

// PRO_GetIdAcc4InpLv_FromStore: the posting accounts of the store whose key
// number the default-store box holds; none for key 0 or no store.
TDetails4IdAcc4Inp_Store storeAccountsOf(HubRecords *records, const QComboBox *box)
{
    bool ok = false;
    const int key = box && box->currentIndex() >= 0 ? box->currentData().toInt(&ok) : 0;
    TDetails4IdAcc4Inp_Store d;
    if (!ok || key == 0 || !records)
        return d;
    records->stores.PRO_Get_1Store_Of_MainStore(key);
    const TMain1Store &s = records->stores.Main1Store;
    d = {s.IDStore,           s.KeyNum,           s.Name,          s.StrCreator,      s.TsCreator,
         s.Ts4Doc2StoreWork,  s.IdAcc4InpLv01_Buy, s.IdAcc4InpLv02_2Create, s.IdAcc4InpLv03_TrueCreated,
         s.IdAcc4Final_Sale,  s.IDAcc4BesInSale,  s.IDAcc4DisCountSale, s.IDAcc4TaxSale, s.IDAcc4ReSale,
         s.IDAcc4DisCountBuy, s.IDAcc4TaxBuy,     s.IDACC4ReBuy};
    return d;
}

StoreAccountRoles::AccountSet accountSetOf(const TDetails4IdAcc4Inp_Store &d)
{
    return {d.IdAcc4InpLv01_Buy, d.IdAcc4InpLv02_2Create, d.IdAcc4InpLv03_TrueCreated, d.IdAcc4Final_Sale,
            d.IDAcc4BesInSale,   d.IDAcc4DisCountSale,    d.IDAcc4TaxSale,             d.IDAcc4ReSale,
            d.IDAcc4DisCountBuy, d.IDAcc4TaxBuy,          d.IDACC4ReBuy,               0,
            0};
}

} // namespace

bool InvoiceFormBase::PRO_Save_RowDoc()
{
    DocumentEngineContext &ctx = m_services.ctx;
    const SaveTrace trace(ctx.trace);
    trace.line(u"SvFn: 403-F: 00"_s);
    const qint64 invoice = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    const qint64 voucher = DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
    try {
        if (!SettingThisWorkStuff.postsVoucher()) {
            trace.line(u"SvFn: SaveDoc4Work = 10"_s);
            // What this save posts replaces what the last one posted: with
            // the voucher off that is nothing, and the voucher stays empty.
            InvoiceVoucherWriter(ctx.caller)
                .removeEarlier({voucher, invoice, kind(), DetailsThisWorkStuff.Ts4_NewWork});
            return true;
        }
        if (m_detail) {
            DatabaseVoucherBuilders(ctx).Pro_CreateDocFromWorkStuff(int(invoice));
            return true;
        }
        trace.line(u"SvFn: 403-F: 01"_s);
        InvoiceVoucherWriter::Target target{voucher, invoice, kind(), DetailsThisWorkStuff.Ts4_NewWork,
                                            idIn(edit("Ed_IdCostCentral")), idIn(edit("Ed_IdProjectCentral")),
                                            qint64(ctx.app.UserID)};
        trace.line(u"SvFn: 403-F: 04"_s);
        InvoiceVoucherTexts texts{CaptionItem.WorkCaption,    edit("Ed_IDWokInput")->text().trimmed(),
                                  u"ش. حواله "_s,            trimmedIn(Ed_PaperNum),
                                  trimmedIn(Ed_Explan),       captionOf(this, "Label_010"),
                                  trimmedIn(Ed_Trans),        captionOf(this, "Label_011"),
                                  trimmedIn(Ed_CarNum),       trimmedIn(edit(m_names.description)),
                                  edit(m_names.name)->text().trimmed()};
        InvoiceVoucherWriter writer(ctx.caller);
        trace.line(u"SvFn: 403-F: 05"_s);
        writer.removeEarlier(target);
        trace.line(u"SvFn: 403-F: 08 -IDDoc:"_s + QString::number(voucher));
        if (voucher <= 0) {
            // Kinds that post no voucher have nothing to write.
            return DocumentKinds::postsNoVoucher(kind());
        }
        trace.line(u"SvFn: 403-F: 09"_s);
        Details4IdAcc4Inp_Store = storeAccountsOf(m_services.records, StoreCombo);

        InvoiceVoucherRows::Input in;
        in.kind = kind();
        in.separation = SettingThisWorkStuff.SeparationDoc4Acc == kSeparated;
        in.counterparty = {idIn(edit(m_names.id)), 0};
        in.marketer = {idIn(Ed_SallerID), 0};
        in.marketerCaption = RzCheckBox_402 ? RzCheckBox_402->text() : QString();
        in.marketerName = Ed_SallerName ? Ed_SallerName->text().trimmed() : QString();
        InvoiceVoucherWriter::takeTotals(in, Details4Sale);
        writer.takeStockValue(in, target);
        in.additions = InvoiceVoucherWriter::additionsOf(*MemTable_Detail01WorkStuff);
        in.counterpartyText = texts.counterpartyText();
        in.fullText = texts.fullText();
        in.discountCaption = CaptionItem.CentGet;
        in.taxCaption = CaptionItem.TaxGet;
        in.store = accountSetOf(Details4IdAcc4Inp_Store);
        trace.line(u"SvFn: 403-F: 10"_s);

        const InvoiceVoucherRows builder(InvoiceVoucherRows::plainUnits(in.kind), [this](int unit) {
            return InvoiceVoucherRows::Account{m_services.accAuto ? qint64(m_services.accAuto(unit)) : 0, 0};
        });
        const InvoiceVoucherRows::Result result = builder.build(in);
        if (!result.ok()) {
            if (ctx.prompts.message)
                ctx.prompts.message(result.error, u"خطا"_s, u"بازگشت"_s, mtError);
            return false;
        }
        trace.line(u"Id_InputDoc: "_s + QString::number(in.kind));
        writer.write(target, result.rows);
        trace.line(u"SvFn: 403-F: 14"_s);
        return true;
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, true, u"Writing the invoice voucher rows failed"_s, u"PRO_Save_RowDoc"_s);
        return false;
    }
}
