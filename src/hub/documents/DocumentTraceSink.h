#pragma once

#include <QString>

// Where the document-entry engine leaves its progress: the main form's trace
// list (Memo4_TS02) and the captions of its hidden buttons BitBtn_Error and
// BitBtn_Gr04. The main form implements it; nothing here changes behaviour.
class DocumentTraceSink
{
public:
    virtual ~DocumentTraceSink() = default;

    virtual void traceLine(const QString &line) = 0;
    virtual void setErrorCaption(const QString &caption) = 0;
    virtual void setGr04Caption(const QString &caption) = 0;
};
