#pragma once

#include <QObject>

class DBGridEh;
class QMenu;
class RowGridKeys;

// The row grid's popup menu (PopupMenu_Stuff): delete the row, make it a
// service row, choose goods (also with the last search), edit, create and
// follow the row's goods item, its last prices to the counterparty and, in
// the plain form, its barcode label. Delete and the service row go through
// the grid's own keys (F8, F2), the rest through the grid's commands.
class RowGridMenu : public QObject
{
    Q_OBJECT

public:
    RowGridMenu(DBGridEh *grid, RowGridKeys &keys, bool detailTwin);

    QMenu *menu() const { return PopupMenu_Stuff; }

private:
    void sendKey(int key);

    DBGridEh *m_grid;
    QMenu *PopupMenu_Stuff = nullptr;
};
