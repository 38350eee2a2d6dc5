#pragma once

class QDialog;
class QWidget;

// Which window a message, question or input dialog belongs to, and how it
// comes up in front of that window. A dialog without an owner opens wherever
// the window manager likes, often behind a form that stays on top, and the
// program looks frozen; every dialog of the program is adopted here.
class DialogOwner
{
public:
    // The window that raised the dialog: the modal dialog in front, else the
    // active window, else the window holding the focus, else a shown window
    // (one that stays on top first); nullptr when nothing is shown.
    static QWidget *raisingWindow();

    // Makes the dialog a child of the owner's window (of the raising window
    // when no owner is given), modal, staying on top when that window does,
    // and brought to the front and activated whenever it is shown. Answers
    // the window the dialog now belongs to (nullptr when none shows).
    static QWidget *adopt(QDialog *dialog, QWidget *owner = nullptr);

    // From now on every dialog comes up in front of the window that raised
    // it, whichever window it was made for: as it shows, it becomes
    // transient for the raising window. Pickers and editors are made once,
    // for the main form, and shown later from any form; a window manager
    // keeps a dialog just over the window it is transient for, so without
    // this one opens behind a form that stays on top. Once per run; further
    // calls do nothing.
    static void install();

    // Centres the dialog over its owner window, kept inside that window's
    // screen; without an owner, over the available area of the screen.
    static void centreOver(QWidget *dialog, const QWidget *owner);
};
