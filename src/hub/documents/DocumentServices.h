#pragma once

#include "database/vocabulary/DocumentKindProfile.h"
#include "hub/documents/DocumentHeader.h"
#include "hub/documents/DocumentRecords.h"

#include "platform/data/ProcParams.h"

#include <QString>

class MemoryTable;
struct DocumentEngineContext;

// The hub's write and read services that a document save is made of: the
// voucher header, the cheque and invoice headers, their read-back, the row
// tests and the stock recomputation. A failed call is reported through the
// error reporter (with a box) and answers 0 or false; the caller decides at
// which step that fails the save.
class DocumentServices
{
public:
    explicit DocumentServices(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    qint64 PRO_CreateEdit_MainDoc(const TMainDocHeader &header);
    // The document header through the kind's writer (PRO_CreateEdit_MainChek,
    // PRO_CreateEdit_MainWork_OnStuff, PRO_CreateEdit_OnePayment4Sale,
    // PRO_CreateEdit_MainMaterial4Stuff, PRO_CreateEdit_MainMadeStuff); the
    // header id, or 0. rows: the document's rows (a settlement reads its
    // first one).
    qint64 writeHeader(DocumentKindProfile::HeaderWriter writer, const DocumentHeader &header,
                       const DocumentHeaderIds &ids, const MemoryTable *rows = nullptr);
    // Many headers of one writer in one call of its bulk procedure (its
    // name with "_Rows"), each stored as writeHeader stores it: their ids in
    // the same order, 0 for a header not written; every one 0 when the call
    // failed, which is reported.
    QList<qint64> writeHeaders(DocumentKindProfile::HeaderWriter writer, const QList<DocumentHeader> &headers,
                               const QList<DocumentHeaderIds> &ids);

    bool PRO_Get_1MainRowChek(qint64 IDRow_In, qint64 IdMain_In, TMainAndRow_ChekLv01 &record);
    bool PRO_Get_1MainWorkStuff(qint64 IdMain_In, TMain1WorkStuff &record);

    // Day of the solar date within its year, 1 for "/01/01".
    static int PRO_GetDay_4DayNumDoc(const QString &DocDate_4Work, const QString &StartDaty);

    // Whether the voucher holds only rows of the document IdMain_4Work, so
    // that it may move with the document to a new date.
    bool PRO_TsRowDoc_4OneImpUnit(qint64 Id_MainDoc, int ID_Input, MemoryTable *MemTableEh_Work,
                                  qint64 IdMain_4Work);
    bool PRO_TsExist_RowInSubTable_FromMainTable(qint64 ID_InMainTable, const QString &Where_Tx, int ID_Input);
    qint64 PRO_GetDecisiveNum_4MainDoc(qint64 IdMain_4Work, int InpUnitCode_In);
    qint64 PRO_DelSome_RowDoc(qint64 Id_Main, int InpUnit_Code, qint64 Id_InpUnit);
    // The rows of one account that one source wrote into one voucher.
    qint64 PRO_DeleteRowDoc_WithIDAcc(qint64 IdMain_In, qint64 IDAcc_In, int InpUnitCode_In, qint64 IdInpUnit_In);
    // The id of the first voucher of the period with the document type; 0 when none.
    qint64 voucherOfDocType(int DocType_In);

    // Operations of the goods and production areas that a save runs. Each
    // is part of the save: a failure is thrown, and so is a procedure this
    // program does not have (yet), with a message that names it, so that a
    // save never skips a step silently.
    void PRO_UpDateRemainStuff(qint64 IDStuff, const QString &StartDate, const QString &EndDate, qint64 IdWorkStuff,
                               int WhatUnit, int TS4_AVGFee);
    void PRO_UpDateRemainStuff_4Custom(const QString &IdStuff_4Edit, qint64 IdWorkStuff, int WhatUnit,
                                       int TS4_AVGFee);
    qint64 PRO_UpDateRemainStuff_PreSell2SaleBuy(qint64 IDMain_Payment4Sale_In);
    void PRO_CreateEdit_RowSubMadeStuff(qint64 IDMain_MadeStuff, int ID4_TypeFee, int ID_Work);
    // A production's made rows costed at what their components leave stock
    // at (the derivation of PRO_CreateEdit_RowSubMadeStuff does it too).
    void costMadeRows(qint64 IDMain_MadeStuff);
    // Turns the settled pre-invoices into invoices; 0 without a settlement.
    // IDDoc_In: the settlement's voucher, through which the invoices made post.
    qint64 PRO_PreSellOrBuy_2_SellOrBuy(qint64 IdMain_In, const QString &DocDate_In, int IDInput_Work,
                                        qint64 IDCreateUser_In, qint64 IDDoc_In = 0);
    // Throws the refusal of a save that needs a procedure of another area
    // that is not registered.
    void requireProcedure(const QString &name) const;

private:
    qint64 expr1Of(const QString &procedure, const ProcParams &params, const QString &location);
    void report(const std::exception &error, const QString &location) const;

    DocumentEngineContext &m_ctx;
};
