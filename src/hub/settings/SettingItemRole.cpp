/*
 * Sorts a component into the role that decides how the appliers treat it. The evidence is tried in
 * a fixed order: an object name must exist, then comes the marking property, then the Qt class,
 * and last, for other widgets, the prefix of the name. The first step that gives an answer ends
 * the search.
 */
#include "hub/settings/SettingItemRole.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace SettingItemRole {

namespace {

Role fromProperty(const QString &text)
{
    if (text == QLatin1String("GroupBar")) return Role::GroupBar;
    if (text == QLatin1String("Group")) return Role::Group;
    if (text == QLatin1String("Panel")) return Role::Panel;
    if (text == QLatin1String("MonthCalendar")) return Role::MonthCalendar;
    return Role::Other;
}

Role fromName(const QString &name)
{
    // The longer prefix is tested first, because "RzGroupBar1" also starts with "RzGroup" and
    // would otherwise come out as a Group.
    if (name.startsWith(QLatin1String("RzGroupBar")))
        return Role::GroupBar;
    if (name.startsWith(QLatin1String("RzGroup")))
        return Role::Group;
    if (name.startsWith(QLatin1String("RzPanel")) || name.startsWith(QLatin1String("Panel")))
        return Role::Panel;
    return Role::Other;
}

} // namespace

Role of(const QObject *component)
{
    // Unnamed objects (a menu's own action, a widget's inner parts) have no row.
    if (component->objectName().isEmpty())
        return Role::Other;
    // A property that is set settles the role, even with an unknown text: a QLabel marked "Foo" is
    // Other, not Label.
    const QVariant marked = component->property(kProperty);
    if (marked.isValid())
        return fromProperty(marked.toString());
    if (qobject_cast<const QAction *>(component))
        return Role::MenuItem;
    if (qobject_cast<const QCalendarWidget *>(component))
        return Role::MonthCalendar;
    if (qobject_cast<const QCheckBox *>(component))
        return Role::CheckBox;
    if (qobject_cast<const QGroupBox *>(component))
        return Role::GroupBox;
    if (qobject_cast<const QLabel *>(component))
        return Role::Label;
    if (component->isWidgetType())
        return fromName(component->objectName());
    return Role::Other;
}

} // namespace SettingItemRole
