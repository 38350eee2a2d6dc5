/*
 * Carries out changes to stores, goods, units and posting accounts by calling database procedures
 * and handing their numeric answers back to the caller. Deletions first load the record, so that
 * the question can name it, and go ahead only when the user agrees. The goods and store sources
 * keep the record last loaded, which the code here reads straight after loading. The editors are
 * callbacks, and a request to open one that is not set gives 0 or does nothing. New goods opened
 * through the goods editor must first pass a check on the item they would be placed under.
 */
#include "hub/stock/StockServices.h"

#include "database/vocabulary/GoodsTreeCodes.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/ReportedCall.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/StoreRecords.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

// The column hasRight looks up; the right's number is passed beside it.
const QString StockServices::kRightsColumn = u"StrWorkStuff"_s;

namespace {

// Two carriage returns, which set the parts of a message apart with an empty line.
const QString kBlank = u"\r\r"_s;
// Serves as a marker as well as a message: PRO_Del1StuffWithID compares the refusal text with it
// to tell an unknown answer from a known refusal, so goodsRefusalText must keep returning exactly
// this text for unknown answers.
const QString kCallFailed = u"خطا در فراخوانی رویه پایگاه داده"_s;
// Ids from here upwards are treated like 0 by PRO_TS4CanCreateOrInsertSubStuff: neither is looked
// up as a goods item.
constexpr quint32 kTreeTop = 2000000000;
// Sent as @Work_ID to the same procedure that saves goods, where it marks the call as a deletion.
// It has to fit the quint16 work parameter of goodsParams.
constexpr int kDeleteGoods = 30053;

// The names of the thirteen account and detail-account parameters, in the
// order of PostingAccounts.
const char *const kAccountParameters[PostingAccounts::kRoles] = {
    "@IdAcc4InpLv01_Buy_In", "@IdAcc4InpLv02_2Create_In", "@IdAcc4InpLv03_TrueCreated_In", "@IdAcc4Final_Sale_In",
    "@IDAcc4BesInSale",      "@IDAcc4DisCountSale",       "@IDAcc4TaxSale",                "@IDAcc4ReSale",
    "@IDAcc4DisCountBuy",    "@IDAcc4TaxBuy",             "@IDACC4ReBuy",                  "@IDACC4CostSalary_In",
    "@IDACC4CostOverHead_In"};
// Index i here and in kAccountParameters must mean the same role, since both are filled from
// PostingAccounts by position. A name moved in one table alone would post a role's detail account
// under another role.
const char *const kDetailParameters[PostingAccounts::kRoles] = {
    "@IdTafsili4InpLv01_Buy_In",  "@IdTafsili4InpLv02_2Create_In", "@IdTafsili4InpLv03_TrueCreated_In",
    "@IdTafsili4Final_Sale_In",   "@IDTafsili4BesInSale_In",       "@IDTafsili4DisCountSale_In",
    "@IDTafsili4TaxSale_In",      "@IDTafsili4ReSale_In",          "@IDTafsili4DisCountBuy_In",
    "@IDTafsili4TaxBuy_In",       "@IDTafsili4ReBuy_In",           "@IDTafsili4CostSalary_In",
    "@IDTafsili4CostOverHead_In"};

// Builds the parameter set shared by AA_CreateEdit_Stuff and AA_CreateEditNew_Stuff. The two
// differ only in how the store is given, so its parameter name is an argument and its value a
// QVariant, which holds a number for the first and a string for the second.
ProcParams goodsParams(quint32 id, quint32 shakhes, quint32 code, quint16 level, const QString &name, quint16 sub,
                       quint32 up, quint16 service, const QString &storeParameter, const QVariant &store,
                       quint16 visible, const QString &desc1, const QString &desc2, const QString &desc3,
                       quint16 finalFee, quint16 work)
{
    ProcParams p{{u"@Id_In"_s, id},           {u"@Shakhes_In"_s, shakhes}, {u"@Code_In"_s, code},
                 {u"@LvStuff_In"_s, level},   {u"@Name_In"_s, name},       {u"@SubStuff_In"_s, sub},
                 {u"@IDUp_In"_s, up},         {u"@IDStuffService_In"_s, service}};
    p.add(storeParameter, store)
        .add(u"@VisableRow_In"_s, visible)
        .add(u"@Desc01_In"_s, desc1)
        .add(u"@Desc02_In"_s, desc2)
        .add(u"@Desc03_In"_s, desc3)
        .add(u"@ID4FinalWorkedFee_In"_s, finalFee)
        .add(u"@Work_ID"_s, work);
    return p;
}

} // namespace

// Asks for the logged-in user's status on one right. Only a status of exactly 1 grants it; any
// other value counts as no right.
bool StockServices::hasRight(quint16 right) const
{
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, kRightsColumn, right) == 1;
}

// The common way to the database for the methods below, with PRO_CreateEdit_Store as the
// exception. The answer comes back as 64 bits and each caller narrows it to its own return type.
// The location is the name of the calling method, so keep it in step when renaming one.
qint64 StockServices::expr1Of(const QString &procedure, const ProcParams &params, const QString &location, bool box)
{
    return reportedExpr1(m_env, procedure, params, location, box);
}

// Calls the connection directly instead of going through expr1Of, because its answer is read from
// the column ExprID. An empty answer and a caught exception both give 0, so a caller cannot tell
// them apart by the result; the exception is also reported.
int StockServices::PRO_CreateEdit_Store(int Id_In, int KeyNum_In, const QString &Name_In, int Creator_In,
                                        qint16 Work_ID)
{
    try {
        const DataSet answer = m_env.connection().call(u"AA_CreateEdit_Store"_s, {{u"@ID_In"_s, Id_In},
                                                                                 {u"@KeyNum_In"_s, KeyNum_In},
                                                                                 {u"@Name_In"_s, Name_In},
                                                                                 {u"@Creator_In"_s, Creator_In},
                                                                                 {u"@Work_ID"_s, Work_ID}});
        return answer.IsEmpty() ? 0 : answer.value(u"ExprID"_s).toInt();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Saving the store failed"_s, u"PRO_CreateEdit_Store"_s);
        return 0;
    }
}

// Sends 30 parameters: the id and the store-work flag, the first four accounts, the sub-row flag,
// the other nine accounts, the thirteen detail accounts and the work id.
int StockServices::PRO_CreateEdit_IDAcc4StoreStuff(int Id_In, const PostingAccounts &a, int Work_ID)
{
    ProcParams p{{u"@Id_In"_s, Id_In}, {u"@Ts4Doc2StoreWork_In"_s, a.Ts4Doc2StoreWork_In}};
    // Roles 0 to 3 are buy or input, to be made, made and final sale. The sub-row flag follows
    // them, which is why the accounts are added in two loops; the second must start where this one
    // stops, or a role would be skipped or sent twice.
    for (int i = 0; i < 4; ++i)
        p.add(QString::fromUtf8(kAccountParameters[i]), a.accounts.at(i));
    p.add(u"@Ts4DoIDAcc4AllSubRow"_s, a.Ts4DoIDAcc4AllSubRow);
    for (int i = 4; i < PostingAccounts::kRoles; ++i)
        p.add(QString::fromUtf8(kAccountParameters[i]), a.accounts.at(i));
    // The detail accounts have no flag between them, so one loop covers all thirteen roles.
    for (int i = 0; i < PostingAccounts::kRoles; ++i)
        p.add(QString::fromUtf8(kDetailParameters[i]), a.details.at(i));
    p.add(u"@Work_ID"_s, Work_ID);
    return int(expr1Of(u"AA_CreateEdit_IDAcc4StoreStuff"_s, p, u"PRO_CreateEdit_IDAcc4StoreStuff"_s, false));
}

// Saves a goods item with a single store, sent as a number under @CodeAnbar4Stuff01, and returns
// the procedure's answer as an unsigned number.
quint32 StockServices::PRO_UpDateMainStuff(quint32 Id_In, quint32 Shakhes_In, quint32 Code_In, quint16 Lv_Stuff_In,
                                           const QString &Name_In, quint16 SubStuff, quint32 ID_Up_In,
                                           quint16 ID_StuffService_In, quint16 CodeAnbar4Stuff01_In,
                                           quint16 VisableRow_In, const QString &Desc01_In, const QString &Desc02_In,
                                           const QString &Desc03_In, quint16 ID4FinalWorkedFee_In, quint16 Work_ID)
{
    return quint32(expr1Of(u"AA_CreateEdit_Stuff"_s,
                           goodsParams(Id_In, Shakhes_In, Code_In, Lv_Stuff_In, Name_In, SubStuff, ID_Up_In,
                                       ID_StuffService_In, u"@CodeAnbar4Stuff01"_s, CodeAnbar4Stuff01_In,
                                       VisableRow_In, Desc01_In, Desc02_In, Desc03_In, ID4FinalWorkedFee_In, Work_ID),
                           u"PRO_UpDateMainStuff"_s));
}

// Differs from PRO_UpDateMainStuff in the procedure called and in the store, which is passed on as
// the string IDStore under @IDStore_In.
quint32 StockServices::PRO_UpDateMainStuffNew(quint32 Id_In, quint32 Shakhes_In, quint32 Code_In,
                                              quint16 Lv_Stuff_In, const QString &Name_In, quint16 SubStuff,
                                              quint32 ID_Up_In, quint16 ID_StuffService_In, const QString &IDStore,
                                              quint16 VisableRow_In, const QString &Desc01_In,
                                              const QString &Desc02_In, const QString &Desc03_In,
                                              quint16 ID4FinalWorkedFee_In, quint16 Work_ID)
{
    return quint32(expr1Of(u"AA_CreateEditNew_Stuff"_s,
                           goodsParams(Id_In, Shakhes_In, Code_In, Lv_Stuff_In, Name_In, SubStuff, ID_Up_In,
                                       ID_StuffService_In, u"@IDStore_In"_s, IDStore, VisableRow_In, Desc01_In,
                                       Desc02_In, Desc03_In, ID4FinalWorkedFee_In, Work_ID),
                           u"PRO_UpDateMainStuffNew"_s));
}

// Turns the answer to a goods deletion into a message. Answer 1 means deleted and gives an empty
// text. A known refusal gives its reason, an empty line and the sentence that the goods cannot be
// deleted; 33 and 44 share one reason, as do 66 and 77. Any other answer, 0 included, gives
// kCallFailed alone.
QString StockServices::goodsRefusalText(int answer)
{
    QString reason;
    switch (answer) {
    case 1:
        return QString();
    case 11:
        reason = u"کالا دارای زیر کالا می باشد"_s;
        break;
    case 22:
        reason = u"برای این کالا، عملیات کالا مانند فروش ثبت شده است"_s;
        break;
    case 33:
    case 44:
        reason = u"برای این کالا، فرمول تولید ثبت شده است"_s;
        break;
    case 66:
    case 77:
        reason = u"برگه ساخت کالا برای این کالا ثبت شده است"_s;
        break;
    default:
        return kCallFailed;
    }
    return reason + kBlank + u"امکان پاک کردن کالا نیست"_s;
}

// Returns true only when the user agreed and the procedure answered 1. Declining gives false
// without a message, while a refusal or a failed call is told to the user here, so the caller need
// not report it again.
bool StockServices::PRO_Del1StuffWithID(quint32 ID4Del)
{
    // Must come before the question, which takes the name, code and index from the Main1Stuff
    // filled by this call.
    m_goods.loadGoods(ID4Del, 0, QString(), QString());
    const QString question = u"کالا با مشخصات زیر پاک شود"_s + kBlank + u"نام  :  "_s + m_goods.Main1Stuff.Nm4Stuff
                             + kBlank + u"کد  :  "_s + QString::number(m_goods.Main1Stuff.CodeStuff) + kBlank
                             + u"شاخص  :  "_s + QString::number(m_goods.Main1Stuff.ShakhesStuff);
    if (!m_prompts.ask(question, u"پاک"_s, u"بله"_s, u"خیر"_s, mtWarning, false))
        return false;
    // Only the id and the work code carry meaning here; the other fields are sent as 0 or empty.
    // Sending a different work code would turn this into a call to the save procedure with blank
    // goods data.
    const int answer = int(expr1Of(u"AA_CreateEdit_Stuff"_s,
                                   goodsParams(ID4Del, 0, 0, 0, QString(), 0, 0, 0, u"@CodeAnbar4Stuff01"_s, 0, 0,
                                               QString(), QString(), QString(), 0, kDeleteGoods),
                                   u"PRO_Del1StuffWithID"_s));
    if (answer == 1)
        return true;
    // A known refusal such as 22 is shown as information, because the database did answer; an
    // unexpected answer such as 0 is shown as an error.
    const bool known = goodsRefusalText(answer) != kCallFailed;
    m_prompts.tell(goodsRefusalText(answer), u"خطا"_s, u"بازگشت"_s, known ? mtInformation : mtError);
    return false;
}

// Works like the goods deletion, but takes the store's key number and also confirms success with a
// message. The store is loaded first because the question shows its name.
bool StockServices::PRO_Del1StoreWithKeyNum(int KeyNum4Del)
{
    m_stores.PRO_Get_1Store_Of_MainStore(KeyNum4Del);
    const QString question = u"انبار با مشخصات زیر پاک شود"_s + kBlank + u"نام  :  "_s + m_stores.Main1Store.Name
                             + kBlank + u"کد  :  "_s + QString::number(KeyNum4Del);
    if (!m_prompts.ask(question, u"پاک"_s, u"بله"_s, u"خیر"_s, mtWarning, false))
        return false;
    const int answer = int(expr1Of(u"AA_Del1Store"_s, {{u"@KeyNum"_s, KeyNum4Del}}, u"PRO_Del1StoreWithKeyNum"_s));
    // Closes the messages for answers 11 and 22, which give only the reason. The message for 33, a
    // base store, already says that it cannot be deleted and is shown without this ending.
    const QString refused = kBlank + u"امکان پاک کردن انبار نیست"_s;
    QString text;
    switch (answer) {
    case 1:
        m_prompts.tell(u"انبار مورد نظر پاک شد"_s, u"پیام"_s, u"ادامه"_s, mtInformation);
        return true;
    case 11:
        text = u"انبار دارای زیر گروه کالا است"_s + refused;
        break;
    case 22:
        text = u"انبار دارای ردیف عملیات اسنادی و فاکتوری میباشد"_s + refused;
        break;
    case 33:
        text = u"انبار پایه را نمیتوانید پاک نمایید"_s;
        break;
    // An answer outside the list, such as 0, is told as a failed call.
    default:
        text = kCallFailed;
        break;
    }
    m_prompts.tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
    return false;
}

// The id decides which question is asked: 0 or less asks about creating a unit, a positive id
// about deleting one. Both then call the same procedure, which receives the id and the trimmed
// name. Declining returns 0 without calling the database.
int StockServices::PRO_CreateEdit_StuffUnit(int Id_In, const QString &Name4Unit)
{
    const bool create = Id_In <= 0;
    if (!m_prompts.ask(create ? u"واحد کالا ساخته شود"_s : u"واحد کالا پاک شود"_s, create ? u"ذخیره"_s : u"پاک"_s,
                       u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return 0;
    return int(expr1Of(u"AA_Create_NewUnitStuff"_s, {{u"@ID_In"_s, Id_In}, {u"@NewName4Unit"_s, Name4Unit.trimmed()}},
                       u"PRO_CreateEdit_StuffUnit"_s));
}

// Passes the goods id, date range, kind of work, unit and average-fee switch on unchanged. The
// year is not an argument: it is taken from the environment's current details, so the call depends
// on the year set there.
int StockServices::PRO_UpDateRemainStuff(int IDStuff, const QString &StartDate, const QString &EndDate,
                                         int IdWorkStuff, qint16 WhatUnit, qint16 TS4_AVGFee)
{
    return int(expr1Of(u"AU_UpDateRemainStuff"_s,
                       {{u"@IdStuff"_s, IDStuff},
                        {u"@StartDate"_s, StartDate},
                        {u"@EndDate"_s, EndDate},
                        {u"@IdWorkStuff"_s, IdWorkStuff},
                        {u"@WhatUnit"_s, WhatUnit},
                        {u"@TS4_AVGFee"_s, TS4_AVGFee},
                        {u"@YearsID_In"_s, int(m_env.details().YearsID)}},
                       u"PRO_UpDateRemainStuff"_s));
}

// Takes the goods as a string and no date range, and drops the procedure's answer, so a caller
// learns nothing of the outcome from this method.
void StockServices::PRO_UpDateRemainStuff_4Custom(const QString &IdStuff_4Edit, int IdWorkStuff, qint16 WhatUnit,
                                                  qint16 TS4_AVGFee)
{
    expr1Of(u"AU_UpDateRemainStuff_4Custom"_s,
            {{u"@IdStuff"_s, IdStuff_4Edit},
             {u"@IdWorkStuff"_s, IdWorkStuff},
             {u"@WhatUnit"_s, WhatUnit},
             {u"@TS4_AVGFee"_s, TS4_AVGFee},
             {u"@YearsID_In"_s, int(m_env.details().YearsID)}},
            u"PRO_UpDateRemainStuff_4Custom"_s);
}

quint32 StockServices::PRO_UpDateRemainStuff_PreSell2SaleBuy(quint32 IDMain_Payment4Sale_In)
{
    return quint32(expr1Of(u"AU_UpDateRemainStuff_PreSell2SaleBuy"_s,
                           {{u"@IDMain_Payment4Sale_In"_s, IDMain_Payment4Sale_In}},
                           u"PRO_UpDateRemainStuff_PreSell2SaleBuy"_s));
}

// PRO_TS4CanCreateOrInsertSubStuff relies on this answer: 2 means that the item already has goods
// operations recorded.
qint16 StockServices::PRO_TS_WorkStuff4_OneStuff(quint32 IdStuff_In)
{
    return qint16(expr1Of(u"TS_WorkStuff4_OneStuff"_s, {{u"@Id_Stuff"_s, IdStuff_In}}, u"PRO_TS_WorkStuff4_OneStuff"_s));
}

quint32 StockServices::PRO_ShowFrm_InsertEdit1Store(bool NewCreateStore, quint32 IDStore_4Exp_2Show_FrmStuff)
{
    // Editing needs a store id, so 0 ends here without opening anything; a new store may be opened
    // with id 0.
    if (!NewCreateStore && IDStore_4Exp_2Show_FrmStuff == 0)
        return 0;
    return m_storeEditor ? m_storeEditor(NewCreateStore, IDStore_4Exp_2Show_FrmStuff) : 0;
}

// Decides whether an item may be created under the given one. The parent must have no recorded
// operations and must lie above the deepest level of the tree. Only the first refusal shows a
// message.
bool StockServices::PRO_TS4CanCreateOrInsertSubStuff(quint32 IDStuff4_CreateOrInsertSubStuff)
{
    // The top of the tree is no goods item, so it has neither operations nor a depth to check.
    if (IDStuff4_CreateOrInsertSubStuff == 0 || IDStuff4_CreateOrInsertSubStuff >= kTreeTop)
        return true;
    // Loaded before either check: the depth test reads Lv4Stuff and the message reads the name
    // from this record.
    m_goods.loadGoods(IDStuff4_CreateOrInsertSubStuff, 0, QString(), QString());
    // The depth limit refuses without a message.
    if (PRO_TS_WorkStuff4_OneStuff(IDStuff4_CreateOrInsertSubStuff) != 2)
        return m_goods.Main1Stuff.Lv4Stuff < GoodsTreeCodes::kDeepestLevel;
    const QString line = u"\r"_s;
    m_prompts.tell(u"برای کالا به نام:  "_s + m_goods.Main1Stuff.Nm4Stuff + line + u"ردیف عملیات کالایی"_s + line
                       + u"مانند فاکتور خرید فروش و یا ساخت کالا"_s + line + u"ثبت شده است"_s + line
                       + u"امکان ساخت زیرکالا برای این کالا نیست"_s,
                   u"اخطار ساخت زیر کالا"_s, u"بستن"_s, mtError);
    return false;
}

// Answers 11 when the editor may open and 0 when not. Editing an existing item passes at once;
// only a new one is checked against its parent. The last argument plays no part in the decision.
quint16 StockServices::PRO_TS4ShowFrmInsertEdit1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                                      quint16)
{
    if (!NewCreateStuff || PRO_TS4CanCreateOrInsertSubStuff(IDStuff_4Exp_2Show_FrmStuff))
        return 11;
    return 0;
}

// Both public ways to the goods editor end here and differ only in multiStore. The check comes
// first in the condition, so its refusal message appears even when no editor is set. A result of 0
// means that the editor was not opened or itself returned 0.
quint32 StockServices::showGoodsEditor(bool newStuff, quint32 id, quint16 stuffOrService, bool multiStore)
{
    if (PRO_TS4ShowFrmInsertEdit1Stuff(newStuff, id, stuffOrService) != 11 || !m_goodsEditor)
        return 0;
    return m_goodsEditor(newStuff, id, stuffOrService, multiStore);
}

quint32 StockServices::PRO_ShowFrm_InsertEdit1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                                    quint16 StuffOrService)
{
    return showGoodsEditor(NewCreateStuff, IDStuff_4Exp_2Show_FrmStuff, StuffOrService, false);
}

quint32 StockServices::PRO_ShowFrm_InsertEditNew1Stuff(bool NewCreateStuff, quint32 IDStuff_4Exp_2Show_FrmStuff,
                                                       quint16 StuffOrService)
{
    return showGoodsEditor(NewCreateStuff, IDStuff_4Exp_2Show_FrmStuff, StuffOrService, true);
}

// Creates or edits goods from a work document, depending on the user's rights: right 1 for
// creating, right 2 for editing. A missing right ends the call without a message, and the editor's
// result is not passed on.
void StockServices::PRO_CreateEditStuff_From_WorkStuff(bool TS_4CreateNewStuff, quint32 IDStuffNow)
{
    if (TS_4CreateNewStuff) {
        // Creation goes to its own callback and not through showGoodsEditor, so the parent check
        // there is not run on this path.
        if (hasRight(1) && m_createGoods)
            m_createGoods(IDStuffNow);
        return;
    }
    // Without a current item there is nothing to edit, and testing the id first also spares the
    // rights lookup.
    if (IDStuffNow != 0 && hasRight(2))
        PRO_ShowFrm_InsertEdit1Stuff(false, IDStuffNow, 1);
}
