/*
 * Takes an invoice from the save key to a stored document and on to the next one. The save step
 * checks and normalises the form, then reaches the final save either directly or through the
 * settlement dialog, both by way of the hidden button Bit_FinalSave. The final save copies the
 * form into a request, lets the document engine fill in the new ids and numbers, and leaves its
 * outcome in m_finalSaveDone, which the save step and the dialog read. The ids and kind in
 * DetailsThisWorkStuff are shared by all these steps, so the kind and status must be settled
 * before the request is filled. Only a stored invoice goes on to the browse state, the prints and
 * the next invoice.
 */
#include "invoices/InvoiceFormBase.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/FinalSaveRequest.h"
#include "hub/documents/RowCheck.h"
#include "hub/documents/SettlementMadeInvoice.h"
#include "invoices/InvoiceSettlementDialog.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/save/InvoiceRowWriters.h"
#include "invoices/save/InvoiceSaveRules.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TextNumberProcedures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// While a save runs the form ignores every key; the lock opens again on
// every way out of the save step.
class SaveKeyLock
{
public:
    // The flag reads the other way round from a lock: true means keys are free, false means a save
    // is running. It is held by reference, so it must outlive this object.
    explicit SaveKeyLock(bool &enableAllKeys) : m_flag(enableAllKeys) { m_flag = false; }
    ~SaveKeyLock() { m_flag = true; }
    SaveKeyLock(const SaveKeyLock &) = delete;
    SaveKeyLock &operator=(const SaveKeyLock &) = delete;

private:
    bool &m_flag;
};

// A missing edit, an empty text, a number too large for 64 bits and a text that is no plain
// integer all give 0, so callers can treat 0 as nothing chosen. Grouped digits such as "1,250"
// also give 0.
qint64 wholeIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit ? edit->text().trimmed().toLongLong(&ok) : 0;
    return ok ? n : 0;
}

// Qt counts a widget as visible only when its ancestors are too, so a field on a tab page that is
// not in front is not showing.
bool showing(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

} // namespace

// ---------------------------------------------------------------- save step

void InvoiceFormBase::Bit_SaveClick()
{
    // A save that runs already (a box or the settlement dialog is up) is
    // not started a second time.
    if (!DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey)
        return;
    // The plain twin leaves without a message when no counterparty has been entered; the detail
    // twin tells the user which account is missing.
    if (!m_detail && (!holdsAccount() || Ed_Code->text().isEmpty()))
        return;
    if (m_detail && !passesAccountChecks())
        return;
    if (m_detail && m_services.ctx.dateCheck && !m_services.ctx.dateCheck(MaskDate->text()))
        return;
    // The lock is made only after the running-save test above. Made earlier, its destructor would
    // free the keys of the save already under way when the second call returned.
    const SaveKeyLock lock(DetailsThisWorkStuff.TS4_NotGoToSaveWork_EnableAllKey);
    // Trimming comes before the checks because goesOnToSave asks whether the description is
    // filled: one made of spaces only has to count as empty there.
    trimHeaderTexts();
    // A value still being typed in the current row must be in the memory table before the row
    // check and the totals read it.
    postCurrentRow();
    // The settlement lookup runs only when the form's own checks have passed.
    const bool checked = passesSaveChecks() && notMadeBySettlement();
    DetailsThisWorkStuff.Ts_SaveInPayment = false;
    if (!checked || !passesRequiredCentres())
        return;
    if (!settleOrSave()) {
        m_arithmetic->PRO_DelOrAdd_Fee4RoundInMinusPluss(2);
        return;
    }
    afterSave();
}

// Compares text, not a number, so "00" gets through here and is stopped later by the numeric test
// in passesSaveChecks.
bool InvoiceFormBase::holdsAccount() const
{
    const QString id = Ed_IdAcc->text().trimmed();
    return !id.isEmpty() && id != u"0"_s;
}

// The detail twin names its counterparty by a group account and, where the
// account takes them, a floating detail account.
bool InvoiceFormBase::passesAccountChecks()
{
    // The account pages are brought to the front first, so that the field to correct is in view
    // when a message appears.
    showHeaderPage("RzPage_Header", 0);
    showHeaderPage("RzPage_SubPaper", 0);
    if (wholeIn(edit("Ed_IDAcc4GroupTafsili")) == 0) {
        error(u"حساب را مشخص نمایید"_s);
        showHeaderPage("RzPage_Header", 0);
        edit("Ed_NameAcc4_GroupTafsili")->setFocus();
        return false;
    }
    // The value 11 in this field makes the detail account compulsory; with another value an empty
    // Ed_IdAcc is accepted.
    if (edit("Ed_Ts4Tafsili_GroupTafsili")->text() == u"11"_s && wholeIn(Ed_IdAcc) == 0) {
        error(u"حساب تفصیل انتخاب نشده است"_s);
        return false;
    }
    return true;
}

// Steps 3 to 9: the date, the counterparty, the rows, the payable amount,
// the focus rule, and the foot made ready for the save.
bool InvoiceFormBase::passesSaveChecks()
{
    // The detail twin has had its account and date checked in Bit_SaveClick, before the lock was
    // taken.
    if (!m_detail) {
        if (m_services.ctx.dateCheck && !m_services.ctx.dateCheck(MaskDate->text()))
            return false;
        if (wholeIn(Ed_IdAcc) < 1) {
            error(u"حساب را مشخص نمایید"_s);
            Ed_Code->setFocus();
            return false;
        }
    }
    if (!passesRowCheck())
        return false;
    // The amount's text is converted for the two questions below and converted again before their
    // answer is tested, so a refused save also leaves the field in its second form.
    Ed_Fee_Final->setText(TextNumberProcedures::PRO_Del_SimiCal_Tx(Ed_Fee_Final->text()));
    const bool payable = m_detail || passesPayable();
    // The focus rule is not asked after a refused amount, so the focus that passesPayable put in
    // the grid stays there.
    const bool goOn = payable && goesOnToSave();
    Ed_Fee_Final->setText(TextNumberProcedures::PRO_Bakhsh_Text(Ed_Fee_Final->text()));
    if (!goOn)
        return false;
    // The foot is rewritten only when nothing above refused; until then the discount and tax
    // fields keep what the user typed.
    normaliseFoot();
    return true;
}

// An invoice a settlement of pre-invoices made is posted by that settlement:
// saving it again would post its sale a second time.
bool InvoiceFormBase::notMadeBySettlement()
{
    qint64 settlement = 0;
    try {
        // A lookup that fails counts as a refusal: without an answer it is unknown whether a
        // settlement has already posted this invoice.
        settlement = SettlementMadeInvoice::settlementOf(m_services.ctx.caller, DetailsThisWorkStuff.IDMain_4Work_OnIt);
    } catch (const std::exception &e) {
        report(e, u"AV_SettlementOfMadeInvoice"_s);
        return false;
    }
    if (settlement <= 0)
        return true;
    error(SettlementMadeInvoice::refusal(settlement, SettlementMadeInvoice::Action::Save));
    return false;
}

bool InvoiceFormBase::passesRowCheck()
{
    RowCheck check(m_services.ctx);
    // The row check works through the form: it is handed this form's arithmetic to recalculate a
    // row and a way to put the focus back in the grid.
    const bool passed = check.PRO_RowUpdate_SaveDoc(
        MemTable_Work.get(), DetailsThisWorkStuff.IDMain_4Work_OnIt,
        [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); }, kind(), true, true,
        [this] { DBGrid_Work->setFocus(); });
    // The user types on: a refused invoice keeps a row to type in.
    if (!passed && MemTable_Work->Active() && MemTable_Work->IsEmpty())
        Bit_AddNullRow->click();
    return passed;
}

// A negative payable amount is refused; 0 stays (store documents without
// prices).
bool InvoiceFormBase::passesPayable()
{
    if (!InvoiceSaveRules::refusesPayable(Details4Sale.Fee_FinalForPayment))
        return true;
    error(InvoiceSaveRules::payableRefusal());
    DBGrid_Work->setFocus();
    // The cursor goes to the column where each twin starts a row: the store in the detail twin,
    // the index in the plain one.
    DBGrid_Work->setCurrentField(m_detail ? u"StoreName"_s : u"Shakhes"_s);
    return false;
}

// F5 in the row grid first asks for the description; a second F5 there saves.
bool InvoiceFormBase::goesOnToSave()
{
    // This is the form's own last focused child, which Qt remembers even while another window is
    // active.
    QWidget *focused = focusWidget();
    InvoiceSaveRules::Focus f;
    f.saveFromGrid = SettingThisWorkStuff.SaveFromGrid;
    f.descriptionFocused = focused == Ed_Explan;
    f.descriptionFilled = !Ed_Explan->text().isEmpty();
    f.saveButtonFocused = focused == Bit_Save;
    // While a cell is being edited the focus may sit in an editor inside the grid, so descendants
    // count as the grid too.
    f.gridFocused = focused && (focused == DBGrid_Work || DBGrid_Work->isAncestorOf(focused));
    f.descriptionShowing = showing(Ed_Explan);
    if (InvoiceSaveRules::nextAfterChecks(f) == InvoiceSaveRules::Next::Save)
        return true;
    Ed_Explan->setFocus();
    return false;
}

void InvoiceFormBase::normaliseFoot()
{
    // These texts are put into plain number form before the totals are taken, and the final save
    // reads the same fields again later, so both work from the same figures.
    Ed_Discount01->setText(QString::number(InvoiceSaveRules::wholeOf(Ed_Discount01->text())));
    Ed_Discount02->setText(QString::number(InvoiceSaveRules::realOf(Ed_Discount02->text())));
    Ed_Tax02->setText(QString::number(InvoiceSaveRules::realOf(Ed_Tax02->text())));
    // A paper number repeated on an invoice of the same date is only warned
    // about; the save goes on.
    if (m_services.ctx.paperNumCheck)
        m_services.ctx.paperNumCheck(this, edit("Ed_IdMain"), Ed_PaperNum, DetailsThisWorkStuff.TableName, kind(),
                                     DetailsThisWorkStuff.Ts4_NewWork, MaskDate->text());
    // The order matters: the totals over all rows follow the rewritten discount and tax texts, and
    // the rounding step comes after the totals.
    PRO_FeeFinalWork(true);
    m_arithmetic->PRO_DelOrAdd_Fee4RoundInMinusPluss(1);
}

bool InvoiceFormBase::passesRequiredCentres()
{
    const RowCheck::Settings forced = RowCheck::settingsOf(m_services.ctx);
    // Each entry ties a setting to two fields: the switch that belongs to the account and the id
    // the user chose. A further centre needs only another entry.
    const struct
    {
        int setting;
        const char *accountSwitch;
        const char *chosen;
        QString refusal;
    } centres[] = {{forced.IdGroup7_Ts4ForceUseInAccDoc, "Ed_CostCentral", "Ed_IdCostCentral", u"مرکز هزینه را مشخص نمایید"_s},
                   {forced.IdGroup6_Ts4ForceUseInAccDoc, "Ed_ProjectCentral", "Ed_IdProjectCentral",
                    u"پروژه را مشخص نمایید"_s}};
    // The first missing centre ends the save, so with both missing the user is told about the cost
    // centre first and about the project on the next try.
    for (const auto &c : centres) {
        if (!InvoiceSaveRules::missesCentre(c.setting, edit(c.accountSwitch)->text(), edit(c.chosen)->text()))
            continue;
        if (m_detail)
            showHeaderPage("RzPage_Header", 1);
        error(c.refusal);
        return false;
    }
    return true;
}

// Step 12: the settlement first, the credit-limit question, or the final
// save at once. True when the invoice was saved.
bool InvoiceFormBase::settleOrSave()
{
    // Store documents are not of an invoice kind, so they skip both the settlement and the credit
    // question and go straight to the final save.
    const bool invoice = InvoiceSaveRules::isInvoiceKind(kind());
    if (invoice && SettingThisWorkStuff.ShowPayment == 11) {
        TPaymentHandOver handOver = paymentHandOver();
        // Without a settlement service the hand-over keeps the false it was made with, so the step
        // reports the invoice as not saved.
        if (m_services.settlement)
            m_services.settlement(settlementDialogClass(), handOver);
        return handOver.TS4_SaveWork_OnThisForm;
    }
    // Only the plain twin asks this question, since its Ed_IdAcc holds the counterparty itself; in
    // the detail twin that field holds the floating detail account.
    if (invoice && !m_detail && !passesCreditLimit(wholeIn(Ed_IdAcc)))
        return false;
    // A click runs its slots before it returns, so the outcome can be read on the next line.
    Bit_FinalSave->click();
    return m_finalSaveDone;
}

bool InvoiceFormBase::passesCreditLimit(qint64 account)
{
    AccountHub *hub = m_services.ctx.accounts;
    // Without an account hub there is no balance to ask about, and the save goes on.
    if (!hub)
        return true;
    // The account's details are fetched before the question is put to the hub's record; keep the
    // two calls in this order.
    hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(account), 0, 0, 0, 0, 2, 0);
    return hub->record().PRO_Ts4GoToNextWork_WithRemainAcc(int(account), kind(), Details4Sale.Fee_FinalForPayment, 0,
                                                           0);
}

// Step 13: browse state over the saved invoice, reloaded; the print and the
// booth slips; then a new invoice in a tab host, or the form closes.
void InvoiceFormBase::afterSave()
{
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    m_state.ID_Input = kind();
    EntryFormControls c = engineControls();
    // The engine is given no print button, because the form enables and clicks Bit_Print itself
    // below. Handing it over would leave two places in charge of it.
    c.Bit_Print = nullptr;
    m_engine.PRO_StatusObject_AfterSaveDoc(c, m_state, SettingThisWorkStuff.PrintAfterSave,
                                           SettingThisWorkStuff.PrintCount, SettingThisWorkStuff.ShowPrint);
    // From here on the form holds a stored invoice. fillRequest copies this flag, so saving again
    // without starting a new invoice updates this one instead of adding another.
    DetailsThisWorkStuff.Ts4_NewWork = false;
    Bit_Print->setEnabled(true);
    followPrint();
    if (InvoiceSaveRules::printsAfterSave(SettingThisWorkStuff.PrintAfterSave, Details4Sale.Fee_FinalForPayment,
                                          SettingThisWorkStuff.Fee4Print))
        Bit_Print->click();
    // In these settings 11 is the value that switches a step on.
    if (SettingThisWorkStuff.PrintPayment4Booth == 11)
        runRoutine(u"PRO_PrintPayment4Booth"_s);
    // A form without a parent is a window of its own and closes after the save; a hosted one stays
    // open and starts the next invoice only when the setting asks for it.
    if (parentWidget() == nullptr)
        close();
    else if (SettingThisWorkStuff.AutoNewFactore == 11)
        Bit_New->click();
}

// What the settlement dialog is handed: the counterparty, the amounts, the
// final save's button and the ids it writes back.
TPaymentHandOver InvoiceFormBase::paymentHandOver()
{
    TPaymentHandOver h;
    h.FormCallThisForm = this;
    // Starts as false, so a dialog that is closed without saving leaves the invoice reported as
    // unsaved.
    h.TS4_SaveWork_OnThisForm = false;
    h.InpOut_Id4_WorkStuff = wholeIn(edit("Ed_IDWokInput"));
    h.InpOut_PaperNumber = Ed_PaperNum->text();
    h.TS4Payment_OnWorkStuff_OrOtherWay = true;
    h.TS4_ShowErrorFalseFeePayment = SettingThisWorkStuff.ShowErrorFalseFeePayment;
    h.ID_InputDocMain = kind();
    // The group account fields carry the main counterparty in both twins. The plain twin has no
    // floating detail account, so it passes its only account there and 0 for the detail.
    if (m_detail) {
        h.InpOut_NameAcc4_GroupTafsili = edit("Ed_NameAcc4_GroupTafsili")->text();
        h.InpOut_IDAcc4_GroupTafsili = edit("Ed_IDAcc4GroupTafsili")->text();
        h.InpOut_IdAcc4_Tafsili = wholeIn(Ed_IdAcc);
        bool ok = false;
        const int ts4 = edit("Ed_Ts4Tafsili_GroupTafsili")->text().toInt(&ok);
        // A switch text that is not a number falls back to 12, the same value the plain twin
        // passes.
        h.InpOut_Ts4Tafsili_GroupTafsili = ok ? ts4 : 12;
        h.InpOut_ShakhTafsili = Ed_Code->text();
        h.InpOut_NameAcc4_Tafsili = Ed_NameAcc->text();
    } else {
        h.InpOut_NameAcc4_GroupTafsili = Ed_NameAcc->text();
        h.InpOut_IDAcc4_GroupTafsili = Ed_IdAcc->text();
        h.InpOut_IdAcc4_Tafsili = 0;
        h.InpOut_Ts4Tafsili_GroupTafsili = 12;
    }
    h.InpOut_DescTafsili = Ed_Desc->text();
    h.DocDate4_WorkStuff = MaskDate->text();
    h.InpOut_4Explan = Ed_Explan->text();
    h.InpOut_4CarNum = Ed_CarNum->text();
    h.InpOut_4Trans = Ed_Trans->text();
    h.InpOut_Fee_Final = Details4Sale.Fee_FinalForPayment;
    h.Form_4Obj = this;
    h.Bit_4FinalSave = Bit_FinalSave;
    // These point into the form's own ids, so the dialog sees the new values as soon as the final
    // save has written them. The form must therefore outlive the hand-over.
    h.Point2_IDMain_4Work_OnIt = &DetailsThisWorkStuff.IDMain_4Work_OnIt;
    h.Point2_IDMnDoc_4Work_OnIt = &DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
    h.Point2_Id_WokInput_4Work_OnIt = &DetailsThisWorkStuff.IDWokInput_4Work_OnIt;
    // Unlike the pointers above, these are copies of the ids as they stand when the dialog opens,
    // and they do not follow the save.
    h.IDMainWorkStuff_WorkStuff2Payment = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    h.IDMnDoc_4UseInSave = DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
    h.Ts_4NewDoc = DetailsThisWorkStuff.Ts4_NewWork;
    h.PRO_4SaveRowDoc = [this] { return PRO_Save_RowDoc(); };
    h.PRO_4CalculateFeeRow_WorkStuff = [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); };
    h.Fee_4DiscountDown01 = InvoiceSaveRules::wholeOf(Ed_Discount01->text());
    h.Cent_4DiscountDown02 = InvoiceSaveRules::realOf(Ed_Discount02->text());
    h.Fee_4Tax01_4Work = 0;
    h.Cent_4Tax02_4Work = InvoiceSaveRules::realOf(Ed_Tax02->text());
    // The account balance is passed on only when its check box is showing and ticked; otherwise
    // the dialog gets a dash.
    h.InpOut_Label4_ViewAccFee =
        showing(RzCheckBox_401) && RzCheckBox_401->isChecked() ? Label_ViewAccFee->text() : u"-"_s;
    // The earlier amount counts only for the same counterparty. If account 12 was loaded with
    // 500000 and is still chosen, 500000 is passed; if the user changed to account 15, it is 0.
    h.FeeFinalLastWorkInEditMode =
        IDAcc4LastWorkStuffInEditMode == wholeIn(Ed_IdAcc) ? FeeFinal4LastWorkStuffInEditMode : 0;
    h.AccCaption = Label_Counterparty->text();
    h.PaperNumCaption = Label_003->text();
    // Looks the label up by its object name; a form without that label gives an empty caption.
    const auto captionOf = [this](const char *name) {
        const auto *l = findChild<QLabel *>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    };
    h.TransfereeCaption = captionOf("Label_010");
    h.CarNumberCaption = captionOf("Label_011");
    // Passed as a question rather than a value, because the flag changes only when the dialog
    // clicks Bit_FinalSave.
    h.FinalSaveDone = [this] { return m_finalSaveDone; };
    return h;
}

// ---------------------------------------------------------------- final save

void InvoiceFormBase::Bit_FinalSaveClick()
{
    // Cleared before anything else, so an exception on the way cannot leave the success of an
    // earlier save standing.
    m_finalSaveDone = false;
    QLineEdit *status = edit("Ed_IdStatus");
    // Status and due date are written into their fields first because fillRequest reads them back
    // from there.
    status->setText(InvoiceSaveRules::status(status->text(), showing(MaskEdit_Payment), RzCheckBox_403->isChecked()));
    MaskEdit_Payment->setText(InvoiceSaveRules::dueDate(RzCheckBox_403->isChecked(), MaskEdit_Payment->text()));
    // The kind may change here, and kind() returns the new value from this line on, so the request
    // and the engine state both carry the saved kind.
    DetailsThisWorkStuff.Id_InputDoc = InvoiceSaveRules::savedKind(kind());
    m_state.ID_Input = kind();
    FinalSaveRequest r;
    fillRequest(r);
    FinalSave save(m_services.ctx);
    // The request works both ways: the engine reads the form's values from it and writes the given
    // ids and numbers back, which showSaved then takes over.
    const bool saved = m_detail ? save.PRO_SaveFinalLV_OtherSaveDocNew(r) : save.PRO_SaveFinalLV_OtherSaveDoc(r);
    if (saved)
        showSaved(r);
    // Taken from the field whether or not the save succeeded. A negative number becomes 0 first,
    // since the id is unsigned and would otherwise wrap to a huge value.
    DetailsThisWorkStuff.IDWokInput_4Work_OnIt = quint32(qMax<qint64>(0, wholeIn(edit("Ed_IDWokInput"))));
    Bit_Print->setEnabled(true);
    followPrint();
    m_finalSaveDone = saved;
}

void InvoiceFormBase::fillRequest(FinalSaveRequest &r)
{
    DocumentEngineContext &ctx = m_services.ctx;
    r.Details4ThisWork_Ts4NewWork = DetailsThisWorkStuff.Ts4_NewWork;
    r.Ts_NewDoc = DetailsThisWorkStuff.Ts4_NewWork;
    r.IdMain_4Work = DetailsThisWorkStuff.IDMain_4Work_OnIt;
    r.IDMnDoc_UseInSave = DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
    r.ID_Input = kind();
    r.Edt_PaperNum = Ed_PaperNum->text();
    r.MaskDate = MaskDate->text();
    // In the detail twin this is the group account; its floating detail account travels separately
    // in IDTafsili_In, set near the end.
    r.Edt_IDAcc = m_detail ? edit("Ed_IDAcc4GroupTafsili")->text() : Ed_IdAcc->text();
    r.Edt_DescName = Ed_Desc->text();
    r.Edt_Explan = Ed_Explan->text();
    r.Edt_CarNum = Ed_CarNum->text();
    r.Edt_Trans = Ed_Trans->text();
    r.Edt_IDSaller = Ed_SallerID->text();
    r.Edt_DistributionID = Ed_DistributionID->text();
    r.Edt_DriverCarID = Ed_DriverCarID->text();
    // The tables are lent as raw pointers and stay owned by the form, so the request must not
    // outlive it.
    r.MemTableEh_Work = MemTable_Work.get();
    r.RowsWriter = InvoiceRowWriters::allGoodsRows(ctx);
    r.MemTb_4Detail01WorkStuff = MemTable_Detail01WorkStuff.get();
    r.DetailWriter = InvoiceRowWriters::additionLines(ctx);
    r.TS4_WorkOn_MemTable = true;
    // The step captures the request by reference because it needs the ids the engine writes during
    // the save; it may only run while that request exists.
    r.PRO_SaveRowDoc = [this, &r] {
        // The voucher rows go under the ids and numbers the engine has just
        // given; the form takes them for good only once the whole save has
        // held.
        const quint32 header = DetailsThisWorkStuff.IDMain_4Work_OnIt;
        const quint32 voucher = DetailsThisWorkStuff.IDMnDoc_4Work_OnIt;
        QList<std::pair<QLineEdit *, QString>> shown;
        // Only fields the engine gave a number are replaced and remembered. With paper number 41
        // on the form and 42 given, the voucher rows are written under 42, then 41 returns until
        // showSaved sets 42 for good.
        for (const auto &[given, e] : {std::pair{&r.shown.Edt_IDWokInput, edit("Ed_IDWokInput")},
                                       std::pair{&r.shown.Edt_PaperNum, Ed_PaperNum}})
            if (given->has_value()) {
                shown.append({e, e->text()});
                e->setText(**given);
            }
        DetailsThisWorkStuff.IDMain_4Work_OnIt = quint32(r.IdMain_4Work);
        DetailsThisWorkStuff.IDMnDoc_4Work_OnIt = quint32(r.IDMnDoc_UseInSave);
        const bool written = PRO_Save_RowDoc();
        // The old ids and texts come back whether or not the rows were written, so a save that
        // fails afterwards leaves the form as it was.
        DetailsThisWorkStuff.IDMain_4Work_OnIt = header;
        DetailsThisWorkStuff.IDMnDoc_4Work_OnIt = voucher;
        for (const auto &[e, before] : shown)
            e->setText(before);
        return written;
    };
    r.PRO_CalculateFeeRow_WorkStuff = [this](bool withTotals) { return PRO_Calculate_FeeRow(withTotals); };
    // The invoice discount is a 64-bit amount all the way to the header.
    r.Fee_DiscountDown01 = InvoiceSaveRules::wholeOf(Ed_Discount01->text());
    r.Cent_DiscountDown02 = InvoiceSaveRules::realOf(Ed_Discount02->text());
    r.Tax01 = 0;
    r.Tax02 = InvoiceSaveRules::realOf(Ed_Tax02->text());
    r.Ts4_SaveDoc = true;
    r.Ts4_FullRowDoc = true;
    r.TS4_GoTo_ManageObject = true;
    r.TS4_MultiSave = false;
    // The engine is told not to change the form's state, because afterSave does that once the
    // whole step has succeeded.
    r.TS4GoTo_StatusObject_AfterSaveDoc = false;
    r.PrintAfterSave_In = SettingThisWorkStuff.PrintAfterSave;
    r.PrintCount_In = SettingThisWorkStuff.PrintCount;
    r.ShowPrint_In = SettingThisWorkStuff.ShowPrint;
    r.DatePayment_4WorkStuff = MaskEdit_Payment->text();
    r.Ts4Print_4In = int(wholeIn(edit("Ed_Ts4Print")));
    r.IdStatus_4In = int(wholeIn(edit("Ed_IdStatus")));
    r.IDStuff_4UpDateRemain = IDStuff_4EditWork;
    r.WorkDate02_4In = u"1300/01/01"_s;
    r.IdReference_4In = DetailsThisWorkStuff.IDMain4CopyFromIt;
    // The position of the ticked radio button is turned into the delivery type; -1 goes in when
    // none is ticked.
    r.OrderUse4_In = InvoiceSaveRules::deliveryType(checkedDeliveryRadio());
    r.DriverCarNameInWorkStuff = Ed_DriverCarName->text();
    r.IdCostCentral_In = wholeIn(edit("Ed_IdCostCentral"));
    r.IdProjectCentral_In = wholeIn(edit("Ed_IdProjectCentral"));
    if (m_detail) {
        r.IDTafsili_In = wholeIn(Ed_IdAcc);
        r.IDTafsiliSaller_In = wholeIn(Ed_SallerID);
        r.IDTafsiliDistribution_In = wholeIn(Ed_DistributionID);
        r.IDTafsiliDriverCar_In = wholeIn(Ed_DriverCarID);
    }
    r.CommericalTypeCheck = 1;
}

// What the engine wrote back: the ids, and the numbers the form shows.
void InvoiceFormBase::showSaved(const FinalSaveRequest &r)
{
    DetailsThisWorkStuff.IDMain_4Work_OnIt = quint32(r.IdMain_4Work);
    DetailsThisWorkStuff.IDMnDoc_4Work_OnIt = quint32(r.IDMnDoc_UseInSave);
    const std::pair<const std::optional<QString> *, const char *> shown[] = {
        {&r.shown.Edt_IDWokInput, "Ed_IDWokInput"},
        {&r.shown.Edt_PaperNum, "Ed_PaperNum"},
        {&r.shown.Edt_IdMain, "Ed_IdMain"},
        {&r.shown.Edt_DecisiveNum, "Ed_DecisiveNum"}};
    // A number the engine did not give leaves its field as it stands.
    for (const auto &[value, name] : shown)
        if (value->has_value())
            edit(name)->setText(**value);
}

// The result is a position in m_orderTypes, so the order in which the buttons are added to that
// list decides which delivery type is saved.
int InvoiceFormBase::checkedDeliveryRadio() const
{
    for (int i = 0; i < m_orderTypes.size(); ++i)
        if (m_orderTypes.at(i)->isChecked())
            return i;
    return -1;
}

// ---------------------------------------------------------------- helpers

void InvoiceFormBase::trimHeaderTexts()
{
    for (QLineEdit *e : {Ed_CarNum, Ed_DriverCarName, Ed_Trans, Ed_Explan})
        e->setText(e->text().trimmed());
}

void InvoiceFormBase::postCurrentRow()
{
    MemoryTable &rows = *MemTable_Work;
    if (!rows.Active() || rows.IsEmpty())
        return;
    try {
        // A row that is only being browsed is opened for editing first, so that the post below
        // also runs for a row the user has not touched.
        if (rows.state() == MemoryTable::State::Browse)
            rows.Edit();
        rows.Post();
    } catch (const std::exception &e) {
        report(e, u"MemTable_Work.Post"_s);
    }
}

void InvoiceFormBase::error(const QString &text)
{
    // When no message prompt is set the text is dropped, and callers still refuse as usual.
    if (m_services.ctx.prompts.message)
        m_services.ctx.prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void InvoiceFormBase::showHeaderPage(const char *pages, int index)
{
    // A page set this form does not have is passed over, so callers need not test for it.
    if (auto *tabs = findChild<QTabWidget *>(QLatin1String(pages)))
        tabs->setCurrentIndex(index);
}

// ---------------------------------------------------------------- rows

// Leaving a finished goods row: a negative total keeps the cursor on it;
// otherwise the next row, or a new empty one after the last, at the index
// column (in the detail twin at the store while the row has none).
void InvoiceFormBase::PRO_Go2_FinalWorkRow()
{
    MemoryTable &rows = *MemTable_Work;
    if (rows.Active() && !rows.IsEmpty() && rows.hasField(u"FinalFeeRow"_s)
        && rows.value(u"FinalFeeRow"_s).toDouble() < 0) {
        error(u"داده ستون ها را وارد نمایید"_s);
        return;
    }
    // Record numbers start at 1: on row 2 of 3 the cursor moves to row 3, and on row 3 a new empty
    // row is added.
    if (rows.RecNo() < rows.RecordCount())
        rows.Next();
    else
        Bit_AddNullRow->click();
    // Read after the move, so it is the store of the row just entered that decides the column, not
    // that of the row just left.
    const bool noStore = m_detail && rows.value(u"IDStore"_s).toLongLong() <= 0;
    DBGrid_Work->setCurrentField(noStore ? u"StoreName"_s : u"Shakhes"_s);
}
