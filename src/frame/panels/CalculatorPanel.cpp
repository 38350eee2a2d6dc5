/*
 * Puts a line edit and a key pad in front of CalculatorKeys. Button clicks and typed keys meet in
 * PRO_Calc_KeyInput, which sends the edit's text and one key to the calculator and shows the text
 * that comes back. The edit's text is the sole state of the calculation, so clearing the edit
 * resets it.
 */
#include "frame/panels/CalculatorPanel.h"

#include "frame/panels/CalculatorKeys.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CalculatorPanel::CalculatorPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("RzPanel_Calculat"));
    buildUi();
    // An explicitly hidden child stays hidden when its parent is shown.
    hide();
}

void CalculatorPanel::buildUi()
{
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit_Cal"));
    // The limit counts the expression, the "=" and the result together.
    m_edit->setMaxLength(50);
    m_edit->setLayoutDirection(Qt::LeftToRight);
    m_edit->installEventFilter(this);
    layout->addWidget(m_edit);

    // Keys in the usual calculator order, read left to right.
    auto *keys = new QGridLayout;
    const QString rows[4] = {QStringLiteral("789/"), QStringLiteral("456*"), QStringLiteral("123-"),
                             QStringLiteral("0.=+")};
    // The pad has its own left-to-right direction, so a right-to-left application does not mirror
    // the key rows.
    auto *keyPad = new QWidget(this);
    keyPad->setLayoutDirection(Qt::LeftToRight);
    keyPad->setLayout(keys);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const QChar key = rows[r].at(c);
            // The number in the object name is the position, not the digit: "7" is Btn_Cal_0 and
            // "=" in row 3, column 2 is Btn_Cal_14.
            keys->addWidget(keyButton(QString(key), QStringLiteral("Btn_Cal_%1").arg(r * 4 + c), key), r, c);
        }
    keys->addWidget(keyButton(QStringLiteral("حذف"), QStringLiteral("Btn_CalDelete"), CalculatorKeys::Backspace),
                    4, 0, 1, 2);
    auto *clear = new QPushButton(QStringLiteral("پاک کردن"), keyPad);
    clear->setObjectName(QStringLiteral("Btn_CalClear"));
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QPushButton::clicked, m_edit, &QLineEdit::clear);
    keys->addWidget(clear, 4, 2, 1, 2);
    layout->addWidget(keyPad);
}

QPushButton *CalculatorPanel::keyButton(const QString &caption, const QString &name, QChar key)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Without focus on the button, typing can go on in the edit after a click.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, key] { PRO_Calc_KeyInput(key); });
    return button;
}

void CalculatorPanel::PRO_Calc_KeyInput(QChar key)
{
    QString failure;
    // The key acts on the end of the text, wherever the caret was.
    m_edit->setText(CalculatorKeys::PRO_Calc_KeyInput(m_edit->text(), key, &failure));
    m_edit->setCursorPosition(int(m_edit->text().size()));
    // The signal comes after the edit is updated, so a handler already sees the text with its "=".
    if (!failure.isEmpty())
        emit evaluationFailed(failure);
}

// Edit_CalKeyPress and Edit_CalKeyDown: every typed character goes through
// the calculator and is then dropped; Delete clears the edit.
bool CalculatorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Delete) {
        m_edit->clear();
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        PRO_Calc_KeyInput(CalculatorKeys::Backspace);
        // Returning true keeps the edit from handling the key a second time.
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        PRO_Calc_KeyInput(CalculatorKeys::Enter);
        return true;
    }
    // Control characters, such as that of the Tab key, fail this test and are left to the normal
    // handling.
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
        PRO_Calc_KeyInput(key->text().at(0));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
