/*
 * Takes a prepared form through its last steps: title, look, values, show and an optional button
 * press. A hidden form gets all of them, while a visible one keeps its title and look and takes
 * new values only when forced. Values reach line edits by object name.
 */
#include "hub/router/FormShowExit.h"

#include "hub/router/FormPresenter.h"
#include "hub/router/NamedControls.h"
#include "hub/router/NamedValues.h"
#include "hub/router/WindowStyle.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {
const QString kFormCodeEdit = QStringLiteral("Ed_FormNUpMenu");
constexpr int kMinButtonNameLength = 4;
} // namespace

void FormShowExit::writePairs(QWidget *form, const NamedValues &pairs, int formCode, bool formCodeEdit)
{
    for (QLineEdit *edit : NamedControls::edits(form)) {
        if (formCodeEdit && edit->objectName().compare(kFormCodeEdit, Qt::CaseInsensitive) == 0) {
            if (formCode > 0)
                edit->setText(QString::number(formCode));
            // With formCodeEdit set, this edit never takes a named value, even when formCode is 0
            // and its text stays as it was.
            continue;
        }
        if (pairs.contains(edit->objectName()))
            edit->setText(pairs.valueFor(edit->objectName()));
    }
}

void FormShowExit::PRO_FormShow4All(QWidget *Form4Show, QObject *SenderObj_2Run, const QString &FormCaption,
                                    bool NormalShowForm, bool TS_4WorkIsShow_OrExecute, int FormNUpMenu,
                                    int Ts4_Force2ChangeVariable, const NamedValues &pairs,
                                    const QString &BitBtn4Work)
{
    if (!Form4Show || !TS_4WorkIsShow_OrExecute)
        return;
    // Showing the form can run code that deletes it, so the pointer is tested again before each
    // later step.
    QPointer<QWidget> form(Form4Show);
    if (!form->isVisible()) {
        const QString senderCaption = WindowStyle::senderCaption(SenderObj_2Run);
        // The sender's caption wins; FormCaption serves only when that is empty.
        form->setWindowTitle(senderCaption.isEmpty() ? FormCaption : senderCaption);
        WindowStyle::applyCommonLook(form);
        writePairs(form, pairs, FormNUpMenu, true);
        if (!NormalShowForm)
            m_presenter.showModal(form);
    } else if (Ts4_Force2ChangeVariable == kForceNewValues) {
        writePairs(form, pairs, FormNUpMenu, false);
    }
    // This also runs for a form that was already visible, which brings it to the front.
    if (form && NormalShowForm)
        m_presenter.showModeless(form);
    if (form && BitBtn4Work.size() >= kMinButtonNameLength)
        NamedControls::clickButtons(form, BitBtn4Work);
}
