/*
 * Gives a dialog one guarded way out: plain Esc and the close button both go through close() to
 * closeEvent(), and reject() asks the same mayClose(). A derived form that overrides mayClose()
 * therefore holds the window open on these paths alike.
 */
#include "upkeep/StayOnTopDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

StayOnTopDialog::StayOnTopDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setLayoutDirection(Qt::RightToLeft);
}

void StayOnTopDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (held == Qt::NoModifier)
            close();
        // Accepted even when a modifier is held, so the key goes no further than this window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StayOnTopDialog::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void StayOnTopDialog::reject()
{
    if (mayClose())
        QDialog::reject();
}

QHBoxLayout *StayOnTopDialog::buttonRow(QWidget *host, const QString &caption, const QString &name,
                                        std::function<void()> run)
{
    auto *row = new QHBoxLayout;
    auto *work = new QPushButton(caption, host);
    work->setObjectName(name);
    // Without auto-default, Enter in one of the dialog's fields does not press the button.
    work->setAutoDefault(false);
    connect(work, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
    auto *close = new QPushButton(QStringLiteral("بستن Esc"), host);
    close->setObjectName(QStringLiteral("BitBtn_Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(work);
    row->addStretch(1);
    row->addWidget(close);
    return row;
}
