#pragma once

#include "InputDialogFrame.h"

#include <functional>

// The solar-date input box (PRO_InputMaskDate): a masked edit "____/__/__".
// OK runs the date check and stays open when it fails (the check shows its
// own message); it then answers the edit's text. Cancel or Esc answer the
// default date unchanged, whatever was typed, and empty publicDate().
//
// publicDate() follows the edit while the box is open (PublicDate4Used).
class DateInputDialog : public InputDialogFrame
{
    Q_OBJECT

public:
    // The shared date check with the box's switches: no application date, no
    // tests against today, day, month and fiscal-period messages on.
    using DateCheck = std::function<bool(const QString &date)>;

    DateInputDialog(const QString &caption, const QString &question, const QString &defaultDate,
                    const QString &okText, DateCheck check, QWidget *parent = nullptr);

    QString answer() const;
    QString publicDate() const { return m_publicDate; }

    void done(int result) override;

    static QString ask(const QString &caption, const QString &question, const QString &defaultDate,
                       const QString &okText, DateCheck check, QWidget *parent = nullptr,
                       QString *publicDate = nullptr);

private:
    QString m_defaultDate;
    QString m_publicDate;
    DateCheck m_check;
};
