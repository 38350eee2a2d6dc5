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

namespace {

// The catalogue a qualifier names, without its brackets; empty for a bare
// "dbo." schema.
QString catalogueOf(const QRegularExpressionMatch &m)
{
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

// Whether a statement for this catalogue runs on the open company: the bare
// prefix, and the open company's own name.
bool runsHere(const QString &catalogue, const QString &ownCatalogue)
{
    return catalogue.compare(u"DBVarda"_s, Qt::CaseInsensitive) == 0
           || catalogue.compare(ownCatalogue, Qt::CaseInsensitive) == 0;
}

// Walks the text outside its protected spans and hands every catalogue
// qualifier of a name (with its length) to `each`, which answers whether the
// qualifier is dropped; what is not dropped is copied.
template<typename Each>
QString walkQualifiers(const QString &text, Each each)
{
    static const QRegularExpression qualifier(
        uR"((?:(?:\[(DBVarda\d*)\]|(DBVarda\d*))\s*\.\s*(?:(?:\[dbo\]|dbo)?\s*\.\s*)?|(?:\[dbo\]|dbo)\s*\.\s*))"_s,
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
                if (!each(catalogueOf(m)))
                    out += m.captured(0);
                i += m.capturedLength();
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

} // namespace

QString SqlConsoleText::withoutCatalogue(const QString &text, const QString &ownCatalogue)
{
    return walkQualifiers(text, [&](const QString &catalogue) {
        return catalogue.isEmpty() || runsHere(catalogue, ownCatalogue);
    });
}

QString SqlConsoleText::otherCompanyNamed(const QString &text, const QString &ownCatalogue)
{
    QString other;
    walkQualifiers(text, [&](const QString &catalogue) {
        if (other.isEmpty() && !catalogue.isEmpty() && !runsHere(catalogue, ownCatalogue))
            other = catalogue;
        return false;
    });
    return other;
}

QString SqlConsoleText::otherCompanyRefusal(const QString &otherCatalogue, const QString &ownCatalogue)
{
    const auto isolated = [](const QString &name) { return QChar(0x2068) + name + QChar(0x2069); };
    return u"دستور پایگاه داده شرکت دیگری را نام می برد ("_s + isolated(otherCatalogue)
           + u") و اجرا نشد؛ دستورات فقط روی پایگاه داده شرکت باز ("_s + isolated(ownCatalogue) + u") اجرا می شوند"_s;
}
