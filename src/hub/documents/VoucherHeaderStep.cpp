#include "hub/documents/VoucherHeaderStep.h"

#include "database/vocabulary/DocumentKinds.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/documents/SaveTrace.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/SavepointScope.h"
#include "shared/TAppDetail.h"

VoucherHeaderStep::Stored VoucherHeaderStep::storedVoucherOf(qint64 documentId, int kind, const QString &formDate)
{
    using S = DocumentKindProfile::StoredHeader;
    DocumentServices services(m_ctx);
    switch (DocumentKinds::profileOf(kind).storedHeader) {
    case S::MainChek: {
        TMainAndRow_ChekLv01 r;
        services.PRO_Get_1MainRowChek(0, documentId, r);
        return {r.ID_Doc, r.DocDate, false};
    }
    case S::MainWorkOnStuff: {
        TMain1WorkStuff r;
        services.PRO_Get_1MainWorkStuff(documentId, r);
        return {r.ID_Doc, r.DocDate, false};
    }
    case S::MainMadeStuff: {
        // A production without a voucher yet takes the form's date and gets
        // its first voucher as a new document would.
        ProductionHeaders headers(m_ctx);
        headers.PRO_Get_1MainMadeStuff(quint32(documentId), 0, QString(), QString());
        const qint64 voucher = headers.Main1MadeStuff.ID_Doc;
        return {voucher, voucher == 0 ? formDate : headers.Main1MadeStuff.DocDate, voucher == 0};
    }
    case S::None:
        break;
    }
    return {};
}

DataSet VoucherHeaderStep::voucherHeader(qint64 voucherId) const
{
    ProcParams p{{QStringLiteral("@IDDoc01"), voucherId}, {QStringLiteral("@IDDoc02"), voucherId}};
    for (const char *none : {"@DecesiveNum_Doc01", "@DecesiveNum_Doc02", "@DayNum01", "@DayNum02", "@DocType_In",
                             "@IdCreate_User", "@IdEdit_User", "@Ts4Print_In"})
        p.add(QString::fromLatin1(none), 0);
    p.add(QStringLiteral("@DocDate01"), QString(""));
    p.add(QStringLiteral("@DocDate02"), QString(""));
    p.add(QStringLiteral("@YearsID_In"), m_ctx.app.YearsID);
    return m_ctx.caller.call(QStringLiteral("AV_ViewMainDoc"), p);
}

qint64 VoucherHeaderStep::PRO_SaveMainDoc_OtherSaveDoc(const QString &MaskDate, MemoryTable *MemTableEh_4Work,
                                                       bool Ts_NewDoc, qint64 IDMain_InThisTable_4Work, int ID_Input,
                                                       const QString &ExplanTxt_4MainDoc, int DocType_Doc)
{
    DocumentServices services(m_ctx);
    Stored stored = Ts_NewDoc ? Stored{} : storedVoucherOf(IDMain_InThisTable_4Work, ID_Input, MaskDate);
    // A document whose voucher is gone (deleted in the voucher form, or a
    // merged voucher emptied and removed while a voucherless document still
    // named it) gets its voucher as a new document would: updating a header
    // that no longer exists would fail the save.
    const DataSet storedHeader = stored.voucherId > 0 ? voucherHeader(stored.voucherId) : DataSet();
    if (stored.voucherId > 0 && storedHeader.IsEmpty())
        stored = {0, MaskDate, true};
    const SaveTrace trace(m_ctx.trace);
    trace.line(QStringLiteral("GetData=> IDMnDoc_4Work: ") + QString::number(stored.voucherId));
    trace.line(QStringLiteral("GetData=> DocDate_Last: ") + stored.date);

    // The voucher rows name the document by the kind it is stored under.
    const int source = DocumentKinds::storedKindOf(ID_Input);
    int work = 1;
    if (!Ts_NewDoc && !stored.countsAsNew && stored.voucherId > 0) {
        const bool alone = services.PRO_TsRowDoc_4OneImpUnit(stored.voucherId, source, MemTableEh_4Work,
                                                             IDMain_InThisTable_4Work);
        // A voucher shared with other documents, or made by a merge, keeps
        // its header on a save that leaves it on its day: its source kind,
        // type, status and text are not the saving document's to rewrite.
        const bool merged = storedHeader.value(QStringLiteral("GroupNum")).toInt() != 0;
        if (MaskDate == stored.date && (!alone || merged))
            return stored.voucherId;
        if (MaskDate == stored.date || alone)
            work = 2;
    }
    // A document leaving a shared voucher takes its postings with it, so the
    // old voucher does not keep rows the new one gets again. The answer is
    // not needed, and a failure undoes only this step.
    if (work == 1 && stored.voucherId > 0) {
        SavepointScope step(m_ctx.db);
        services.PRO_DelSome_RowDoc(stored.voucherId, source, IDMain_InThisTable_4Work);
        step.keep();
    }

    const QString title = DocumentKinds::voucherTitleOf(ID_Input);
    const QString explanation = ExplanTxt_4MainDoc.trimmed();
    TMainDocHeader header;
    header.Id_In = work == 2 ? stored.voucherId : 0;
    header.DayNum_In = DocumentServices::PRO_GetDay_4DayNumDoc(MaskDate, QString());
    header.DocDate_In = MaskDate;
    header.Explanation_In = explanation.isEmpty() ? title : title + QStringLiteral("- ") + explanation;
    header.DocType_In = DocType_Doc;
    header.Ts4StatusDoc_In = DocumentKinds::voucherStatusOf(ID_Input);
    header.InpUnit_Code_In = ID_Input;
    header.Work_ID = work;
    return services.PRO_CreateEdit_MainDoc(header);
}

qint64 VoucherHeaderStep::leaveVoucher(qint64 documentId, int kind)
{
    const qint64 voucher = storedVoucherOf(documentId, kind, QString()).voucherId;
    if (voucher <= 0)
        return 0;
    const bool kept = m_ctx.caller
                          .call(QStringLiteral("AA_LeaveVoucher"),
                                {{QStringLiteral("@Id_Main"), voucher},
                                 {QStringLiteral("@InpUnit_Code"), DocumentKinds::storedKindOf(kind)},
                                 {QStringLiteral("@Id_InpUnit"), documentId}})
                          .Expr1()
                      == 1;
    return kept ? 0 : voucher;
}
