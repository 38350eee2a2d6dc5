/*
 * Builds a new instance of a form class, prepares it and shows it on request. Look, border, values
 * and title are all set before the show, so the form appears complete.
 */
#include "hub/router/NewInstanceOpener.h"

#include "hub/router/HubForms.h"
#include "hub/router/NamedControls.h"
#include "hub/router/NamedValues.h"
#include "hub/router/WindowStyle.h"

#include <QPointer>
#include <QWidget>

QWidget *NewInstanceOpener::Exec4OtherForm(const QString &className, bool TS4_OnTimeShowForm,
                                           QObject *SenderObj_2Run, const QString &FormCaption,
                                           bool NormalShowForm, const NamedValues &pairs, int ID4_WorkType,
                                           quint16 Border4SystemMenu, quint16 Border4Minimize,
                                           quint16 Border4Maximize, quint16 FormBorderStyle)
{
    Q_UNUSED(ID4_WorkType);   // accepted for the callers; the opener has no use for it
    // The pointer clears itself when the form is destroyed, so the return below gives null for a
    // form that has gone.
    QPointer<QWidget> form = m_forms.registry().newInstance(className);
    if (!form)
        return nullptr;
    m_forms.recordCreated(form);
    WindowStyle::applyCommonLook(form);
    WindowStyle::applyBorder(form, FormBorderStyle);
    WindowStyle::applyBorderIcons(form, Border4SystemMenu, Border4Minimize, Border4Maximize);
    // Pairs may address any kind of control, and a name the form does not have is skipped.
    for (const NamedValues::Pair &p : pairs.nonEmpty())
        if (QObject *control = NamedControls::find(form, p.name))
            NamedControls::setControlText(control, p.value);
    // An explicit caption wins; an empty one falls back to the caption taken from the sender.
    form->setWindowTitle(FormCaption.isEmpty() ? WindowStyle::senderCaption(SenderObj_2Run) : FormCaption);
    if (TS4_OnTimeShowForm) {
        if (NormalShowForm)
            m_forms.presenter().showModeless(form);
        else
            m_forms.presenter().showModal(form);
    }
    return form.data();   // a modal instance may have freed itself on close
}
