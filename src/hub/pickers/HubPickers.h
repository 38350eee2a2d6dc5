#pragma once

#include "hub/documents/LookupEdits.h"
#include "hub/pickers/ChequeDueDateSelection.h"
#include "hub/pickers/ChequePicker.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/pickers/PickerSlot.h"

#include <QString>
#include <functional>

class AccountHub;
class HubEnvironment;
class HubRecords;
class RightsSource;

// The hub's pickers beyond the account pickers: detail accounts, projects
// and cost centres, stores, goods, vouchers, bills of material, goods
// documents and invoices for a payment. Every opener follows one protocol:
// clear the choice buffers, lower the selection flag, write the picker's
// show record and show it modally. A single choice comes back through the
// picker's chosen-row entry, which fetches the row into the hub's record
// and raises the flag; a multiple choice leaves the ids and names in the
// buffers with the flag down.
class HubPickers
{
public:
    HubPickers(HubEnvironment &env, RightsSource &rights, AccountHub &accounts, HubRecords &records);

    // Registered by the subsystems that own the picker forms.
    PickerSlot<TafsiliPickerShow> TForm_1GridTafsili;
    PickerSlot<WorkCentralPickerShow> TForm_1GridMainWorkCentral;
    PickerSlot<StorePickerShow> TFrm_1GridStore;
    PickerSlot<StuffPickerShow> TForm_1GridStuff;
    PickerSlot<StuffPickerShow> TForm_1GridStuffNew;
    PickerSlot<MainDocPickerShow> TForm_1Grid_4MainDoc;
    PickerSlot<MadeStuffPickerShow> TForm_1Grid_4MainMaterial4Stuff;
    PickerSlot<WorkStuffPickerShow> TForm_1Grid_4MainWorkStuff;
    PickerSlot<PaymentPickerShow> TForm_1GridMainStufInPayment;
    PickerSlot<IndexEditorShow> TForm_1GridStuff_4Shakhes;

    // The cheque picker and the due-date selection of the cheque and amount
    // lists.
    ChequePicker cheques;
    ChequeDueDateSelection dueDates;

    // Where the trace lines of the pickers go (the main form's trace list).
    void setTrace(std::function<void(const QString &line)> trace) { m_trace = std::move(trace); }

    // Detail accounts (group list ",5," or "5") and cost objects. keyText:
    // the key typed in the caller's box, where the picker's search starts.
    void PRO_Views_MainTafsili(int Left_ViewFrm, int Top_ViewFrm, const QString &IdGroup4_In, int Sub4_In,
                               qint16 Lv4_In, int IdUp4_In, qint16 VisableRow4_In, quint16 TS4MultiSelected_In,
                               quint16 Ts4_UseInDoc, int ID4_InpUnit_Code, quint16 ID4SP_4InCustome,
                               const QString &IDAcc_StrIn_4Custome, int IDInputIn_4Custome,
                               const QString &keyText = QString());
    void PRO_Views_MainWorkCentral(int Left_ViewFrm, int Top_ViewFrm, int IdGroup4_In, int Sub4_In, qint16 Lv4_In,
                                   int IdUp4_In, qint16 VisableRow4_In, quint16 TS4MultiSelected_In,
                                   quint16 Ts4_UseInDoc);
    // The lookups behind an edit box. groupEdit holds the group or groups the
    // detail-account choice is limited to.
    struct TafsiliLookup
    {
        QWidget *Ed_IDAcc4GroupAccTafsili = nullptr;
        quint16 SubAcc_Value = 0;
        int Key_Inp = 0;
        qint16 VisableRow_In = 0;
        qint16 LVAcc_4Show = 0;
        int ID4_InpUnit_Code = 0;
        QString IDAcc_StrIn_4Custome;
        quint16 ID4SP_4InCustome = 0;
        int IDInputIn_4Custome = 0;
        bool TS4WorkAllProcedure = true;
        bool TS4InsertAccDet2EditObject = true;
        quint16 TS4MultiSelected_In = 0;
        QString keyText;   // the character typed; empty: the one of Key_Inp
    };
    void PRO_ShowTafsili(const LookupEdits &edits, const TafsiliLookup &lookup);
    struct WorkCentralLookup
    {
        quint16 IdGroup4_In = 7;
        quint16 SubAcc_Value = 0;
        qint16 VisableRow_In = 0;
        qint16 LVAcc_4Show = 0;
        int IdUp4_In = 0;
        bool TS4InsertAccDet2EditObject = true;
        quint16 TS4MultiSelected_In = 0;
        quint16 Ts4_UseInDoc = 0;
        int Key_Inp = 0;
    };
    void PRO_ShowMainWorkCentral(const LookupEdits &edits, const WorkCentralLookup &lookup);

    // Stores: the store picker lowers the flag itself when it shows.
    // keyText: the key typed in the calling form, where the search starts.
    void PRO_View_Store(int Left_StoreViewFrm, int Top_StoreViewFrm, quint16 SelWhatShow_Store,
                        const QString &keyText = QString());
    void PRO_MainStore_2_Variant(int KeyNum_In);

    // Goods pickers and their chosen-row entries.
    void PRO_Views_Stuff(const StuffPickerShow &request);
    void PRO_Views_StuffNew(const StuffPickerShow &request);
    void PRO_MainStuff_2_Variant(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01,
                                 const QString &DateUse02);
    void PRO_MainStuff_2_VariantNew(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01,
                                    const QString &DateUse02, const QString &IDStore_In);
    // The goods lookup behind an edit box; lab_AVGFee_Tel shows the average
    // fee, Lab_Fee01_Address the first sale price, Label_ViewRemain_In the
    // stock in the first unit.
    struct StuffLookup
    {
        QWidget *Label_ViewRemain_In = nullptr;
        QWidget *lab_AVGFee_Tel = nullptr;
        QWidget *Lab_Fee01_Address = nullptr;
        quint16 SubStuff_Value = 0;
        int Key_Inp = 0;
        bool TS4_RunOnKeyDown_NextGrid = false;
    };
    void PRO_ShowStuff(const LookupEdits &edits, const StuffLookup &lookup);
    // The same over the multi-store picker, with the caller's own level,
    // stores, parent, rows, stock mode, average, dates and choice mode.
    void PRO_ShowStuffNew(const LookupEdits &edits, const StuffLookup &lookup, const StuffPickerShow &request);

    void PRO_View_MainDoc(const MainDocPickerShow &request);
    // keyText: the key typed in the calling form, where the search starts.
    void PRO_View_MadeStuff(int Left_ViewFrm, int Top_ViewFrm, int IDInput_In, const QString &Data4AvgFee,
                            bool TS4AvgFee, const QString &keyText = QString());
    void PRO_ShowGrid_4WorkStuff(int IdMain_Work, int IdAcc_Work, const QString &DocDate01_Work,
                                 const QString &DocDate02_Work, const QString &WorkDate01_Work,
                                 const QString &WorkDate02_Work, int IDSaller_Work, const QString &IDInputStr_Work);
    void PRO_Views_SaleInPayment(int Left_ViewFrm, int Top_ViewFrm, const QString &StartDate,
                                 const QString &EndDate, int IDInput, int IDWork_4View);
    // With the edit right on goods, the index-code editor beside the form.
    void PRO_EditShakhes4Stuff(QWidget *FormObj, int IDStuff4_Edit, int ShakhesStuff4_Edit);

    // The cost-object sub value a picker gets: inside a document the
    // company's setting of the group decides, outside one every level shows.
    static int workCentralSubValue(quint16 Ts4_UseInDoc, int IdGroup4_In, int Sub4_In, int group6OnlySubZero,
                                   int group7OnlySubZero);
    // A goods-document kind list widened to its family of receipt or order
    // kinds; other lists stay as given.
    static QString widenedKindList(const QString &IDInputStr_Work);
    // Bills of material and parts definitions are listed by their first kind.
    static int madeStuffKindOf(int IDInput_In);

private:
    void beginChoice();
    static void placeAtNameEdit(const LookupEdits &edits, StuffPickerShow &request);
    void writeChosenStuff(const LookupEdits &edits, const StuffLookup &lookup);
    bool hasRight(const QString &column, quint16 right) const;
    template <typename Show>
    void show(PickerSlot<Show> &slot, const Show &record, const char *className);
    void trace(const QString &line) const;

    HubEnvironment &m_env;
    RightsSource &m_rights;
    AccountHub &m_accounts;
    HubRecords &m_records;
    std::function<void(const QString &)> m_trace;
};
