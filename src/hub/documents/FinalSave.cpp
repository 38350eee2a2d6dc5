#include "hub/documents/FinalSave.h"

#include "database/vocabulary/DocumentKinds.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SaveStepFailed.h"
#include "hub/documents/SaveTrace.h"
#include "hub/documents/VoucherHeaderStep.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TransactionScope.h"
#include "platform/widgets/MsgDlgTypes.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

bool isSettlement(int kind)
{
    return kind == 601 || kind == 701;
}

bool recomputesWithoutAverage(int kind)
{
    return kind == 6 || kind == 16 || kind == 602722;
}

bool recomputesWithAverage(int kind)
{
    return kind == 7 || kind == 15 || kind == 601701 || kind == 601722 || kind == 607706;
}

QString number(qint64 n)
{
    return QString::number(n);
}

// Rows of a memory table that are written in the save's transaction; the
// cache is merged only after the transaction commits.
int writeChanges(MemoryTable &table, const MemoryTable::Writer &writer)
{
    if (table.state() == MemoryTable::State::Edit || table.state() == MemoryTable::State::Insert)
        table.Post();
    if (!writer)
        throw DbError(QStringLiteral("The rows have no writer"));
    int applied = 0;
    for (const MemoryTable::Change &change : table.changes()) {
        writer(change);
        ++applied;
    }
    return applied;
}

void mergeCache(MemoryTable *table, Database &db)
{
    if (table && table->Active() && table->UpdatesPending())
        table->ApplyUpdates(db, [](const MemoryTable::Change &) {});
}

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
        m_ctx.prompts.reportError(&error, true, QString(), p(what));
    }
    return 0;
}

bool FinalSave::run(FinalSaveRequest &r, bool twin)
{
    const qint64 headerBefore = r.IdMain_4Work;
    const qint64 voucherBefore = r.IDMnDoc_UseInSave;
    m_step = 100;
    bool written = false;
    try {
        TransactionScope tx(m_ctx.db);
        writeDocument(r, twin);
        tx.commit();
        written = true;
        // Numbers are given as the save commits (DocumentNumbers).
        showAssignedNumbers(r, twin);
    } catch (const SaveStepFailed &) {
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("PRO_SaveFinalLV_OtherSaveDoc"));
    }
    if (!written) {
        // Nothing was written, so the form keeps the ids it had.
        r.IdMain_4Work = headerBefore;
        r.IDMnDoc_UseInSave = voucherBefore;
        r.shown = {};
        showFailure();
        return false;
    }
    keepStoredRows(r);
    if (!r.TS4_GoTo_ManageObject)
        return true;
    SaveTrace(m_ctx.trace).step(503);
    if (r.TS4GoTo_StatusObject_AfterSaveDoc && r.PRO_StatusObject_AfterSaveDoc)
        r.PRO_StatusObject_AfterSaveDoc();
    SaveTrace(m_ctx.trace).step(504, p(" -Final"));
    return true;
}

void FinalSave::showFailure()
{
    if (!m_ctx.prompts.message)
        return;
    m_ctx.prompts.message(QStringLiteral("شماره خطای شبکه  :  ") + QStringLiteral("\r\r") + number(m_step),
                          QStringLiteral("خطای شبکه"), QStringLiteral("بستن"), mtError);
    m_ctx.prompts.message(QStringLiteral("خطا در ذخیره") + QStringLiteral("\r\r") + QStringLiteral("سند مربوطه ذخیره نشد"),
                          QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

void FinalSave::writeDocument(FinalSaveRequest &r, bool twin)
{
    const SaveTrace trace(m_ctx.trace);
    enter(100, twin ? QString() : p(" -ID_Input: ") + number(r.ID_Input));
    m_sellerId = idOf(r.Edt_IDSaller, "Edt_IDSaller");
    enter(101, twin ? QString() : p(" -MmTbRc: ") + rowCount(r));
    m_distributorId = idOf(r.Edt_DistributionID, "Edt_DistributionID");
    enter(102);
    m_driverId = idOf(r.Edt_DriverCarID, "Edt_DriverCarID");
    enter(103, twin ? QString() : (r.Ts_NewDoc ? p(" -NewDoc") : p(" -EditDoc")));
    bool postsVoucher = false;
    writeVoucherHeader(r, twin, postsVoucher);

    enter(200);
    r.IdMain_4Work = writeDocumentHeader(r);
    enter(202);
    if (r.IdMain_4Work == 0)
        failAt(202);

    // The read-back of step 301 waits until the save has committed: the
    // numbers are given then. It may fail without failing the save, so its
    // seam is called inside its own guard.
    m_step = 301;
    trace.step(301);
    enter(302, twin ? QString() : p(" -MmTbRc:") + rowCount(r));
    r.shown.Edt_IdMain = number(r.IdMain_4Work);
    enter(303, twin ? QString() : p(" -MmTbRc:") + rowCount(r));
    if (r.TS4_WorkOn_MemTable && r.MemTableEh_Work && r.MemTableEh_Work->Active())
        RowCheck::stampHeaderId(*r.MemTableEh_Work, r.IdMain_4Work);
    enter(304, twin ? QString() : p(" -MmTbRc:") + rowCount(r));
    if (isSettlement(r.ID_Input) && r.MemTableEh_Work && !r.MemTableEh_Work->IsEmpty()) {
        r.MemTableEh_Work->First();
        r.MemTableEh_Work->Delete();
    }
    enter(305, twin ? QString() : p(" -MmTbRc:") + rowCount(r));
    trace.errorCaption(p("305"));
    const int applied = storeRows(r, twin);

    trace.errorCaption(number(m_step));
    if (r.TS4_WorkOn_MemTable
        && !DocumentServices(m_ctx).PRO_TsExist_RowInSubTable_FromMainTable(r.IdMain_4Work, QString(), r.ID_Input))
        failAt(m_step);
    writeVoucherRows(r, twin, applied);
    manageObjects(r, twin);
}

void FinalSave::writeVoucherHeader(FinalSaveRequest &r, bool twin, bool &postsVoucher)
{
    const SaveTrace trace(m_ctx.trace);
    bool save = r.Ts4_SaveDoc;
    bool full = r.Ts4_FullRowDoc;
    if (DocumentKinds::postsNoVoucher(r.ID_Input))
        save = full = false;
    if (!twin) {
        trace.line(p("IdMn_4W: ") + number(r.IdMain_4Work));
        trace.line(p("IDInp: ") + number(r.ID_Input));
        trace.line(p("DocTp: ") + number(r.DocType_Doc));
    }
    postsVoucher = save || full;
    if (postsVoucher)
        r.IDMnDoc_UseInSave = VoucherHeaderStep(m_ctx).PRO_SaveMainDoc_OtherSaveDoc(
            r.MaskDate, r.MemTableEh_Work, r.Ts_NewDoc, r.IdMain_4Work, r.ID_Input, QString(), r.DocType_Doc);
    else if (!r.TS4_MultiSave)
        r.IDMnDoc_UseInSave = 0;
    enter(104);
    const QString summary = p("IDInp: ") + number(r.ID_Input) + p(" -MT: ") + rowCount(r) + p(" -IdMn: ")
                            + number(r.IdMain_4Work) + p(" -IdDc: ") + number(r.IDMnDoc_UseInSave);
    twin ? trace.gr04Caption(summary) : trace.line(summary);
    if (save && full && r.IDMnDoc_UseInSave == 0)
        failAt(104);
}

qint64 FinalSave::writeDocumentHeader(FinalSaveRequest &r)
{
    DocumentServices services(m_ctx);
    const int kind = r.ID_Input;
    const qint64 user = m_ctx.app.UserID;
    if (DocumentKinds::isChequeKind(kind)) {
        TMainChekHeader h;
        h.ID_Row = r.IdMain_4Work;
        h.ID_Doc = r.IDMnDoc_UseInSave;
        h.DocDate = r.MaskDate;
        h.PaperNum = r.Edt_PaperNum;
        h.Id_Acc = idOf(r.Edt_IDAcc, "Edt_IDAcc");
        h.AccDesc = r.Edt_DescName;
        h.Explanation = r.Edt_Explan;
        h.Id_WorkUser = user;
        h.ID_Input = kind;
        h.CommericalType = r.CommericalTypeCheck;
        h.IDTafsili_In = r.IDTafsili_In;
        return services.PRO_CreateEdit_MainChek(h);
    }
    if (DocumentKinds::isGoodsKind(kind)) {
        TMainWorkOnStuffHeader h;
        h.Id_In = r.IdMain_4Work;
        h.DocDate_In = r.MaskDate;
        h.PaperNum_In = r.Edt_PaperNum;
        h.IdReference_In = r.IdReference_4In;
        h.OrderUse_In = r.OrderUse4_In;
        h.IDTafsili_In = r.IDTafsili_In;
        h.IDAcc_In = idOf(r.Edt_IDAcc, "Edt_IDAcc");
        h.AccDesc_In = r.Edt_DescName;
        h.IdAcc02_In = r.IdAcc02_4In;
        h.AccDesc02_In = r.AccDesc02_4In;
        h.WorkDate_In = r.DatePayment_4WorkStuff;
        h.WorkDate02_In = r.WorkDate02_4In;
        h.IDDoc_In = r.IDMnDoc_UseInSave;
        h.Discount01_In = r.Fee_DiscountDown01;
        h.Discount02_In = r.Cent_DiscountDown02;
        h.Tax01_In = r.Tax01;
        h.Tax02_In = r.Tax02;
        h.Explanation_In = r.Edt_Explan;
        h.CarNumber_In = r.Edt_CarNum;
        h.Transferee_In = r.Edt_Trans;
        h.IDSaller_In = m_sellerId;
        h.ID4Distribution_In = m_distributorId;
        h.ID4DriverCar_In = m_driverId;
        h.IDInput_In = kind;
        h.Ts4Print_In = r.Ts4Print_4In;
        h.IdStatus_In = r.IdStatus_4In;
        h.DestinationCityID_In = r.DestinationCityID_4In;
        h.DestinationName_In = r.DestinationName_4In;
        h.DestinationTel_In = r.DestinationTel_4In;
        h.DestinationEcoCode_In = r.DestinationEcoCode_4In;
        h.DestinationPostcode_In = r.DestinationPostcode_4In;
        h.DestinationMelicode_In = r.DestinationMelicode_4In;
        h.DestinationAddress_In = r.DestinationAddress_4In;
        h.Ts_NewSale = r.Ts_NewDoc;
        h.DriverCarNameInWorkStuff = r.DriverCarNameInWorkStuff;
        h.IdCostCentral_In = r.IdCostCentral_In;
        h.IdProjectCentral_In = r.IdProjectCentral_In;
        h.IDTafsiliSaller_In = r.IDTafsiliSaller_In;
        h.IDTafsiliDistribution_In = r.IDTafsiliDistribution_In;
        h.IDTafsiliDriverCar_In = r.IDTafsiliDriverCar_In;
        h.FlyType_In = r.FlyType_In;
        h.IDWork = 1;
        return services.PRO_CreateEdit_MainWork_OnStuff(h);
    }
    const int work = r.Details4ThisWork_Ts4NewWork ? 1 : 2;
    if (kind == 601) {
        MemoryTable *t = r.MemTableEh_Work;
        const bool hasRow = t && t->Active() && !t->IsEmpty();
        if (hasRow)
            t->First();
        return services.callHeaderWriter(
            p("AA_CreateEdit_OnePayment4Sale"),
            {{p("@Id_In"), 0},
             {p("@IdMain_In"), 0},
             {p("@IDMainWorkStuff_In"), hasRow ? t->value(p("IDMainWorkStuff")) : QVariant(0)},
             {p("@WordDate_In"), hasRow ? t->value(p("WorkDate")) : QVariant(QString())},
             {p("@Id_CreateUser_In"), user},
             {p("@Id_EditUser_In"), user},
             {p("@IDWork"), 1}});
    }
    if (kind == 67001 || kind == 67021)
        return services.callHeaderWriter(
            p("AA_CreateEdit_MainMaterial4Stuff"),
            {{p("@Id_In"), r.IdMain_4Work}, {p("@Id_Stuff_In"), idOf(r.Edt_IDAcc, "Edt_IDAcc")},
             {p("@StuffDesc_In"), r.Edt_DescName}, {p("@DocDate_In"), r.MaskDate},
             {p("@Fee_In"), r.Fee4_MaterialStuff}, {p("@CostTime_In"), r.CostTime_In}, {p("@ID_Input_In"), kind},
             {p("@Id_CreateUser_In"), user}, {p("@Id_EditUser_In"), user}, {p("@Explanation_In"), r.Edt_Explan},
             {p("@ID4_Work"), work}, {p("@IDStore_In"), 0}});
    if (kind == 67002 || kind == 67006 || kind == 67022)
        return services.callHeaderWriter(
            p("AA_CreateEdit_MainMadeStuff"),
            {{p("@Id_In"), r.IdMain_4Work}, {p("@IDInput_In"), kind}, {p("@Id_Acc_In"), idOf(r.Edt_IDAcc, "Edt_IDAcc")},
             {p("@AccDesc_In"), r.Edt_DescName}, {p("@IDTafsili_In"), r.IDTafsili_In},
             {p("@IDDoc_In"), r.IDMnDoc_UseInSave}, {p("@DocDate_In"), r.MaskDate},
             {p("@PaperNum_In"), r.Edt_PaperNum.trimmed().toLongLong()}, {p("@Id_CreateUser_In"), user},
             {p("@Id_EditUser_In"), user}, {p("@Explanation_In"), r.Edt_Explan}, {p("@ID4_Work"), work}});
    return r.IdMain_4Work;
}

// What the database gave the document; a failure here only leaves an edit
// as it was.
void FinalSave::showAssignedNumbers(FinalSaveRequest &r, bool twin)
{
    const int kind = r.ID_Input;
    try {
        if (m_ctx.stepHook)
            m_ctx.stepHook(301);
        if (DocumentKinds::isChequeKind(kind)) {
            if (!twin) {
                r.shown.Edt_IDWokInput = number(r.IdMain_4Work);
                return;
            }
            TMainAndRow_ChekLv01 record;
            DocumentServices(m_ctx).PRO_Get_1MainRowChek(0, r.IdMain_4Work, record);
            r.shown.Edt_IDWokInput = number(record.Id_Main);
        } else if (DocumentKinds::isGoodsKind(kind)) {
            TMain1WorkStuff record;
            DocumentServices(m_ctx).PRO_Get_1MainWorkStuff(r.IdMain_4Work, record);
            r.shown.Edt_IDWokInput = number(record.Id_WokInput);
            if (r.Edt_PaperNum.trimmed().isEmpty())
                r.shown.Edt_PaperNum = record.PaperNum;
        }
    } catch (const std::exception &) {
        // Only what the form shows is lost; the document itself is stored.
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
    enter(306, twin ? QString() : p(" -MmTbRc:") + rowCount(r));
    int applied = 0;
    try {
        if (!twin) {
            t->Edit();
            t->Post();
            trace.line(p("SvFn- Bef_MemTbRowUpDate: ") + rowCount(r));
        }
        applied = writeChanges(*t, r.RowWriter);
        if (twin)
            trace.line(p("SvFn- Ts4_MemTbRowUpDate_2NextLv: ") + number(applied));
        else
            trace.line(p("SvFn- Aft_MemTbRowUpDate: ") + number(applied) + p(" -RcCn:") + rowCount(r));
        tieSubRows(r);
    } catch (const SaveStepFailed &) {
        throw;
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("MemTableEh_Work.ApplyUpdates"));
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
    if (r.ID_Input != 67006 || !sub || !sub->Active() || t->RecordCount() != 1)
        return;
    t->First();
    const QVariant rowId = t->value(p("id"));
    SaveTrace(m_ctx.trace).line(p("SvFn- IDTb: ") + rowId.toString());
    for (sub->First(); !sub->Eof(); sub->Next()) {
        sub->Edit();
        sub->setValue(p("Id_RowMadeStuff"), rowId);
        sub->setValue(p("ID_MainMadeStuff"), r.IdMain_4Work);
        sub->setValue(p("Id_MainMaterial4Stuff"), 2000000000);
        sub->Post();
    }
    SaveTrace(m_ctx.trace).line(p("MemSubRow: ") + number(writeChanges(*sub, r.SubRowWriter)));
}

void FinalSave::writeVoucherRows(FinalSaveRequest &r, bool twin, int applied)
{
    const SaveTrace trace(m_ctx.trace);
    enter(401);
    trace.errorCaption(p("401"));
    if (isSettlement(r.ID_Input) && (!m_ctx.registry || m_ctx.registry->contains(p("AU_PreSellOrBuy_2_SellOrBuy"))))
        applied = int(DocumentServices(m_ctx).callHeaderWriter(
            p("AU_PreSellOrBuy_2_SellOrBuy"), {{p("@IdMain_In"), r.IdMain_4Work}, {p("@DocDate_In"), r.MaskDate},
                                                {p("@IDInput_In"), 6}, {p("@IdUser_In"), m_ctx.app.UserID}}));
    r.shown.Edt_DecisiveNum = p("0");
    trace.errorCaption(p("Id: ") + number(r.ID_Input) + p(" -T: ") + number(applied));
    enter(402);
    if (!isSettlement(r.ID_Input) && applied <= 0 && r.TS4_WorkOn_MemTable) {
        r.IDMnDoc_UseInSave = 0;
        failAt(402);
    }
    trace.errorCaption(p("402"));
    enter(403);
    if (r.PRO_SaveRowDoc) {
        // A writer that cannot post the voucher fails the save rather than
        // leave a document without its voucher rows.
        if (!r.PRO_SaveRowDoc())
            failAt(403);
        trace.errorCaption(twin ? p("403") : p("40303"));
    } else {
        trace.errorCaption(p("403"));
    }
    enter(404);
    trace.errorCaption(p("404"));
}

void FinalSave::manageObjects(FinalSaveRequest &r, bool twin)
{
    enter(501);
    if (!r.TS4_GoTo_ManageObject)
        return;
    const int kind = r.ID_Input;
    if (recomputesWithoutAverage(kind))
        recomputeStock(r, 0);
    else if (recomputesWithAverage(kind))
        recomputeStock(r, 1);
    if (DocumentKinds::isGoodsKind(kind) && (!twin || m_ctx.app.Employer2_Ts4UseTafsili != 11))
        storeDetailRows(r);
    DocumentServices services(m_ctx);
    if (kind == 67002 || kind == 67006)
        services.PRO_UpDateRemainStuff_4Custom(p("MadeStuff"), r.IdMain_4Work, 0, 1);
}

void FinalSave::recomputeStock(FinalSaveRequest &r, int averageCost)
{
    DocumentServices services(m_ctx);
    services.PRO_UpDateRemainStuff(0, p("1300/01/01"), p("1500/01/01"), r.IdMain_4Work, 0, averageCost);
    if (!r.IDStuff_4UpDateRemain.isEmpty())
        services.PRO_UpDateRemainStuff_4Custom(r.IDStuff_4UpDateRemain, r.IdMain_4Work, 0, averageCost);
}

// Additions and deductions of an invoice belong to the header just written.
void FinalSave::storeDetailRows(FinalSaveRequest &r)
{
    MemoryTable *d = r.MemTb_4Detail01WorkStuff;
    if (!d || !d->Active())
        return;
    for (d->First(); !d->Eof(); d->Next()) {
        d->Edit();
        d->setValue(p("Id_Main"), r.IdMain_4Work);
        d->Post();
    }
    if (d->UpdatesPending())
        writeChanges(*d, r.DetailWriter);
}

void FinalSave::keepStoredRows(FinalSaveRequest &r)
{
    mergeCache(r.MemTableEh_Work, m_ctx.db);
    mergeCache(r.MemTableEh4_WorkSubRow, m_ctx.db);
    mergeCache(r.MemTb_4Detail01WorkStuff, m_ctx.db);
}
