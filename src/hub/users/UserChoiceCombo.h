#pragma once

#include <QComboBox>

#include <functional>

class HubEnvironment;
class QKeyEvent;

// The user combo of the per-user list forms ("RzCombo_User"): every user,
// the logged-in one chosen when the form opens, and a change of user
// reported only when the user makes it.
class UserChoiceCombo : public QComboBox
{
public:
    UserChoiceCombo(HubEnvironment &env, std::function<void()> changed, QWidget *parent);

    // Fills the list without reporting a change and chooses the logged-in user.
    void fillWithLoggedInUser();
    int user() const { return currentData().toInt(); }

    // Keys of the lists beside it: a key without Shift, Ctrl or Alt, and the
    // keys that open a picker (Backspace, Delete, a digit or a letter).
    static bool plainKey(const QKeyEvent *event);
    static bool opensPicker(const QKeyEvent *event);

private:
    HubEnvironment &m_env;
    bool m_settingUp = false;
};
