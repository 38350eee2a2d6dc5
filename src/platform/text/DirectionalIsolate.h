#pragma once

#include <QString>

// Left-to-right runs (paths, server names, Latin words) inside right-to-left
// text come out reordered unless they are isolated: "(Local)\SqlVarda" reads
// "SqlVarda\(Local)" in a Persian label. These wrap such runs in the Unicode
// isolates LRI … PDI so that they read as typed.
class DirectionalIsolate
{
public:
    static constexpr QChar kLeftToRightIsolate{0x2066};
    static constexpr QChar kPopIsolate{0x2069};

    // The run isolated left to right (an empty run stays empty).
    static QString leftToRight(const QString &run);
    // The text isolated left to right when it holds Latin letters or a
    // backslash and no right-to-left letter; any other text (Persian, plain
    // numbers and dates) is answered as it is.
    static QString forDisplay(const QString &text);
    // The text without the isolates this class adds.
    static QString stripped(QString text);
};
