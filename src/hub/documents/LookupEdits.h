#pragma once

#include <QPoint>
#include <QString>
#include <array>

class QWidget;

// The controls a lookup behind an edit box writes: the chosen row's id,
// index number, name, code and description, the balance label and the
// control the focus moves to. Any of them may be missing or of another
// class; each is written only when it is of the class its role needs.
struct LookupEdits
{
    QWidget *FormObj = nullptr;
    QWidget *Ed_Id = nullptr;
    QWidget *Ed_Shak = nullptr;
    QWidget *Ed_Name = nullptr;
    QWidget *Ed_CodeAccIn = nullptr;
    QWidget *Edt_Desc = nullptr;
    QWidget *Label_ViewFee = nullptr;
    QWidget *NextObj = nullptr;
};

// What every lookup does around its picker.
namespace LookupActions {

using IdBuffer = std::array<qint32, 1001>;
using NameBuffer = std::array<QString, 1001>;

// Where a lookup's picker appears: beside the name edit, in the coordinates
// of the window that holds the form; (0, 0) when no window holds it.
QPoint pickerPlace(QWidget *form, QWidget *nameEdit);

void setEditText(QWidget *w, const QString &text);
void setLabelText(QWidget *w, const QString &text);

// A multiple choice into the edits: the ids, each followed by ", ", into the
// id edit and the names, each once, into the name edit; then the index,
// code and description emptied and the label set to "-". Nothing is written
// unless the id edit is an edit; the name edit keeps its text when nothing
// was chosen.
void fillMultipleChoice(const LookupEdits &edits, const IdBuffer &ids, const NameBuffer &names);

// Moves on after a single choice: an edit or a date edit takes the focus;
// a grid takes it on column 1 and, when allowed and its first column is the
// index code (or the store name), runs its own handler with the key;
// anything else gets Enter in the name edit.
void moveOn(const LookupEdits &edits, int key, bool runGridHandler, bool acceptStoreName);

} // namespace LookupActions
