#pragma once

#include "hub/stock/PostingAccounts.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class GoodsRecords;
class HubEnvironment;
class ProcParams;
class RightsSource;
class StoreRecords;

// The hub's services for stores, goods items, their posting accounts, units
// of measure and the stock recomputation: each binds its arguments to one
// procedure, with the questions and refusals that belong to it. A failed
// call goes to the error reporter (with a box unless told) and answers 0
// (false for the deletes).
class StockServices
{
public:
    // The goods editor, shown modally; answers the id it saved (its
    // Exp_ID_4NewOrEdit), 0 when nothing was saved. multiStore: the editor of
    // the multi-store goods tree.
    using GoodsEditor = std::function<quint32(bool NewStuff, quint32 Imp_ID_4NewOrEdit, quint16 StuffService,
                                              bool multiStore)>;
    // The store editor, shown modally with KeyNum_4Save; answers the key it
    // leaves there.
    using StoreEditor = std::function<quint32(bool newStore, quint32 KeyNum_4Save)>;
    // Opens the create-goods form through the router (form code 2002,
    // caption "ساخت کالا", the id as the object, execute switch, normal
    // show).
    using CreateGoodsOpener = std::function<void(quint32 IDStuffNow)>;

    static const QString kRightsColumn;   // "StrWorkStuff"

    StockServices(HubEnvironment &env, RightsSource &rights, GoodsRecords &goods, StoreRecords &stores,
                  AccountPrompts &prompts)
        : m_env(env), m_rights(rights), m_goods(goods), m_stores(stores), m_prompts(prompts) {}

    void setGoodsEditor(GoodsEditor editor) { m_goodsEditor = std::move(editor); }
    void setStoreEditor(StoreEditor editor) { m_storeEditor = std::move(editor); }
    void setCreateGoodsOpener(CreateGoodsOpener opener) { m_createGoods = std::move(opener); }

    int PRO_CreateEdit_Store(int Id_In, int KeyNum_In, const QString &Name_In, int Creator_In, qint16 Work_ID);
    // Failures are logged without a box.
    int PRO_CreateEdit_IDAcc4StoreStuff(int Id_In, const PostingAccounts &accounts, int Work_ID = 405020);
    quint32 PRO_UpDateMainStuff(quint32 Id_In, quint32 Shakhes_In, quint32 Code_In, quint16 Lv_Stuff_In,
                                const QString &Name_In, quint16 SubStuff, quint32 ID_Up_In, quint16 ID_StuffService_In,
                                quint16 CodeAnbar4Stuff01_In, quint16 VisableRow_In, const QString &Desc01_In,
                                const QString &Desc02_In, const QString &Desc03_In, quint16 ID4FinalWorkedFee_In,
                                quint16 Work_ID);
    quint32 PRO_UpDateMainStuffNew(quint32 Id_In, quint32 Shakhes_In, quint32 Code_In, quint16 Lv_Stuff_In,
                                   const QString &Name_In, quint16 SubStuff, quint32 ID_Up_In,
                                   quint16 ID_StuffService_In, const QString &IDStore, quint16 VisableRow_In,
                                   const QString &Desc01_In, const QString &Desc02_In, const QString &Desc03_In,
                                   quint16 ID4FinalWorkedFee_In, quint16 Work_ID);
    bool PRO_Del1StuffWithID(quint32 ID4Del);
    bool PRO_Del1StoreWithKeyNum(int KeyNum4Del);
    int PRO_CreateEdit_StuffUnit(int Id_In, const QString &Name4Unit);

    int PRO_UpDateRemainStuff(int IDStuff, const QString &StartDate, const QString &EndDate, int IdWorkStuff,
                              qint16 WhatUnit, qint16 TS4_AVGFee);
    // The list goes to the procedure whole, however many goods it names.
    void PRO_UpDateRemainStuff_4Custom(const QString &IdStuff_4Edit, int IdWorkStuff, qint16 WhatUnit,
                                       qint16 TS4_AVGFee);
    quint32 PRO_UpDateRemainStuff_PreSell2SaleBuy(quint32 IDMain_Payment4Sale_In);
    qint16 PRO_TS_WorkStuff4_OneStuff(quint32 IdStuff_In);

    quint32 PRO_ShowFrm_InsertEdit1Store(bool NewCreateStore, quint32 IDStore_4Exp_2Show_FrmStuff);
    bool PRO_TS4CanCreateOrInsertSubStuff(quint32 IDStuff4_CreateOrInsertSubStuff);
    quint16 PRO_TS4ShowFrmInsertEdit1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                          quint16 StuffOrService);
    quint32 PRO_ShowFrm_InsertEdit1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                         quint16 StuffOrService);
    quint32 PRO_ShowFrm_InsertEditNew1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                            quint16 StuffOrService);
    void PRO_CreateEditStuff_From_WorkStuff(bool TS_4CreateNewStuff, quint32 IDStuffNow);

    // The refusal of a goods delete by the procedure's answer; empty for 1.
    static QString goodsRefusalText(int answer);

private:
    bool hasRight(quint16 right) const;
    qint64 expr1Of(const QString &procedure, const ProcParams &params, const QString &location, bool box = true);
    quint32 showGoodsEditor(bool newStuff, quint32 id, quint16 stuffOrService, bool multiStore);

    HubEnvironment &m_env;
    RightsSource &m_rights;
    GoodsRecords &m_goods;
    StoreRecords &m_stores;
    AccountPrompts &m_prompts;
    GoodsEditor m_goodsEditor;
    StoreEditor m_storeEditor;
    CreateGoodsOpener m_createGoods;
};
