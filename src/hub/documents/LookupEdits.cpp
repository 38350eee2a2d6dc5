/*
 * Places a lookup's picker, writes its result into the edits and passes the focus on. The controls
 * arrive as plain widgets and are cast before use; a null or a widget of another class fails the
 * cast and is skipped, so callers can leave out controls their form lacks.
 */
#include "hub/documents/LookupEdits.h"

#include "hub/documents/EntryControlTests.h"
#include "hub/documents/HeaderGridHandOn.h"
#include "shared/TForm_Pro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>

namespace LookupActions {

QPoint pickerPlace(QWidget *form, QWidget *nameEdit)
{
    if (!form || !nameEdit)
        return {};
    // A form without a parent is its own window, so its own position is the base.
    if (!form->parentWidget())
        return form->pos() + nameEdit->pos();
    QWidget *holder = form->parentWidget();
    // Looks at no more than three ancestors for the window; a form nested deeper gets (0, 0).
    for (int up = 0; up < 3 && holder; ++up, holder = holder->parentWidget()) {
        if (holder->isWindow())
            return holder->pos() + nameEdit->pos() + QPoint(-100, 50);
    }
    return {};
}

void setEditText(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
}

void setLabelText(QWidget *w, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
}

void fillMultipleChoice(const LookupEdits &edits, const IdBuffer &ids, const NameBuffer &names)
{
    auto *idEdit = qobject_cast<QLineEdit *>(edits.Ed_Id);
    if (!idEdit)
        return;
    idEdit->clear();
    auto *nameEdit = qobject_cast<QLineEdit *>(edits.Ed_Name);
    // Choices start at index 1 and end at the first id that is not positive. Ids 12, 15 and 0 in
    // slots 1 to 3 give "12, 15, ".
    if (ids[1] > 0) {
        QString idText;
        QString nameText;
        for (int i = 1; i < int(ids.size()) && ids[i] > 0; ++i) {
            idText += QString::number(ids[i]) + QStringLiteral(", ");
            if (!nameText.contains(names[i]))
                nameText += names[i] + QStringLiteral(", ");
        }
        idEdit->setText(idText);
        if (nameEdit)
            nameEdit->setText(nameText);
    }
    setEditText(edits.Ed_Shak, QString());
    setEditText(edits.Ed_CodeAccIn, QString());
    setEditText(edits.Edt_Desc, QString());
    setLabelText(edits.Label_ViewFee, QStringLiteral("-"));
}

void moveOn(const LookupEdits &edits, int key, bool runGridHandler, bool acceptStoreName)
{
    QWidget *next = edits.NextObj;
    // The grid is tested first because it needs its column set as well as the focus.
    if (EntryControlTests::isGrid(next))
        HeaderGridHandOn::enter(next, key, runGridHandler, acceptStoreName);
    else if (qobject_cast<QLineEdit *>(next))
        next->setFocus();
    else if (edits.Ed_Name)
        TForm_Pro::PRO_KeyDown_EnterSimulate(edits.FormObj, edits.Ed_Name, Qt::Key_Return, Qt::NoModifier);
}

} // namespace LookupActions
