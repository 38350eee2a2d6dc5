/*
 * Asks for one value meant for several rows. askForSelectedRows first checks that there are rows
 * and a selection, lets columnPrompt choose the column's text and passes on to ask, which runs the
 * dialog and returns its answer. An empty string stands for cancel, no rows, no selection and OK
 * on an empty edit alike.
 */
#include "SameValueDialog.h"

#include "NumberKeyFilter.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kMaxLength = 15;
constexpr int kShortestColumnDetails = 5;
constexpr int kWidthBesideTexts = 150;

} // namespace

SameValueDialog::SameValueDialog(const QString &caption, const QString &prompt, const QString &columnText,
                                 const QString &startValue, bool integerColumn, QWidget *parent)
    : InputDialogFrame(caption, prompt, parent)
{
    auto *edit = new QLineEdit(startValue);
    edit->setMaxLength(kMaxLength);
    edit->setFixedWidth(120);
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFont(QFont(QStringLiteral("B Yekan"), 11));
    // One flag sets both switches: integer columns take digits and the "+" shortcut for zeros,
    // while other columns take "/" and "." as well but no shortcut.
    NumberKeyFilter::install(edit, integerColumn, integerColumn);

    m_columnLabel = new QLabel(columnText);
    m_columnLabel->setObjectName(QStringLiteral("Label4Column"));
    build(edit, QStringLiteral("انجام"), QStringLiteral("انصراف Esc"), QSize(120, 40),
          ButtonOrder::OkRightCancelLeft, m_columnLabel);

    // The dialog is as wide as its longer text needs.
    const QFontMetrics metrics(font());
    // Measured in pixels of the dialog's font: texts 200 and 260 wide give 260 + 150 = 410.
    const int textWidth = std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(prompt));
    resize(textWidth + kWidthBesideTexts, 170);
}

QString SameValueDialog::answer() const
{
    return result() == QDialog::Accepted ? edit()->text() : QString();
}

QString SameValueDialog::ask(const QString &caption, const QString &prompt, const QString &columnText,
                             const QString &startValue, bool integerColumn, QWidget *parent)
{
    SameValueDialog dialog(caption, prompt, columnText, startValue, integerColumn, parent);
    dialog.exec();
    return dialog.answer();
}

QString SameValueDialog::columnPrompt(const QString &columnDetails, const QString &columnTitle)
{
    // Details of four characters or fewer give way to a sentence built from the column title; five
    // are enough to be used.
    if (columnDetails.size() >= kShortestColumnDetails)
        return columnDetails;
    return QStringLiteral("مقدار برای ستون: \" %1 \" را وارد نمایید").arg(columnTitle);
}

QString SameValueDialog::askForSelectedRows(QWidget *grid, int rowCount, int selectedRows,
                                            const QString &columnTitle, const QString &prompt,
                                            const QString &columnDetails, bool integerColumn)
{
    if (rowCount <= 0)
        return {};
    if (selectedRows <= 0) {
        // Puts the user back in the grid, where rows can be selected.
        if (grid)
            grid->setFocus();
        return {};
    }
    return ask(QStringLiteral("مقدار دهی یکسان به ردیف های انتخاب شده"), prompt,
               columnPrompt(columnDetails, columnTitle), QString(), integerColumn, grid);
}
