/*
 * Converts between group ids and their stored text, and decides whether a contact may be saved. It
 * keeps no state.
 */
#include "devices/messaging/PhoneBookCardRules.h"

#include <QStringList>

namespace PhoneBookCardRules {

QString groupText(const QList<int> &ids)
{
    QString text;
    for (int id : ids)
        text += QString::number(id) + QStringLiteral(", ");
    return text;
}

QList<int> groupsOf(const QString &text)
{
    QList<int> ids;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        // The ", " that groupText puts after the last id leaves a blank final part, which ends the
        // loop here: "6, 15, " gives 6 and 15.
        if (!ok)
            break;
        ids << id;
    }
    return ids;
}

QString refusal(const QString &lastName, const QString &tel01, const QString &mobile01, bool hasGroup)
{
    if (lastName.trimmed().size() < 3)
        return kShortLastName;
    // One ten-character number is enough; the other may be empty.
    const bool number = tel01.trimmed().size() == 10 || mobile01.trimmed().size() == 10;
    return number && hasGroup ? QString() : kNote;
}

bool isKindGroup(int unitCode)
{
    return unitCode == 6 || unitCode == 7 || unitCode == 15 || unitCode == 16;
}

} // namespace PhoneBookCardRules
