#pragma once

#include <QObject>

class QLineEdit;

// The key rule of number edits (PRO_KeyNumber): only the digits 0..9 and
// Backspace, or also "/" and "." for real numbers and dates. With addZeros,
// "+" appends "000" to an edit of at most ten characters instead of being
// typed. Keys that type no character (Enter, Esc, arrows, shortcuts) pass,
// so dialogs keep their default and cancel buttons.
class NumberKeyFilter : public QObject
{
    Q_OBJECT

public:
    NumberKeyFilter(bool addZeros, bool digitsOnly, QObject *parent = nullptr);

    // Installs a filter owned by the edit.
    static NumberKeyFilter *install(QLineEdit *edit, bool addZeros, bool digitsOnly);

    // Whether the character may be typed (Backspace aside).
    bool accepts(QChar ch) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_addZeros;
    bool m_digitsOnly;
};
