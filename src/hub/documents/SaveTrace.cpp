/*
 * Passes trace text and captions on to the sink, if there is one; step builds its text and goes
 * through line, so number 12 with suffix "a" is traced as "SvFn: 12a".
 */
#include "hub/documents/SaveTrace.h"

#include "hub/documents/DocumentTraceSink.h"

void SaveTrace::step(int number, const QString &suffix) const
{
    line(QStringLiteral("SvFn: ") + QString::number(number) + suffix);
}

void SaveTrace::line(const QString &text) const
{
    if (m_sink)
        m_sink->traceLine(text);
}

void SaveTrace::errorCaption(const QString &caption) const
{
    if (m_sink)
        m_sink->setErrorCaption(caption);
}

void SaveTrace::gr04Caption(const QString &caption) const
{
    if (m_sink)
        m_sink->setGr04Caption(caption);
}
