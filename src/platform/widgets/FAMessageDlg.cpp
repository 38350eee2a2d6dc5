#include "platform/widgets/FAMessageDlg.h"

#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/TMsgDlgForm.h"

#include <QApplication>

int FAMessageDlgShow(const QString &text, const QString &caption,
                     const QString &firstCaption, const QString &secondCaption,
                     int dlgType, quint16 buttons, int focusedButton,
                     bool rightToLeft, bool beep, const MsgDlgHook &hook)
{
    TMsgDlgForm::Request request;
    request.text = text.trimmed();
    request.caption = caption.trimmed();
    request.firstCaption = firstCaption.trimmed();
    request.secondCaption = secondCaption.trimmed();
    request.dlgType = dlgType;
    request.buttons = buttons;
    request.focusedButton = focusedButton;
    request.rightToLeft = rightToLeft;

    // A child of the window that raised it, in front of it even when that
    // window stays on top.
    QWidget *owner = DialogOwner::raisingWindow();
    TMsgDlgForm dialog(request, owner);
    DialogOwner::adopt(&dialog, owner);
    if (hook)
        hook(dialog);
    dialog.fitToContent();
    DialogOwner::centreOver(&dialog, owner);
    if (beep)
        QApplication::beep(); // the platform offers one sound for every kind
    return TMsgDlgForm::returnedCode(dialog.exec());
}
