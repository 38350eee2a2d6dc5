/*
 * Classifies one device notification step by step, leaving read() at the first rule that settles
 * its kind. Fields not reached by then keep their defaults.
 */
#include "devices/messaging/CallerIdFrame.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString notAnInteger(const QString &text)
{
    return u"'%1' is not a valid integer value"_s.arg(text);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool CallerIdFrame::isIdentity(const QString &text)
{
    return text.contains(u"POSwareSystems"_s, Qt::CaseInsensitive);
}

QString CallerIdFrame::lineErrorText() const
{
    return u"Char3=> "_s + text.mid(2, 1) + u" -"_s + error;
}

CallerIdFrame CallerIdFrame::read(const QByteArray &bytes)
{
    CallerIdFrame frame;
    frame.text = QString::fromLatin1(bytes).remove(u'@').trimmed();
    const QString &t = frame.text;
    if (isIdentity(t)) {
        frame.kind = Kind::Identity;
        return frame;
    }
    if (t.size() < 3 || t.at(0).toUpper() != u'L' || t.at(2).toUpper() != u'C')
        return frame;
    if (!isAsciiDigit(t.at(1))) {
        frame.kind = Kind::BadLine;
        frame.error = notAnInteger(t.mid(1, 1));
        return frame;
    }
    frame.line = t.at(1).unicode() - u'0';
    if (t.size() < 10) {
        frame.kind = Kind::TooShort;
        return frame;
    }
    const QString last = t.right(10);
    // The digit test comes first because toLongLong would also accept a sign, as in "+123456789".
    bool ok = std::all_of(last.cbegin(), last.cend(), isAsciiDigit);
    frame.number = ok ? last.toLongLong(&ok) : 0;
    if (!ok) {
        frame.kind = Kind::BadNumber;
        frame.error = notAnInteger(last);
        return frame;
    }
    frame.kind = Kind::Call;
    return frame;
}
