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
// A pop-up menu with the items in the given order; an item without a name
// (ReportCommands::separator()) is a separator line.
QMenu *menu(QWidget *parent, const char *name, const QList<Command> &items);
inline Command separator()
{
    return {nullptr, QString(), {}};
}
// The menu comes up on a right click of the widget.
void popUpOn(QWidget *widget, QMenu *menu);

} // namespace ReportCommands
