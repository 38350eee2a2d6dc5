/*
 * Opens the hub's modal pickers and carries the chosen row back into the calling form. An opener
 * builds a show record and passes it to show(), which blocks until the picker closes; meanwhile
 * the picker may call a chosen-row entry that loads the row into the hub's records. The PRO_Show
 * lookups for detail accounts, cost objects and goods then read the selection flag, shared through
 * AccountHub, and write the loaded record into the edits. If the flag is down, the account and
 * cost-object lookups turn to the id and name buffers when a multiple choice was asked for.
 */
#include "hub/pickers/HubPickers.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/records/HubRecords.h"
#include "hub/users/RightsSource.h"
#include "shared/TAppDetail.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTime>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

using LookupActions::setEditText;
using LookupActions::setLabelText;

namespace {

constexpr quint16 kShowRight = 5;
constexpr quint16 kEditRight = 2;
// The three values of 11 are compared with different things: the use-in-document argument, the
// choice mode and the yes of a company setting. They are kept apart so that one can change without
// the others.
constexpr quint16 kInDocument = 11;
constexpr quint16 kMultipleChoice = 11;
constexpr int kYes = 11;

const QString kAccountRights = QStringLiteral("StrWorkAcc");
const QString kGoodsRights = QStringLiteral("StrWorkStuff");

// Taking qint64 lets both signed and quint32 ids through without a change of sign.
QString number(qint64 value)
{
    return QString::number(value);
}

// A label, or an edit where the form allows one, shows the text.
void setLabelOrEditText(QWidget *w, const QString &text)
{
    setLabelText(w, text);
    setEditText(w, text);
}

} // namespace

// The members cheques and dueDates are declared ahead of the references and so are initialised
// first. They must be built from the constructor's parameters; m_env or m_accounts would not be
// bound yet.
HubPickers::HubPickers(HubEnvironment &env, RightsSource &rights, AccountHub &accounts, HubRecords &records)
    : cheques(env, accounts, records.documents),
      dueDates(env, accounts),
      m_env(env),
      m_rights(rights),
      m_accounts(accounts),
      m_records(records)
{
    // In detail-account mode the account lookups choose among the detail
    // accounts, without the caller's list.
    m_accounts.setDetailAccountPicker([this](const AccountHub::PickRequest &request) {
        // A fixed request: no group limit, sub value 1, one choice only, and 10 as the source, the
        // same value PRO_ShowTafsili falls back to. The lambda holds this object, so AccountHub
        // must not call it after the pickers are gone.
        PRO_Views_MainTafsili(request.left, request.top, QString(), 1, 0, 0, 1, 0, kInDocument, 0, 10, QString(), 0);
    });
}

void HubPickers::beginChoice()
{
    // Both resets are needed. Callers look at the flag first and at the buffers second, so either
    // one left over from an earlier picker would turn a cancelled choice into the previous one.
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    m_accounts.SelectNewRow_From_ViewForms = false;
}

bool HubPickers::hasRight(const QString &column, quint16 right) const
{
    // Only a status of exactly 1 grants the right; any other answer refuses it.
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, column, right) == 1;
}

template <typename Show>
void HubPickers::show(PickerSlot<Show> &slot, const Show &record, const char *className)
{
    // An unregistered picker is reported and nothing is shown. Openers that lowered the flag
    // beforehand leave it down, so their callers treat this like a cancelled choice.
    if (!slot.registered()) {
        m_env.reportError(nullptr, false, u"The picker %1 is not registered"_s.arg(QString::fromUtf8(className)), QString::fromUtf8(className));
        return;
    }
    // A form still showing is closed first, so the same picker is not shown modally a second time
    // over itself.
    if (slot.closeIfShowing)
        slot.closeIfShowing();
    // Has to return only after the picker closes, because the lookups test the selection flag
    // straight afterwards.
    slot.showModal(record);
}

void HubPickers::trace(const QString &line) const
{
    // Calling an empty std::function would throw, so without a receiver the line is dropped.
    if (m_trace)
        m_trace(line);
}

// ------------------------------------------------------------ detail accounts

void HubPickers::PRO_Views_MainTafsili(int Left_ViewFrm, int Top_ViewFrm, const QString &IdGroup4_In, int Sub4_In,
                                       qint16 Lv4_In, int IdUp4_In, qint16 VisableRow4_In,
                                       quint16 TS4MultiSelected_In, quint16, int ID4_InpUnit_Code,
                                       quint16 ID4SP_4InCustome, const QString &IDAcc_StrIn_4Custome,
                                       int IDInputIn_4Custome, const QString &keyText)
{
    TafsiliPickerShow r;
    r.keyText = keyText;
    r.IdGroup_4View = IdGroup4_In;
    // A lone group gets commas on both sides, "5" becoming ",5,", so that it has the form of a
    // list. Text that already has a comma is taken as it is, and an empty text stays empty.
    if (!r.IdGroup_4View.isEmpty() && !r.IdGroup_4View.contains(QLatin1Char(',')))
        r.IdGroup_4View = QLatin1Char(',') + r.IdGroup_4View + QLatin1Char(',');
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    r.IDUnit_AccAuto_4View = HeaderAccountLookup::roleCodeOf(ID4_InpUnit_Code, IDAcc_StrIn_4Custome);
    m_accounts.SelectNewRow_From_ViewForms = false;
    trace(u"PRO_Views_MainTafsili 06"_s);
    r.SubAcc_4View = Sub4_In;
    r.LvAcc_4View = Lv4_In;
    r.IdUpAcc_4View = IdUp4_In;
    r.Left_In = Left_ViewFrm;
    r.Top_In = Top_ViewFrm;
    r.VisableRow_4View = VisableRow4_In;
    r.TS4MultiSelected_4View = TS4MultiSelected_In;
    r.IDSP_4View = ID4SP_4InCustome;
    r.IDInput_4In = IDInputIn_4Custome;
    r.IDAcc_4View = IDAcc_StrIn_4Custome;
    show(TForm_1GridTafsili, r, "TForm_1GridTafsili");
}

void HubPickers::PRO_ShowTafsili(const LookupEdits &edits, const TafsiliLookup &l)
{
    // Sources below 11, including the default 0, become 10; from 11 on they pass unchanged. So 0
    // and 7 both give 10, while 12 stays 12.
    const quint16 source = l.ID4SP_4InCustome < 11 ? 10 : l.ID4SP_4InCustome;
    // Cleared before the right test, so a refused user does not leave an older multiple choice in
    // the buffers.
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    if (!hasRight(kAccountRights, kShowRight))
        return;
    QString groups;
    // The cast also yields null for a missing widget; the groups then stay empty.
    if (auto *groupEdit = qobject_cast<QLineEdit *>(l.Ed_IDAcc4GroupAccTafsili)) {
        groups = groupEdit->text();
        if (!groups.contains(QLatin1Char(',')))
            groups = QLatin1Char(',') + groups + QLatin1Char(',');
    }
    // With this switch off no picker opens, and the steps below write out a choice the caller has
    // already loaded, provided the flag is up.
    if (l.TS4WorkAllProcedure) {
        const QPoint at = LookupActions::pickerPlace(edits.FormObj, edits.Ed_Name);
        PRO_Views_MainTafsili(at.x(), at.y(), groups, l.SubAcc_Value, l.LVAcc_4Show, 0, l.VisableRow_In,
                              l.TS4MultiSelected_In, kInDocument, l.ID4_InpUnit_Code, source,
                              l.IDAcc_StrIn_4Custome, l.IDInputIn_4Custome,
                              l.keyText.isEmpty() ? HeaderAccountLookup::textOfKey(l.Key_Inp) : l.keyText);
    }
    DetailAccountRecords &detail = m_records.detailAccounts;
    // Three outcomes are told apart here. Flag up means one account was chosen and its record is
    // loaded; flag down in multiple mode means the buffers hold the answer; otherwise the picker
    // was cancelled and the edits keep their text.
    if (m_accounts.SelectNewRow_From_ViewForms) {
        if (l.TS4InsertAccDet2EditObject) {
            const TMain1Tafsili &t = detail.Main1Tafsili;
            setEditText(edits.Ed_Id, number(t.IdAcc));
            setEditText(edits.Ed_Shak, number(t.ShakhesAcc));
            setEditText(edits.Ed_Name, t.Nm4Acc);
            setEditText(edits.Ed_CodeAccIn, number(t.CodeAcc));
            setEditText(edits.Edt_Desc, t.DescAcc);
            setLabelText(edits.Label_ViewFee, t.StatusBedBes);
        }
        // Outside the inner test on purpose: the focus moves on even when the caller asked for the
        // edits to be left alone.
        LookupActions::moveOn(edits, l.Key_Inp, true, true);
    } else if (l.TS4MultiSelected_In == kMultipleChoice && qobject_cast<QLineEdit *>(edits.Ed_Id)) {
        trace(u"TS4MultiSelected_In:11 "_s + QTime::currentTime().toString());
        LookupActions::fillMultipleChoice(edits, m_accounts.IDArray_4SelecedRow, m_accounts.NameArray_4SelectedRow);
    }
    // Callers read the edits; the record is emptied (which lowers the flag).
    detail.PRO_Get_1Tafsili_Of_MainTafsili(0);
}

// ------------------------------------------------------------ cost objects

int HubPickers::workCentralSubValue(quint16 Ts4_UseInDoc, int IdGroup4_In, int Sub4_In, int group6OnlySubZero,
                                    int group7OnlySubZero)
{
    // Outside a document the result is 0 whatever the group. Inside one, group 6 or 7 gives 1 when
    // its setting is 11 and 0 otherwise, ignoring Sub4_In; any other group gets Sub4_In back. So
    // group 6 with setting 11 gives 1, and group 3 with Sub4_In 2 gives 2.
    if (Ts4_UseInDoc != kInDocument)
        return 0;
    if (IdGroup4_In == 6)
        return group6OnlySubZero == kYes ? 1 : 0;
    if (IdGroup4_In == 7)
        return group7OnlySubZero == kYes ? 1 : 0;
    return Sub4_In;
}

void HubPickers::PRO_Views_MainWorkCentral(int Left_ViewFrm, int Top_ViewFrm, int IdGroup4_In, int Sub4_In,
                                           qint16 Lv4_In, int IdUp4_In, qint16 VisableRow4_In,
                                           quint16 TS4MultiSelected_In, quint16 Ts4_UseInDoc)
{
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    const TSetting4_Acc &settings = m_accounts.Setting4_Acc;
    WorkCentralPickerShow r;
    r.SubAcc4_View = workCentralSubValue(Ts4_UseInDoc, IdGroup4_In, Sub4_In, settings.IdGroup6_Ts4OnlyDoc2SubZeroAcc,
                                         settings.IdGroup7_Ts4OnlyDoc2SubZeroAcc);
    m_accounts.SelectNewRow_From_ViewForms = false;
    r.IdGroup4_View = IdGroup4_In;
    r.LvAcc4_View = Lv4_In;
    r.IdUpAcc4_View = IdUp4_In;
    r.Left_In = Left_ViewFrm;
    r.Top_In = Top_ViewFrm;
    r.VisableRow4_View = VisableRow4_In;
    r.TS4MultiSelected4_View = TS4MultiSelected_In;
    show(TForm_1GridMainWorkCentral, r, "TForm_1GridMainWorkCentral");
}

void HubPickers::PRO_ShowMainWorkCentral(const LookupEdits &edits, const WorkCentralLookup &l)
{
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    if (!hasRight(kAccountRights, kShowRight))
        return;
    const QPoint at = LookupActions::pickerPlace(edits.FormObj, edits.Ed_Name);
    PRO_Views_MainWorkCentral(at.x(), at.y(), l.IdGroup4_In, l.SubAcc_Value, l.LVAcc_4Show, l.IdUp4_In,
                              l.VisableRow_In, l.TS4MultiSelected_In, l.Ts4_UseInDoc);
    // Unlike PRO_ShowTafsili, this method does not empty the record afterwards, so a caller can
    // still read Main1WorkCentral.
    if (m_accounts.SelectNewRow_From_ViewForms) {
        if (l.TS4InsertAccDet2EditObject) {
            const TMain1WorkCentral &w = m_records.detailAccounts.Main1WorkCentral;
            setEditText(edits.Ed_Id, number(w.Id));
            setEditText(edits.Ed_Shak, number(w.shakhes));
            setEditText(edits.Ed_Name, w.NameAcc);
            setEditText(edits.Ed_CodeAccIn, number(w.CodeAcc));
            setLabelText(edits.Label_ViewFee, w.StatusBedBes);
        }
        LookupActions::moveOn(edits, l.Key_Inp, false, false);
    } else if (l.TS4MultiSelected_In == kMultipleChoice) {
        LookupEdits multiple = edits;
        // The names must not spill into the description here. The edits are copied because the
        // caller's set is const and has to keep its own description edit.
        multiple.Edt_Desc = nullptr;
        LookupActions::fillMultipleChoice(multiple, m_accounts.IDArray_4SelecedRow,
                                          m_accounts.NameArray_4SelectedRow);
    }
}

// ------------------------------------------------------------ stores

void HubPickers::PRO_View_Store(int Left_StoreViewFrm, int Top_StoreViewFrm, quint16 SelWhatShow_Store,
                                const QString &keyText)
{
    StorePickerShow r;
    r.keyText = keyText;
    r.Left = Left_StoreViewFrm;
    r.Top = Top_StoreViewFrm;
    r.SelWhatShow_Store = SelWhatShow_Store;
    show(TFrm_1GridStore, r, "TFrm_1GridStore");
}

void HubPickers::PRO_MainStore_2_Variant(int KeyNum_In)
{
    // Flag and store record are set before the picker is closed, so the opener finds both when its
    // modal show returns.
    m_accounts.SelectNewRow_From_ViewForms = true;
    m_records.stores.PRO_Get_1Store_Of_MainStore(KeyNum_In);
    if (TFrm_1GridStore.closeIfShowing)
        TFrm_1GridStore.closeIfShowing();
}

// ------------------------------------------------------------ goods

void HubPickers::PRO_Views_Stuff(const StuffPickerShow &request)
{
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    if (!hasRight(kGoodsRights, kShowRight))
        return;
    m_accounts.SelectNewRow_From_ViewForms = false;
    // Works on a copy, because the id, index and store list are reset here whatever the caller put
    // in them. PRO_Views_StuffNew resets only the first two and lets the store list through.
    StuffPickerShow r = request;
    r.IdStuff_4View = 0;
    r.ShakhesStuff_4View = 0;
    r.IDStore_In.clear();
    show(TForm_1GridStuff, r, "TForm_1GridStuff");
}

void HubPickers::PRO_Views_StuffNew(const StuffPickerShow &request)
{
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    if (!hasRight(kGoodsRights, kShowRight))
        return;
    m_accounts.SelectNewRow_From_ViewForms = false;
    StuffPickerShow r = request;
    r.IdStuff_4View = 0;
    r.ShakhesStuff_4View = 0;
    show(TForm_1GridStuffNew, r, "TForm_1GridStuffNew");
}

void HubPickers::PRO_MainStuff_2_Variant(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01,
                                         const QString &DateUse02)
{
    // The flag is not touched here, yet writeChosenStuff writes nothing while it is down;
    // loadGoods therefore has to leave it up when a row was chosen.
    m_records.goods.loadGoods(IdStuff_In, Ts4AVGFloat, DateUse01, DateUse02);
    // Either goods picker may have led here, so both are asked to close.
    if (TForm_1GridStuff.closeIfShowing)
        TForm_1GridStuff.closeIfShowing();
    if (TForm_1GridStuffNew.closeIfShowing)
        TForm_1GridStuffNew.closeIfShowing();
}

void HubPickers::PRO_MainStuff_2_VariantNew(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01,
                                            const QString &DateUse02, const QString &IDStore_In)
{
    // The store list goes along, so the goods are loaded for the stores the picker worked with.
    m_records.goods.loadGoodsNew(IdStuff_In, Ts4AVGFloat, DateUse01, DateUse02, IDStore_In);
    if (TForm_1GridStuff.closeIfShowing)
        TForm_1GridStuff.closeIfShowing();
    if (TForm_1GridStuffNew.closeIfShowing)
        TForm_1GridStuffNew.closeIfShowing();
}

void HubPickers::PRO_ShowStuff(const LookupEdits &edits, const StuffLookup &l)
{
    // Tested here although PRO_Views_Stuff tests it again. That method returns before lowering the
    // flag when the right is missing, so without this exit a flag still up from an earlier choice
    // would make writeChosenStuff fill the edits with the previous goods.
    if (!hasRight(kGoodsRights, kShowRight))
        return;
    StuffPickerShow r;
    placeAtNameEdit(edits, r);
    r.SubStuff_4View = l.SubStuff_Value;
    r.VisableRow_4View = 1;
    r.RemainStuff_4View = 2;
    PRO_Views_Stuff(r);
    writeChosenStuff(edits, l);
}

void HubPickers::PRO_ShowStuffNew(const LookupEdits &edits, const StuffLookup &l, const StuffPickerShow &request)
{
    if (!hasRight(kGoodsRights, kShowRight))
        return;
    StuffPickerShow r = request;
    // The lookup's sub value wins over the one in the request, and so does the name edit's place
    // when there is one; the caller's other fields pass on.
    r.SubStuff_4View = l.SubStuff_Value;
    placeAtNameEdit(edits, r);
    PRO_Views_StuffNew(r);
    writeChosenStuff(edits, l);
}

void HubPickers::placeAtNameEdit(const LookupEdits &edits, StuffPickerShow &r)
{
    const QWidget *name = edits.Ed_Name;
    // The place is the form's position plus the edit's: a form at 200, 100 with the edit at 30, 40
    // gives 230, 140. If either widget is missing, the record keeps the place it came with.
    if (edits.FormObj && name) {
        r.Left_In = edits.FormObj->x() + name->x();
        r.Top_In = edits.FormObj->y() + name->y();
    }
}

void HubPickers::writeChosenStuff(const LookupEdits &edits, const StuffLookup &l)
{
    // Flag down means nothing was chosen, so the edits keep their text and the focus stays where
    // it is.
    if (!m_accounts.SelectNewRow_From_ViewForms)
        return;
    const TMain1Stuff &m = m_records.goods.Main1Stuff;
    const TDetails1Stuff &d = m_records.goods.Details1Stuff;
    setEditText(edits.Ed_Id, number(m.IDStuff));
    setEditText(edits.Ed_Shak, number(m.ShakhesStuff));
    setEditText(edits.Ed_Name, m.Nm4Stuff);
    setEditText(edits.Edt_Desc, m.Desc01);
    setLabelText(l.Label_ViewRemain_In, QString::number(d.NowStoreUn01));
    setLabelOrEditText(l.lab_AVGFee_Tel, QString::number(d.AvgFee));
    setLabelText(l.Lab_Fee01_Address, number(d.Fee01));
    LookupActions::moveOn(edits, l.Key_Inp, l.TS4_RunOnKeyDown_NextGrid, false);
}

void HubPickers::PRO_EditShakhes4Stuff(QWidget *FormObj, int IDStuff4_Edit, int ShakhesStuff4_Edit)
{
    if (!hasRight(kGoodsRights, kEditRight))
        return;
    m_accounts.SelectNewRow_From_ViewForms = false;
    IndexEditorShow r;
    r.Id_In = IDStuff4_Edit;
    r.Shakhes_In = ShakhesStuff4_Edit;
    // The editor opens 100 to the right of the form's corner and 50 below it: a form at 300, 200
    // gives 400, 250, and no form gives 100, 50.
    r.Left_In = (FormObj ? FormObj->x() : 0) + 100;
    r.Top_In = (FormObj ? FormObj->y() : 0) + 50;
    show(TForm_1GridStuff_4Shakhes, r, "TForm_1GridStuff_4Shakhes");
}

// ------------------------------------------------------------ documents

void HubPickers::PRO_View_MainDoc(const MainDocPickerShow &request)
{
    beginChoice();
    show(TForm_1Grid_4MainDoc, request, "TForm_1Grid_4MainDoc");
}

int HubPickers::madeStuffKindOf(int IDInput_In)
{
    // Both ends of each range belong to it: 67003 gives 67001 and 67025 gives 67021, while 67006
    // lies between the ranges and comes back unchanged.
    if (IDInput_In >= 67001 && IDInput_In <= 67005)
        return 67001;
    if (IDInput_In >= 67021 && IDInput_In <= 67025)
        return 67021;
    return IDInput_In;
}

void HubPickers::PRO_View_MadeStuff(int Left_ViewFrm, int Top_ViewFrm, int IDInput_In, const QString &Data4AvgFee,
                                    bool TS4AvgFee, const QString &keyText)
{
    m_accounts.SelectNewRow_From_ViewForms = false;
    MadeStuffPickerShow r;
    r.IDInput_In4View = madeStuffKindOf(IDInput_In);
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    r.Data4AvgFee_In = Data4AvgFee;
    r.TS4AvgFee_In = TS4AvgFee;
    r.Left_In = Left_ViewFrm;
    r.Top_In = Top_ViewFrm;
    r.keyText = keyText;
    show(TForm_1Grid_4MainMaterial4Stuff, r, "TForm_1Grid_4MainMaterial4Stuff");
}

QString HubPickers::widenedKindList(const QString &IDInputStr_Work)
{
    // The whole text has to equal one entry. "601721" becomes "601702, 601720, 601721, 601722,
    // 601723", but a text that already lists several kinds, such as "601720, 601721", matches no
    // entry and is returned as given. The lists are built once, on the first call.
    static const QStringList receipts{u"601702"_s, u"601720"_s, u"601721"_s, u"601722"_s, u"601723"_s};
    static const QStringList orders{u"602701"_s, u"602720"_s, u"602721"_s, u"602722"_s, u"602723"_s};
    if (receipts.contains(IDInputStr_Work))
        return receipts.join(u", "_s);
    if (orders.contains(IDInputStr_Work))
        return orders.join(u", "_s);
    return IDInputStr_Work;
}

void HubPickers::PRO_ShowGrid_4WorkStuff(int IdMain_Work, int IdAcc_Work, const QString &DocDate01_Work,
                                         const QString &DocDate02_Work, const QString &WorkDate01_Work,
                                         const QString &WorkDate02_Work, int IDSaller_Work,
                                         const QString &IDInputStr_Work)
{
    WorkStuffPickerShow r;
    r.IDInputStr_In = widenedKindList(IDInputStr_Work);
    beginChoice();
    r.IdMain_In = IdMain_Work;
    r.IdAcc_In = IdAcc_Work;
    r.DocDate01_In = DocDate01_Work;
    r.DocDate02_In = DocDate02_Work;
    r.WorkDate01_In = WorkDate01_Work;
    r.WorkDate02_In = WorkDate02_Work;
    r.IDSaller_In = IDSaller_Work;
    show(TForm_1Grid_4MainWorkStuff, r, "TForm_1Grid_4MainWorkStuff");
}

void HubPickers::PRO_Views_SaleInPayment(int Left_ViewFrm, int Top_ViewFrm, const QString &StartDate,
                                         const QString &EndDate, int IDInput, int IDWork_4View)
{
    beginChoice();
    PaymentPickerShow r;
    r.Left_In = Left_ViewFrm;
    r.Top_In = Top_ViewFrm;
    // The kind goes over as the single number given, without the widening to a family that
    // PRO_ShowGrid_4WorkStuff applies.
    r.IDInput_In = IDInput;
    r.IDWork_In = IDWork_4View;
    r.StartDate_In = StartDate;
    r.EndDate_In = EndDate;
    show(TForm_1GridMainStufInPayment, r, "TForm_1GridMainStufInPayment");
}
