#pragma once

#include <QString>

// One stored cell of a worksheet as the file holds it. A number shown through
// a date or time format keeps its serial number and is marked as a date; the
// sheet turns it into a QDate or QDateTime when the caller asks.
struct XlsxCell
{
    enum class Kind { Empty, Text, Number, Boolean, Error };

    Kind kind = Kind::Empty;
    QString text;          // Text; Error: the error code such as "#DIV/0!"
    double number = 0;     // Number (also the serial of a date); Boolean: 0 or 1
    bool isDate = false;   // Number shown with a date or time format

    bool isEmpty() const { return kind == Kind::Empty; }
};
