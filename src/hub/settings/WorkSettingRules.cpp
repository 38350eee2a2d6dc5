/*
 * Converts between stored settings values and what the form's controls show, falling back to a
 * fixed value when the input does not fit. The functions keep no state and can be called in any
 * order.
 */
#include "hub/settings/WorkSettingRules.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

// For example, stored 12 with base 11 and count 3 gives entry 1, while stored 14 gives 3, which is
// past the end, so -1.
int WorkSettingRules::entryOf(qint32 stored, int base, int count)
{
    // Widened to 64 bits first, because a stored value near the 32-bit limits could overflow on
    // subtraction.
    const qint64 entry = qint64(stored) - base;
    return entry >= 0 && entry < count ? int(entry) : -1;
}

WorkSettingRules::Range WorkSettingRules::rangeToSave(bool boxOn, const QString &startText,
                                                            const QString &endText)
{
    if (!boxOn)
        return {};
    bool startOk = false;
    bool endOk = false;
    const int start = startText.trimmed().toInt(&startOk);
    const int end = endText.trimmed().toInt(&endOk);
    Range range;
    // The bounds are those of qint16, so the cast cannot wrap: "40000" leaves the start at -1.
    if (startOk && start >= -32768 && start <= 32767)
        range.start = qint16(start);
    if (endOk && end >= -32768 && end <= 32767)
        range.end = qint16(end);
    return range;
}

qint32 WorkSettingRules::numberOrZero(const QString &text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString WorkSettingRules::withSeparators(qint64 amount)
{
    QLocale c = QLocale::c();
    // The C locale omits group separators by default; resetting the options brings them back, so
    // 1234567 shows as 1,234,567.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(amount);
}

// Undoes withSeparators: "1,234,567" reads as 1234567. A number beyond 32 bits counts as
// unreadable and gives 0.
qint32 WorkSettingRules::amountOf(const QString &text)
{
    QString digits = text;
    digits.remove(u',');
    return numberOrZero(digits);
}

int WorkSettingRules::storeEntry(const QList<int> &keys, qint32 storedKey)
{
    if (storedKey <= 0)
        return keys.isEmpty() ? -1 : 0;
    return int(keys.indexOf(storedKey));
}

int WorkSettingRules::printerEntry(const QStringList &printers, const QString &stored)
{
    const QString name = stored.trimmed();
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < printers.size(); ++i)
        if (printers.at(i).trimmed() == name)
            return i;
    return -1;
}

int WorkSettingRules::priceSourceEntry(qint32 level, int count, int highestShown)
{
    if (level < 1 || level > 9)
        return -1;
    // With a cap of 5 and 5 entries, level 7 shows as level 5, entry 4; without the cap it would
    // select none.
    const int shown = highestShown > 0 ? qMin<int>(level, highestShown) : int(level);
    return shown <= count ? shown - 1 : -1;
}
