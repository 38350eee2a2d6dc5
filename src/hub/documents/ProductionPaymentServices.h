#pragma once

#include <QString>
#include <QtGlobal>

class HubEnvironment;
class ProcParams;

// The header writers of the document kinds besides goods documents and
// vouchers: bills of material and parts definitions, production and
// separation sheets with their consumed components, settlements of
// pre-invoices and their conversion into invoices, cheque, cash and bank
// headers, the last holder and status of cheque lines and the leaves of
// cheque books. Each binds its arguments in a fixed order to one procedure,
// takes the fiscal period and the user from the run-time state where the
// procedure wants them, and answers its Expr1. A failure is reported (with a
// box, except the cheque-status update) and answers 0 (-1 for the cheque
// book).
class ProductionPaymentServices
{
public:
    explicit ProductionPaymentServices(HubEnvironment &env) : m_env(env) {}

    // ID4_Work 1 create, 2 edit, 3 delete.
    quint32 PRO_CreateEdit_MainMaterial4Stuff(quint32 Id_In, quint32 Id_Stuff_In, const QString &StuffDesc_In,
                                              const QString &DocDate_In, qint64 Fee_In, int CostTime_In,
                                              quint32 ID_Input_In, quint32 Id_CreateUser_In, quint32 Id_EditUser_In,
                                              const QString &Explanation_In, quint16 ID4_Work, int IDStore_In);
    quint32 PRO_CreateEdit_MainMadeStuff(quint32 Id_In, quint32 IDInput_In, int Id_Acc_In, const QString &AccDesc_In,
                                         int IDTafsili_In, int IDDoc_In, const QString &DocDate_In,
                                         quint32 PaperNum_In, quint32 Id_CreateUser_In, quint32 Id_EditUser_In,
                                         const QString &Explanation_In, quint16 ID4_Work);
    void PRO_CreateEdit_RowSubMadeStuff(quint32 IDMain_MadeStuff, qint16 ID4_TypeFee, qint16 ID_Work);
    quint32 PRO_CreateEdit_OnePayment4Sale(quint32 Id_In, quint32 IdMain_In, quint32 IDMainWorkStuff_In,
                                           const QString &WordDate_In, quint32 Id_CreateUser_In,
                                           quint32 Id_EditUser_In, quint32 IDWork);
    // Nothing is called and 0 answered for IdMain_In 0.
    quint32 PRO_PreSellOrBuy_2_SellOrBuy(quint32 IdMain_In, const QString &DocDate_In, quint32 IDInput_Work,
                                         quint32 IDCreateUser_In);
    // A header id of 0 or less is created (operation 1), any other edited (2).
    quint32 PRO_CreateEdit_MainChek(int ID_Row, int ID_Doc, const QString &DocDate, const QString &PaperNum,
                                    int Id_Acc, const QString &AccDesc, const QString &Explanation, int Id_WorkUser,
                                    int ID_Input, qint16 CommericalType, int IDTafsili_In, double ProfitCent_In);
    // The ids reach the procedure whole, however many lines they name.
    void PRO_AU_UpDateRowChek_AccLastStatus(int IdAccLast_In, int IDAccLastTafsili_In, int IdStatus_In,
                                            const QString &DateLastWork_In, const QString &IDRow_4UpDate);
    int PRO_AU_UpDateCheckBook(int Id_In, int IDAcc_In, int IDTafsili_In, int IdMain4MainCheck,
                               const QString &SerialCheck_In, const QString &SayyadNum_In, int IdSource_In,
                               qint16 IdStatus_In, const QString &WorkDate_In, int IDWork);

private:
    qint64 call(const QString &procedure, const ProcParams &params, const QString &location, qint64 onFailure = 0);
    int years() const;
    int user() const;

    HubEnvironment &m_env;
};
