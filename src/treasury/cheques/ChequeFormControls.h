#pragma once

#include <functional>

#include <QString>
#include <QtGlobal>

class AccountRecord;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The small controls the cheque forms make by name, and how they read an
// edit's number.
class MemoryTable;

namespace ChequeFormControls {

QLineEdit *edit(const char *name, QWidget *parent, int maxLength = 0);
QRadioButton *radio(const char *name, const QString &caption, QWidget *parent);
// A solar-date edit with its mask, typed left to right.
QLineEdit *dateEdit(const char *name, QWidget *parent);
QLabel *label(const char *name, const QString &text, QWidget *parent);
// A button that Enter in the form does not press.
QPushButton *button(const char *name, const QString &caption, QWidget *parent);

// A text that is no number reads as 0.
qint64 numberIn(const QLineEdit *e);
bool emptyOrZero(const QLineEdit *e);

// Posts the row being typed before a key that leaves it; a value the row
// cannot hold is told ("داده ورودی نادرست است") and the row stays in
// editing. Answers whether the row is posted (or was not in edit).
bool postEditedRow(MemoryTable &table, const std::function<void(const QString &)> &tell);

// The edits that show a chosen account in a cheque form's header.
struct AccountEdits
{
    QLineEdit *id = nullptr;
    QLineEdit *index = nullptr;
    QLineEdit *name = nullptr;
    QLabel *balance = nullptr;
    // Null in a form whose account carries no cost centre or project.
    QLineEdit *costFlag = nullptr;      // "11" when the account asks for a cost centre
    QLineEdit *projectFlag = nullptr;   // "11" when it asks for a project
};
// Reads the account into the hub's record and shows it; an account that
// cannot be read empties the id, index and name. Answers whether it was read.
bool showAccount(AccountRecord &record, quint32 accountId, const AccountEdits &edits);

} // namespace ChequeFormControls
