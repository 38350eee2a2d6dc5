#pragma once

#include "platform/data/MemoryTable.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>

class DBGridEh;
class QMenu;

// The frame of the index lists of accounts and goods: the records grouped
// by their index number, with the commands "جستجو F4" (the column search),
// "نمايش F5" (read again), the re-indexing command F6 and "بستن Esc", and
// the grid's menu of the list's own commands. After a new number the list
// is read again and the record is current again, in its new group.
class IndexListForm : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        QString heading;          // the first line above the list
        QString workButtonName;   // the F6 button's object name
        QString idField;          // the records' id column
    };

    // "نمايش F5": reads the list again, grouped by index number.
    void showList();
    // F6 on the current row.
    void editIndex();
    // "جستجو F4": the column search over the rows read, in the focused column.
    void searchColumn();
    MemoryTable &rows() { return m_rows; }

protected:
    IndexListForm(const Look &look, QWidget *parent);

    DBGridEh *grid() const { return m_grid; }
    // The id of the current row, 0 when there is none.
    quint32 currentId() const;
    // An item of the grid's menu, also a shortcut of the form.
    void addMenuItem(const QString &name, const QString &text, const QKeySequence &keys, std::function<void()> run);

    // Reads the records with their index numbers into rows.
    virtual void load(MemoryTable &rows) = 0;
    // Opens the index editor on a record; true when a new number was written.
    virtual bool editIndexOf(quint32 id, qint64 index) = 0;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi(const Look &look);

    QString m_idField;
    MemoryTable m_rows;
    DBGridEh *m_grid = nullptr;
    QMenu *m_menu = nullptr;
};
