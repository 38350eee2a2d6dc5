#include "goods/TForm_Shakhes2Stuff.h"

#include "goods/GoodsIndexRows.h"
#include "hub/stock/StockServices.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_Shakhes2Stuff::TForm_Shakhes2Stuff(HubEnvironment &env, StockServices &stock, IndexEditor indexEditor,
                                         KardexOpener kardex, QWidget *parent)
    : QWidget(parent), m_env(env), m_stock(stock), m_indexEditor(std::move(indexEditor)), m_kardex(std::move(kardex))
{
    setObjectName(u"Form_Shakhes2Stuff"_s);
    setWindowTitle(u"شاخص برای کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(760, 560);
}

void TForm_Shakhes2Stuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"شاخص گذاری کالا باعث دسترسی سریعتری به ان ها"_s, this));
    layout->addWidget(new QLabel(u"و یکپارچه شدنشان در عملیات و گزارش ها خواهد شد"_s, this));
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setGridColumns({GoodsIndexRows::column(u"shakhes"_s, u"شاخص"_s, 90), GoodsIndexRows::column(u"Name"_s, u"نام کالا"_s, 300),
                            GoodsIndexRows::column(u"NameUp"_s, u"سرگروه"_s, 220)});
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_grid, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu_Grid"_s);
    const auto item = [this](const QString &name, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    item(u"N_EditStuff"_s, u"ویرایش کالا Ctrl+F2"_s, QKeySequence(Qt::CTRL | Qt::Key_F2),
         &TForm_Shakhes2Stuff::editGoods);
    item(u"N_CreateStuff"_s, u"ساخت کالا Ctrl+Insert"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert),
         &TForm_Shakhes2Stuff::createGoods);
    item(u"N_Kardex"_s, u"کاردکس این کالا Ctrl+F5"_s, QKeySequence(Qt::CTRL | Qt::Key_F5),
         &TForm_Shakhes2Stuff::openKardex);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &name, const QString &text, auto slot) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(u"Bit_Search"_s, u"جستجو F4"_s, &TForm_Shakhes2Stuff::searchColumn);
    button(u"Bit_Show"_s, u"نمايش F5"_s, &TForm_Shakhes2Stuff::showList);
    button(u"Bit_Shakhes"_s, u"شاخص گذاری F6"_s, &TForm_Shakhes2Stuff::editIndex);
    button(u"Bit_Close"_s, u"بستن Esc"_s, &QWidget::close);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void TForm_Shakhes2Stuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showList();
    m_grid->setFocus();
}

void TForm_Shakhes2Stuff::showList()
{
    m_grid->setGroupByField(QString());
    GoodsIndexRows::load(m_env, m_rows, GoodsIndexRows::kBelowGroupHeads, true);
    if (!m_rows.Active())
        return;
    m_rows.sortBy({{m_rows.fieldIndex(u"shakhes"_s), Qt::AscendingOrder}});
    m_rows.First();
    m_grid->setGroupByField(u"shakhes"_s);
}

quint32 TForm_Shakhes2Stuff::currentId() const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_rows.FieldByName(u"Id"_s).AsLargeInt()));
}

void TForm_Shakhes2Stuff::editIndex()
{
    const quint32 id = currentId();
    if (id == 0 || !m_indexEditor)
        return;
    const quint32 index = quint32(m_rows.FieldByName(u"shakhes"_s).AsLargeInt());
    if (!m_indexEditor(this, id, index))
        return;
    showList();
    m_rows.Locate(u"Id"_s, qint64(id));
}

void TForm_Shakhes2Stuff::searchColumn()
{
    GridColumnSearch::run(m_grid, this);
}

void TForm_Shakhes2Stuff::editGoods()
{
    if (currentId() > 0)
        m_stock.PRO_CreateEditStuff_From_WorkStuff(false, currentId());
}

void TForm_Shakhes2Stuff::createGoods()
{
    m_stock.PRO_CreateEditStuff_From_WorkStuff(true, currentId());
}

void TForm_Shakhes2Stuff::openKardex()
{
    if (currentId() >= 1 && m_kardex)
        m_kardex(currentId());
}

void TForm_Shakhes2Stuff::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F4:
        searchColumn();
        return;
    case Qt::Key_F5:
        showList();
        return;
    case Qt::Key_F6:
        editIndex();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
