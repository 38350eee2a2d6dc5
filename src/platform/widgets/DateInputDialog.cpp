/*
 * Runs a modal date prompt that keeps two results apart: the answer, which falls back to the
 * default, and a live copy of the edit's text. The live copy is what the check judges in done(),
 * and ask() hands both back once the dialog has closed.
 */
#include "DateInputDialog.h"

#include <QLineEdit>

DateInputDialog::DateInputDialog(const QString &caption, const QString &question, const QString &defaultDate,
                                 const QString &okText, DateCheck check, QWidget *parent)
    : InputDialogFrame(caption, question, parent), m_defaultDate(defaultDate), m_check(std::move(check))
{
    auto *edit = new QLineEdit;
    // "_" for blanks; the year and month digits may be left blank, the day
    // digits not (the date check judges the rest).
    edit->setInputMask(QStringLiteral("0000/00/99;_"));
    edit->setText(defaultDate);
    edit->setFixedWidth(100);
    // Copied by hand because setText() ran before the connect below; read back from the edit,
    // since the mask may have changed the default's text.
    m_publicDate = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_publicDate = text; });
    build(edit, okText, QStringLiteral("انصراف Esc"), QSize(120, 40), ButtonOrder::OkRightCancelLeft);
    resize(400, 185);
}

void DateInputDialog::done(int result)
{
    // Returning before QDialog::done() keeps the box open with its text intact. With an empty
    // check, OK accepts whatever was typed.
    if (result == QDialog::Accepted && m_check && !m_check(m_publicDate))
        return;
    if (result != QDialog::Accepted)
        m_publicDate.clear();
    QDialog::done(result);
}

QString DateInputDialog::answer() const
{
    // Until done() has accepted, result() is not Accepted, so an early call gets the default.
    return result() == QDialog::Accepted ? edit()->text() : m_defaultDate;
}

QString DateInputDialog::ask(const QString &caption, const QString &question, const QString &defaultDate,
                             const QString &okText, DateCheck check, QWidget *parent, QString *publicDate)
{
    DateInputDialog dialog(caption, question, defaultDate, okText, std::move(check), parent);
    dialog.exec();
    // An empty *publicDate lets the caller tell a cancel from an OK on the unchanged default, as
    // both return the same string.
    if (publicDate)
        *publicDate = dialog.publicDate();
    return dialog.answer();
}
