#include "upkeep/StayOnTopDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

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
