#pragma once

#include <QList>
#include <QString>

class DBGridEh;
class QWidget;

// The search edits of a picker stand for grid columns: a column hidden
// through the grid's layout takes its search edit and its radio button with
// it, and a shown column brings them back.
class SearchEditColumns
{
public:
    struct Pair
    {
        QString field;
        QWidget *edit = nullptr;
        QWidget *radio = nullptr;
    };

    static void follow(const DBGridEh &grid, const QList<Pair> &pairs);
};
