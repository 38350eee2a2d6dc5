#pragma once

class QObject;

// What a component of a form is to the setting-item appliers. Plain Qt
// classes speak for themselves (a named QAction is a menu item, a
// QCalendarWidget the month calendar); the main form marks its group bars,
// groups and panels with the dynamic property "settingItemRole" ("GroupBar",
// "Group", "Panel", "MonthCalendar"), or names them with the prefixes
// "RzGroupBar", "RzGroup", "RzPanel" and "Panel".
namespace SettingItemRole {

enum class Role { Other, MenuItem, MonthCalendar, GroupBar, Group, Panel, CheckBox, Label, GroupBox };

inline constexpr char kProperty[] = "settingItemRole";

Role of(const QObject *component);

} // namespace SettingItemRole
