#pragma once

#include <QList>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

// The named buttons and pop-up menu items of a report: each a name (its
// objectName, by which tests find it), a caption and what it runs.
namespace ReportCommands {

struct Command
{
    const char *name;
    QString caption;
    std::function<void()> run;
};

// A row of buttons in the given order, none of them a default button.
QWidget *buttonRow(QWidget *parent, const QList<Command> &commands);
// An item of menu() that stands for a separator line.
inline Command separator()
{
    return {nullptr, QString(), {}};
}

// A pop-up menu with the items in the given order.
QMenu *menu(QWidget *parent, const char *name, const QList<Command> &items);
// The menu comes up on a right click of the widget.
void popUpOn(QWidget *widget, QMenu *menu);

} // namespace ReportCommands
