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
#include "invoices/voucher/InvoiceVoucherStep.h"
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

// The key number the default-store box holds; 0 for none.
int storeKeyOf(const QComboBox *box)
{
    bool ok = false;
    const int key = box && box->currentIndex() >= 0 ? box->currentData().toInt(&ok) : 0;
    return ok ? key : 0;
}

} // namespace

bool InvoiceFormBase::PRO_Save_RowDoc()
{
    DocumentEngineContext &ctx = m_services.ctx;
    const SaveTrace trace(ctx.trace);
    trace.line(u"SvFn: 403-F: 00"_s);
    const qint64 invoice = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    const qint64 voucher = DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
    InvoiceVoucherStep::Input in;
    in.postsVoucher = SettingThisWorkStuff.postsVoucher();
    in.target = {voucher, invoice, kind(), DetailsThisWorkStuff.Ts4_NewWork};
    if (!in.postsVoucher)
        return InvoiceVoucherStep::run(ctx, in);
    if (m_detail) {
        try {
            DatabaseVoucherBuilders(ctx).Pro_CreateDocFromWorkStuff(int(invoice));
            return true;
        } catch (const std::exception &e) {
            if (ctx.prompts.reportError)
                ctx.prompts.reportError(&e, true, u"Writing the invoice voucher rows failed"_s, u"PRO_Save_RowDoc"_s);
            return false;
        }
    }
    trace.line(u"SvFn: 403-F: 01"_s);
    in.target = {voucher, invoice, kind(), DetailsThisWorkStuff.Ts4_NewWork,
                 idIn(edit("Ed_IdCostCentral")), idIn(edit("Ed_IdProjectCentral")), qint64(ctx.app.UserID)};
    trace.line(u"SvFn: 403-F: 04"_s);
    in.texts = {CaptionItem.WorkCaption,    edit("Ed_IDWokInput")->text().trimmed(),
                u"ش. حواله "_s,            trimmedIn(Ed_PaperNum),
                trimmedIn(Ed_Explan),       captionOf(this, "Label_010"),
                trimmedIn(Ed_Trans),        captionOf(this, "Label_011"),
                trimmedIn(Ed_CarNum),       trimmedIn(edit(m_names.description)),
                edit(m_names.name)->text().trimmed()};
    Details4IdAcc4Inp_Store = InvoiceVoucherStep::storeAccountsOf(m_services.records, storeKeyOf(StoreCombo));
    in.separated = SettingThisWorkStuff.SeparationDoc4Acc == kSeparated;
    in.counterparty = idIn(edit(m_names.id));
    in.marketer = idIn(Ed_SallerID);
    in.marketerCaption = RzCheckBox_402 ? RzCheckBox_402->text() : QString();
    in.marketerName = Ed_SallerName ? Ed_SallerName->text().trimmed() : QString();
    in.totals = &Details4Sale;
    in.additions = MemTable_Detail01WorkStuff.get();
    in.discountCaption = CaptionItem.CentGet;
    in.taxCaption = CaptionItem.TaxGet;
    in.store = Details4IdAcc4Inp_Store;
    in.accAuto = m_services.accAuto;
    return InvoiceVoucherStep::run(ctx, in);
}
