#pragma once

#include <QList>
#include <QString>
#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

// The command buttons of a form, put in a row in their order: each named
// for the tests and the layout files, captioned, running its action when
// pressed, and never a dialog's default button (Enter belongs to the edits).
namespace CommandRow {

struct Command
{
    const char *name;
    QString caption;
    std::function<void()> run;
};

QPushButton *add(QBoxLayout *row, QWidget *parent, const Command &command);
// The buttons made, in the order given.
QList<QPushButton *> add(QBoxLayout *row, QWidget *parent, const QList<Command> &commands);

} // namespace CommandRow
