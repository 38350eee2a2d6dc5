#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The common body of the small input dialogs: right to left, font "Samim"
// 11, a bevelled panel holding the prompt and the edit, and a row of buttons
// below it. Esc cancels; Enter presses the default (OK) button.
//
// Object names for tests and callers: "Panel4Input", "Label4Prompt",
// "Ed_Input", "Bit_Ok", "Bit_Cancel".
class InputDialogFrame : public QDialog
{
    Q_OBJECT

public:
    QLineEdit *edit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    enum class ButtonOrder {
        OkFarLeftCancelBeside,   // both buttons at the left edge, OK outermost
        OkRightCancelLeft,
    };

    InputDialogFrame(const QString &caption, const QString &prompt, QWidget *parent);

    // Builds the panel and the buttons around the given edit (which the
    // dialog takes over; it sits at the panel's left edge, besideEdit just
    // right of it). Call once from the subclass's constructor.
    void build(QLineEdit *edit, const QString &okText, const QString &cancelText, QSize buttonSize,
               ButtonOrder order, QWidget *besideEdit = nullptr);

    QFrame *panel() const { return m_panel; }
    QLabel *promptLabel() const { return m_prompt; }

    static QFont dialogFont();

private:
    QFrame *m_panel = nullptr;
    QLabel *m_prompt = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
