#pragma once

#include "platform/data/MemoryTable.h"

#include <QDialog>
#include <QString>

class DBGridEh;
class QBoxLayout;
class QKeyEvent;
class QLineEdit;

// The frame of the index editors of accounts and goods: a number edit and a
// name edit over the list of numbers in use, the choose and close buttons.
// Typing narrows the list (the number only while its edit has the focus);
// entering an edit sorts the list by its column; Ctrl+Q moves between the
// edits, Up and Down move the list's row from either, Enter in an edit or
// the list confirms, as a double click and the choose button do. What the
// number is written to, the list's columns and the other control keys are
// the editor's own.
class IndexEditorDialog : public QDialog
{
    Q_OBJECT
public:
    struct Look
    {
        QString indexEditName;   // the number edit's object name
        QString indexLabel;      // its caption
        QString nameField;       // the list's column the name edit sorts by
    };

    MemoryTable &rows() { return m_rows; }
    // Enter: the number typed goes to the record.
    virtual void confirm() = 0;

protected:
    IndexEditorDialog(const Look &look, QWidget *parent);

    QLineEdit *indexEdit() const { return m_index; }
    QLineEdit *nameEdit() const { return m_name; }
    DBGridEh *grid() const { return m_grid; }
    // Adds a row of the editor's own between the list and the buttons.
    void addBelowList(QBoxLayout *row);
    // The number and name edits emptied without narrowing, the number edit
    // focused: the state before every show.
    void clearEdits();
    // The id of the list's current row, 0 when there is none.
    quint32 currentId(const QString &idField) const;

    virtual void narrowByIndex(const QString &typed) = 0;
    virtual void narrowByName(const QString &typed) = 0;
    // A Ctrl key other than Q in either edit; true when it was the editor's.
    virtual bool controlKey(int key) = 0;

    static bool plainKey(const QKeyEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi(const Look &look);
    bool searchKey(QLineEdit *edit, const QKeyEvent *event);

    QString m_nameField;
    MemoryTable m_rows;
    QLineEdit *m_index = nullptr;
    QLineEdit *m_name = nullptr;
    DBGridEh *m_grid = nullptr;
    QBoxLayout *m_layout = nullptr;
};
