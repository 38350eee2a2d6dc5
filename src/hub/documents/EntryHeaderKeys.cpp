/*
 * Turns a key pressed in the header of an entry form into a focus move, a lookup, or a form opened
 * through the hooks of the shared context. Both public handlers lead to one dispatcher, which
 * sorts the key by modifier and code; the routine for that key group then goes by the sender's
 * widget class and object name and by which controls the header has. A lookup is told which
 * controls come before and after the account. The controls arrive with each call, and the object
 * itself holds only the context reference. An empty index edit reached by Enter or Down is handed
 * the same key again, so its lookup opens without a second press.
 */
#include "hub/documents/EntryHeaderKeys.h"

#include "shared/TAppDetail.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryControlTests.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HeaderGridHandOn.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EntryControlTests;

namespace {

QString nameOf(QWidget *w)
{
    return w ? w->objectName() : QString();
}

// Exact and case-sensitive, unlike nameContains. A null widget has an empty name and so matches
// none of the candidates.
bool named(QWidget *w, std::initializer_list<const char *> names)
{
    const QString n = nameOf(w);
    for (const char *candidate : names)
        if (n == QLatin1String(candidate))
            return true;
    return false;
}

// A substring test that ignores case, so "Ed_Shakh" also finds a longer name such as
// Ed_ShakhTafsili.
bool nameContains(QWidget *w, const char *part)
{
    return nameOf(w).contains(QLatin1String(part), Qt::CaseInsensitive);
}

// Gives an empty string for a null widget or one that is not a line edit, so a caller that must
// tell a missing edit from an empty one has to test the widget first.
QString textOf(QWidget *w)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    return e ? e->text() : QString();
}

// An edit of the header counts as absent when it is hidden or not showing.
bool present(QWidget *w)
{
    return isPlainEdit(w) && usable(w);
}

bool usableEnabled(QWidget *w)
{
    return usable(w) && w->isEnabled();
}

bool typingKey(int key)
{
    // In Windows key codes this takes in the digits (48 to 57), the letters (65 to 90) and the
    // numeric pad (96 to 105 for its digits). The gap from 91 to 94 keeps the Windows and menu
    // keys from opening a lookup.
    return (key >= 47 && key <= 90) || (key >= 95 && key <= 110);
}

} // namespace

int EntryHeaderKeys::sellerKindCode(int kind)
{
    // Kind 62 gives 66 and kind 72 gives 76; a kind on neither side gives 0.
    if (kind == 6 || kind == 15 || (kind >= 60 && kind <= 65))
        return 66;
    if (kind == 7 || kind == 16 || (kind >= 70 && kind <= 75))
        return 76;
    return 0;
}

void EntryHeaderKeys::PRO_KeyDown_InObject_SaveDoc(QWidget *SenderObj, const EntryHeaderControls &h, int &KeyDown,
                                                   Qt::KeyboardModifiers ShiftKey)
{
    // The key is passed on by value, so the caller's KeyDown comes back unchanged.
    handle(Variant::Plain, SenderObj, h, KeyDown, ShiftKey);
}

void EntryHeaderKeys::PRO_KeyDown_InObject_SaveDocTafsili(QWidget *SenderObj, const EntryHeaderControls &h,
                                                          int &KeyDown, Qt::KeyboardModifiers ShiftKey)
{
    handle(Variant::Tafsili, SenderObj, h, KeyDown, ShiftKey);
}

void EntryHeaderKeys::PRO_DBGridEnterAndShowGridAccStuff(QWidget *DBGrid4Work, int KeyDown)
{
    // Passes true where handOn passes the header's TS4_RunOnKeyDown_NextGrid, and false for the
    // detail-account flag, whichever variant led here.
    HeaderGridHandOn::enter(DBGrid4Work, KeyDown, true, false);
}

void EntryHeaderKeys::handle(Variant v, QWidget *sender, const EntryHeaderControls &h, int key,
                             Qt::KeyboardModifiers shift)
{
    // Ctrl is tested before the other modifiers, so Ctrl+Shift with a key still counts as a Ctrl
    // key. Shift or Alt without Ctrl ends the handling below.
    if (shift & Qt::ControlModifier) {
        ctrlKeys(v, h, key);
        return;
    }
    if (shift & (Qt::ShiftModifier | Qt::AltModifier))
        return;
    // 8 is Backspace and 46 Delete, 13 is Enter and 40 Down, 38 is Up. None of these lies in the
    // typing ranges, so the groups do not overlap.
    if (key == 8 || key == 46)
        deleteKeys(v, sender, h, key);
    else if (key == 13 || key == 40)
        enterKeys(v, sender, h, key);
    else if (key == 38)
        upKey(v, sender, h);
    else if (typingKey(key))
        typingKeys(v, sender, h, key);
}

void EntryHeaderKeys::ctrlKeys(Variant v, const EntryHeaderControls &h, int key)
{
    // The Ctrl keys act on the id held in this edit, whichever control has the focus. Without a
    // visible id edit they do nothing.
    if (!isPlainEdit(h.Edt_IDAcc) || !visibleProperty(h.Edt_IDAcc))
        return;
    const QString idText = textOf(h.Edt_IDAcc);
    // Empty or non-numeric text becomes 0. The cases below therefore test idText, not id, where an
    // id is required.
    const quint32 id = idText.toUInt();
    // In the detail variant an empty id stops even Ctrl+Insert, unless the header works on goods.
    // In the plain variant Ctrl+Insert still goes on, with id 0.
    if (v == Variant::Tafsili && !h.TS4_Work4Stuff && idText.isEmpty())
        return;
    // A plain header can hold a detail account too; the name of its id edit gives that away.
    const bool detail = v == Variant::Tafsili || nameContains(h.Edt_IDAcc, "Tafsil");
    auto show = [this](int form, const QString &caption, quint32 forId) {
        if (m_ctx.showForm)
            m_ctx.showForm(form, caption, forId);
    };
    auto editGoods = [this](bool create, quint32 forId) {
        if (m_ctx.editGoods)
            m_ctx.editGoods(create, forId);
    };
    // Detail accounts go through a hook of the context, ordinary ones through the account hub. If
    // the one needed is not set, the key has no effect.
    auto editAccount = [this, detail](bool create, quint32 forId) {
        if (detail) {
            if (m_ctx.editDetailAccount)
                m_ctx.editDetailAccount(create, forId);
        } else if (m_ctx.accounts) {
            m_ctx.accounts->services().PRO_CreateEditAcc_From_WorkAcc(create, forId);
        }
    };
    switch (key) {
    // Ctrl+F2 edits the current item, Ctrl+F5 (116) opens its report, and Ctrl+Insert (45) starts
    // a new one.
    case 113:
        if (idText.isEmpty())
            return;
        h.TS4_Work4Stuff ? editGoods(false, id) : editAccount(false, id);
        break;
    case 116:
        if (idText.isEmpty())
            return;
        if (h.TS4_Work4Stuff)
            show(6070, QStringLiteral("کاردکس کالا"), id);
        else if (detail)
            show(4021100, QString(), id);
        else
            show(255, QStringLiteral("گزارش حساب"), id);
        break;
    case 45:
        // A new detail account is started by opening a form with id 0, not through editAccount, so
        // the editAccount call below is reached for ordinary accounts only.
        if (h.TS4_Work4Stuff)
            editGoods(true, id);
        else if (detail)
            show(2010300, QString(), 0);
        else
            editAccount(true, id);
        break;
    default:
        break;
    }
}

// Picks where the focus goes once the account is chosen: the first of seller name, description and
// rows grid that the form can use. The last resort is the name edit, which is null on a form that
// lacks it, so the result may be null.
QWidget *EntryHeaderKeys::nextAfterCounter(const EntryHeaderControls &h) const
{
    if (present(h.Edt_SallerName))
        return h.Edt_SallerName;
    if (present(h.Edt_DescAcc))
        return h.Edt_DescAcc;
    if (isGrid(h.DBGrid_Work))
        return h.DBGrid_Work;
    return h.Edt_Name;
}

// The control after the detail-account edits: the cost centre, then the
// project, each when both of its edits are present, then the seller name
// and (when asked) the description and the rows grid.
QWidget *EntryHeaderKeys::nextAfterDetailAccount(const EntryHeaderControls &h, bool descAndGrid) const
{
    if (present(h.Edt_CostCentral) && present(h.Edt_NameCostCentral))
        return h.Edt_CostCentral;
    if (present(h.Edt_ProjectCentral) && present(h.Edt_NameProjectCentral))
        return h.Edt_NameProjectCentral;
    if (present(h.Edt_SallerName))
        return h.Edt_SallerName;
    // Without descAndGrid only the description is passed over; the grid is still the answer.
    // Neither return of the grid tests it, so it can be null.
    if (!descAndGrid)
        return h.DBGrid_Work;
    if (present(h.Edt_DescAcc))
        return h.Edt_DescAcc;
    return h.DBGrid_Work;
}

// Looks at the names of the header's own edits, not at the sender. One matching name is enough.
bool EntryHeaderKeys::detailEditsNamed(const EntryHeaderControls &h) const
{
    return nameContains(h.Edt_Shakh, "Ed_Shakh") || nameContains(h.Edt_Name, "Ed_Name");
}

void EntryHeaderKeys::handOn(Variant v, const EntryHeaderControls &h, int key)
{
    // Unlike PRO_DBGridEnterAndShowGridAccStuff, this follows the header's own switch and tells
    // the grid which variant is at work.
    HeaderGridHandOn::enter(h.DBGrid_Work, key, h.TS4_RunOnKeyDown_NextGrid, v == Variant::Tafsili);
}

void EntryHeaderKeys::accountLookup(const EntryHeaderControls &h, const HeaderLookupTarget &target, int key)
{
    // The plain account lookups, whether for counter account, seller or party, all come through
    // here, so the form's custom list settings and typed text reach each of them alike. The lookup
    // object lives for this one call.
    HeaderAccountLookup::CustomList custom{h.IDAcc_StrIn_4Custome, h.ID4SP_4InCustome, h.IDInputIn_4Custome,
                                           h.YearsIDIn_4Custome};
    HeaderAccountLookup(m_ctx).PRO_ShowAcc(h.FormObj, target, h.SubAcc_Value, key, custom, h.keyText);
}

void EntryHeaderKeys::goodsLookup(const EntryHeaderControls &h, int key)
{
    if (!m_ctx.goodsLookup)
        return;
    // kindCode stays 0 and the centre edits stay null: a goods item is looked up without them.
    HeaderLookupTarget t;
    t.Ed_IdAcc = h.Edt_IDAcc;
    t.Ed_Shak = h.Edt_Shakh;
    t.Ed_Name = h.Edt_Name;
    t.Edt_DescAcc = h.Edt_DescAcc;
    t.Label_ViewAccFee = h.Lab_ViewAccFee;
    t.PriorObj = h.MaskDate;
    t.NextObj = h.DBGrid_Work;
    t.Lab_Tel = h.Lab_Tel;
    t.Lab_Address = h.Lab_Address;
    m_ctx.goodsLookup(t, key);
}

// Opens the lookup for the header's main account by one of three routes: the detail-account hook,
// the goods hook, or the ordinary account lookup. withCentres has an effect on the last route
// only.
void EntryHeaderKeys::counterLookup(Variant v, const EntryHeaderControls &h, QWidget *next, int key, bool withCentres)
{
    if (v == Variant::Tafsili) {
        // The hook receives the whole header instead of a target, with just the neighbouring
        // controls picked here.
        if (m_ctx.detailAccountLookup)
            m_ctx.detailAccountLookup(h, h.MaskDate, next, key);
        return;
    }
    if (h.TS4_Work4Stuff) {
        goodsLookup(h, key);
        return;
    }
    HeaderLookupTarget t;
    t.Ed_IdAcc = h.Edt_IDAcc;
    t.Ed_Shak = h.Edt_Shakh;
    t.Ed_Name = h.Edt_Name;
    t.Edt_DescAcc = h.Edt_DescAcc;
    t.Label_ViewAccFee = h.Lab_ViewAccFee;
    t.PriorObj = h.MaskDate;
    t.NextObj = next;
    t.Lab_Tel = h.Lab_Tel;
    t.Lab_Address = h.Lab_Address;
    // Left null, these two tell the lookup nothing about the centres; counterEditEnter leaves them
    // out when the seller name comes next.
    if (withCentres) {
        t.Edt_CostCentral = h.Edt_CostCentral;
        t.Edt_ProjectCentral = h.Edt_ProjectCentral;
    }
    t.kindCode = h.ID_InputDocNew;
    accountLookup(h, t, key);
}

void EntryHeaderKeys::sellerLookup(Variant v, const EntryHeaderControls &h, QWidget *next, int key)
{
    // The control before the seller is the description if the form shows one, otherwise the index
    // edit.
    QWidget *prior = present(h.Edt_DescAcc) ? h.Edt_DescAcc : h.Edt_Shakh;
    if (v == Variant::Tafsili) {
        if (m_ctx.detailAccountLookup)
            m_ctx.detailAccountLookup(h, prior, next, key);
        return;
    }
    HeaderLookupTarget t;
    t.Ed_IdAcc = h.Edt_SallerID;
    t.Ed_Shak = h.Edt_SallerShakhes;
    t.Ed_Name = h.Edt_SallerName;
    t.Edt_DescAcc = h.Edt_SallerDesc;
    t.Label_ViewAccFee = h.Lab_SallerRemain;
    t.PriorObj = prior;
    t.NextObj = next;
    // The seller is looked up under the code of its side, not the document's kind: kind 62 goes as
    // 66, while counterLookup would pass 62 itself.
    t.kindCode = sellerKindCode(h.ID_InputDocNew);
    accountLookup(h, t, key);
}

// Fills the target from either the buyer's or the seller's edits. The neighbours and the address
// control are left to the caller because they depend on which address edits the form has.
void EntryHeaderKeys::partyLookup(const EntryHeaderControls &h, bool buyer, QWidget *prior, QWidget *next,
                                  QWidget *address, bool withCentres, int key)
{
    HeaderLookupTarget t;
    t.Ed_IdAcc = buyer ? h.Edt_IDBuyer : h.Edt_IDSeller;
    t.Ed_Shak = buyer ? h.Edt_ShakhesBuyer : h.Edt_ShakhesSeller;
    t.Ed_Name = buyer ? h.Edt_NameBuyer : h.Edt_NameSeller;
    t.Label_ViewAccFee = buyer ? h.Lab_ViewBuyerrFee : h.Lab_ViewSellerFee;
    t.PriorObj = prior;
    t.NextObj = next;
    t.Lab_Tel = h.Lab_Tel;
    // This slot takes a label or an address edit, whichever the caller chose.
    t.Lab_Address = address;
    if (withCentres) {
        t.Edt_CostCentral = h.Edt_CostCentral;
        t.Edt_ProjectCentral = h.Edt_ProjectCentral;
    }
    t.kindCode = h.ID_InputDocNew;
    accountLookup(h, t, key);
}

void EntryHeaderKeys::deleteKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    if (!isPlainEdit(sender))
        return;
    if (v == Variant::Tafsili) {
        if (!detailEditsNamed(h)) {
            if (named(sender, {"Ed_SallerName"}))
                sellerLookup(v, h, h.DBGrid_Work, key);
        } else if (!h.TS4_Work4Stuff) {
            counterLookup(v, h, nextAfterDetailAccount(h, true), key);
        }
        return;
    }
    // Deleting in the index or name edit opens the same lookup as typing there, with the key code
    // passed along.
    if (named(sender, {"Ed_Shakh", "Ed_Name"}))
        counterLookup(v, h, nextAfterCounter(h), key);
    else if (named(sender, {"Ed_SallerName"}))
        sellerLookup(v, h, h.DBGrid_Work, key);
}

void EntryHeaderKeys::enterKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    // The date edit is told apart by its class and must go first, as it gets its own check before
    // the focus moves.
    if (isMaskEdit(sender)) {
        dateKey(v, sender, h, key);
        return;
    }
    if (!isPlainEdit(sender))
        return;
    // Has to come before the counter test: in the detail variant that test looks at the header and
    // not at the sender, so the paper number would be taken for an account edit.
    if (named(sender, {"Ed_PaperNum"})) {
        paperNumKey(v, h, key);
        return;
    }
    // Enter in the header's own index or name edit is always the counter
    // account's: an empty edit opens the lookup (the paper-number and date
    // keys rely on it when they hand an empty index edit the key).
    const bool counterEdit = sender == h.Edt_Shakh || sender == h.Edt_Name;
    const bool counterNamed = v == Variant::Tafsili
                                  ? detailEditsNamed(h)
                                  : counterEdit || nameContains(h.Edt_IDAcc, "Ed_Shakh")
                                        || nameContains(h.Edt_IDAcc, "Ed_Name");
    if (counterNamed)
        counterEditEnter(v, sender, h, key);
    else
        otherEditEnter(v, sender, h, key);
}

void EntryHeaderKeys::paperNumKey(Variant v, const EntryHeaderControls &h, int key)
{
    // The check needs a table to search and a positive kind. The focus move below does not wait
    // for its outcome.
    if (!h.MainTable_Name.trimmed().isEmpty() && h.ID_InputDocNew > 0 && m_ctx.paperNumCheck)
        m_ctx.paperNumCheck(h.FormObj, h.Edt_IdMain, h.Edt_PaperNum, h.MainTable_Name, h.ID_InputDocNew,
                            h.Ts_NewWork, QString());
    if (!isMaskEdit(h.MaskDate))
        return;
    // A date that cannot be typed in (hidden, disabled or read-only) is passed over, and the key
    // goes straight to the index edit.
    if (visibleProperty(h.MaskDate) && h.MaskDate->isEnabled() && !readOnly(h.MaskDate))
        h.MaskDate->setFocus();
    else
        moveToIndexEdit(v, h, key);
}

// The date is done: on to the index-code edit, whose emptiness opens the
// lookup at once, or else to the rows grid.
void EntryHeaderKeys::moveToIndexEdit(Variant v, const EntryHeaderControls &h, int key)
{
    if (h.Edt_Shakh && usableEnabled(h.Edt_Shakh)) {
        h.Edt_Shakh->setFocus();
        // Sends the key through the dispatcher again as if pressed in the index edit, which is
        // empty here and so opens its lookup. An edit that already holds a code just gets the
        // focus. The modifiers are cleared so that the key is taken as a plain Enter or Down.
        if (textOf(h.Edt_Shakh).isEmpty())
            handle(v, h.Edt_Shakh, h, key, Qt::NoModifier);
        return;
    }
    handOn(v, h, key);
}

void EntryHeaderKeys::dateKey(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    // A rejected date keeps the focus where it is. Without a dateCheck hook each date is accepted.
    if (m_ctx.dateCheck && !m_ctx.dateCheck(textOf(sender)))
        return;
    moveToIndexEdit(v, h, key);
}

void EntryHeaderKeys::counterEditEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    // Text in the edit means the account is already chosen, so Enter only moves on; an empty edit
    // opens the lookup further down.
    if (!textOf(sender).isEmpty()) {
        if (v == Variant::Tafsili) {
            auto openName = [](QWidget *w) { return usable(w) && !readOnly(w); };
            // The text 11 in the cost-centre edit sends the focus to the cost-centre name, and the
            // project is tried only if this test fails. The return applies even when the name edit
            // is read-only; the focus then stays where it was.
            if (present(h.Edt_CostCentral) && present(h.Edt_NameCostCentral) && textOf(h.Edt_CostCentral) == "11") {
                if (openName(h.Edt_NameCostCentral))
                    h.Edt_NameCostCentral->setFocus();
                return;
            }
            if (present(h.Edt_ProjectCentral) && present(h.Edt_NameProjectCentral)
                && textOf(h.Edt_ProjectCentral) == "11") {
                if (openName(h.Edt_NameProjectCentral))
                    h.Edt_NameProjectCentral->setFocus();
                return;
            }
        }
        if (present(h.Edt_SallerName) && h.Edt_SallerName->isEnabled())
            h.Edt_SallerName->setFocus();
        else
            handOn(v, h, key);
        return;
    }
    if (v == Variant::Tafsili) {
        if (!h.TS4_Work4Stuff)
            counterLookup(v, h, nextAfterDetailAccount(h, false), key);
        return;
    }
    // The control named here is where the lookup continues. With a seller name to follow, the
    // centre edits are withheld from the lookup; without one they go along.
    if (present(h.Edt_SallerName))
        counterLookup(v, h, h.Edt_SallerName, key, false);
    else
        counterLookup(v, h, h.DBGrid_Work, key, true);
}

void EntryHeaderKeys::partyEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key, bool buyer)
{
    // With the party filled in, the focus goes to its address, else to the seller name, else from
    // seller to buyer, and at last to the rows grid.
    if (!textOf(sender).isEmpty()) {
        QWidget *address = buyer ? h.Edt_AddressBuyer : h.Edt_AddressSeller;
        if (isPlainEdit(address))
            address->setFocus();
        else if (isPlainEdit(h.Edt_SallerName))
            h.Edt_SallerName->setFocus();
        else if (!buyer && isPlainEdit(h.Edt_NameBuyer))
            h.Edt_NameBuyer->setFocus();
        else
            handOn(v, h, key);
        return;
    }
    // In the detail variant seller and buyer share one call, set between the date and the rows
    // grid.
    if (v == Variant::Tafsili) {
        if (m_ctx.detailAccountLookup)
            m_ctx.detailAccountLookup(h, h.MaskDate, h.DBGrid_Work, key);
        return;
    }
    // The seller's lookup continues at the seller's address edit if there is one, otherwise at the
    // buyer's index edit. The centre edits go along only in the second case.
    if (!buyer) {
        if (isPlainEdit(h.Edt_AddressSeller))
            partyLookup(h, false, h.MaskDate, h.Edt_AddressSeller, h.Lab_Address, false, key);
        else if (isPlainEdit(h.Edt_ShakhesBuyer))
            partyLookup(h, false, h.MaskDate, h.Edt_ShakhesBuyer, h.Edt_AddressSeller, true, key);
        return;
    }
    if (isPlainEdit(h.Edt_AddressBuyer))
        partyLookup(h, true, h.Edt_ShakhesSeller, h.Edt_AddressBuyer, h.Edt_AddressBuyer, false, key);
    else if (isPlainEdit(h.Edt_ShakhesBuyer))
        partyLookup(h, true, h.Edt_ShakhesSeller, h.DBGrid_Work, h.Edt_AddressBuyer, true, key);
}

void EntryHeaderKeys::otherEditEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    // The party edits are matched by exact name, and the last argument tells partyEnter which side
    // it serves.
    if (named(sender, {"Ed_ShakhesSeller", "Ed_NameSeller"})) {
        partyEnter(v, sender, h, key, false);
    } else if (named(sender, {"Ed_ShakhesBuyer", "Ed_NameBuyer"})) {
        partyEnter(v, sender, h, key, true);
    } else if (named(sender, {"Ed_DescAcc", "Ed_DescStuff"})) {
        if (present(h.Edt_SallerName))
            h.Edt_SallerName->setFocus();
        else
            handOn(v, h, key);
    } else if (named(sender, {"Ed_Explan"})) {
        if (isPlainEdit(h.Final_Edt)) {
            // When the explanation is itself the last edit, Enter goes to the save button;
            // focusing Final_Edt would leave the user in the same place.
            if (named(h.Final_Edt, {"Ed_Explan"})) {
                if (h.Bit_Save)
                    h.Bit_Save->setFocus();
            } else {
                h.Final_Edt->setFocus();
            }
        } else if (button(h.Final_Edt)) {
            h.Final_Edt->setFocus();
        }
    } else if (named(sender, {"Ed_SallerName"})) {
        PRO_DBGridEnterAndShowGridAccStuff(h.DBGrid_Work, key);
    }
}

void EntryHeaderKeys::upKey(Variant v, QWidget *sender, const EntryHeaderControls &h)
{
    // Does nothing when the date cannot take the focus, so Up then leaves the user where they are.
    auto toDate = [&h] {
        if (isMaskEdit(h.MaskDate) && usableEnabled(h.MaskDate))
            h.MaskDate->setFocus();
    };
    const bool plainSender = isPlainEdit(sender);
    if (plainSender && v == Variant::Plain && named(sender, {"Ed_Shakh", "Ed_Name"})) {
        toDate();
    } else if (plainSender
               && (named(sender, {"Ed_DescAcc", "Ed_SallerName"})
                   || (v == Variant::Tafsili && nameContains(sender, "Central")))) {
        // Without a visible, enabled index edit to return to, Up (38) is handed to the rows grid.
        if (h.Edt_Shakh && visibleProperty(h.Edt_Shakh) && h.Edt_Shakh->isEnabled())
            h.Edt_Shakh->setFocus();
        else
            handOn(v, h, 38);
    } else if (plainSender && named(sender, {"Ed_Explan"})) {
        // Up from the explanation goes back into the rows grid, with true in place of the header's
        // own switch.
        HeaderGridHandOn::enter(h.DBGrid_Work, 38, true, v == Variant::Tafsili);
    } else if (isMaskEdit(sender)) {
        if (isPlainEdit(h.Edt_PaperNum) && usableEnabled(h.Edt_PaperNum))
            h.Edt_PaperNum->setFocus();
    } else if (qobject_cast<QRadioButton *>(sender)) {
        sender->setFocus();
    } else if (plainSender && v == Variant::Tafsili && detailEditsNamed(h)) {
        // Must stay last: detailEditsNamed ignores the sender, so placed earlier it would send the
        // description, seller and centre edits to the date as well.
        toDate();
    }
}

void EntryHeaderKeys::typingKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key)
{
    if (!isPlainEdit(sender))
        return;
    // Typing accepts two names for the seller edit, while the delete and Enter keys know only
    // Ed_SallerName.
    const bool sellerNamed = named(sender, {"Ed_SallerName", "Ed_Saller"});
    if (v == Variant::Tafsili) {
        if (sellerNamed)
            sellerLookup(v, h, h.DBGrid_Work, key);
        else if ((nameContains(sender, "Ed_Shakh") || nameContains(sender, "Ed_Name")) && !h.TS4_Work4Stuff)
            counterLookup(v, h, nextAfterCounter(h), key);
        return;
    }
    if (named(sender, {"Ed_Shakh", "Ed_Name"}))
        counterLookup(v, h, nextAfterCounter(h), key);
    else if (sellerNamed && (isPlainEdit(h.Edt_DescAcc) || isPlainEdit(h.Edt_Shakh)))
        sellerLookup(v, h, h.DBGrid_Work, key);
}
