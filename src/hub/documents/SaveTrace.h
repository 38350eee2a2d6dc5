#pragma once

#include <QString>

class DocumentTraceSink;

// The engine's pen on the main form's trace: numbered steps ("SvFn: " and the
// number), free lines and the two hidden captions. Without a sink it writes
// nothing.
class SaveTrace
{
public:
    explicit SaveTrace(DocumentTraceSink *sink) : m_sink(sink) {}

    void step(int number, const QString &suffix = QString()) const;
    void line(const QString &text) const;
    void errorCaption(const QString &caption) const;
    void gr04Caption(const QString &caption) const;

private:
    DocumentTraceSink *m_sink;
};
