/*
 * Serves the copy and print buttons of an invoice form through the pointers and callbacks of its
 * Site, so that one class fits both twins. Copying goes from the popup menu to a picked document
 * id; that document's rows are read by a stored procedure and handed to InvoiceRowCopy, which
 * appends them to the form's rows. Printing starts from storedId and stops unless the id is
 * positive. A service that is not set turns its routine into a no-op.
 */
#include "invoices/copy/InvoiceCopyAndPrint.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/records/HubRecords.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/copy/InvoiceRowCopy.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 kPreview = 11;

} // namespace

// The base class is initialised before the members, so site.form is read before site is moved
// from. The services are held by reference and must outlive this object.
InvoiceCopyAndPrint::InvoiceCopyAndPrint(InvoiceFormServices &services, Site site)
    : QObject(site.form), m_services(services), m_site(std::move(site))
{
    PopupMenu_CopyWorkStuff = new QMenu(m_site.form);
    PopupMenu_CopyWorkStuff->setObjectName(u"PopupMenu_CopyWorkStuff"_s);
}

void InvoiceCopyAndPrint::rebuildMenu()
{
    if (!m_services.documentCopy)
        return;
    // The menu belongs to the form and may call back later than this object lives; the guarded
    // pointer is null by then and the click does nothing.
    QPointer<InvoiceCopyAndPrint> self(this);
    m_services.documentCopy->PRO_Itme4PopupMenuCopyFromWorkStuff(
        u"از عملیات  "_s,
        [self](quint32 id) {
            if (self)
                self->PRO_CopyWorkStuff(id);
        },
        PopupMenu_CopyWorkStuff);
}

void InvoiceCopyAndPrint::Bit_CopyWorkStuffClick()
{
    QPushButton *button = m_site.Bit_CopyWorkStuff;
    if (!button || !button->isEnabled())
        return;
    // Being reachable by name through run, the routine tests the button itself; in the detail form
    // a hidden button blocks the menu as well as a disabled one.
    if (m_site.twin == InvoiceTwin::Detail && !button->isVisible())
        return;
    PopupMenu_CopyWorkStuff->popup(QCursor::pos());
}

void InvoiceCopyAndPrint::PRO_CopyWorkStuff(quint32 IDMainUse4Copy)
{
    const bool detail = m_site.twin == InvoiceTwin::Detail;
    // The rows come with the goods item's stock and costs of the current
    // fiscal period, which the row set reads by the period it is given.
    DataSet source;
    try {
        source = m_services.ctx.caller.call(u"AC_ConfigRowWorkStuff"_s,
                                            {{u"@Id_Main"_s, qint64(IDMainUse4Copy)}, {u"@Id_WokInput"_s, 0},
                                             {u"@DecisiveNum"_s, 0}, {u"@YearsID_In"_s, int(m_services.ctx.app.YearsID)}});
    } catch (const std::exception &e) {
        reportQuietly(e, detail ? u"رونوشت عملیات کالایی"_s : QString());
        return;
    }
    if (source.IsEmpty() || !m_site.rows)
        return;
    try {
        // A failure part way keeps the rows appended before it. Without a kind callback the kind
        // is 0, which is no store document, so prices are copied.
        InvoiceRowCopy(m_site.twin, m_site.kind ? m_site.kind() : 0).append(source, *m_site.rows);
    } catch (const std::exception &e) {
        reportQuietly(e, detail ? u"ذخیره رونوشت عملیات"_s : QString());
    }
}

void InvoiceCopyAndPrint::Bit_PrintClick()
{
    // The user's print count is passed only while Save is enabled; otherwise the count is 0.
    const int copies = m_site.Bit_Save && m_site.Bit_Save->isEnabled() && m_site.printCount ? m_site.printCount() : 0;
    const qint64 id = storedId();
    if (id <= 0 || !m_services.printWorkStuff)
        return;
    m_services.printWorkStuff(int(id), m_site.kind ? m_site.kind() : 0, 0, 0, copies, false, true, QString());
}

void InvoiceCopyAndPrint::Bit_PrintMultiClick()
{
    const qint64 id = storedId();
    if (id <= 0 || !m_services.records)
        return;
    DocumentHeaderRecords &documents = m_services.records->documents;
    // The header must be fetched before ID_Doc is read, because the voucher id comes from the
    // shared Main1WorkStuff record and not from the form. An id of 0 or less prints nothing.
    documents.PRO_Get_1MainWorkStuff(quint32(id));
    const qint64 voucher = documents.Main1WorkStuff.ID_Doc;
    if (voucher > 0 && m_services.printVoucher)
        m_services.printVoucher(0, int(voucher), kPreview, false, 1, false, false, QString());
}

// After a save the booth slips of the stored invoice go straight to the
// booth printer.
void InvoiceCopyAndPrint::PRO_PrintPayment4Booth()
{
    constexpr quint16 kPrint = 10;
    const qint64 id = storedId();
    if (id > 0 && m_services.printBoothSlips)
        m_services.printBoothSlips(int(id), kPrint);
}

// Names are compared exactly, case included. PRO_CopyWorkStuff, which needs a document id, is not
// among them, so its name answers false.
bool InvoiceCopyAndPrint::run(const QString &routine)
{
    if (routine == QLatin1String("PRO_PrintPayment4Booth"))
        PRO_PrintPayment4Booth();
    else if (routine == QLatin1String("Bit_PrintClick"))
        Bit_PrintClick();
    else if (routine == QLatin1String("Bit_PrintMultiClick"))
        Bit_PrintMultiClick();
    else if (routine == QLatin1String("Bit_CopyWorkStuffClick"))
        Bit_CopyWorkStuffClick();
    else
        return false;
    return true;
}

// Printing reads only what is stored: the invoice the form shows by its
// id, none (0) while a new one is being entered.
qint64 InvoiceCopyAndPrint::storedId() const
{
    // Empty or non-numeric text leaves ok false and gives 0: " 1205 " becomes 1205, "12a" becomes
    // 0.
    bool ok = false;
    const qint64 id = m_site.idMain ? m_site.idMain().trimmed().toLongLong(&ok) : 0;
    return ok ? id : 0;
}

void InvoiceCopyAndPrint::reportQuietly(const std::exception &e, const QString &where) const
{
    if (m_services.ctx.prompts.reportError)
        m_services.ctx.prompts.reportError(&e, false, QString(), where);
}
