#pragma once

#include "platform/widgets/MsgDlgTypes.h"

#include <QString>
#include <functional>

class TMsgDlgForm;

// Called once the buttons exist and before the dialog is sized.
using MsgDlgHook = std::function<void(TMsgDlgForm &)>;

// Shows one message modally and answers the code of the pressed button
// (mbYes, mbNo, mbOK ...). The captions replace the Persian button captions
// of the first two shown buttons; an empty first caption keeps them all.
int FAMessageDlgShow(const QString &text, const QString &caption,
                     const QString &firstCaption, const QString &secondCaption,
                     int dlgType, quint16 buttons, int focusedButton,
                     bool rightToLeft, bool beep, const MsgDlgHook &hook = {});
