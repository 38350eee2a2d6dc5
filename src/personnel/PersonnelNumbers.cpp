/*
 * Turns typed text into whole numbers or hundredths and back, dropping commas and outer spaces
 * before reading. Hundredths are kept as integers, so two decimals stay exact.
 */
#include "personnel/PersonnelNumbers.h"

#include "platform/widgets/DisplayFormat.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QString withoutSeparators(const QString &text)
{
    QString plain = text.trimmed();
    plain.remove(u',');
    return plain;
}

} // namespace

qint64 PersonnelNumbers::wholeOrZero(const QString &text)
{
    bool ok = false;
    const qint64 value = withoutSeparators(text).toLongLong(&ok);
    return ok ? value : 0;
}

QString PersonnelNumbers::grouped(qint64 value)
{
    return DisplayFormat::groupThousands(value);
}

qint64 PersonnelNumbers::hundredthsOrZero(const QString &text)
{
    // Twelve whole digits at the most keep the product below within 64 bits. A sign or a third
    // decimal gives 0.
    static const QRegularExpression decimal(u"^([0-9]{1,12})(?:\\.([0-9]{0,2}))?$"_s);
    const QRegularExpressionMatch m = decimal.match(withoutSeparators(text));
    if (!m.hasMatch())
        return 0;
    // Padding makes "7.5" read as 7 and "50", so 750; "7." gives 700.
    const QString fraction = (m.captured(2) + u"00"_s).left(2);
    return m.captured(1).toLongLong() * 100 + fraction.toLongLong();
}

QString PersonnelNumbers::hoursText(qint64 hundredths)
{
    QString text = QString::number(hundredths / 100);
    const qint64 rest = hundredths % 100;
    if (rest != 0) {
        // 705 leaves 5, padded to "05" for "7.05"; 750 becomes "7.5".
        QString fraction = QString::number(rest).rightJustified(2, u'0');
        if (fraction.endsWith(u'0'))
            fraction.chop(1);
        text += u'.' + fraction;
    }
    return text;
}

qint64 PersonnelNumbers::hundredthsOf(double hours)
{
    // Rounding matters: 0.29 * 100.0 falls just below 29 and would be cut to 28.
    return std::llround(hours * 100.0);
}
