#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// The goods items the production forms put on a goods box or a row grid:
// edit (Ctrl+F2), create (Ctrl+Insert) and the kardex (Ctrl+F5) of the
// goods the control shows. The keys work while the control has the focus,
// ahead of the control's own use of them (a line edit copies on
// Ctrl+Insert). A control without catalogue goods (none, or a free-text
// row) edits and shows nothing, and creates from nothing.
class GoodsToolsMenu : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void(bool create, quint32 goods)> editGoods;
        std::function<void(quint32 goods)> kardex;
    };
    // The items' object names, where the form names them.
    struct ItemNames
    {
        QString edit;
        QString create;
        QString kardex;
    };

    // The catalogue goods of an id: the id, or 0 for none or free text.
    static qint64 catalogued(qint64 goods);

    // Adds the three items to the control's menu (its actions menu).
    static void attach(QWidget *on, const std::function<qint64()> &goods, const Actions &actions,
                       const ItemNames &names = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GoodsToolsMenu(QWidget *on);
};
