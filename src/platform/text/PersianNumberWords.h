#pragma once

#include <QString>
#include <QtGlobal>

// Whole rials written out in Persian words, as printed documents show an
// amount beside its digits. Works on the magnitude in 64 bits unsigned, so
// every qint64 (its minimum included) is written without a double on the way.
class PersianNumberWords
{
public:
    // "صفر" for 0; a negative amount is written as its magnitude (no sign word).
    static QString amountInWords(qint64 number);

private:
    static QString groupInWords(int group);        // 1..999
    static QString tensAndUnitsInWords(int value); // 1..99
};
