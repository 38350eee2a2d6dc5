#pragma once

#include <QString>

// The questions and notices of the account services. The running program
// shows them as message boxes; tests answer them.
class AccountPrompts
{
public:
    virtual ~AccountPrompts() = default;
    // True when the user confirms. focusOk: the OK button has the focus.
    virtual bool ask(const QString &text, const QString &caption, const QString &okButton, const QString &noButton,
                     int msgType, bool focusOk) = 0;
    virtual void tell(const QString &text, const QString &caption, const QString &button, int msgType) = 0;
};

// The message boxes of the shared procedure object.
class BoxAccountPrompts : public AccountPrompts
{
public:
    bool ask(const QString &text, const QString &caption, const QString &okButton, const QString &noButton,
             int msgType, bool focusOk) override;
    void tell(const QString &text, const QString &caption, const QString &button, int msgType) override;
};
