/*
 * Builds a panel with two masked date edits and moves the focus between them by keyboard. The
 * event filter handles both: an accepted key runs the date check, then moves on, and the second
 * edit also emits secondAccepted. The second edit reacts to no key until setAfterSecond names
 * some.
 */
#include "reports/goods/InvoiceDatePair.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit *dateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

InvoiceDatePair::InvoiceDatePair(QWidget *form) : QObject(form), m_panel(new QWidget(form))
{
    m_panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(m_panel);
    m_first = dateEdit(u"MaskDate01"_s, m_panel);
    m_second = dateEdit(u"MaskDate02"_s, m_panel);
    row->addWidget(new QLabel(u"از تاريخ"_s, m_panel));
    row->addWidget(m_first);
    row->addWidget(new QLabel(u"تا"_s, m_panel));
    row->addWidget(m_second);
    row->addStretch(1);
    m_first->installEventFilter(this);
    m_second->installEventFilter(this);
}

void InvoiceDatePair::setAfterSecond(QWidget *next, QList<int> keys)
{
    m_afterSecond = next;
    m_secondKeys = std::move(keys);
}

bool InvoiceDatePair::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched != m_first && watched != m_second) || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad modifier is not tested, so Enter on the number pad still counts as a plain key.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool first = watched == m_first;
    const QList<int> keys = first ? QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down} : m_secondKeys;
    if (!keys.contains(key->key()))
        return false;
    auto *edit = static_cast<QLineEdit *>(watched);
    QWidget *next = first ? m_second : m_afterSecond;
    // A failed check swallows the key and keeps the focus in the edit. With no check set, each
    // date passes.
    if (m_check && !m_check(edit->text()))
        return true;
    if (next)
        next->setFocus();
    if (!first)
        emit secondAccepted();
    return true;
}
