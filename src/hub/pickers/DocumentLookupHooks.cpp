/*
 * Fills the callbacks of a document engine context with lambdas over the hub's pickers and
 * records. Each lookup callback translates the header's own widgets into a LookupEdits plus a
 * lookup record, then hands both to HubPickers, which opens the picker and writes the choice back.
 * The remaining callbacks read a goods setting, write the current detail account or open its
 * editor. The context's account side has to be set before wire runs, since it is tested there
 * once.
 */
#include "hub/pickers/DocumentLookupHooks.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryHeaderControls.h"
#include "hub/documents/LookupEdits.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"

namespace {

// The account lookup's labels show the goods' figures: the balance label the
// stock, the telephone label the average fee, the address label the first
// sale price.
void showGoods(HubPickers &pickers, const HeaderLookupTarget &t, int key)
{
    LookupEdits edits;
    // Without a name edit there is no form either, and HubPickers then leaves the picker's place
    // at the record's default.
    edits.FormObj = t.Ed_Name ? t.Ed_Name->window() : nullptr;
    edits.Ed_Id = t.Ed_IdAcc;
    edits.Ed_Shak = t.Ed_Shak;
    edits.Ed_Name = t.Ed_Name;
    edits.Edt_Desc = t.Edt_DescAcc;
    edits.NextObj = t.NextObj;
    HubPickers::StuffLookup lookup;
    lookup.Label_ViewRemain_In = t.Label_ViewAccFee;
    lookup.lab_AVGFee_Tel = t.Lab_Tel;
    lookup.Lab_Fee01_Address = t.Lab_Address;
    lookup.Key_Inp = key;
    lookup.TS4_RunOnKeyDown_NextGrid = true;
    pickers.PRO_ShowStuff(edits, lookup);
}

void showDetailAccount(HubPickers &pickers, const EntryHeaderControls &h, QWidget *next, int key)
{
    LookupEdits edits;
    edits.FormObj = h.FormObj;
    edits.Ed_Id = h.Edt_IDAcc;
    edits.Ed_Shak = h.Edt_Shakh;
    edits.Ed_Name = h.Edt_Name;
    edits.Edt_Desc = h.Edt_DescAcc;
    edits.Label_ViewFee = h.Lab_ViewAccFee;
    edits.NextObj = next;
    // The fields left out keep their defaults, so the picker is opened, the choice is written to
    // the edits and only a single choice is taken.
    HubPickers::TafsiliLookup lookup;
    lookup.Ed_IDAcc4GroupAccTafsili = h.Edt_IDAcc4GroupAccTafsili;
    lookup.SubAcc_Value = h.SubAcc_Value;
    lookup.Key_Inp = key;
    lookup.VisableRow_In = 1;
    lookup.ID4_InpUnit_Code = h.ID_InputDocNew;
    lookup.IDAcc_StrIn_4Custome = h.IDAcc_StrIn_4Custome;
    lookup.ID4SP_4InCustome = h.ID4SP_4InCustome;
    lookup.IDInputIn_4Custome = h.IDInputIn_4Custome;
    lookup.keyText = h.keyText;
    pickers.PRO_ShowTafsili(edits, lookup);
}

void writeDetailAccount(const TMain1Tafsili &t, const HeaderLookupTarget &target)
{
    // Reads the record as it stands, so it has to run while the chosen account is still loaded:
    // PRO_ShowTafsili empties that record before it returns.
    LookupActions::setEditText(target.Ed_IdAcc, QString::number(t.IdAcc));
    LookupActions::setEditText(target.Ed_Shak, QString::number(t.ShakhesAcc));
    LookupActions::setEditText(target.Ed_Name, t.Nm4Acc);
    LookupActions::setEditText(target.Edt_DescAcc, t.DescAcc);
    LookupActions::setLabelText(target.Label_ViewAccFee, t.StatusBedBes);
}

} // namespace

void DocumentLookupHooks::wire(DocumentEngineContext &ctx, HubPickers &pickers, HubRecords &records)
{
    // The lambdas hold pickers and records by reference, so both have to outlive the context's use
    // of these callbacks.
    ctx.goodsLookup = [&pickers](const HeaderLookupTarget &t, int key) { showGoods(pickers, t, key); };
    ctx.detailAccountLookup = [&pickers](const EntryHeaderControls &h, QWidget *, QWidget *next, int key) {
        showDetailAccount(pickers, h, next, key);
    };
    // Read at each call, so a fee type changed after wiring is seen.
    ctx.goodsFeeType = [&records] { return int(records.goods.Setting4_Stuff.ID_TypeFee); };
    ctx.writeDetailAccount = [&records](const HeaderLookupTarget &t) {
        writeDetailAccount(records.detailAccounts.Main1Tafsili, t);
    };
    // The detail-account editor, with its right test, for the header's
    // edit and create keys; a context without the account side has none.
    if (AccountHub *hub = ctx.accounts)
        ctx.editDetailAccount = [hub](bool create, quint32 id) {
            hub->analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(create, id, QString());
        };
}
