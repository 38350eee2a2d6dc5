/*
 * Wraps left-to-right text in Unicode isolate marks so that it keeps its order inside
 * right-to-left text, and removes the marks again.
 */
#include "platform/text/DirectionalIsolate.h"

namespace {

bool rightToLeftLetter(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
        return true;
    default:
        return false;
    }
}

bool latinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString DirectionalIsolate::leftToRight(const QString &run)
{
    if (run.isEmpty())
        return run;
    return kLeftToRightIsolate + run + kPopIsolate;
}

QString DirectionalIsolate::forDisplay(const QString &text)
{
    // Text already wrapped stays as it is, so repeated calls do not nest marks.
    if (text.startsWith(kLeftToRightIsolate))
        return text;
    bool leftToRightRun = false;
    for (const QChar c : text) {
        if (rightToLeftLetter(c))
            return text;
        // A Latin letter or a backslash is needed: "C:\data" is wrapped, "1234" is not, and one
        // right-to-left letter anywhere leaves the text unchanged.
        leftToRightRun = leftToRightRun || latinLetter(c) || c == u'\\';
    }
    return leftToRightRun ? leftToRight(text) : text;
}

QString DirectionalIsolate::stripped(QString text)
{
    text.remove(kLeftToRightIsolate);
    text.remove(kPopIsolate);
    return text;
}
