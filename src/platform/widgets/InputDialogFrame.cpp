/*
 * Sets up a small dialog in two stages: the constructor prepares the window, the panel and the
 * prompt, and build adds the edit, the buttons and the layouts. This lets a subclass create its
 * own edit once the base is constructed. Until build has run, the edit and button accessors answer
 * null. The buttons end the dialog through accept and reject, and subclasses read the outcome from
 * its result.
 */
#include "InputDialogFrame.h"

#include "DialogOwner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InputDialogFrame::InputDialogFrame(const QString &caption, const QString &prompt, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);
    setFont(dialogFont());
    // This call replaces the whole set of flags, so the title and close button must be named to
    // stay.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogOwner::adopt(this, parent);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel4Input"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_prompt = new QLabel(prompt, m_panel);
    m_prompt->setObjectName(QStringLiteral("Label4Prompt"));
    m_prompt->setWordWrap(false);
}

QFont InputDialogFrame::dialogFont()
{
    return QFont(QStringLiteral("Samim"), 11);
}

void InputDialogFrame::build(QLineEdit *edit, const QString &okText, const QString &cancelText, QSize buttonSize,
                             ButtonOrder order, QWidget *besideEdit)
{
    m_edit = edit;
    // The panel owns the edit from here on and deletes it with the dialog.
    m_edit->setParent(m_panel);
    m_edit->setObjectName(QStringLiteral("Ed_Input"));
    // With the start value selected, the first character typed replaces it.
    m_edit->selectAll();

    // Right to left: the first widget of a row sits at the right edge.
    auto *editRow = new QHBoxLayout;
    editRow->addStretch();
    if (besideEdit) {
        besideEdit->setParent(m_panel);
        editRow->addWidget(besideEdit);
    }
    editRow->addWidget(m_edit);
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->addWidget(m_prompt, 0, Qt::AlignLeading);
    panelLayout->addLayout(editRow);

    m_ok = new QPushButton(okText, this);
    m_ok->setObjectName(QStringLiteral("Bit_Ok"));
    m_ok->setDefault(true);
    m_ok->setMinimumSize(buttonSize);
    m_cancel = new QPushButton(cancelText, this);
    m_cancel->setObjectName(QStringLiteral("Bit_Cancel"));
    // Otherwise Cancel would become the default button on taking the focus, and Enter would press
    // it instead of OK.
    m_cancel->setAutoDefault(false);
    m_cancel->setMinimumSize(buttonSize);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    if (order == ButtonOrder::OkRightCancelLeft) {
        buttons->addWidget(m_ok);
        buttons->addStretch();
        buttons->addWidget(m_cancel);
    } else {
        buttons->addStretch();
        buttons->addWidget(m_cancel);
        buttons->addWidget(m_ok);
    }

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(5, 5, 5, 5);
    main->addWidget(m_panel);
    main->addLayout(buttons);
    m_edit->setFocus();
}
