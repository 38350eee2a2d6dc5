#include "frame/settings/SqlConsoleText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString SqlConsoleText::refusal(const QString &text, bool firstConfirmed, bool secondConfirmed)
{
    const bool confirmed = firstConfirmed && secondConfirmed;
    if (text.trimmed().size() < 10 && !confirmed)
        return u"دستورات را بنویسید"_s;
    if (!confirmed)
        return u"گزینه های بالا را تیک بگذارید"_s;
    return {};
}

namespace {

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// The length of the span that starts at `at` and is copied untouched: a
// string literal, a quoted name or a comment; 0 when none starts there.
qsizetype protectedSpan(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    auto closing = [&](QChar end) {
        qsizetype i = at + 1;
        while (i < text.size()) {
            if (text.at(i) == end) {
                if (i + 1 < text.size() && text.at(i + 1) == end) {
                    i += 2;   // a doubled quote stays inside
                    continue;
                }
                return i + 1 - at;
            }
            ++i;
        }
        return text.size() - at;
    };
    if (c == u'\'' || c == u'"')
        return closing(c);
    if (text.mid(at, 2) == u"--"_s) {
        const qsizetype end = text.indexOf(u'\n', at);
        return (end < 0 ? text.size() : end) - at;
    }
    if (text.mid(at, 2) == u"/*"_s) {
        const qsizetype end = text.indexOf(u"*/"_s, at + 2);
        return (end < 0 ? text.size() : end + 2) - at;
    }
    return 0;
}

} // namespace

QString SqlConsoleText::withoutCatalogue(const QString &text)
{
    static const QRegularExpression qualifier(
        uR"((?:(?:\[DBVarda\d*\]|DBVarda\d*)\s*\.\s*(?:(?:\[dbo\]|dbo)?\s*\.\s*)?|(?:\[dbo\]|dbo)\s*\.\s*))"_s,
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (const qsizetype span = protectedSpan(text, i)) {
            out += text.mid(i, span);
            i += span;
            continue;
        }
        const bool startsName = i == 0 || !isNamePart(text.at(i - 1));
        if (startsName) {
            const QRegularExpressionMatch m = qualifier.match(text, i, QRegularExpression::NormalMatch,
                                                              QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch() && m.capturedLength() > 0) {
                i += m.capturedLength();
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}
