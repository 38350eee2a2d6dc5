/*
 * Shows goods with their index codes in the shared IndexListForm and adds three shortcut commands
 * to its menu. Rows come from GoodsIndexRows; changing an index and opening a kardex go to the
 * callbacks given to the constructor, while editing and creating goods go to the stock services.
 * The commands ask for currentId() when they fire, so they act on the row that is current at that
 * moment.
 */
#include "goods/TForm_Shakhes2Stuff.h"

#include "goods/GoodsIndexRows.h"
#include "hub/stock/StockServices.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

TForm_Shakhes2Stuff::TForm_Shakhes2Stuff(HubEnvironment &env, StockServices &stock, IndexEditor indexEditor,
                                         KardexOpener kardex, QWidget *parent)
    : IndexListForm({u"شاخص گذاری کالا باعث دسترسی سریعتری به ان ها"_s, u"Bit_Shakhes"_s, u"Id"_s}, parent),
      m_env(env), m_stock(stock), m_indexEditor(std::move(indexEditor)), m_kardex(std::move(kardex))
{
    setObjectName(u"Form_Shakhes2Stuff"_s);
    setWindowTitle(u"شاخص برای کالا"_s);
    grid()->setGridColumns({GoodsIndexRows::column(u"shakhes"_s, u"شاخص"_s, 90),
                            GoodsIndexRows::column(u"Name"_s, u"نام کالا"_s, 300),
                            GoodsIndexRows::column(u"NameUp"_s, u"سرگروه"_s, 220)});
    addMenuItem(u"N_EditStuff"_s, u"ویرایش کالا Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2),
                [this] { editGoods(); });
    addMenuItem(u"N_CreateStuff"_s, u"ساخت کالا Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert),
                [this] { createGoods(); });
    addMenuItem(u"N_Kardex"_s, u"کاردکس این کالا Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5),
                [this] { openKardex(); });
}

void TForm_Shakhes2Stuff::load(MemoryTable &rows)
{
    GoodsIndexRows::load(m_env, rows, GoodsIndexRows::kBelowGroupHeads, true);
}

// Without an editor the answer is false, the same as for an index the user did not confirm.
bool TForm_Shakhes2Stuff::editIndexOf(quint32 id, qint64 index)
{
    return m_indexEditor && m_indexEditor(this, id, quint32(index));
}

void TForm_Shakhes2Stuff::editGoods()
{
    // An id of 0 means there is no item to edit, and the command does nothing.
    if (currentId() > 0)
        m_stock.PRO_CreateEditStuff_From_WorkStuff(false, currentId());
}

void TForm_Shakhes2Stuff::createGoods()
{
    // Unlike editing, this has no check on the id, so goods can also be created from an empty
    // list.
    m_stock.PRO_CreateEditStuff_From_WorkStuff(true, currentId());
}

void TForm_Shakhes2Stuff::openKardex()
{
    if (currentId() >= 1 && m_kardex)
        m_kardex(currentId());
}
