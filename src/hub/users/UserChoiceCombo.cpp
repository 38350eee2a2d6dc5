/*
 * A combo of users that starts on the logged-in user and reports later changes of selection
 * through a callback. Its key tests tell the owner which key presses should open a picker.
 */
#include "hub/users/UserChoiceCombo.h"

#include "hub/HubEnvironment.h"
#include "hub/users/TableKUsers.h"
#include "shared/TAppDetail.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

UserChoiceCombo::UserChoiceCombo(HubEnvironment &env, std::function<void()> changed, QWidget *parent)
    : QComboBox(parent), m_env(env)
{
    setObjectName(u"RzCombo_User"_s);
    connect(this, &QComboBox::currentIndexChanged, this, [this, changed = std::move(changed)] {
        if (!m_settingUp)
            changed();
    });
}

void UserChoiceCombo::fillWithLoggedInUser()
{
    // Filling and selecting both change the index; the flag keeps the callback silent meanwhile.
    m_settingUp = true;
    TableKUsers(m_env).PRO_TableK_2RzCombo(this, false);
    // An id not in the list gives -1, which leaves nothing selected.
    setCurrentIndex(findData(m_env.details().UserID));
    m_settingUp = false;
}

bool UserChoiceCombo::plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool UserChoiceCombo::opensPicker(const QKeyEvent *event)
{
    // These keys yield no letter or digit as text, so they are tested by code.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}
