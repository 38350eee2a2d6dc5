/*
 * Sets the text of edits after a class test and formats numbers as text.
 */
#include "hub/documents/EntryControlWrites.h"

#include "hub/documents/EntryControlTests.h"

#include <QLineEdit>
#include <QLocale>

namespace EntryControlWrites {

void plainEdit(QWidget *w, const QString &text)
{
    if (EntryControlTests::isPlainEdit(w))
        static_cast<QLineEdit *>(w)->setText(text);
}

void maskEdit(QWidget *w, const QString &text)
{
    if (EntryControlTests::isMaskEdit(w))
        static_cast<QLineEdit *>(w)->setText(text);
}

QString shortestDecimal(double value)
{
    // Format 'f' rules out an exponent: 0.00001 gives "0.00001", not "1e-05".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace EntryControlWrites
