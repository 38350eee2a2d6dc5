#pragma once

#include <QString>

// The Persian text of a Tolmo terminal's response code, matched as text
// ("5" and "05" alike, "3" and "03" apart); an unknown code gives
// "خطای ناشناخته", an empty one an empty text.
class TolmoResponseText
{
public:
    static QString of(const QString &code);
};
