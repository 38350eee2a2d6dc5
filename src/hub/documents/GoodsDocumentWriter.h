#pragma once

#include "hub/documents/WorkStuffHeaderArgs.h"

#include <QString>
#include <QtGlobal>

class ProcParams;
struct DocumentEngineContext;

// The hub's writers of goods-document headers (MainWorkOnStuff) and lines
// (RowWorkOnStuff): fixed bindings of their arguments onto the two write
// procedures. The fiscal period, the user and the item language always come
// from the run-time state, never from the caller. A failure is reported with
// a box and answers 0, which callers read as "nothing saved".
class GoodsDocumentWriter
{
public:
    // Operation codes of the header write.
    static constexpr int kCreate = 1;
    static constexpr int kEdit = 2;
    static constexpr int kSpreadsheetImport = 8888;
    static constexpr int kTaxCancellation = 666666;
    static constexpr int kTaxCorrection = 6666661;
    // The stamp every header write carries, the same in program and procedure.
    static constexpr int kHeaderStamp = 451207;

    GoodsDocumentWriter(DocumentEngineContext &ctx, int itemLanguage = 0) : m_ctx(ctx), m_itemLanguage(itemLanguage) {}

    // IDWork above 1000 goes unchanged; otherwise 1 for a new header and 2
    // for an edit, by Ts_NewSale.
    static int operationCode(int IDWork, bool Ts_NewSale);

    quint32 PRO_CreateEdit_MainWork_OnStuff(const WorkStuffHeaderArgs &args, bool Ts_NewSale, int IDWork);
    // A header with only the id and the date, sent as a creation request:
    // the tax list's cancelling (666666) and correction (6666661) records.
    quint32 PRO_CreateCancelEdit_MainWork_OnStuff(qint64 Id_In, const QString &DocDate_In, int IDWork);
    qint64 Pro_CreateEdit_RowWork_OnStuff(const WorkStuffRowArgs &row, int ID_Work);

private:
    qint64 call(const QString &procedure, const ProcParams &params, const QString &location);

    DocumentEngineContext &m_ctx;
    int m_itemLanguage;
};
