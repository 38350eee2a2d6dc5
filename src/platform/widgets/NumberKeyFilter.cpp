/*
 * Watches an edit's key presses and swallows the characters its rule refuses: eventFilter answers
 * true to stop an event and false to let it through.
 */
#include "NumberKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kLongestTextForZeros = 10;

bool typesCharacter(const QKeyEvent &key)
{
    if (key.text().isEmpty() || key.key() == Qt::Key_Backspace)
        return false;
    // Shortcuts such as Ctrl+C carry a control character, which is not printable, so they pass.
    return key.text().at(0).isPrint();
}

} // namespace

NumberKeyFilter::NumberKeyFilter(bool addZeros, bool digitsOnly, QObject *parent)
    : QObject(parent), m_addZeros(addZeros), m_digitsOnly(digitsOnly)
{
}

NumberKeyFilter *NumberKeyFilter::install(QLineEdit *edit, bool addZeros, bool digitsOnly)
{
    auto *filter = new NumberKeyFilter(addZeros, digitsOnly, edit);
    edit->installEventFilter(filter);
    return filter;
}

bool NumberKeyFilter::accepts(QChar ch) const
{
    // Only the ASCII digits match; Persian digits are refused.
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return true;
    return !m_digitsOnly && (ch == QLatin1Char('/') || ch == QLatin1Char('.'));
}

bool NumberKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!typesCharacter(*key))
        return false;
    const QChar ch = key->text().at(0);
    if (m_addZeros && ch == QLatin1Char('+')) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // The length is tested before the zeros are added: ten characters may become thirteen,
        // eleven stay as they are.
        if (edit && edit->text().size() <= kLongestTextForZeros) {
            edit->setText(edit->text() + QStringLiteral("000"));
            edit->end(false);
        }
        // Swallowed even when no zeros were added.
        return true;
    }
    return !accepts(ch);
}
