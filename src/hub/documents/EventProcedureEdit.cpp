/*
 * Turns the focus events of a parentless line edit it owns into calls of a shared colouring
 * routine, with true on enter and false on exit.
 */
#include "hub/documents/EventProcedureEdit.h"

#include "shared/TForm_Pro.h"

#include <QEvent>
#include <QLineEdit>

EventProcedureEdit::EventProcedureEdit(QObject *parent) : QObject(parent), m_edit(std::make_unique<QLineEdit>())
{
    m_edit->setObjectName(QStringLiteral("Ed_4EventProcedure"));
    m_edit->hide();
    m_edit->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete QLineEdit to delete it, and the header only
// forward-declares that type.
EventProcedureEdit::~EventProcedureEdit() = default;

void EventProcedureEdit::Ed_4EventProcedureEnter(QObject *Sender)
{
    TForm_Pro::PRO_Color_InExitOrEnter_Edit(Sender, true);
}

void EventProcedureEdit::Ed_4EventProcedureExit(QObject *Sender)
{
    TForm_Pro::PRO_Color_InExitOrEnter_Edit(Sender, false);
}

bool EventProcedureEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit.get()) {
        if (event->type() == QEvent::FocusIn)
            Ed_4EventProcedureEnter(watched);
        else if (event->type() == QEvent::FocusOut)
            Ed_4EventProcedureExit(watched);
    }
    // The base returns false, so the edit still handles its focus events itself.
    return QObject::eventFilter(watched, event);
}
