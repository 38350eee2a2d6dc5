/*
 * Opens the account picker for a document header and writes the choice into the form's edits. The
 * entry method checks the right, builds the request and opens the picker, then reads the outcome
 * from the shared account hub. A single choice fills the account and phone book fields and moves
 * on; a multiple choice goes to its own filling routine. The hub's record and its selection flag
 * link the picker to the writing, so they have to be read before another pick.
 */
#include "hub/documents/HeaderAccountLookup.h"

#include "shared/TAppDetail.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentTraceSink.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/documents/LookupEdits.h"

#include <QLabel>
#include <QLineEdit>
#include <QTime>

using LookupActions::setEditText;
using LookupActions::setLabelText;

// Gives the role whose preset account may narrow the picker, 0 for none. Kind 2 with an empty list
// gives 1150, but with a custom list 0, as the list then does the narrowing. Kind 62 gives 157,
// kind 72 gives 156, and 607 stands for itself.
int HeaderAccountLookup::roleCodeOf(int kind, const QString &customList)
{
    if (kind == 2 || kind == 1151 || kind == 1152)
        return customList.isEmpty() ? 1150 : 0;
    if (kind == 3)
        return customList.isEmpty() ? 1155 : 0;
    if (kind == 6 || kind == 15 || (kind >= 60 && kind <= 65))
        return 157;
    if (kind == 7 || kind == 16 || (kind >= 70 && kind <= 75))
        return 156;
    if (kind == 66 || kind == 76 || (kind >= 600 && kind <= 800))
        return kind;
    return 0;
}

// Turns a virtual key code into the text that starts the search. Letters come out as capitals
// because the code carries no shift state.
QString HeaderAccountLookup::textOfKey(int Key_Inp)
{
    if ((Key_Inp >= '0' && Key_Inp <= '9') || (Key_Inp >= 'A' && Key_Inp <= 'Z'))
        return QString(QChar(Key_Inp));
    // Numeric keypad digits: 99 becomes '0' + 3, the text 3. Keypad codes without a case below,
    // such as 108, give an empty text.
    if (Key_Inp >= 96 && Key_Inp <= 105)
        return QString(QChar('0' + Key_Inp - 96));
    switch (Key_Inp) {
    case 106: return QStringLiteral("*");
    case 107: return QStringLiteral("+");
    case 109: return QStringLiteral("-");
    case 110: return QStringLiteral(".");
    case 111: return QStringLiteral("/");
    default: return QString();
    }
}

// The picker's numbering is shifted by one: 0 becomes 1 and 1 becomes 2. Any other value gives 0.
quint16 HeaderAccountLookup::subAccViewOf(quint16 SubAcc_Value)
{
    switch (SubAcc_Value) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

void HeaderAccountLookup::open(QWidget *FormObj, const HeaderLookupTarget &t, quint16 subAcc,
                               const CustomList &custom, const QString &keyText)
{
    AccountHub::PickRequest request;
    request.keyText = keyText;
    const QPoint at = LookupActions::pickerPlace(FormObj, t.Ed_Name);
    request.left = at.x();
    request.top = at.y();
    request.subAcc = subAccViewOf(subAcc);
    request.visible = 1;
    request.documentKind = custom.IDInputIn_4Custome;
    request.idList = custom.IDAcc_StrIn_4Custome;
    request.source = custom.ID4SP_4InCustome;
    request.multiSelect = custom.TS4MultiSelected_In;
    const int role = roleCodeOf(t.kindCode, custom.IDAcc_StrIn_4Custome);
    // The role is sent only if the user has an account for it; otherwise the request keeps its
    // defaults. The name and the other output are needed for the call alone and are dropped.
    if (role > 0 && m_ctx.app.Employer2_Ts4UseTafsili != 11) {
        QString name;
        qint32 shakhes = 0;
        if (AccAutoLookup(m_ctx).PRO_GetAcc4User_InUnit(quint32(role), name, shakhes) > 0) {
            request.role = role;
            request.user = m_ctx.app.UserID;
        }
    }
    // The caller reads the hub's flag and record straight after this returns.
    m_ctx.accounts->PRO_Views_Acc(request);
}

// Detail accounts are written only in mode 11 and only for these kinds; kinds 66 and 76, though
// they have roles, are not among them.
bool HeaderAccountLookup::writesDetailAccount(int kind, int ts4UseTafsili)
{
    if (ts4UseTafsili != 11)
        return false;
    switch (kind) {
    case 2: case 3: case 6: case 7: case 15: case 16: case 1151: case 1152:
        return true;
    default:
        return (kind >= 60 && kind <= 65) || (kind >= 70 && kind <= 75);
    }
}

void HeaderAccountLookup::write(const HeaderLookupTarget &t)
{
    // This branch returns even when no callback is set, so the general account is not written into
    // the fields of a detail account.
    if (writesDetailAccount(t.kindCode, m_ctx.app.Employer2_Ts4UseTafsili)) {
        if (m_ctx.writeDetailAccount)
            m_ctx.writeDetailAccount(t);
        return;
    }
    const AccountRecord &record = m_ctx.accounts->record();
    const TMain1Acc &acc = record.Main1Acc;
    setEditText(t.Ed_IdAcc, QString::number(acc.IdAcc));
    setEditText(t.Ed_Shak, QString::number(acc.ShakhesAcc));
    setEditText(t.Ed_Name, acc.Nm4Acc);
    setEditText(t.Edt_DescAcc, record.Details1Acc.DescAcc);
    setLabelText(t.Label_ViewAccFee, acc.StatusBedBes);
    setEditText(t.Edt_CostCentral, QString::number(acc.CostCentral));
    setEditText(t.Edt_ProjectCentral, QString::number(acc.ProjectCentral));
}

void HeaderAccountLookup::writePhoneBook(const HeaderLookupTarget &t, quint32 idAcc)
{
    PhoneBookEntries phoneBook(m_ctx);
    phoneBook.PRO_GetDetailsOfPhoneBook(0, qint32(idAcc), 0);
    setLabelText(t.Lab_Tel, PhoneBookEntries::telephoneCaptionOf(phoneBook.PhoneDetAcc));
    setLabelText(t.Lab_Address, phoneBook.PhoneDetAcc.Address01);
    setEditText(t.Lab_Address, phoneBook.PhoneDetAcc.Address01);
}

void HeaderAccountLookup::PRO_ShowAcc(QWidget *FormObj, const HeaderLookupTarget &t, quint16 SubAcc_Value,
                                      int Key_Inp, const CustomList &custom, const QString &keyText)
{
    if (!m_ctx.accounts)
        return;
    AccountHub &hub = *m_ctx.accounts;
    // Runs before the right is checked, so it takes effect even when the user is then refused.
    hub.PRO_SetZero4_IDArraySelectRow();
    if (!hub.services().hasRight(5))
        return;
    // A text given by the caller wins over the key code.
    open(FormObj, t, SubAcc_Value, custom, keyText.isEmpty() ? textOfKey(Key_Inp) : keyText);
    LookupEdits edits;
    edits.FormObj = FormObj;
    edits.Ed_Id = t.Ed_IdAcc;
    edits.Ed_Shak = t.Ed_Shak;
    edits.Ed_Name = t.Ed_Name;
    edits.Edt_Desc = t.Edt_DescAcc;
    edits.Label_ViewFee = t.Label_ViewAccFee;
    edits.NextObj = t.NextObj;
    // A single choice is tested first, so it is written even when multiple choice was allowed.
    if (hub.SelectNewRow_From_ViewForms) {
        write(t);
        writePhoneBook(t, hub.record().Main1Acc.IdAcc);
        LookupActions::moveOn(edits, Key_Inp, true, false);
    } else if (custom.TS4MultiSelected_In == kMultipleChoice && qobject_cast<QLineEdit *>(t.Ed_IdAcc)) {
        if (m_ctx.trace)
            m_ctx.trace->traceLine(QStringLiteral("TS4MultiSelected_In:11 ") + QTime::currentTime().toString());
        LookupActions::fillMultipleChoice(edits, hub.IDArray_4SelecedRow, hub.NameArray_4SelectedRow);
    }
    // Cleared so that a later opening closed without a choice does not take this one for its own.
    hub.SelectNewRow_From_ViewForms = false;
}
