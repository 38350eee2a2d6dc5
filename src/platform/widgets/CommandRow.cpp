/*
 * Makes push buttons from command records and appends them to a layout in the order given.
 */
#include "platform/widgets/CommandRow.h"

#include <QBoxLayout>
#include <QPushButton>

namespace CommandRow {

QPushButton *add(QBoxLayout *row, QWidget *parent, const Command &command)
{
    auto *button = new QPushButton(command.caption, parent);
    button->setObjectName(QString::fromLatin1(command.name));
    button->setAutoDefault(false);
    // The action is copied into the connection, which ends with the button. Whatever the action
    // refers to must live as long as the button does.
    QObject::connect(button, &QPushButton::clicked, button, command.run);
    row->addWidget(button);
    return button;
}

QList<QPushButton *> add(QBoxLayout *row, QWidget *parent, const QList<Command> &commands)
{
    QList<QPushButton *> made;
    made.reserve(commands.size());
    for (const Command &c : commands)
        made << add(row, parent, c);
    return made;
}

} // namespace CommandRow
