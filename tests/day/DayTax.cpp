/*
 * Checks the state of a hidden form after the login by searching the application's widgets for its
 * object name. One look call copies the values into a plain struct, and the checks afterwards
 * judge those copies without touching the form again.
 */
#include "BusinessDay.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget *taxWorkForm()
{
    // allWidgets lists hidden widgets too, which this form needs; the first one with the name
    // wins.
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == u"Form_TaxMovadin"_s)
            return widget;
    return nullptr;
}

} // namespace

// The tax system's work form, made once after the login and never shown:
// it is there, hidden, with its immediate-inquiry flag set and nothing
// exchanged yet.
void BusinessDay::findTheTaxWorkForm()
{
    m_user.beginStep(u"the tax system's work form"_s);
    struct Seen
    {
        bool made = false;
        bool visible = false;
        QString flag;
        QString sent;
    };
    const Seen seen = m_user.look([] {
        Seen s;
        QWidget *form = taxWorkForm();
        // Leaves with made still false, so the lookups below never run on a null form.
        if (!form)
            return s;
        s.made = true;
        s.visible = form->isVisible();
        s.flag = form->findChild<QLineEdit *>(u"Ed4_TsResultREFERENCE_NUMBER"_s)->text();
        s.sent = form->findChild<QPlainTextEdit *>(u"Memosend"_s)->toPlainText();
        return s;
    });
    if (!seen.made)
        m_user.fail(u"no tax work form was made at the login"_s);
    if (seen.visible)
        m_user.fail(u"the tax work form shows itself"_s);
    if (seen.flag != u"11"_s)
        m_user.fail(u"the tax work form's inquiry flag is %1"_s.arg(seen.flag));
    if (!seen.sent.isEmpty())
        m_user.fail(u"the tax work form sent something at the login"_s);
    m_user.endStep();
}
