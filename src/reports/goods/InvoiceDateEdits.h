#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QObject;
class QWidget;

// The date pair of the invoice reports: two solar-date edits (mask
// "!9999/99/00", ten characters, left to right) with their labels in a group
// box, their keys watched by the form.
struct InvoiceDateEdits
{
    QGroupBox *box = nullptr;
    QLineEdit *from = nullptr;
    QLineEdit *to = nullptr;

    struct Names
    {
        const char *from;
        const char *to;
    };
    static InvoiceDateEdits make(QWidget *parent, QObject *watcher, const QString &title, const Names &names,
                                 const QString &fromLabel);
};
