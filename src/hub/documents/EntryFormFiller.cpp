/*
 * Fills the header controls of an entry form from a stored document. PRO_FillForm_FromEditMain
 * picks one of three routes by document kind: cheque or cash, goods, or production. Each route
 * reads its record through a service built on the shared engine context, then writes it control by
 * control through the small setters below. The cheque and goods routes hand back the ledger
 * account id, which fillContact then uses for the phone-book lookup. The form's recalculation
 * callback runs only after a goods or production fill, once the controls hold the stored values.
 * The goods header also stays in m_workStuff, where the caller can read it afterwards.
 */
#include "hub/documents/EntryFormFiller.h"

#include "database/vocabulary/DocumentKinds.h"
#include "shared/TextNumberProcedures.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/EntryControlTests.h"
#include "hub/documents/EntryControlWrites.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/documents/ProductionHeaders.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

void setEdit(QWidget *w, const QString &text)
{
    EntryControlWrites::plainEdit(w, text);
}

void setDate(QWidget *w, const QString &text)
{
    EntryControlWrites::maskEdit(w, text);
}

// Written without a class test, as the cheque forms expect: any line edit.
void setAnyEdit(QWidget *w, const QString &text)
{
    // qobject_cast gives null for a null pointer as well as for another class, so a control the
    // form does not have is passed over without a test of its own.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
}

QString n(qint64 value)
{
    return QString::number(value);
}

void setLabel(QWidget *w, const QString &text)
{
    // The static_cast below relies on this test; the two must stay together.
    if (EntryControlTests::isLabel(w))
        static_cast<QLabel *>(w)->setText(text);
}

// A box is only ever ticked here: an empty id leaves the user's choice.
void tickWhenSet(QWidget *w, qint64 id)
{
    if (auto *box = qobject_cast<QCheckBox *>(w); box && id > 0)
        box->setChecked(true);
}

// A control that is not a plain edit is neither enabled nor written. Nothing here disables an edit
// again.
void enableAndSet(QWidget *w, const QString &text)
{
    if (!EntryControlTests::isPlainEdit(w))
        return;
    w->setEnabled(true);
    EntryControlWrites::plainEdit(w, text);
}

// Both bounds are fixed, so the balance shown does not depend on the date of the document being
// filled.
const QString kBalanceStart = QStringLiteral("1300/01/01");
const QString kBalanceEnd = QStringLiteral("1500/01/01");

// Calling an empty std::function throws, so the test lets a form without a recalculation pass
// none.
void recalculate(const std::function<void(bool)> &PRO_FeeFinal_4WorkOnStuff)
{
    if (PRO_FeeFinal_4WorkOnStuff)
        PRO_FeeFinal_4WorkOnStuff(false);
}

// Production fills yield no account to look up. Kinds 200201 and 300301 do get one from
// fillCheque, yet their contact details are still left alone.
bool skipsContact(int kind)
{
    return DocumentKinds::isProductionKind(kind) || kind == 607706 || kind == 200201 || kind == 300301;
}

} // namespace

qint64 EntryFormFiller::fillCheque(const Controls &c, qint64 id, int kind, bool notCopy)
{
    TMainAndRow_ChekLv01 r;
    DocumentServices(m_ctx).PRO_Get_1MainRowChek(0, id, r);
    // These two kinds differ from the other cheque kinds twice: a copy of them does not write the
    // id edit, and their detail-account and commercial-type edits are never touched.
    const bool periodStart = kind == 200201 || kind == 300301;
    if (!periodStart || notCopy)
        setAnyEdit(c.Edt_IdMain, n(r.Id_Main));
    setAnyEdit(c.Edt_PaperNum, r.PaperNum);
    setAnyEdit(c.MaskDate, r.DocDate);
    setAnyEdit(c.Edt_IDAcc, n(r.Mn_IdAcc));
    setEdit(c.Edt_Shakhes, n(r.Mn_Shakhes));
    setEdit(c.Edt_NameAcc, r.Mn_Name);
    setEdit(c.Edt_DescAcc, r.Mn_AccDesc);
    setEdit(c.Edt_Explan, r.Mn_Explanation);
    if (!periodStart) {
        setEdit(c.Edt_IDTafsili, n(r.Mn_IdTafsili));
        setEdit(c.Edt_ShakhesTafsili, n(r.Mn_ShakhesTafsili));
        setEdit(c.Edt_NameTafsili, r.Mn_NameTafsili);
        setEdit(c.Edt_CommericalType4Work, n(r.CommericalType));
    }
    showBalance(c.Lab_ViewAccFee, r.Mn_IdAcc);
    // The form may show the document id in a label or in an edit, so the label is tried first and
    // everything else goes to the edit setter.
    if (auto *label = qobject_cast<QLabel *>(c.Object4IDDoc))
        label->setText(n(r.ID_Doc));
    else
        setEdit(c.Object4IDDoc, n(r.ID_Doc));
    return r.Mn_IdAcc;
}

// Without the hub's account side the balance label keeps its text.
void EntryFormFiller::showBalance(QWidget *label, qint64 account)
{
    if (!m_ctx.accounts || !EntryControlTests::isLabel(label))
        return;
    setLabel(label, m_ctx.accounts->record().PRO_GetStr_StatusBedBesAcc(quint32(account), kBalanceStart, kBalanceEnd,
                                                                         1, 0));
}

// A floating detail account wins over the ledger account: it shows its id,
// index and name and the document's description; a ledger account shows its
// index, name and balance when the hub's account side is there.
void EntryFormFiller::fillCounterparty(const Controls &c, const TMain1WorkStuff &r)
{
    // A floating detail account names the counterparty: a form that keeps
    // it in an edit of its own gets it there, and the group's balance is
    // not the counterparty's.
    if (r.IDTafsili > 0) {
        // The detail account's id goes into the account edit too. With IDTafsili 57 and Id_Acc 12
        // both edits show 57, and the return below keeps the ledger part from overwriting the
        // first with 12.
        setEdit(c.Edt_IDAcc, n(r.IDTafsili));
        setEdit(c.Edt_IDTafsili, n(r.IDTafsili));
        // An index of zero is not written; the edit keeps its text.
        if (r.shakhesTafsili > 0)
            setEdit(c.Edt_ShakhesTafsili, n(r.shakhesTafsili));
        setEdit(c.Edt_NameTafsili, r.NameTafsili);
        setEdit(c.Edt_DescAcc, r.AccDesc);
        return;
    }
    // With neither id set, no counterparty control is written and the earlier texts remain.
    if (r.Id_Acc <= 0)
        return;
    setEdit(c.Edt_IDAcc, n(r.Id_Acc));
    setEdit(c.Edt_DescAcc, r.AccDesc);
    // Without the account side the id and description are already in place; only index, name and
    // balance stay as they were.
    if (!m_ctx.accounts)
        return;
    AccountRecord &account = m_ctx.accounts->record();
    // Main1Acc is read only after this load. The record is held by reference, not copied, so this
    // account stays loaded in it afterwards.
    account.loadAccount(r.Id_Acc);
    setEdit(c.Edt_Shakhes, n(account.Main1Acc.ShakhesAcc));
    setEdit(c.Edt_NameAcc, account.Main1Acc.Nm4Acc);
    setLabel(c.Lab_ViewAccFee, account.Main1Acc.StatusBedBes);
}

// A centre without an id leaves its two edits exactly as they are, both text and enabled state.
void EntryFormFiller::fillCentres(const Controls &c, const TMain1WorkStuff &r)
{
    if (r.IdCostCentral > 0) {
        enableAndSet(c.Edt_IdCostCentral, n(r.IdCostCentral));
        enableAndSet(c.Edt_NameCostCentral, r.NameCostCentral);
    }
    if (r.IdProjectCentral > 0) {
        enableAndSet(c.Edt_IdProjectCentral, n(r.IdProjectCentral));
        enableAndSet(c.Edt_NameProjectCentral, r.NameProjectCentral);
    }
}

// The ids are written even when zero, so an unset person shows 0, while the matching box is only
// ticked for an id above zero.
void EntryFormFiller::fillPeople(const Controls &c, const TMain1WorkStuff &r)
{
    setEdit(c.Edt_IDSallerOrCostTieCreate, n(r.IDSaller));
    setEdit(c.Edt_SallerName, r.NameSaller);
    tickWhenSet(c.RzCheckBox_Saller, r.IDSaller);
    setEdit(c.Edt_DriverCarID, n(r.ID4DriverCar));
    setEdit(c.Edt_DriverCarName, r.NameDriverCar);
    tickWhenSet(c.RzCheckBox_DriverCar, r.ID4DriverCar);
    setEdit(c.Edt_DistributionID, n(r.ID4Distribution));
    setEdit(c.Edt_DistributionName, r.NameDistribution);
    tickWhenSet(c.RzCheckBox_Distribution, r.ID4Distribution);
}

// The tax amount is worked out again by the form's recalculation.
void EntryFormFiller::fillAmounts(const Controls &c, const TMain1WorkStuff &r)
{
    setEdit(c.Edt_DisCount01, TextNumberProcedures::PRO_Bakhsh_Text(n(r.Mn_Discount01)));
    setEdit(c.Edt_DisCount02, EntryControlWrites::shortestDecimal(r.Mn_Discount02));
    setEdit(c.Edt_Tax02, EntryControlWrites::shortestDecimal(r.Mn_Tax02));
    setEdit(c.Edt_Ts4Print, n(r.Ts4Print));
    setEdit(c.Edt_IdStatus, n(r.Id_Status));
}

qint64 EntryFormFiller::fillWorkStuff(const Controls &c, qint64 id, bool notCopy)
{
    // A reference to the member, not a local, so that Main1WorkStuff() returns this header after
    // the fill. The next goods fill overwrites it; cheque and production fills leave it alone.
    TMain1WorkStuff &r = m_workStuff;
    DocumentServices(m_ctx).PRO_Get_1MainWorkStuff(id, r);
    if (notCopy) {
        setEdit(c.Edt_IdMain, n(r.IdMain));
        setEdit(c.Edt_IDWokInput, n(r.Id_WokInput));
    }
    setEdit(c.Edt_PaperNum, r.PaperNum);
    setDate(c.MaskDate, r.DocDate);
    fillCounterparty(c, r);
    fillCentres(c, r);
    setEdit(c.Edt_Explan, r.Mn_Explanation);
    setEdit(c.Edt_Trans, r.Transferee);
    fillPeople(c, r);
    setEdit(c.Edt_CarNum, r.CarNumber);
    setDate(c.MaskEdit_Payment, r.WorkDate);
    // Text comparison orders these dates correctly as long as they are zero-padded year/month/day:
    // 1402/05/10 ticks the box, while 1300/01/01 itself or an empty date clears it. Unlike the
    // people boxes, this one is set both ways.
    if (auto *box = qobject_cast<QCheckBox *>(c.Check_Payment))
        box->setChecked(r.WorkDate > QStringLiteral("1300/01/01"));
    fillAmounts(c, r);
    return r.Id_Acc;
}

// A copy (notCopy false) leaves the id and number edits to the new document.
void EntryFormFiller::fillProductionIds(const Controls &c, qint64 id, bool notCopy)
{
    if (!notCopy)
        return;
    setEdit(c.Edt_IdMain, n(id));
    // The serial number edit is emptied rather than filled, so no number from an earlier document
    // stays in it.
    setEdit(c.Edt_IDWokInput, QString());
}

// The account edits carry the good here, and the seller edit carries the cost time. The paper
// number is emptied whether or not this is a copy.
void EntryFormFiller::fillMaterial(const Controls &c, qint64 id, bool notCopy)
{
    ProductionHeaders headers(m_ctx);
    headers.PRO_Get_1MainMaterial4Stuff(quint32(id), 0, QString(), QString(), 0, false);
    // Refers into the local headers object, so it must not outlive this method.
    const TMain1Material4Stuff &r = headers.Main1Material4Stuff;
    fillProductionIds(c, id, notCopy);
    setEdit(c.Edt_PaperNum, QString());
    setDate(c.MaskDate, r.DocDate);
    setEdit(c.Edt_IDAcc, n(r.Id_Stuff));
    setEdit(c.Edt_Shakhes, n(r.shakhes));
    setEdit(c.Edt_NameAcc, r.NameStuff);
    setEdit(c.Edt_DescAcc, r.StuffDesc);
    setEdit(c.Edt_Explan, r.Explanation);
    setEdit(c.Edt_IDSallerOrCostTieCreate, n(r.CostTime));
}

void EntryFormFiller::fillMade(const Controls &c, qint64 id, int kind, bool notCopy)
{
    ProductionHeaders headers(m_ctx);
    headers.PRO_Get_1MainMadeStuff(quint32(id), quint32(kind), QString(), QString());
    const TMainMade1Stuff &r = headers.Main1MadeStuff;
    fillMadeHeader(c, r, id, notCopy);
    setEdit(c.Edt_IDAcc, n(r.Id_Acc));
    setEdit(c.Edt_Shakhes, n(r.ShakhesAcc));
    setEdit(c.Edt_NameAcc, r.NameAcc);
    setEdit(c.Edt_DescAcc, r.AccDesc);
}

// Production by receipt names the made good where the others name an account.
void EntryFormFiller::fillMadeByReceipt(const Controls &c, qint64 id, bool notCopy)
{
    ProductionHeaders headers(m_ctx);
    headers.PRO_Get_1RowMadeStuff(quint32(id), 0, QString(), QString());
    // The single read above supplies both the header used here and the row used below.
    fillMadeHeader(c, headers.Main1MadeStuff, id, notCopy);
    const TRowMade1Stuff &row = headers.RowMade1Stuff;
    setEdit(c.Edt_IDAcc, n(row.Id_Stuff));
    setEdit(c.Edt_Shakhes, n(row.shakhes));
    setEdit(c.Edt_NameAcc, row.StuffDesc);
    setEdit(c.Edt_DescAcc, row.StuffDesc);
}

void EntryFormFiller::fillMadeHeader(const Controls &c, const TMainMade1Stuff &r, qint64 id, bool notCopy)
{
    fillProductionIds(c, id, notCopy);
    setEdit(c.Edt_PaperNum, n(r.PaperNum));
    setDate(c.MaskDate, r.DocDate);
    setEdit(c.Edt_Explan, r.Explanation);
}

// Returns false, with nothing written, when the kind's profile fits none of the three cases; the
// caller then skips the recalculation.
bool EntryFormFiller::fillProduction(const Controls &c, qint64 id, int kind, bool notCopy)
{
    using W = DocumentKindProfile::HeaderWriter;
    // The order of the tests matters: a by-receipt profile whose writer is also MainMadeStuff must
    // be caught by the receipt test first, or it would be filled with an account instead of the
    // made good.
    const DocumentKindProfile &profile = DocumentKinds::profileOf(kind);
    if (profile.headerWriter == W::MainMaterial4Stuff)
        fillMaterial(c, id, notCopy);
    else if (profile.afterRows == DocumentKindProfile::AfterRows::ProductionByReceipt)
        fillMadeByReceipt(c, id, notCopy);
    else if (profile.headerWriter == W::MainMadeStuff)
        fillMade(c, id, kind, notCopy);
    else
        return false;
    return true;
}

void EntryFormFiller::fillContact(const Controls &c, qint64 account)
{
    PhoneBookEntries book(m_ctx);
    book.PRO_GetDetailsOfPhoneBook(0, qint32(account), 0);
    const TPhoneDetailsAcc &e = book.PhoneDetAcc;
    // The separator is added only between two present numbers: 111 and 222 give "111- 222", and a
    // mobile number alone stands without it.
    if (auto *tel = qobject_cast<QLabel *>(c.Lab_Tel)) {
        QString caption = e.Tel01;
        if (!e.Mobile01.isEmpty())
            caption += (caption.isEmpty() ? QString() : QStringLiteral("- ")) + e.Mobile01;
        tel->setText(caption);
    }
    // A label gets the address alone, whereas a line edit gets telephone, mobile and address
    // joined, for example "111- 222- Main St".
    if (auto *address = qobject_cast<QLabel *>(c.Lab_Address)) {
        address->setText(e.Address01);
    } else if (auto *edit = qobject_cast<QLineEdit *>(c.Lab_Address)) {
        QString text = e.Tel01;
        if (!text.isEmpty() && !e.Mobile01.isEmpty())
            text += QStringLiteral("- ");
        text += e.Mobile01;
        // An address alone is shown too, rather than leaving the edit empty.
        if (!text.isEmpty() && !e.Address01.isEmpty())
            text += QStringLiteral("- ");
        edit->setText(text + e.Address01);
    }
}

void EntryFormFiller::PRO_FillForm_FromEditMain(const Controls &c, qint64 IDMain_4Work_OnIt, int ID_InputDoc,
                                                const std::function<void(bool)> &PRO_FeeFinal_4WorkOnStuff,
                                                bool TS4IsNotCopyWork)
{
    // Stays 0 unless the cheque or goods route runs. A kind that no route handles still reaches
    // the contact lookup with 0, unless skipsContact excludes it.
    qint64 account = 0;
    if (DocumentKinds::isChequeOrCashForm(ID_InputDoc) || ID_InputDoc == 200201 || ID_InputDoc == 300301) {
        account = fillCheque(c, IDMain_4Work_OnIt, ID_InputDoc, TS4IsNotCopyWork);
    } else if (DocumentKinds::isGoodsKind(ID_InputDoc)) {
        account = fillWorkStuff(c, IDMain_4Work_OnIt, TS4IsNotCopyWork);
        // Must follow the fill, so that the form recalculates with the stored values in its
        // controls and not with the previous ones.
        recalculate(PRO_FeeFinal_4WorkOnStuff);
    } else if (fillProduction(c, IDMain_4Work_OnIt, ID_InputDoc, TS4IsNotCopyWork)) {
        recalculate(PRO_FeeFinal_4WorkOnStuff);
    }
    if (!skipsContact(ID_InputDoc))
        fillContact(c, account);
}
