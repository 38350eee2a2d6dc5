#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QObject;
class QWidget;

// Controls of a form found by their object name, compared without regard
// to letter case, as forms receive values and commands by name.
namespace NamedControls {

// The form's single-line edits (plain and masked) in creation order.
QList<QLineEdit *> edits(QWidget *form);
// The first control of the form with that name, of any kind; nullptr when none.
QObject *find(QWidget *form, const QString &name);
QLineEdit *findEdit(QWidget *form, const QString &name);

// Writes the text into the edit of that name; false when the form has none.
bool writeEdit(QWidget *form, const QString &name, const QString &text);
QString editText(QWidget *form, const QString &name);
// Gives any control its text (edits, labels, buttons, combo boxes, text boxes).
bool setControlText(QObject *control, const QString &text);
// Clicks every button of the form with that name; answers how many.
int clickButtons(QWidget *form, const QString &name);

} // namespace NamedControls
