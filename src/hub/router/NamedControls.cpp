/*
 * Finds a form's descendants by object name and writes, reads or clicks them. The lookups share
 * one name test, and a name that matches nothing gives null, false, an empty string or 0 instead
 * of an error.
 */
#include "hub/router/NamedControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace NamedControls {

namespace {
// An empty name matches nothing; otherwise a blank request would hit the first unnamed child.
bool sameName(const QObject *o, const QString &name)
{
    return !name.isEmpty() && o->objectName().compare(name, Qt::CaseInsensitive) == 0;
}
} // namespace

QList<QLineEdit *> edits(QWidget *form)
{
    return form->findChildren<QLineEdit *>();
}

// The search is recursive and takes in non-widget children too, but not the form itself.
QObject *find(QWidget *form, const QString &name)
{
    for (QObject *o : form->findChildren<QObject *>())
        if (sameName(o, name))
            return o;
    return nullptr;
}

QLineEdit *findEdit(QWidget *form, const QString &name)
{
    for (QLineEdit *e : edits(form))
        if (sameName(e, name))
            return e;
    return nullptr;
}

bool writeEdit(QWidget *form, const QString &name, const QString &text)
{
    QLineEdit *edit = findEdit(form, name);
    if (edit)
        edit->setText(text);
    return edit != nullptr;
}

QString editText(QWidget *form, const QString &name)
{
    QLineEdit *edit = findEdit(form, name);
    return edit ? edit->text() : QString();
}

// Combo boxes and text boxes are tried first because they have no "text" property; other controls
// go through that property, and one without it gives false.
bool setControlText(QObject *control, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setEditText(text);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(text);
        return true;
    }
    // Edits, labels and buttons carry their text in the "text" property.
    if (control->metaObject()->indexOfProperty("text") < 0)
        return false;
    return control->setProperty("text", text);
}

int clickButtons(QWidget *form, const QString &name)
{
    int clicked = 0;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (sameName(b, name)) {
            b->click();
            ++clicked;
        }
    }
    return clicked;
}

} // namespace NamedControls
