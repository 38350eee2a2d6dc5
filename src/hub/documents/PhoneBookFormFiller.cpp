/*
 * Finds one phone-book entry and copies it into the controls of an entry form. A fresh
 * PhoneBookEntries does the lookup and builds the description and telephone texts, while the two
 * helpers write only into a control of the expected kind. The entry's Id decides whether the form
 * is touched at all, and moving the focus comes last.
 */
#include "hub/documents/PhoneBookFormFiller.h"

#include "hub/documents/EntryControlTests.h"
#include "hub/documents/PhoneBookEntries.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void setEditText(QWidget *w, const QString &text)
{
    if (EntryControlTests::isPlainEdit(w))
        static_cast<QLineEdit *>(w)->setText(text);
}

void setLabelText(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

} // namespace

bool PhoneBookFormFiller::PRO_Var2ObjectFromPhoneBook(int Id_In, int IDAcc_In, const QString &PhoneNumberInp,
                                                      const Controls &c)
{
    PhoneBookEntries book(m_ctx);
    // A positive id takes precedence over the number. With both ids 0, a seven-character number
    // returns false without a lookup.
    if (Id_In > 0 || IDAcc_In > 0)
        book.PRO_GetDetailsOfPhoneBook(Id_In, IDAcc_In, 0);
    else if (PhoneNumberInp.size() >= 8)
        book.PRO_GetPhoneBookWithPhoneNum(PhoneNumberInp);
    else
        return false;
    const TPhoneDetailsAcc &e = book.PhoneDetAcc;
    if (e.Id == 0)
        return false;
    // An entry without an account leaves the account edits and balance label as they were.
    if (e.Id_Acc > 0) {
        setEditText(c.Ed_IdAcc, QString::number(e.Id_Acc));
        setEditText(c.Ed_Shak, QString::number(e.ShakhesAcc));
        setEditText(c.Ed_Name, e.NameAcc);
        setLabelText(c.Label_ViewAccFee, QString::number(e.RemainFee_Acc) + QLatin1Char(' ') + e.RemainStr_Acc);
    }
    if (EntryControlTests::isPlainEdit(c.Edt_DescAcc)) {
        auto *desc = static_cast<QLineEdit *>(c.Edt_DescAcc);
        desc->setText(PhoneBookEntries::descriptionOf(e, desc->text()));
    }
    setLabelText(c.Lab_Tel, PhoneBookEntries::telephoneCaptionOf(e));
    setLabelText(c.Lab_Address, e.Address01);
    // A grid is tried first, then a line edit; otherwise focus goes to whatever follows the name
    // edit.
    if (EntryControlTests::isGrid(c.NextObj))
        EntryControlTests::focusGrid(c.NextObj);
    else if (qobject_cast<QLineEdit *>(c.NextObj))
        c.NextObj->setFocus();
    else if (c.Ed_Name && c.Ed_Name->nextInFocusChain())
        c.Ed_Name->nextInFocusChain()->setFocus();   // as Enter in the name edit would
    return true;
}
