#pragma once

#include <QString>
#include <QtGlobal>

// The notices of the print routines. The running program shows message
// boxes; tests record them.
class PrintPrompts
{
public:
    virtual ~PrintPrompts() = default;
    virtual void tell(const QString &text, const QString &caption, const QString &button, int msgType) = 0;
    // A yes/no question with the yes button focused; true for yes. A source
    // that cannot ask lets the print go on, as the no-question switch does.
    virtual bool ask(const QString &question, const QString &caption, const QString &yes, const QString &no)
    {
        Q_UNUSED(question) Q_UNUSED(caption) Q_UNUSED(yes) Q_UNUSED(no)
        return true;
    }
};

class BoxPrintPrompts : public PrintPrompts
{
public:
    void tell(const QString &text, const QString &caption, const QString &button, int msgType) override;
    bool ask(const QString &question, const QString &caption, const QString &yes, const QString &no) override;
};
