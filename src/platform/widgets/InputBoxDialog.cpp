/*
 * Makes a one-line edit, gives it to the frame's build and reads the answer from the dialog's
 * result. The static ask runs the whole sequence modally, so its caller deals only with text.
 */
#include "InputBoxDialog.h"

#include "NumberKeyFilter.h"

#include <QLineEdit>

namespace {

constexpr int kMaxLength = 255;

} // namespace

InputBoxDialog::InputBoxDialog(const QString &caption, const QString &question, const QString &defaultValue,
                               const QString &okText, bool numberInput, QWidget *parent)
    : InputDialogFrame(caption, question, parent), m_numberInput(numberInput)
{
    auto *edit = new QLineEdit(defaultValue);
    edit->setMaxLength(kMaxLength);
    edit->setFixedWidth(250);
    if (numberInput) {
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Key presses are held to digits, so neither a minus sign nor a decimal point can be
        // typed.
        NumberKeyFilter::install(edit, false, true);
    }
    build(edit, okText, QStringLiteral("بازگشت Esc"), QSize(100, 35), ButtonOrder::OkFarLeftCancelBeside);
    resize(290, 160);
}

QString InputBoxDialog::answer() const
{
    // The result is Accepted only after OK, so a dialog that has not run yet gives the cancel
    // answer too.
    if (result() == QDialog::Accepted)
        return edit()->text();
    return m_numberInput ? QStringLiteral("0") : QString();
}

QString InputBoxDialog::ask(const QString &caption, const QString &question, const QString &defaultValue,
                            const QString &okText, bool numberInput, QWidget *parent)
{
    InputBoxDialog dialog(caption, question, defaultValue, okText, numberInput, parent);
    dialog.exec();
    return dialog.answer();
}
