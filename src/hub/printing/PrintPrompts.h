#pragma once

#include <QString>

// The notices of the print routines. The running program shows message
// boxes; tests record them.
class PrintPrompts
{
public:
    virtual ~PrintPrompts() = default;
    virtual void tell(const QString &text, const QString &caption, const QString &button, int msgType) = 0;
};

class BoxPrintPrompts : public PrintPrompts
{
public:
    void tell(const QString &text, const QString &caption, const QString &button, int msgType) override;
};
