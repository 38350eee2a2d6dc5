/*
 * Turns lists of commands into a button row or a pop-up menu and ties a menu to a widget's right
 * click. Each button and item is owned by its panel or menu, which is also the context of its
 * connection, so the command is cut off when that owner is destroyed.
 */
#include "reports/common/ReportCommands.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

QWidget *ReportCommands::buttonRow(QWidget *parent, const QList<Command> &commands)
{
    auto *panel = new QWidget(parent);
    auto *row = new QHBoxLayout(panel);
    for (const Command &c : commands) {
        auto *button = new QPushButton(c.caption, panel);
        button->setObjectName(QString::fromLatin1(c.name));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, panel, c.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    return panel;
}

QMenu *ReportCommands::menu(QWidget *parent, const char *name, const QList<Command> &items)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Command &c : items) {
        if (!c.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(c.caption);
        action->setObjectName(QString::fromLatin1(c.name));
        QObject::connect(action, &QAction::triggered, menu, c.run);
    }
    return menu;
}

void ReportCommands::popUpOn(QWidget *widget, QMenu *menu)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](const QPoint &at) {
        auto *area = qobject_cast<QAbstractScrollArea *>(widget);
        // For a scroll area Qt gives the position in viewport coordinates, so mapping it from the
        // widget itself would shift the menu by the frame and headers.
        menu->popup(area ? area->viewport()->mapToGlobal(at) : widget->mapToGlobal(at));
    });
}
