#pragma once

#include <QString>

// Counts a short message the way the GSM network sends it. A text made only
// of the GSM 7-bit alphabet goes in septets (the characters of the extension
// table, such as "{" or "€", take two); any other character sends the whole
// text as UCS-2, one unit per UTF-16 code unit. A single message holds 160
// septets or 70 units; a longer text is split into parts of 153 septets or
// 67 units, the rest being the header that joins them, and an escaped
// character or a surrogate pair is never split across two parts.
class SmsPartCounter
{
public:
    enum class Coding { Gsm7, Ucs2 };

    struct Count
    {
        Coding coding = Coding::Gsm7;
        int units = 0;      // septets or UTF-16 units
        int perPart = 160;  // what one part holds with this text's coding and length
        int parts = 0;
    };

    static Count count(const QString &text);

    // The short form shown beside a template: units, per-part room, coding
    // and parts, as "170,153,GSM,2" or "75,67,UCS2,2".
    static QString shortText(const QString &text);
};
