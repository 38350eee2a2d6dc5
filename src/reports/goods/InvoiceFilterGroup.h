#pragma once

#include <QString>

class AccountHub;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// The "همه" / chosen choice of an invoice report's filter: its group box,
// the two radio buttons and the read-only name edit beside the hidden id
// edit the pickers fill. A click on "همه" empties both edits.
struct InvoiceFilterGroup
{
    QGroupBox *box = nullptr;
    QRadioButton *all = nullptr;
    QRadioButton *chosen = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *id = nullptr;

    struct Names
    {
        const char *all;
        const char *chosen;
        const char *name;
    };
    // The group's controls, each named, their events watched by watcher.
    static InvoiceFilterGroup make(QWidget *parent, QObject *watcher, const QString &title, const Names &names,
                                   const QString &chosenCaption, QLineEdit *id);

    // After a picker that let several rows be picked: a group pick in the
    // hub's buffer is written as its ids, each followed by ", ", and
    // "گروه: " with the first name. Answers whether there was one.
    bool takeGroupPick(const AccountHub &accounts) const;

    // The id list sent to a procedure: empty on "همه".
    QString sentIds() const;
    // The name for a print title: empty on "همه".
    QString shownName() const;
};
