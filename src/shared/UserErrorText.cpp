/*
 * Picks from a caught failure the text the user may see. The message is cut into lines and kept up
 * to the first line without an Arabic-script character; of() puts one fixed sentence in place of
 * an empty result.
 */
#include "UserErrorText.h"

#include "platform/data/DbError.h"

#include <QStringList>

namespace {

bool inArabicScript(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

bool holdsPersian(const QString &line)
{
    for (const QChar c : line)
        if (inArabicScript(c))
            return true;
    return false;
}

QString messageOf(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return db->userText();
    return QString::fromUtf8(error.what());
}

} // namespace

QString UserErrorText::logOnlyText()
{
    return QStringLiteral("این کار انجام نشد؛ شرح خطا در گزارش روزانه برنامه ثبت شد");
}

QString UserErrorText::persianLead(const std::exception &error)
{
    QStringList lead;
    for (const QString &line : messageOf(error).split(QLatin1Char('\n'))) {
        // A blank line has no such character either, so it ends the lead: two Persian lines with
        // an empty one between them give only the first.
        if (!holdsPersian(line))
            break;
        lead << line.trimmed();
    }
    return lead.join(QLatin1Char('\r'));
}

QString UserErrorText::of(const std::exception &error)
{
    const QString lead = persianLead(error);
    return lead.isEmpty() ? logOnlyText() : lead;
}

// A lost connection says so in Persian too, but what went wrong there is
// the network's.
bool UserErrorText::saysWhatIsWrong(const std::exception &error)
{
    const auto *db = dynamic_cast<const DbError *>(&error);
    return !(db && db->connectionBroken()) && !persianLead(error).isEmpty();
}
