#pragma once

#include <QString>
#include <QStringList>

// The question the main form asks before the program ends while other forms
// are open: their captions numbered from 1, one line break a line.
class OpenFormsQuestion
{
public:
    static QString text(const QStringList &captions);
};
