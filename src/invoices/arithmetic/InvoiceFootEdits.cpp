/*
 * Drives the keyboard and focus behaviour of the discount, tax, payable and payment edits of an
 * invoice form. The constructor finds the edits by object name and installs this object as their
 * event filter. Enter then moves the focus along a fixed chain towards the save button, and
 * leaving a discount or tax edit calls the form's recompute callback. No amounts are computed
 * here.
 */
#include "invoices/arithmetic/InvoiceFootEdits.h"

#include "platform/widgets/NumberKeyFilter.h"
#include "shared/TextNumberProcedures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Null is allowed because a lookup by name gives null for a widget the form does not have.
bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

} // namespace

InvoiceFootEdits::InvoiceFootEdits(QWidget *form, std::function<void()> recompute)
    : QObject(form), m_form(form), m_recompute(std::move(recompute))
{
    // The form's widgets must exist before this runs: the two discount edits and the tax edit are
    // used below without a null check.
    m_discount01 = edit("Ed_Discount01");
    m_discount02 = edit("Ed_Discount02");
    m_tax02 = edit("Ed_Tax02");
    m_feeFinal = edit("Ed_Fee_Final");
    m_payment = edit("MaskEdit_Payment");
    // Twelve digits, shown with their thousands separators.
    m_discount01->setMaxLength(15);
    m_discount02->setMaxLength(4);
    m_tax02->setMaxLength(4);
    NumberKeyFilter::install(m_discount01, false, true);
    NumberKeyFilter::install(m_discount02, false, false);
    NumberKeyFilter::install(m_tax02, false, false);
    for (QLineEdit *e : {m_discount01, m_discount02, m_tax02, m_feeFinal, m_payment})
        if (e)
            e->installEventFilter(this);
    // Ed_Fee_FinalChange: the detail form repeats the payable amount in a label.
    if (auto *label = m_form->findChild<QLabel *>(QStringLiteral("Lab_Fee_Final")))
        connect(m_feeFinal, &QLineEdit::textChanged, label, &QLabel::setText);
}

QLineEdit *InvoiceFootEdits::edit(const char *name) const
{
    return m_form->findChild<QLineEdit *>(QLatin1String(name));
}

QWidget *InvoiceFootEdits::widget(const char *name) const
{
    return m_form->findChild<QWidget *>(QLatin1String(name));
}

// The first usable widget after the given one wins: from the payment edit with Ed_Discount02
// hidden, the focus goes to Ed_Discount01. Null means nothing further can take it, and Enter is
// then left to the edit.
QWidget *InvoiceFootEdits::nextOf(const QObject *from) const
{
    QList<QWidget *> chain;
    QWidget *save = widget("Bit_Save");
    if (from == m_payment)
        chain = {m_discount02, m_discount01, m_tax02, save};
    else if (from == m_discount02)
        chain = {m_discount01, m_tax02, save};
    else if (from == m_discount01)
        chain = {m_tax02, save};
    else if (from == m_tax02)
        chain = {save};
    for (QWidget *w : chain)
        if (usable(w))
            return w;
    return nullptr;
}

bool InvoiceFootEdits::Ed_Fee_FinalKeyDown(int key)
{
    // Up goes back to the tax edit and Enter on to saving; another key gives no target and passes
    // through to the edit.
    QWidget *target = key == Qt::Key_Up                                     ? static_cast<QWidget *>(m_tax02)
                      : (key == Qt::Key_Return || key == Qt::Key_Enter) ? widget("Bit_Save")
                                                                         : nullptr;
    if (!usable(target))
        return false;
    target->setFocus();
    return true;
}

bool InvoiceFootEdits::enterChain(QObject *from)
{
    QWidget *next = nextOf(from);
    if (!next)
        return false;
    // As by Tab: an edit reached this way has its text selected for typing over.
    next->setFocus(Qt::TabFocusReason);
    return true;
}

// Ed_Discount01KeyDown, Ed_Discount02KeyDown, Ed_Tax02KeyDown and
// MaskEdit_PaymentKeyDown walk the chain on Enter.
bool InvoiceFootEdits::keyPressed(QObject *watched, int key)
{
    if (watched == m_feeFinal)
        return Ed_Fee_FinalKeyDown(key);
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tested.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    return enterChain(watched);
}

void InvoiceFootEdits::Ed_Discount01Enter()
{
    // The filter runs before the edit handles FocusIn itself, so the selection made on arrival by
    // Tab covers the new text.
    m_discount01->setText(TextNumberProcedures::PRO_Del_SimiCal_Tx(m_discount01->text()));
}

void InvoiceFootEdits::Ed_Discount01Exit()
{
    // Serves all three input edits. Qt also sends FocusOut when the window loses activation, so
    // the callback must bear being run again with unchanged texts.
    if (m_recompute)
        m_recompute();
}

bool InvoiceFootEdits::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        return keyPressed(watched, key->key());
    }
    case QEvent::FocusIn:
        if (watched == m_discount01)
            Ed_Discount01Enter();
        // Focus events are passed on, since the edit still needs them for its cursor and
        // selection.
        return false;
    case QEvent::FocusOut:
        if (watched == m_discount01 || watched == m_discount02 || watched == m_tax02)
            Ed_Discount01Exit();
        return false;
    default:
        return false;
    }
}
