#include "hub/documents/EventProcedureEdit.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

EventProcedureEdit::EventProcedureEdit(QObject *parent) : QObject(parent), m_edit(std::make_unique<QLineEdit>())
{
    m_edit->setObjectName(QStringLiteral("Ed_4EventProcedure"));
    m_edit->hide();
    m_edit->installEventFilter(this);
}

EventProcedureEdit::~EventProcedureEdit() = default;

void EventProcedureEdit::Ed_4EventProcedureEnter(QObject *Sender)
{
    PRO_Color_InExitOrEnter_Edit(Sender, true);
}

void EventProcedureEdit::Ed_4EventProcedureExit(QObject *Sender)
{
    PRO_Color_InExitOrEnter_Edit(Sender, false);
}

void EventProcedureEdit::PRO_Color_InExitOrEnter_Edit(QObject *ObjEnter, bool TsEnter)
{
    Q_UNUSED(TsEnter)
    auto *control = qobject_cast<QWidget *>(ObjEnter);
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QApplication::palette(control).color(QPalette::Base));
    control->setPalette(palette);
}

bool EventProcedureEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit.get()) {
        if (event->type() == QEvent::FocusIn)
            Ed_4EventProcedureEnter(watched);
        else if (event->type() == QEvent::FocusOut)
            Ed_4EventProcedureExit(watched);
    }
    return QObject::eventFilter(watched, event);
}
