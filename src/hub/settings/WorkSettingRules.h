#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The rules of the invoice and store-document settings forms that need no
// widget: how ticks and list positions are stored, how the default report
// range and the number edits are read back, and which store or printer a
// stored value selects.
class WorkSettingRules
{
public:
    static qint16 tick(bool ticked) { return ticked ? 11 : 10; }
    static bool ticked(qint32 stored) { return stored == 11; }

    // The list entry a stored value shows: stored - base when that is a
    // position of a list of count entries, else none (-1).
    static int entryOf(qint32 stored, int base, int count);

    // The range as saved: -1 and 0 when the box is clear; an unreadable
    // start becomes -1 and an unreadable end 0.
    struct Range
    {
        qint16 start = -1;
        qint16 end = 0;
    };
    static Range rangeToSave(bool boxOn, const QString &startText, const QString &endText);
    // The box shows ticked unless the stored range is exactly -1 and 0.
    static bool rangeBoxOn(qint16 start, qint16 end) { return !(start == -1 && end == 0); }

    // An edit read as a whole number; unreadable text reads as 0.
    static qint32 numberOrZero(const QString &text);
    // An amount edit shown with thousands separators, and read back without them.
    static QString withSeparators(qint64 amount);
    static qint32 amountOf(const QString &text);

    // The store a stored key selects among the listed keys: a key of 0 or
    // less selects the first store; an unknown key selects none (-1).
    static int storeEntry(const QList<int> &keys, qint32 storedKey);
    // The printer a stored name selects: the first entry equal after
    // trimming; an empty or unknown name selects none (-1).
    static int printerEntry(const QStringList &printers, const QString &stored);
    // The price-source entry a stored level shows: a level of 1..9 selects
    // level - 1, a level above highestShown showing as highestShown (0: no
    // cap, a level past the list then selects none); any other level none.
    static int priceSourceEntry(qint32 level, int count, int highestShown);
};
