#pragma once

#include <QByteArrayView>
#include <QVariant>

// Texts read row after row from one column of an answer. Lists repeat the
// same names, dates and kinds down a column: a text equal to the one read
// just above it is that one, shared, rather than a new copy.
namespace RepeatedText {

// The text in UTF-8 as a QString; above is the column's value in the row
// before (nullptr for the first row).
QVariant of(QByteArrayView utf8, const QVariant *above);

} // namespace RepeatedText
