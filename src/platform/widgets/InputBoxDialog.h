#pragma once

#include "InputDialogFrame.h"

// A one-line input box for a text or a whole number (PRO_InputBox). OK
// answers the edit's text; cancel or Esc answer "0" for a number and the
// empty text otherwise. The caller converts and checks the answer.
class InputBoxDialog : public InputDialogFrame
{
    Q_OBJECT

public:
    InputBoxDialog(const QString &caption, const QString &question, const QString &defaultValue,
                   const QString &okText, bool numberInput, QWidget *parent = nullptr);

    QString answer() const;

    static QString ask(const QString &caption, const QString &question, const QString &defaultValue,
                       const QString &okText, bool numberInput, QWidget *parent = nullptr);

private:
    bool m_numberInput;
};
