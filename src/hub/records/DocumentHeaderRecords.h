#pragma once

#include "hub/documents/DocumentRecords.h"
#include "hub/records/TMain1Doc.h"

#include <QString>

class HubEnvironment;
class QWidget;

// The hub's current voucher header (Main1Doc), cheque, cash or bank line
// (MainAndRow_ChekLv01) and goods-document header (Main1WorkStuff). Only
// the voucher fetcher and the payment picker's chosen row raise the
// selection flag.
class DocumentHeaderRecords
{
public:
    DocumentHeaderRecords(HubEnvironment &env, bool &selectFlag) : m_env(env), m_selectFlag(selectFlag) {}

    TMain1Doc Main1Doc;
    TMainAndRow_ChekLv01 MainAndRow_ChekLv01;
    TMain1WorkStuff Main1WorkStuff;

    // Callers pass the same id as both bounds. The flag is raised whenever
    // the answer opened, also when no voucher matched.
    void PRO_Get_1Doc_Of_MainDoc(int IDDoc01, int IDDoc02, int DecesiveNum_Doc01, int DecesiveNum_Doc02,
                                 qint16 DayNum01, qint16 DayNum02, const QString &DocDate01,
                                 const QString &DocDate02, qint16 DocType_In, int IdCreate_User, int IdEdit_User,
                                 qint16 Ts4Print_In);
    void loadVoucher(int id) { PRO_Get_1Doc_Of_MainDoc(id, id, 0, 0, 0, 0, QString(), QString(), 0, 0, 0, 0); }

    void PRO_Get_1MainRowChek(int IDRow_In, int IdMain_In);
    void PRO_Get_1MainWorkStuff(quint32 IdMain_In);
    // The invoice picker's chosen row: raises the flag when the header
    // exists, takes the fields a payment needs and closes FormSender.
    void PRO_WorkStuffInPayment_2Variant(QWidget *FormSender, quint32 IdMain_In);
    // Kept for the payment forms that call it; it does nothing.
    void PRO_ViewsPayment4WorkStuff(int IdAcc, int IDMainWorkStuff2Payment, int IDMnDoc4UseInSave, int Id4WorkStuff,
                                    int InpUnitCode4WorkStuff2Payment, const QString &Work2AccName,
                                    const QString &Work2PaperNumber, const QString &DocDate4WorkStuff,
                                    qint64 Work2FeeFinal, qint64 Work2FinalRemain4Acc, bool Work2Ts4NewDoc,
                                    const QString &Work2AccCaption, const QString &Work2SellerCaption,
                                    const QString &Work2PaperNumCaption, const QString &Work2Transferee,
                                    const QString &Work2CarNumber, const QString &Work2Caption,
                                    const QString &Work2TaxGet, const QString &Work2CentGet)
    {
    }

private:
    HubEnvironment &m_env;
    bool &m_selectFlag;
};
