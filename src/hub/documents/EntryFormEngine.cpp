/*
 * Drives what entry forms have in common: show, new, edit, cancel, the steps after a save, paging
 * and keys. It does not load or save rows itself but presses the form's buttons, whose handlers do
 * that, so the document state has to be set before a press. Show, new and edit open the header
 * panel for entry; cancel and a finished save bring the browse buttons back through applyBrowse.
 * Button states come from EntryFormStates, apart from the review branch of the show, and rights,
 * prompts, trace and edit numbers come from the context.
 */
#include "hub/documents/EntryFormEngine.h"

#include "database/vocabulary/DocumentKinds.h"
#include "hub/documents/EntryControlTests.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentBrowser.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/EntryFormStates.h"
#include "hub/documents/FinalVoucherRule.h"
#include "hub/documents/FormContentFit.h"
#include "hub/documents/SaveTrace.h"
#include "hub/documents/TemplateGridKeys.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

using namespace EntryControlTests;

namespace {

// The cheque, cash and bank forms and the period-start cheques: their
// documents are cheque headers.
bool isChequeFormKind(int kind)
{
    return DocumentKinds::mainTableOf(kind) == QLatin1String("MainChek");
}

void setEnabled(QWidget *w, bool enabled)
{
    if (w)
        w->setEnabled(enabled);
}

void setShown(QWidget *w, bool shown)
{
    if (w)
        w->setVisible(shown);
}

} // namespace

void EntryFormEngine::trace(const QString &line) const
{
    SaveTrace(m_ctx.trace).line(line);
}

void EntryFormEngine::gr04(const QString &caption) const
{
    SaveTrace(m_ctx.trace).gr04Caption(caption);
}

bool EntryFormEngine::userHas(int kind, int right) const
{
    // Without a rights source the answer is no, so editing and paging stay closed. The right is a
    // number looked up in the kind's own column: this engine asks for 2 before an edit and 4
    // before paging.
    if (!m_ctx.rights)
        return false;
    quint32 unit = quint32(kind);
    const QString column = RightsColumn::PRO_ColName_4TsAccessUser(unit);
    return m_ctx.rights->PRO_GetStatusOneCol_OfTableK(m_ctx.app.UserID, column, quint16(right)) == 1;
}

bool EntryFormEngine::isAdministrator() const
{
    return m_ctx.rights
           && m_ctx.rights->PRO_GetStatusOneCol_OfTableK(m_ctx.app.UserID, QStringLiteral("StrAdminStatus"), 6) == 1;
}

QWidget *EntryFormEngine::firstFieldOf(const EntryFormControls &c, int kind, int selectedAccInWorkStuff) const
{
    // Used by the fallbacks below: a date that is masked, showing and writable takes the focus,
    // else the rows grid does.
    const bool dateUsable = isMaskEdit(c.MaskDate) && usable(c.MaskDate) && !readOnly(c.MaskDate);
    // These kinds get the date field without the usability test. They are tested first, so the
    // cheque and goods rules below do not apply to them.
    if (DocumentKinds::isProductionKind(kind) || kind == 67111 || kind == 67222)
        return c.MaskDate;
    if (kind == 67221)
        return isMaskEdit(c.MaskDate) ? c.MaskDate : c.DBGrid_4Doc;
    if (isChequeFormKind(kind)) {
        // Cheque forms want the paper number showing and writable. The goods rule further down
        // only wants it not hidden, so a read-only number is still chosen there.
        if (isPlainEdit(c.Edt_PaperNum) && usable(c.Edt_PaperNum) && !readOnly(c.Edt_PaperNum))
            return c.Edt_PaperNum;
        return dateUsable ? c.MaskDate : c.DBGrid_4Doc;
    }
    if (DocumentKinds::isGoodsKind(kind)) {
        // The value 11 sends a goods form straight to its rows, before the paper number is
        // considered.
        if (selectedAccInWorkStuff == 11)
            return c.DBGrid_4Doc;
        if (isPlainEdit(c.Edt_PaperNum) && visibleProperty(c.Edt_PaperNum))
            return c.Edt_PaperNum;
        return dateUsable ? c.MaskDate : c.DBGrid_4Doc;
    }
    return dateUsable ? c.MaskDate : c.DBGrid_4Doc;
}

void EntryFormEngine::placeCaptions(const EntryFormControls &c, int kind, bool workStuff) const
{
    auto *caption = qobject_cast<QLabel *>(c.Label_CaptWorkerAcc);
    const auto text = EntryFormStates::workerCaptionOf(kind, m_ctx.customerCaption, m_ctx.app.Employer2_Ts4UseTafsili);
    if (caption && text)
        caption->setText(*text);
    // For a kind of 0 or less the caption text above may still be set, but no label is moved.
    if (kind <= 0)
        return;
    // The caption goes 5 pixels to the right of the edit: with x 100 and width 80 it lands at 185.
    // This move comes first because the description label below takes over the caption's new x.
    if (caption && isPlainEdit(c.Edt_Shakh))
        caption->move(c.Edt_Shakh->x() + c.Edt_Shakh->width() + 5, caption->y());
    auto *desc = qobject_cast<QLabel *>(c.Label_DescAcc);
    if (desc && visibleProperty(desc)) {
        desc->setText(workStuff ? QStringLiteral("شرح کالا") : QStringLiteral("شرح حساب"));
        if (caption)
            desc->move(caption->x(), desc->y());
    }
}

void EntryFormEngine::PRO_OnShow_InForm_SaveDoc(const EntryFormControls &c, EntryDocumentState &state,
                                                bool NewOrEdit, bool TS4_WorkStuff, int TS4_SelectedAcc_InWorkStuff,
                                                bool TS4_CopyDoc)
{
    const int kind = state.ID_Input;
    // A form hosted in a tab is not fitted to its content, and keepDesignSizes can switch the fit
    // off for the others.
    if (!DocumentKinds::profileOf(kind).hostedTab && !(m_ctx.keepDesignSizes && m_ctx.keepDesignSizes()))
        FormContentFit::PRO_WidthHeight4FormOnShow_AllForm(c.FormObj, c.Panel_ForDoc, c.Panel_ForApp);
    // The header panel starts disabled and only the entry path further down opens it, so the
    // review path leaves the document locked.
    setEnabled(c.Panel_ForDoc, false);
    setEnabled(c.Panel_ForApp, true);
    if (isMaskEdit(c.MaskDate))
        static_cast<QLineEdit *>(c.MaskDate)->setText(m_ctx.app.Tarikh_Main);
    if (auto *alpha = qobject_cast<QLabel *>(c.Label_AlphaFee))
        alpha->setText(QStringLiteral("---"));
    const QString table = DocumentKinds::mainTableOf(kind);
    // A kind without a main table leaves the name the form already had, which paging and the edit
    // number use later.
    if (!table.isEmpty())
        state.TableName = table;
    placeCaptions(c, kind, TS4_WorkStuff);
    QWidget *first = firstFieldOf(c, kind, TS4_SelectedAcc_InWorkStuff);

    // Stricter than setButton: the button must really be showing, so one whose parents are not
    // shown yet keeps its state.
    auto showButton = [](QWidget *w, bool enabled) {
        if (button(w) && usable(w))
            w->setEnabled(enabled);
    };
    // NewOrEdit without a copy means reviewing: the browse buttons are enabled, the panel stays
    // shut and no edit is noted. A copy goes on to entry whatever NewOrEdit says.
    if (NewOrEdit && !TS4_CopyDoc) {
        setShown(c.Label_ReView, true);
        for (QWidget *b : {c.Bit_Exit, c.Bit_Print, c.Bit_Edit, c.Bit_New})
            showButton(b, true);
        for (QWidget *b : {c.Bit_Save, c.Bit_Cancel})
            showButton(b, false);
        if (button(c.Bit_New))
            c.Bit_New->setFocus();
        return;
    }
    gr04(QStringLiteral("FrmSh11"));
    // The number has to be noted before the reload below. If another workstation saves between the
    // two, an old number stands beside new rows and the claim is refused; in the other order a new
    // number would stand beside old rows, and saving them would overwrite that work.
    if (!TS4_CopyDoc)
        noteEditing(c, state);
    if (button(c.Bit_Config) && visibleProperty(c.Bit_Config))
        press(c.Bit_Config);
    setEnabled(c.Panel_ForDoc, true);
    setEnabled(c.Panel_ForApp, true);
    setShown(c.Label_ReView, false);
    const EntryFormStates::Controls entry = EntryFormStates::controlsOf(EntryFormStates::State::Editing, true);
    showButton(c.Bit_Exit, entry.Exit);
    showButton(c.Bit_Print, entry.Print);
    showButton(c.Bit_Save, entry.Save);
    showButton(c.Bit_Cancel, entry.Cancel);
    showButton(c.Bit_Edit, entry.Edit);
    showButton(c.Bit_New, entry.New);
    if (isGrid(first))
        focusGrid(first);
    else if (qobject_cast<QLineEdit *>(first))
        first->setFocus();
}

void EntryFormEngine::resetOptions(const EntryFormControls &c) const
{
    auto *group = qobject_cast<QGroupBox *>(c.Group_CustomeCode);
    if (group && visibleProperty(group) && group->isCheckable()) {
        // setChecked signals only on a change, so checking first makes the unchecking emit
        // toggled(false) even when the group was already unchecked, and whatever is wired to it
        // runs.
        group->setChecked(true);
        group->setChecked(false);
    }
    auto *acc = qobject_cast<QCheckBox *>(c.Check4_AccDoc);
    if (acc && visibleProperty(acc))
        acc->setChecked(false);
    if (auto *oneRow = qobject_cast<QCheckBox *>(c.Check4_1RowDoc))
        oneRow->setChecked(false);
}

void EntryFormEngine::focusFirstField(QWidget *focus, QWidget *date) const
{
    if (isGrid(focus)) {
        trace(QStringLiteral("LV15_1060100: FocusObj is TDBGridEh"));
        focusGrid(focus);
    } else if (isMaskEdit(focus)) {
        trace(QStringLiteral("LV15_1060100: FocusObj is TMaskEdit"));
        // A masked focus field stands for the date, so MaskDate gets the focus even if a different
        // masked edit was handed in.
        if (date)
            date->setFocus();
    } else if (isPlainEdit(focus)) {
        trace(QStringLiteral("LV15_1060100: FocusObj is TEdit"));
        focus->setFocus();
    } else if (qobject_cast<QRadioButton *>(focus)) {
        trace(QStringLiteral("LV15_1060100: FocusObj is TRadioButton"));
        focus->setFocus();
    }
}

void EntryFormEngine::PRO_BitNew_SaveDoc(const EntryFormControls &c, EntryDocumentState &state)
{
    trace(QStringLiteral("LV15_1060100: Bit_New 21"));
    // The flag and the zero id are set before Bit_Config is pressed, so its handler already finds
    // a new document and not the one last shown.
    state.Ts_NewDoc = true;
    state.IDDoc_4Work = 0;
    if (isMaskEdit(c.MaskDate))
        static_cast<QLineEdit *>(c.MaskDate)->setText(m_ctx.app.Tarikh_Main);
    trace(QStringLiteral("LV15_1060100: Bit_New 22"));
    if (c.Bit_Config)
        press(c.Bit_Config);
    trace(QStringLiteral("LV15_1060100: Bit_New 22"));
    // A table still closed after the reload has no rows to enter into, so the method stops before
    // the panel opens or a button changes. A form without a memory table goes on.
    if (c.MemTable_Doc && !c.MemTable_Doc->Active())
        return;
    resetOptions(c);
    setEnabled(c.Panel_ForDoc, true);
    if (c.Bit_AddNullRow)
        press(c.Bit_AddNullRow);
    const EntryFormStates::Controls entry = EntryFormStates::controlsOf(EntryFormStates::State::EnteringNew);
    setButton(c.Bit_Exit, entry.Exit);
    setButton(c.Bit_Print, entry.Print);
    setButton(c.Bit_Save, entry.Save);
    setButton(c.Bit_Cancel, entry.Cancel);
    setButton(c.Bit_Edit, entry.Edit);
    focusFirstField(c.FocusObj, c.MaskDate);
    // Disabled last, when the focus has normally moved to the first field; Qt would otherwise pass
    // the focus of the button being disabled on to a neighbour.
    if (button(c.Bit_New))
        c.Bit_New->setEnabled(false);
}

void EntryFormEngine::PRO_BitEdit_SaveDoc(const EntryFormControls &c, EntryDocumentState &state, qint64 ID_Inp4Edit,
                                          bool TS4_WorkStuff)
{
    if (!TS4_WorkStuff) {
        // The administrator right is looked up only when the document has a decisive number above
        // 0. With TS4_WorkStuff this whole test is skipped.
        const qint64 decisive = DocumentServices(m_ctx).PRO_GetDecisiveNum_4MainDoc(ID_Inp4Edit, state.ID_Input);
        if (!FinalVoucherRule::mayEdit(decisive, decisive > 0 && isAdministrator(), m_ctx.prompts))
            return;
    }
    // The state is untouched until the tests have passed, so a refused edit leaves the form as it
    // was. An id of 0 means that no stored document is open.
    if (state.IDDoc_4Work == 0 || !userHas(state.ID_Input, 2))
        return;
    state.Ts_NewDoc = false;
    setEnabled(c.Panel_ForDoc, true);
    // Same order as on show: first the number is noted, then Bit_Config reloads the rows.
    noteEditing(c, state);
    if (button(c.Bit_Config) && visibleProperty(c.Bit_Config))
        press(c.Bit_Config);
    setShown(c.Label_ReView, false);
    const EntryFormStates::Controls entry = EntryFormStates::controlsOf(EntryFormStates::State::Editing);
    setButton(c.Bit_Exit, entry.Exit);
    setButton(c.Bit_Print, entry.Print);
    setButton(c.Bit_Save, entry.Save);
    setButton(c.Bit_Cancel, entry.Cancel);
    setButton(c.Bit_New, entry.New);
    if (isGrid(c.FocusObj))
        focusGrid(c.FocusObj);
    else if (qobject_cast<QLineEdit *>(c.FocusObj))
        c.FocusObj->setFocus();
    setButton(c.Bit_Edit, entry.Edit);
}

// The stored document's edit number as the form loads it to edit it; a save
// refused because another workstation saved it meanwhile loads it again
// through the reload button, once the save has returned.
void EntryFormEngine::noteEditing(const EntryFormControls &c, const EntryDocumentState &state) const
{
    if (!m_ctx.versions || state.IDDoc_4Work <= 0)
        return;
    // Held by QPointer because the button may be destroyed between the refusal and the queued
    // call. It is tested once when the call is queued and again when it runs.
    const QPointer<QWidget> reload = c.Bit_Config;
    const auto reloadLater = [reload] {
        if (reload)
            QMetaObject::invokeMethod(
                reload, [reload] { if (reload) press(reload); }, Qt::QueuedConnection);
    };
    try {
        // Bit_Config also stands for the form here: when the button is destroyed, the noted edit
        // ends with it. A failed read is reported and not passed on, so the form still opens for
        // editing.
        m_ctx.versions->noteEditing(m_ctx, DocumentVersions::tableOf(state.TableName, state.ID_Input),
                                    state.IDDoc_4Work, reloadLater, c.Bit_Config);
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, false, QString(), QStringLiteral("noteEditing"));
    }
}

void EntryFormEngine::applyBrowse(const EntryFormControls &c) const
{
    const EntryFormStates::Controls browse = EntryFormStates::controlsOf(EntryFormStates::State::Browse);
    // The label was hidden when entry began; the browse state shows it again
    // (a test of its own visibility would keep it hidden for good).
    if (qobject_cast<QLabel *>(c.Label_ReView))
        c.Label_ReView->setVisible(browse.ReviewLabel);
    setButton(c.Bit_Exit, browse.Exit);
    setButton(c.Bit_Print, browse.Print);
    setButton(c.Bit_Save, browse.Save);
    setButton(c.Bit_Edit, browse.Edit);
    setButton(c.Bit_New, browse.New);
    setButton(c.Bit_Cancel, browse.Cancel);
}

bool EntryFormEngine::PRO_BitCancel_SaveDoc(const EntryFormControls &c, int ID4_Input, bool Ts_Ask4Run)
{
    // When Ts_Ask4Run is set, only mrOk lets the cancel through. Without a question prompt nobody
    // can agree, so the method returns false and the entry stays as it is.
    Q_UNUSED(ID4_Input)
    if (Ts_Ask4Run
        && (!m_ctx.prompts.question
            || m_ctx.prompts.question(QStringLiteral("انصراف از ذخیره"), QStringLiteral("انصراف"), QStringLiteral("خیر"),
                                      QStringLiteral("بله"), mtWarning, 1)
                   != mrOk))
        return false;
    resetOptions(c);
    applyBrowse(c);
    // New takes the focus after applyBrowse has set the buttons, since Qt gives no focus to a
    // disabled widget, and before the panel that may hold the focus is disabled.
    if (button(c.Bit_New) && visibleProperty(c.Bit_New))
        c.Bit_New->setFocus();
    setEnabled(c.Panel_ForDoc, false);
    return true;
}

bool EntryFormEngine::PRO_OnExit_InForm_SaveDoc(const EntryFormControls &c, bool Ts_Ask4Run)
{
    MemoryTable *t = c.MemTable_Doc;
    // These cases count as nothing to lose: no open table, a header panel locked as in browsing,
    // or no rows. The form may close without a question, and nothing is closed here.
    if (!t || !t->Active() || (c.Panel_ForDoc && !c.Panel_ForDoc->isEnabled()) || t->IsEmpty())
        return true;
    if (Ts_Ask4Run
        && (!m_ctx.prompts.question
            || m_ctx.prompts.question(QStringLiteral("انصراف از ذخیره"), QStringLiteral("انصراف"), QStringLiteral("خیر"),
                                      QStringLiteral("بله"), mtConfirmation, 1)
                   != mrOk))
        return false;
    // Data set and table are closed only once leaving is agreed; after a refusal the rows stay
    // loaded and the user can go on.
    if (c.AdoDataSet_Doc)
        c.AdoDataSet_Doc->Close();
    t->Close();
    return true;
}

void EntryFormEngine::PRO_StatusObject_AfterSaveDoc(const EntryFormControls &c, EntryDocumentState &state,
                                                    int PrintAfterSave_In, int PrintCount_In, int ShowPrint_In)
{
    Q_UNUSED(PrintCount_In)
    const int kind = state.ID_Input;
    gr04(QStringLiteral("SV:44002"));
    const DocumentKindProfile &profile = DocumentKinds::profileOf(kind);
    // Kinds that do not ask print at once, whatever the print arguments say. For the others
    // PrintAfterSave_In must be 11; then ShowPrint_In 11 asks first, while another value, say 0,
    // prints without a question.
    if (!profile.asksBeforePrint) {
        if (button(c.Bit_Print))
            press(c.Bit_Print);
    } else if (PrintAfterSave_In == 11 && button(c.Bit_Print)) {
        const bool print = ShowPrint_In != 11
                           || (m_ctx.prompts.question
                               && m_ctx.prompts.question(QStringLiteral("برگه این عملیات چاپ شود"), QStringLiteral("چاپ"),
                                                         QStringLiteral("خیر"), QStringLiteral("بله"), mtConfirmation, 1)
                                      == mrOk);
        if (print)
            press(c.Bit_Print);
    }
    gr04(QStringLiteral("SV:44003"));
    applyBrowse(c);
    // A settlement kind keeps its panel enabled after the save. The flag further down is written
    // before Bit_Config is pressed, so the handler can read it.
    if (!profile.settlement)
        setEnabled(c.Panel_ForDoc, false);
    if (button(c.Bit_New) && visibleProperty(c.Bit_New))
        c.Bit_New->setFocus();
    gr04(QStringLiteral("SV:44004"));
    if (c.Bit_Config) {
        state.Details4ThisWork_Ts4NewWork = profile.settlement;
        press(c.Bit_Config);
    }
    gr04(QStringLiteral("SV:44005"));
}

void EntryFormEngine::saveKey(const EntryFormControls &c, int &Key, int saveFromGrid) const
{
    if (!pressable(c.Bit_Save))
        return;
    // Pressed ahead of the save, enabled or not, as press makes no such test. The focus is read
    // only afterwards, so a handler that moves it affects the choice below.
    if (button(c.Bit_FeeRowAndFinal))
        press(c.Bit_FeeRowAndFinal);
    auto *grid = qobject_cast<DBGridEh *>(c.DBGrid_4Doc);
    // A cell editor is a child of the grid that holds the focus.
    QWidget *focused = QApplication::focusWidget();
    const bool gridBusy = grid && (grid->hasFocus() || (focused && grid->isAncestorOf(focused)));
    const bool explanFocused = c.Ed_Explan && c.Ed_Explan->hasFocus();
    // With the focus in the grid, the first key press moves to Ed_Explan and zeroes Key; the
    // second finds Ed_Explan focused and saves. A saveFromGrid of 11 skips that stop, and a form
    // without a usable plain Ed_Explan saves from the grid through the last line.
    if (explanFocused || saveFromGrid == 11 || !gridBusy) {
        press(c.Bit_Save);
        return;
    }
    if (isPlainEdit(c.Ed_Explan) && usable(c.Ed_Explan)) {
        c.Ed_Explan->setFocus();
        Key = 0;
        return;
    }
    press(c.Bit_Save);
}

void EntryFormEngine::PRO_KeyDown_InForm_SaveDoc(const EntryFormControls &c, EntryDocumentState &state, int &Key,
                                                 int TS4_SaveFromGrid)
{
    switch (Key) {
    case 27:
        // A form with a cancel button does not fall back on exit: while that button is disabled or
        // hidden, the key does nothing. Only a form without one exits by this key.
        if (button(c.Bit_Cancel)) {
            if (pressable(c.Bit_Cancel))
                press(c.Bit_Cancel);
        } else if (pressable(c.Bit_Exit)) {
            press(c.Bit_Exit);
        }
        break;
    case 33:
    case 34:
        // Paging needs a table name, a Bit_Edit button and right 4. The key code is handed on so
        // that the browser can tell 33 from 34.
        if (state.TableName.isEmpty() || !button(c.Bit_Edit))
            break;
        trace(QStringLiteral("33, 34: PRO_GetStatusOneCol_OfTableK: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
              + QStringLiteral(" -Tb: ") + state.TableName);
        if (!userHas(state.ID_Input, 4))
            break;
        trace(QStringLiteral("33, 34: PRO_ReviewDoc: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
              + QStringLiteral(" -Tb: ") + state.TableName);
        PRO_ReviewDoc(c, state, Key);
        break;
    case 113:
        if (pressable(c.Bit_Edit))
            press(c.Bit_Edit);
        break;
    case 115:
        if (pressable(c.Bit_New))
            press(c.Bit_New);
        break;
    case 116:
        saveKey(c, Key, TS4_SaveFromGrid);
        break;
    case 118:
        // Bit_Save must be pressable as well, which ties this key to a form that can save at that
        // moment.
        if (pressable(c.Bit_Save) && pressable(c.Bitt_MinusPluss))
            press(c.Bitt_MinusPluss);
        break;
    case 122:
        if (pressable(c.Bit_Print))
            press(c.Bit_Print);
        break;
    default:
        break;
    }
}

void EntryFormEngine::PRO_ReviewDoc(const EntryFormControls &c, EntryDocumentState &state, int Key)
{
    // While Bit_Edit is disabled the key is ignored and the form keeps its document.
    if (!c.Bit_Edit || !c.Bit_Edit->isEnabled())
        return;
    SaveTrace(m_ctx.trace).errorCaption(DocumentKinds::kindFilterText(state.ID_Input));
    state.Ts_NewDoc = false;
    const QString date = qobject_cast<QLineEdit *>(c.MaskDate) ? static_cast<QLineEdit *>(c.MaskDate)->text() : QString();
    const qint64 found = DocumentBrowser(m_ctx).PRO_ReviewDoc(state.TableName, state.ID_Input, state.IDDoc_4Work, date, Key);
    // The id is replaced before the press, so the reload sees the new one. On document 120 a found
    // 118 loads 118, while 0 or 120 again leaves the form as it stands.
    if (found > 0 && found != state.IDDoc_4Work) {
        state.IDDoc_4Work = found;
        press(c.Bit_Config);
    }
}

void EntryFormEngine::PRO_KeyDown_InMaskDate_SaveDoc(QWidget *MaskObj, QWidget *PriorObj, QWidget *NextObj, int Key)
{
    QWidget *target = nullptr;
    // Going forward (13 or 40) needs the date to pass dateCheck, if one is set, and a failed check
    // keeps the focus here. Going back (38) makes no check, so an unfinished date can be left that
    // way.
    if (Key == 13 || Key == 40) {
        const QString date = qobject_cast<QLineEdit *>(MaskObj) ? static_cast<QLineEdit *>(MaskObj)->text() : QString();
        if (m_ctx.dateCheck && !m_ctx.dateCheck(date))
            return;
        target = NextObj;
    } else if (Key == 38) {
        target = PriorObj;
    }
    // Other keys leave target null, which the tests here accept: qobject_cast of null gives null,
    // and the combo box test checks the pointer itself.
    if (isGrid(target))
        focusGrid(target);
    else if (qobject_cast<QLineEdit *>(target) || qobject_cast<QRadioButton *>(target) || button(target)
             || (target && target->inherits("QComboBox")))
        target->setFocus();
}

void EntryFormEngine::PRO_KeyDown_InDBGridTmp_SaveDoc(const TemplateGridControls &t, int &KeyDown,
                                                      Qt::KeyboardModifiers Shift)
{
    // The helper is built afresh for each key, so the engine keeps no grid state between presses.
    TemplateGridKeys(m_ctx.prompts).PRO_KeyDown_InDBGridTmp_SaveDoc(t, KeyDown, Shift);
}
