#pragma once

#include "hub/documents/DocumentDispatchOpeners.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DataSet;

struct DocumentEngineContext;
struct TMainAndRow_ChekLv01;

// Edit and delete of a document of any kind, often asked on one of its
// voucher rows: the user's right on the kind's rights column, then the
// final-voucher rule, then the kind's own questions and action. A kind
// without a rights column of its own is handled as a voucher.
//
// Deleting a document with its voucher is one transaction: when the
// document cannot be deleted, its voucher stays and the user is told. A
// voucher merged with other documents' rows loses only the document's own
// rows.
class DocumentDispatchers
{
public:
    static constexpr int kVoucherKind = 250;
    static constexpr int kForced = 151;
    static constexpr int kVoucherDeleteWork = 105080;

    DocumentDispatchers(DocumentEngineContext &ctx, DocumentDispatchOpeners openers)
        : m_ctx(ctx), m_openers(std::move(openers))
    {
    }

    void PRO_Ed_4AllDoc(int InpUnitCode_4Edit, quint32 IdMnInpUnit_4Edit, quint32 IdMnDoc_4Edit,
                        quint32 IDRowDoc_4Edit);
    // IDStuff_Exp4Del: the goods whose stock is recomputed afterwards, ids
    // between commas.
    bool PRO_Del_ComboAllDoc_WithCase(int ID_CaseDoc, quint32 ID_In4Del, bool Force4Del, quint16 Del_WhatPart,
                                      bool Question_4Del, const QString &IDStuff_Exp4Del);
    int PRO_Del4AllCheckCashBank(int ID_InputDoc, int ID_4Del, int ID_MainChek, qint16 Force2Del);

    // The shared entry form class that edits a kind.
    QString entryFormClass(int kind) const;

private:
    struct Confirmation
    {
        QString first;
        QStringList further;
        qint64 voucherId = 0;
        bool known = false;
    };

    bool hasRight(const QString &column, quint16 right) const;
    bool isAdministrator() const;
    qint64 decisiveNumber(qint64 id, int kind);
    bool mayPassFinalRule(qint64 id, int kind, bool deleting);
    bool ask(const QString &text, const QString &caption) const;
    void refuse(const QString &text, const QString &caption, const QString &button) const;
    void openForEdit(int kind, quint32 source, quint32 voucher, quint32 row);
    Confirmation confirmationOf(int kind, quint32 id);
    bool deleteVoucher(qint64 voucherId, bool force, quint16 part);
    bool deleteOfKind(int kind, quint32 id, qint64 voucherId, bool force, quint16 part, const QString &goods);
    static QString versionedTableOf(int kind);
    void claimForDelete(int kind, quint32 id);
    bool sharesVoucher(qint64 voucherId, int kind, quint32 id);
    // True when a row of the voucher is a document's posting (it names its
    // document): the voucher form may not delete it under the document.
    bool holdsDocumentRows(qint64 voucherId);
    bool refusesVoucherHoldingDocuments(quint32 voucherId);
    DataSet rowsOfVoucher(qint64 voucherId);
    bool deleteVoucherPart(int kind, quint32 id, qint64 voucherId);
    bool deleteGoodsDocument(int kind, quint32 id, qint64 voucherId, bool force, quint16 part, const QString &goods);
    bool deleteProduction(int kind, quint32 id, qint64 voucherId, bool force, quint16 part, const QString &goods);
    bool madeBySettlement(quint32 id);
    bool deleteBillOfMaterial(int kind, quint32 id);
    void recomputeStock(const QString &goods, qint64 document, int averageCost);
    // Why a cheque line may not be deleted; empty when it may.
    QString deleteRefusal(qint64 lineId);
    bool readLine(qint64 lineId, TMainAndRow_ChekLv01 &line);
    void report(const std::exception &error, bool box, const QString &location) const;

    DocumentEngineContext &m_ctx;
    DocumentDispatchOpeners m_openers;
};
