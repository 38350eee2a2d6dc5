#include "hub/documents/FinalSave.h"

#include "database/vocabulary/DocumentKinds.h"
#include "database/vocabulary/ProductionCodes.h"
#include "shared/TAppDetail.h"
#include "shared/UserErrorText.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveRefusal.h"
#include "hub/documents/SaveStepFailed.h"
#include "hub/documents/SaveTrace.h"
#include "hub/documents/VoucherHeaderStep.h"
#include "platform/data/CommitWork.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SavepointScope.h"
#include "platform/data/TransactionScope.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString number(qint64 n)
{
    return QString::number(n);
}

// Rows of a memory table that are written in the save's transaction; the
// cache is merged only after the transaction commits. everyRow: rows whose
// values did not change are written too (an edited document rewrites all
// its rows, as they all carry its header id).
int writeChanges(MemoryTable &table, const MemoryTable::Writer &writer, bool everyRow = false,
                 const FinalSaveRequest::ChangesWriter &allAtOnce = {})
{
    if (table.state() == MemoryTable::State::Edit || table.state() == MemoryTable::State::Insert)
        table.Post();
    if (!writer && !allAtOnce)
        throw DbError(QStringLiteral("The rows have no writer"));
    const QList<MemoryTable::Change> changes = everyRow ? table.everyRowAsChange() : table.changes();
    if (allAtOnce) {
        allAtOnce(changes);
        return int(changes.size());
    }
    for (const MemoryTable::Change &change : changes)
        writer(change);
    return int(changes.size());
}

void mergeCache(MemoryTable *table, Database &db)
{
    if (table && table->Active() && table->UpdatesPending())
        table->ApplyUpdates(db, [](const MemoryTable::Change &) {});
}

// The rows of the save's memory tables as the form handed them over, put
// back when the save fails (a settlement drops its first row, stamping
// writes header ids that the rollback takes away again).
class SavedRows
{
public:
    explicit SavedRows(const FinalSaveRequest &r)
    {
        for (MemoryTable *t : {r.MemTableEh_Work, r.MemTb_4Detail01WorkStuff, r.MemTb_4Detail02WorkStuff,
                               r.MemTableEh4_WorkSubRow})
            if (t && t->Active())
                m_saved.append({t, t->snapshot()});
    }
    void restore() const
    {
        for (const auto &[table, rows] : m_saved)
            table->restore(rows);
    }

private:
    QList<std::pair<MemoryTable *, MemoryTable::Snapshot>> m_saved;
};

} // namespace

bool FinalSave::PRO_SaveFinalLV_OtherSaveDoc(FinalSaveRequest &request)
{
    return run(request, false);
}

bool FinalSave::PRO_SaveFinalLV_OtherSaveDocNew(FinalSaveRequest &request)
{
    return run(request, true);
}

void FinalSave::enter(int step, const QString &suffix)
{
    m_step = step;
    SaveTrace(m_ctx.trace).step(step, suffix);
    if (m_ctx.stepHook)
        m_ctx.stepHook(step);
}

void FinalSave::failAt(int step)
{
    m_step = step;
    throw SaveStepFailed(step);
}

QString FinalSave::rowCount(const FinalSaveRequest &r) const
{
    return number(r.MemTableEh_Work && r.MemTableEh_Work->Active() ? r.MemTableEh_Work->RecordCount() : 0);
}

// A text that is no whole number is reported and counts as 0.
qint64 FinalSave::idOf(const QString &text, const char *what)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (ok)
        return id;
    if (m_ctx.prompts.reportError) {
        const DbError error(QStringLiteral("'%1' is not a valid integer value").arg(text));
        m_ctx.prompts.reportError(&error, true, QString(), QString::fromUtf8(what));
    }
    return 0;
}

bool FinalSave::run(FinalSaveRequest &r, bool twin)
{
    m_kind = &DocumentKinds::profileOf(r.ID_Input);
    const qint64 headerBefore = r.IdMain_4Work;
    const qint64 voucherBefore = r.IDMnDoc_UseInSave;
    const SavedRows savedRows(r);
    // Only a save that owns its transaction can run it again; inside a
    // caller's the failure is the caller's.
    const bool ownsTransaction = m_ctx.db.transactionDepth() == 0;
    for (int attempt = 1;; ++attempt) {
        std::optional<DbError> lost;
        const Attempt outcome = attemptOnce(r, twin, lost);
        if (outcome == Attempt::Saved)
            break;
        // Nothing was written, so the form keeps the ids and rows it had.
        r.IdMain_4Work = headerBefore;
        r.IDMnDoc_UseInSave = voucherBefore;
        r.shown = {};
        savedRows.restore();
        if (outcome == Attempt::Lost && ownsTransaction && attempt == 1)
            continue;
        if (outcome == Attempt::Changed)
            m_ctx.versions->refuse(m_ctx, DocumentVersions::headerTableOf(r.ID_Input), r.IdMain_4Work);
        else if (outcome == Attempt::Lost)
            refuseLost(*lost);
        else
            showFailure();
        return false;
    }
    keepStoredRows(r);
    if (!r.TS4_GoTo_ManageObject)
        return true;
    SaveTrace(m_ctx.trace).step(503);
    if (r.TS4GoTo_StatusObject_AfterSaveDoc && r.PRO_StatusObject_AfterSaveDoc)
        r.PRO_StatusObject_AfterSaveDoc();
    SaveTrace(m_ctx.trace).step(504, u" -Final"_s);
    return true;
}

// One run of the save in its transaction. A run another workstation's
// transaction cost its place (a deadlock, a unique key taken a moment
// before, a connection lost before anything was written) is worth a second
// one: lost holds why.
FinalSave::Attempt FinalSave::attemptOnce(FinalSaveRequest &r, bool twin, std::optional<DbError> &lost)
{
    m_step = 100;
    m_toldWhy = false;
    m_numbersAtCommit = false;
    m_claimedVersion = -1;
    try {
        TransactionScope tx(m_ctx.db);
        writeDocument(r, twin);
        tx.commit();
    } catch (const SaveStepFailed &) {
        return Attempt::Failed;
    } catch (const DocumentVersions::Changed &) {
        return Attempt::Changed;
    } catch (const DbError &e) {
        if (ProcedureRegistry::worthRunningAgain(e)) {
            lost = e;
            return Attempt::Lost;
        }
        reportFailure(e, u"PRO_SaveFinalLV_OtherSaveDoc"_s);
        return Attempt::Failed;
    } catch (const std::exception &e) {
        reportFailure(e, u"PRO_SaveFinalLV_OtherSaveDoc"_s);
        return Attempt::Failed;
    }
    if (m_claimedVersion >= 0)
        m_ctx.versions->saved(m_ctx, DocumentVersions::headerTableOf(r.ID_Input), r.IdMain_4Work, m_claimedVersion);
    // Numbers are given as the save commits (DocumentNumbers); a save
    // whose voucher names them has read them there.
    if (!m_numbersAtCommit)
        showAssignedNumbers(r, twin);
    return Attempt::Saved;
}

// The second run lost as well. A deadlock's engine words go to the log and
// the user is told in the program's own; a lost connection and a unique key
// already speak them, and fail the save as any error does.
void FinalSave::refuseLost(const DbError &error)
{
    if (error.kind() == DbError::Kind::LostToAnother) {
        SaveRefusal::lostToAnother(m_ctx.prompts, error, u"PRO_SaveFinalLV_OtherSaveDoc"_s);
        return;
    }
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&error, true, QString(), u"PRO_SaveFinalLV_OtherSaveDoc"_s);
    showFailure();
}

// An edit saves only over the document its form loaded: its header's edit
// number is claimed first, which also holds the header until the save ends.
void FinalSave::claimEdit(const FinalSaveRequest &r)
{
    const QString table = DocumentVersions::headerTableOf(r.ID_Input);
    if (r.Ts_NewDoc || r.IdMain_4Work <= 0 || table.isEmpty())
        return;
    if (m_ctx.versions)
        m_claimedVersion = m_ctx.versions->claim(m_ctx, table, r.IdMain_4Work);
}

// A failure the user was told the cause of in his own words (a refused
// amount) is no network's: the box of the failed step's number would
// mislead him.
void FinalSave::reportFailure(const std::exception &e, const QString &location)
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&e, true, QString(), location);
    m_toldWhy = m_toldWhy || UserErrorText::saysWhatIsWrong(e);
}

void FinalSave::showFailure()
{
    if (!m_ctx.prompts.message)
        return;
    if (!m_toldWhy)
        m_ctx.prompts.message(QStringLiteral("شماره خطای شبکه  :  ") + QStringLiteral("\r\r") + number(m_step),
                              QStringLiteral("خطای شبکه"), QStringLiteral("بستن"), mtError);
    m_ctx.prompts.message(QStringLiteral("خطا در ذخیره") + QStringLiteral("\r\r") + QStringLiteral("سند مربوطه ذخیره نشد"),
                          QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

void FinalSave::writeDocument(FinalSaveRequest &r, bool twin)
{
    const SaveTrace trace(m_ctx.trace);
    enter(100, twin ? QString() : u" -ID_Input: "_s + number(r.ID_Input));
    m_ids = {};
    m_ids.seller = idOf(r.Edt_IDSaller, "Edt_IDSaller");
    enter(101, twin ? QString() : u" -MmTbRc: "_s + rowCount(r));
    m_ids.distributor = idOf(r.Edt_DistributionID, "Edt_DistributionID");
    enter(102);
    m_ids.driver = idOf(r.Edt_DriverCarID, "Edt_DriverCarID");
    enter(103, twin ? QString() : (r.Ts_NewDoc ? u" -NewDoc"_s : u" -EditDoc"_s));
    claimEdit(r);
    bool postsVoucher = false;
    writeVoucherHeader(r, twin, postsVoucher);

    enter(200);
    if (m_kind->headerWriter != DocumentKindProfile::HeaderWriter::None)
        m_ids.account = idOf(r.Edt_IDAcc, "Edt_IDAcc");
    r.IdMain_4Work = DocumentServices(m_ctx).writeHeader(m_kind->headerWriter, r, m_ids, r.MemTableEh_Work);
    enter(202);
    if (r.IdMain_4Work == 0)
        failAt(202);

    // The read-back of step 301 waits until the save has committed: the
    // numbers are given then. It may fail without failing the save, so its
    // seam is called inside its own guard.
    m_step = 301;
    trace.step(301);
    enter(302, twin ? QString() : u" -MmTbRc:"_s + rowCount(r));
    r.shown.Edt_IdMain = number(r.IdMain_4Work);
    enter(303, twin ? QString() : u" -MmTbRc:"_s + rowCount(r));
    if (r.TS4_WorkOn_MemTable && r.MemTableEh_Work && r.MemTableEh_Work->Active())
        RowCheck::stampHeaderId(*r.MemTableEh_Work, r.IdMain_4Work);
    enter(304, twin ? QString() : u" -MmTbRc:"_s + rowCount(r));
    if (m_kind->settlement && r.MemTableEh_Work && r.MemTableEh_Work->Active() && !r.MemTableEh_Work->IsEmpty()) {
        r.MemTableEh_Work->First();
        r.MemTableEh_Work->Delete();
    }
    enter(305, twin ? QString() : u" -MmTbRc:"_s + rowCount(r));
    trace.errorCaption(u"305"_s);
    const int applied = storeRows(r, twin);

    trace.errorCaption(number(m_step));
    if (r.TS4_WorkOn_MemTable
        && !DocumentServices(m_ctx).PRO_TsExist_RowInSubTable_FromMainTable(r.IdMain_4Work, QString(), r.ID_Input))
        failAt(m_step);
    // The voucher is built from the stored document, whatever builds it: an
    // invoice's additions and deductions and an order's cars are stored
    // first.
    if (m_kind->afterRows == DocumentKindProfile::AfterRows::DetailRows)
        storeDetailRows(r);
    if (m_kind->voucherAtStockValue) {
        manageObjects(r, twin);
        writeVoucherRows(r, twin, applied);
        return;
    }
    writeVoucherRows(r, twin, applied);
    manageObjects(r, twin);
}

void FinalSave::writeVoucherHeader(FinalSaveRequest &r, bool twin, bool &postsVoucher)
{
    const SaveTrace trace(m_ctx.trace);
    bool save = r.Ts4_SaveDoc;
    bool full = r.Ts4_FullRowDoc;
    if (!m_kind->postsVoucher)
        save = full = false;
    if (!twin) {
        trace.line(u"IdMn_4W: "_s + number(r.IdMain_4Work));
        trace.line(u"IDInp: "_s + number(r.ID_Input));
        trace.line(u"DocTp: "_s + number(r.DocType_Doc));
    }
    postsVoucher = save || full;
    if (postsVoucher)
        r.IDMnDoc_UseInSave = VoucherHeaderStep(m_ctx).PRO_SaveMainDoc_OtherSaveDoc(
            r.MaskDate, r.MemTableEh_Work, r.Ts_NewDoc, r.IdMain_4Work, r.ID_Input, QString(), r.DocType_Doc);
    else
        leaveVoucher(r);
    enter(104);
    const QString summary = u"IDInp: "_s + number(r.ID_Input) + u" -MT: "_s + rowCount(r) + u" -IdMn: "_s
                            + number(r.IdMain_4Work) + u" -IdDc: "_s + number(r.IDMnDoc_UseInSave);
    twin ? trace.gr04Caption(summary) : trace.line(summary);
    if (save && full && r.IDMnDoc_UseInSave == 0)
        failAt(104);
}

// Saved without a voucher, an edited document takes its rows out of the
// voucher it had, and that voucher goes when nothing is left in it. Several
// documents saved into one voucher keep the caller's voucher while it is
// there.
void FinalSave::leaveVoucher(FinalSaveRequest &r)
{
    const bool hadOne = m_kind->postsVoucher && !r.Ts_NewDoc && r.IdMain_4Work > 0;
    const qint64 gone = hadOne ? VoucherHeaderStep(m_ctx).leaveVoucher(r.IdMain_4Work, r.ID_Input) : 0;
    if (!r.TS4_MultiSave || (gone != 0 && gone == r.IDMnDoc_UseInSave))
        r.IDMnDoc_UseInSave = 0;
}

// What the database gave the document. The step may fail without failing
// the save: it runs in a savepoint, and a failure only leaves an edit as it
// was.
void FinalSave::showAssignedNumbers(FinalSaveRequest &r, bool twin)
{
    const FinalSaveRequest::Shown before = r.shown;
    try {
        SavepointScope step(m_ctx.db);
        if (m_ctx.stepHook)
            m_ctx.stepHook(301);
        readBack(r, twin);
        if (step.keep())
            return;
    } catch (const std::exception &) {
    }
    // Only what the form shows is lost; the document itself is stored.
    r.shown = before;
}

void FinalSave::readBack(FinalSaveRequest &r, bool twin)
{
    using Stored = DocumentKindProfile::StoredHeader;
    DocumentServices services(m_ctx);
    switch (m_kind->readBack) {
    case Stored::MainChek: {
        if (!twin) {
            r.shown.Edt_IDWokInput = number(r.IdMain_4Work);
            return;
        }
        TMainAndRow_ChekLv01 record;
        services.PRO_Get_1MainRowChek(0, r.IdMain_4Work, record);
        r.shown.Edt_IDWokInput = number(record.Id_Main);
        return;
    }
    case Stored::MainWorkOnStuff: {
        TMain1WorkStuff record;
        services.PRO_Get_1MainWorkStuff(r.IdMain_4Work, record);
        r.shown.Edt_IDWokInput = number(record.Id_WokInput);
        if (r.Edt_PaperNum.trimmed().isEmpty())
            r.shown.Edt_PaperNum = record.PaperNum;
        return;
    }
    case Stored::MainMadeStuff: {
        ProductionHeaders headers(m_ctx);
        headers.PRO_Get_1MainMadeStuff(quint32(r.IdMain_4Work), 0, QString(), QString());
        r.shown.Edt_IDWokInput = number(headers.Main1MadeStuff.Id_WorkInput);
        if (r.Edt_PaperNum.trimmed().isEmpty())
            r.shown.Edt_PaperNum = number(headers.Main1MadeStuff.PaperNum);
        return;
    }
    case Stored::None:
        return;
    }
}

// Step 306: the rows, and the sub-rows of a production by receipt, stored in
// the save's transaction. A refused row fails the save here.
int FinalSave::storeRows(FinalSaveRequest &r, bool twin)
{
    MemoryTable *t = r.MemTableEh_Work;
    if (!r.TS4_WorkOn_MemTable || !t || !t->Active() || t->IsEmpty())
        return 0;
    const SaveTrace trace(m_ctx.trace);
    enter(306, twin ? QString() : u" -MmTbRc:"_s + rowCount(r));
    int applied = 0;
    try {
        if (!twin) {
            t->Edit();
            t->Post();
            trace.line(u"SvFn- Bef_MemTbRowUpDate: "_s + rowCount(r));
        }
        applied = writeChanges(*t, r.RowWriter, !r.Ts_NewDoc, r.RowsWriter);
        if (twin)
            trace.line(u"SvFn- Ts4_MemTbRowUpDate_2NextLv: "_s + number(applied));
        else
            trace.line(u"SvFn- Aft_MemTbRowUpDate: "_s + number(applied) + u" -RcCn:"_s + rowCount(r));
        tieSubRows(r);
    } catch (const SaveStepFailed &) {
        throw;
    } catch (const std::exception &e) {
        reportFailure(e, u"MemTableEh_Work.ApplyUpdates"_s);
        failAt(306);
    }
    enter(307);
    return applied;
}

// Production by receipt with one made row: every sub-row belongs to it, made
// without a bill of material.
void FinalSave::tieSubRows(FinalSaveRequest &r)
{
    MemoryTable *t = r.MemTableEh_Work;
    MemoryTable *sub = r.MemTableEh4_WorkSubRow;
    if (m_kind->afterRows != DocumentKindProfile::AfterRows::ProductionByReceipt || !sub || !sub->Active()
        || t->RecordCount() != 1)
        return;
    t->First();
    const QVariant rowId = t->value(u"id"_s);
    SaveTrace(m_ctx.trace).line(u"SvFn- IDTb: "_s + rowId.toString());
    for (sub->First(); !sub->Eof(); sub->Next()) {
        sub->Edit();
        sub->setValue(u"Id_RowMadeStuff"_s, rowId);
        sub->setValue(u"ID_MainMadeStuff"_s, r.IdMain_4Work);
        sub->setValue(u"Id_MainMaterial4Stuff"_s, ProductionCodes::kNoBill);
        sub->Post();
    }
    SaveTrace(m_ctx.trace).line(u"MemSubRow: "_s + number(writeChanges(*sub, r.SubRowWriter)));
}

void FinalSave::writeVoucherRows(FinalSaveRequest &r, bool twin, int applied)
{
    const SaveTrace trace(m_ctx.trace);
    enter(401);
    trace.errorCaption(u"401"_s);
    if (m_kind->settlement)
        applied = int(DocumentServices(m_ctx).PRO_PreSellOrBuy_2_SellOrBuy(r.IdMain_4Work, r.MaskDate, 6,
                                                                           m_ctx.app.UserID, r.IDMnDoc_UseInSave));
    r.shown.Edt_DecisiveNum = u"0"_s;
    trace.errorCaption(u"Id: "_s + number(r.ID_Input) + u" -T: "_s + number(applied));
    enter(402);
    if (!m_kind->settlement && applied <= 0 && r.TS4_WorkOn_MemTable) {
        r.IDMnDoc_UseInSave = 0;
        failAt(402);
    }
    trace.errorCaption(u"402"_s);
    enter(403);
    if (!r.PRO_SaveRowDoc) {
        trace.errorCaption(u"403"_s);
    } else if (numberedAtCommit(r)) {
        // The voucher rows name the document by the number it is given as
        // the save commits: they are written then, after it, so that the
        // first save describes the document as every later one does.
        m_numbersAtCommit = true;
        CommitWork::add(m_ctx.db, [this, &r, twin] {
            showAssignedNumbers(r, twin);
            postVoucherRows(r, twin);
        });
    } else {
        postVoucherRows(r, twin);
    }
    enter(404);
    trace.errorCaption(u"404"_s);
}

// A new goods or production document gets its number at the commit of the
// save that writes it (one that runs inside a caller's transaction commits
// with the caller, beyond this save's reach, and keeps the voucher step in
// its place).
bool FinalSave::numberedAtCommit(const FinalSaveRequest &r) const
{
    using Stored = DocumentKindProfile::StoredHeader;
    return r.Ts_NewDoc && (m_kind->readBack == Stored::MainWorkOnStuff || m_kind->readBack == Stored::MainMadeStuff)
           && m_ctx.db.transactionDepth() == 1;
}

// A writer that cannot post the voucher fails the save rather than leave a
// document without its voucher rows.
void FinalSave::postVoucherRows(FinalSaveRequest &r, bool twin)
{
    if (!r.PRO_SaveRowDoc())
        failAt(403);
    SaveTrace(m_ctx.trace).errorCaption(twin ? u"403"_s : u"40303"_s);
}

void FinalSave::manageObjects(FinalSaveRequest &r, bool twin)
{
    using A = DocumentKindProfile::AfterRows;
    using S = DocumentKindProfile::Stock;
    enter(501);
    if (!r.TS4_GoTo_ManageObject)
        return;
    if (m_kind->stock == S::WithoutAverageCost)
        recomputeStock(r, 0);
    else if (m_kind->stock == S::WithAverageCost)
        recomputeStock(r, 1);
    DocumentServices services(m_ctx);
    switch (m_kind->afterRows) {
    case A::DetailRows:
        break;
    case A::Settlement:
        services.PRO_UpDateRemainStuff_PreSell2SaleBuy(r.IdMain_4Work);
        break;
    case A::ProductionByAnalysis:
        services.PRO_CreateEdit_RowSubMadeStuff(r.IdMain_4Work, 1, 1);
        services.PRO_UpDateRemainStuff_4Custom(u"MadeStuff"_s, r.IdMain_4Work, 0, 1);
        break;
    case A::ProductionByReceipt:
        // Its components are the form's; its made row costs what they leave
        // stock at.
        services.costMadeRows(r.IdMain_4Work);
        services.PRO_UpDateRemainStuff_4Custom(u"MadeStuff"_s, r.IdMain_4Work, 0, 1);
        break;
    case A::Separation:
        storeParts(r);
        break;
    case A::None:
        break;
    }
}

void FinalSave::recomputeStock(FinalSaveRequest &r, int averageCost)
{
    DocumentServices services(m_ctx);
    services.PRO_UpDateRemainStuff(0, u"1300/01/01"_s, u"1500/01/01"_s, r.IdMain_4Work, 0, averageCost);
    if (!r.IDStuff_4UpDateRemain.isEmpty())
        services.PRO_UpDateRemainStuff_4Custom(r.IDStuff_4UpDateRemain, r.IdMain_4Work, 0, averageCost);
}

// Additions and deductions of an invoice, and the cars of an order, belong
// to the header just written.
void FinalSave::storeDetailRows(FinalSaveRequest &r)
{
    const std::pair<MemoryTable *, const MemoryTable::Writer *> details[] = {
        {r.MemTb_4Detail01WorkStuff, &r.DetailWriter}, {r.MemTb_4Detail02WorkStuff, &r.Detail02Writer}};
    for (const auto &[d, writer] : details) {
        if (!d || !d->Active())
            continue;
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            d->setValue(u"Id_Main"_s, r.IdMain_4Work);
            d->Post();
        }
        if (d->UpdatesPending())
            writeChanges(*d, *writer);
    }
}

// A separation: the parts belong to the made row of the header just written.
void FinalSave::storeParts(FinalSaveRequest &r)
{
    MemoryTable *d = r.MemTb_4Detail01WorkStuff;
    if (!d)
        return;
    ProductionHeaders headers(m_ctx);
    headers.PRO_Get_1RowMadeStuff(quint32(r.IdMain_4Work), 0, QString(), QString());
    const qint64 madeRow = headers.RowMade1Stuff.IDRow;
    if (madeRow <= 0)
        return;
    if (d->Active()) {
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            d->setValue(u"ID_MainMadeStuff"_s, r.IdMain_4Work);
            d->setValue(u"Id_RowMadeStuff"_s, madeRow);
            d->Post();
        }
        if (d->UpdatesPending())
            writeChanges(*d, r.DetailWriter);
    }
    DocumentServices(m_ctx).PRO_UpDateRemainStuff_4Custom(u"MadeStuff"_s, r.IdMain_4Work, 0, 1);
}

void FinalSave::keepStoredRows(FinalSaveRequest &r)
{
    mergeCache(r.MemTableEh_Work, m_ctx.db);
    mergeCache(r.MemTableEh4_WorkSubRow, m_ctx.db);
    mergeCache(r.MemTb_4Detail01WorkStuff, m_ctx.db);
    mergeCache(r.MemTb_4Detail02WorkStuff, m_ctx.db);
}
