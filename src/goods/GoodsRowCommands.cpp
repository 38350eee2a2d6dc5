/*
 * Runs the row commands of a goods list: key() maps a shortcut to a command, which opens the stock
 * editor or asks the hub for a form.
 */
#include "goods/GoodsRowCommands.h"

#include "hub/accounts/AccountHub.h"
#include "hub/stock/StockServices.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

void GoodsRowCommands::editGoods(quint32 id) const
{
    if (id > 0 && m_stock)
        m_stock->PRO_CreateEditStuff_From_WorkStuff(false, id);
}

void GoodsRowCommands::createGoods(quint32 id) const
{
    if (m_stock)
        m_stock->PRO_CreateEditStuff_From_WorkStuff(true, id);
}

void GoodsRowCommands::openKardex(quint32 id) const
{
    // Id 0 means a row without an item, so no form is requested.
    if (id < 1)
        return;
    FormRequest request;
    request.ID_Form4Show = kKardexCode;
    request.FormCaption = u"کاردکس کالا"_s;
    request.IDObject_4Work = int(id);
    m_hub.PRO_ShowForm(request);
}

bool GoodsRowCommands::key(const QKeyEvent &event, quint32 id) const
{
    // The keypad flag is masked out so that Insert on the numeric keypad counts too; Ctrl+Shift+F2
    // is left to the caller.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_F2:
        editGoods(id);
        return true;
    case Qt::Key_Insert:
        createGoods(id);
        return true;
    case Qt::Key_F5:
        openKardex(id);
        return true;
    default:
        return false;
    }
}
