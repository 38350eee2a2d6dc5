#pragma once

#include <QString>

class QWidget;

// Writes into entry-form controls that happen only when the control is of
// the class the value needs; anything else (or nothing) is left alone.
namespace EntryControlWrites {

// A plain edit (TEdit).
void plainEdit(QWidget *w, const QString &text);
// A date edit (TMaskEdit).
void maskEdit(QWidget *w, const QString &text);
// The shortest decimal text that reads back as the value ("2.5", "10").
QString shortestDecimal(double value);

} // namespace EntryControlWrites
