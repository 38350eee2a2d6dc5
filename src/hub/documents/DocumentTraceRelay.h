#pragma once

#include "hub/documents/DocumentTraceSink.h"

#include <QObject>

// The document engine's trace as signals: the hub object owns one, every
// entry form's engine context writes into it, and the main form shows what
// arrives in its trace list and hidden captions.
class DocumentTraceRelay : public QObject, public DocumentTraceSink
{
    Q_OBJECT

public:
    using QObject::QObject;

    void traceLine(const QString &line) override { emit lineTraced(line); }
    void setErrorCaption(const QString &caption) override { emit errorCaptionSet(caption); }
    void setGr04Caption(const QString &caption) override { emit gr04CaptionSet(caption); }

signals:
    void lineTraced(const QString &line);
    void errorCaptionSet(const QString &caption);
    void gr04CaptionSet(const QString &caption);
};
