#include "PersianNumberWords.h"

#include <QStringList>

namespace {

const QString kAnd = QStringLiteral(" و ");

const char16_t *const kHundreds[] = {u"", u"صد", u"دويست", u"سيصد", u"چهارصد", u"پانصد",
                                     u"ششصد", u"هفتصد", u"هشتصد", u"نهصد"};
const char16_t *const kTens[] = {u"", u"", u"بيست", u"سي", u"چهل", u"پنجاه",
                                 u"شصت", u"هفتاد", u"هشتاد", u"نود"};
const char16_t *const kUnits[] = {u"", u"يك", u"دو", u"سه", u"چهار", u"پنج",
                                  u"شش", u"هفت", u"هشت", u"نه"};
const char16_t *const kTeens[] = {u"ده", u"يازده", u"دوازده", u"سيزده", u"چهارده",
                                  u"پانزده", u"شانزده", u"هفده", u"هجده", u"نوزده"};

// Scale word of each group of three digits, counted from the right. The
// seventh group (10^18 and up, reached only near the qint64 limits) takes
// "تريليون", the next word of the long scale the other names follow.
const char16_t *const kScales[] = {u"", u" هزار", u" ميليون", u" ميليارد",
                                   u" بيليون", u" تريليارد", u" تريليون"};

QString joinWithAnd(const QStringList &parts)
{
    return parts.join(kAnd);
}

} // namespace

QString PersianNumberWords::amountInWords(qint64 number)
{
    if (number == 0)
        return QStringLiteral("صفر");
    // Unsigned negation is defined for the minimum too, where std::abs is not.
    quint64 magnitude = number < 0 ? quint64(0) - quint64(number) : quint64(number);

    QStringList groups;   // least significant first
    for (int index = 0; magnitude > 0; ++index, magnitude /= 1000) {
        const int group = int(magnitude % 1000);
        if (group != 0)
            groups.prepend(groupInWords(group) + QString::fromUtf16(kScales[index]));
    }
    return joinWithAnd(groups);
}

QString PersianNumberWords::groupInWords(int group)
{
    QStringList parts;
    if (group / 100 > 0)
        parts << QString::fromUtf16(kHundreds[group / 100]);
    if (group % 100 > 0)
        parts << tensAndUnitsInWords(group % 100);
    return joinWithAnd(parts);
}

QString PersianNumberWords::tensAndUnitsInWords(int value)
{
    if (value >= 10 && value <= 19)
        return QString::fromUtf16(kTeens[value - 10]);
    QStringList parts;
    if (value / 10 > 0)
        parts << QString::fromUtf16(kTens[value / 10]);
    if (value % 10 > 0)
        parts << QString::fromUtf16(kUnits[value % 10]);
    return joinWithAnd(parts);
}
