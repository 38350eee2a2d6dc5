/*
 * Asks for a text in a dialog and hands each change of it to a search target while the dialog is
 * open. The constructor builds the edit, connects it and tells the target which field is coming;
 * applySearch then carries the text over. The static query runs the box modally and answers its
 * text, and search wraps that for a list, where the filtering itself is the result.
 */
#include "ColumnSearchBox.h"

#include "ColumnSearchTarget.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kMaxLength = 255;

} // namespace

ColumnSearchBox::ColumnSearchBox(const QString &caption, const QString &prompt, const QString &value,
                                 ColumnSearchTarget *target, const QString &fieldName, QWidget *parent)
    : InputDialogFrame(caption, prompt, parent), m_target(target), m_fieldName(fieldName)
{
    auto *edit = new QLineEdit(value);
    edit->setMaxLength(kMaxLength);
    edit->setFont(dialogFont());
    edit->setMinimumWidth(360);
    build(edit, QStringLiteral("تایید"), QStringLiteral("انصراف Esc"), QSize(120, 40),
          ButtonOrder::OkRightCancelLeft);
    QFont bold = okButton()->font();
    bold.setBold(true);
    okButton()->setFont(bold);
    cancelButton()->setFont(bold);
    // Connected after the edit has its starting value, so that value sets no search; the first
    // change by the user does.
    connect(edit, &QLineEdit::textChanged, this, &ColumnSearchBox::applySearch);
    resize(400, 185);
    if (m_target)
        m_target->prepareColumnSearch(m_fieldName);
}

// Blank text goes on as a null string, which removes the search. Other text keeps its outer
// spaces.
void ColumnSearchBox::applySearch(const QString &text)
{
    if (!m_target)
        return;
    // A refused text (letters in a number column) leaves the previous search,
    // as the user keeps typing towards a valid one.
    m_target->setColumnSearch(m_fieldName, text.trimmed().isEmpty() ? QString() : text);
}

QString ColumnSearchBox::answer() const
{
    // Any way of closing other than acceptance answers empty, though the search already set
    // remains.
    return result() == QDialog::Accepted ? edit()->text() : QString();
}

QString ColumnSearchBox::query(const QString &caption, const QString &prompt, const QString &value,
                               ColumnSearchTarget *target, const QString &fieldName, QWidget *parent)
{
    ColumnSearchBox box(caption, prompt, value, target, fieldName, parent);
    box.exec();
    return box.answer();
}

void ColumnSearchBox::search(ColumnSearchTarget *target, int loadedRows, const QString &fieldName,
                             const QString &columnTitle, QWidget *parent)
{
    if (!target || loadedRows <= 0)
        return;
    // The answer is dropped on purpose: the target was filtered during typing.
    query(QStringLiteral("جستجوی ستونی"), columnTitle + QStringLiteral(" را وارد نمایید"), QString(), target,
          fieldName, parent);
}
