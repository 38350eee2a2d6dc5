#pragma once

#include <functional>

class QDialog;
class QKeyEvent;

// The keys of the detail-account and cost-centre editors: F5 saves, Esc
// cancels, Enter and Down move to the next control and Up to the previous
// one, as everywhere in the program. Keys with Shift, Ctrl or Alt and all
// other keys are left to the dialog (answer false).
class EditorDialogKeys
{
public:
    static bool handle(QDialog &dialog, const QKeyEvent &event, const std::function<void()> &save);
};
