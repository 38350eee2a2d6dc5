#pragma once

#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;

// The look every form gets when the router, the generic opener or the
// report opener shows it, and the border settings they hand over.
namespace WindowStyle {

// Border codes: 1 none, 2 single, 3 sizeable, 4 dialog, 5 tool window,
// 6 sizeable tool window; any other value keeps the form's own border.
enum Border : quint16 { None = 1, Single = 2, Sizeable = 3, Dialog = 4, ToolWindow = 5, SizeableToolWindow = 6 };

// Font "Samim" 11, centred on the desktop, staying on top.
void applyCommonLook(QWidget *form);
void applyBorder(QWidget *form, quint16 borderStyle);
// Clears the title-bar buttons, then adds those whose switch is 1.
void applyBorderIcons(QWidget *form, quint16 systemMenu, quint16 minimize, quint16 maximize);

// The caption of a menu item or group-bar item, or an empty text for any
// other sender.
QString senderCaption(const QObject *sender);
// The name of a menu item (or group-bar item); empty for other senders.
QString menuItemName(const QObject *sender);

} // namespace WindowStyle
