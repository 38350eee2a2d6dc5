/*
 * Shows the stores as rows of one grid and hands changes to StoreListCommands, reading the list
 * again when a command returns true. The buttons, the context menu and the keys share the same
 * methods, which look at m_table first where they need a row. The table is filled by load()
 * whenever the form is shown, and closed in closeEvent() after the layout has been saved. The
 * kardex and the stock report open through the route given to setRoute(); until one is set, those
 * two commands do nothing.
 */
#include "goods/TForm_CreateStore_TreeNew.h"

#include "hub/HubEnvironment.h"
#include "goods/GoodsGridOutput.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_CreateStore_TreeNew::TForm_CreateStore_TreeNew(HubEnvironment &env, StoreListCommands commands,
                                                     QWidget *parent)
    : QWidget(parent), m_env(env), m_commands(std::move(commands))
{
    setObjectName(u"Form_CreateStore_TreeNew"_s);
    setWindowTitle(u"نمايش درختي کالا ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    resize(585, 595);
    setMinimumSize(585, 595);
}

QPushButton *TForm_CreateStore_TreeNew::addButton(const char *name, const QString &text, std::function<void()> run)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
}

void TForm_CreateStore_TreeNew::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_table);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter sees a key before the grid does, so F2, Delete and Escape run the form's commands
    // even while the grid has the focus.
    m_grid->installEventFilter(this);
    m_grid->setItemDelegate(new GridRowDelegate(GridRowDelegate::inactiveRows(Qt::white, Qt::red), m_grid));
    GridColumn name;
    name.FieldName = u"name"_s;
    name.Title = u"نام انبار"_s;
    name.Width = 400;
    name.ReadOnly = true;
    // One column is shown, but the commands read KeyNum, id, IdNew and VisableRow from the table,
    // so these fields must stay in the loaded rows.
    m_grid->setGridColumns({name});
    layout->addWidget(m_grid, 1);

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(u"ابزار = راست کلیک"_s, this));
    tools->addWidget(new QLabel(u"ردیف قرمز = غیرفعال"_s, this));
    layout->addLayout(tools);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton("Bit_Edit", u"ویرایش F2"_s, [this] { editStore(); }));
    buttons->addWidget(addButton("Bit_Delete", u"پاک کردن Del"_s, [this] { deleteStore(); }));
    buttons->addWidget(addButton("Bit_Create", u"ساخت انبار Insert"_s, [this] { createStore(); }));
    buttons->addWidget(addButton("Bit_Show", u"نمایش  F5"_s, [this] { load(); }));
    buttons->addWidget(addButton("Bit_Print", u"چاپ F11"_s, [this] { printList(); }));
    buttons->addWidget(addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); }));
    layout->addLayout(buttons);
    // The menu hooks into m_grid, so it can only be built once the grid exists.
    buildMenu();
    // The router writes the menu code here; the form keeps it hidden.
    auto *code = new QLineEdit(QString::number(kFormNUpMenu), this);
    code->setObjectName(u"Ed_FormNUpMenu"_s);
    code->setVisible(false);
}

void TForm_CreateStore_TreeNew::buildMenu()
{
    m_menu = new QMenu(this);
    const auto item = [this](const QString &text, std::function<void()> run) {
        connect(m_menu->addAction(text), &QAction::triggered, this, std::move(run));
    };
    item(u"ساخت انبار Insert"_s, [this] { createStore(); });
    item(u"ويرايش F2"_s, [this] { editStore(); });
    item(u"پاک کردن Del"_s, [this] { deleteStore(); });
    m_menu->addSeparator();
    item(u"* فعال سازی انبار"_s, [this] { setActivity(1); });
    item(u"* غیرفعال سازی انبار"_s, [this] { setActivity(2); });
    m_menu->addSeparator();
    item(u"کاردکس انبار F9"_s, [this] { showKardex(); });
    item(u"گزارش موجودی F10"_s, [this] { showStockReport(); });
    item(u"خروجی به اکسل"_s, [this] { exportList(); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area gives this position in viewport coordinates; mapping it through the grid
    // itself would put the menu off by the header's size.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// The table is closed before the call, so when the call throws it is no longer active and the
// commands that check it cannot act on rows of an earlier load.
void TForm_CreateStore_TreeNew::load()
{
    m_table.clearFilter();
    m_table.Close();
    // A failure reaches the general error report; the list stays empty.
    try {
        m_table.load(m_env.connection().call(u"AV_ReportStore"_s,
                                             {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}}));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the stores failed"_s, objectName());
    }
}

// RecNo counts from 1, so 0 means there is no current row. The result is then 0, which
// showKardex() takes as nothing to open.
qint64 TForm_CreateStore_TreeNew::currentValue(const QString &field) const
{
    if (!listHasRows() || m_table.RecNo() == 0)
        return 0;
    return m_table.FieldByName(field).AsLargeInt();
}

// Needs an open table but no rows, so the first store can be made from an empty list.
void TForm_CreateStore_TreeNew::createStore()
{
    if (!m_table.Active())
        return;
    if (m_commands.createOrEdit(true, 0))
        load();
}

void TForm_CreateStore_TreeNew::editStore()
{
    if (!m_table.Active())
        return;
    if (m_commands.createOrEdit(false, qint32(currentValue(u"KeyNum"_s))))
        load();
}

void TForm_CreateStore_TreeNew::deleteStore()
{
    if (!listHasRows())
        return;
    if (m_commands.remove(qint32(currentValue(u"KeyNum"_s))))
        load();
}

void TForm_CreateStore_TreeNew::setActivity(int visible)
{
    if (!listHasRows())
        return;
    // The grid is disabled while the command runs, so the user cannot change the selection until
    // it has answered.
    m_grid->setEnabled(false);
    QList<StoreListCommands::SelectedStore> selected;
    const int idNew = m_table.fieldIndex(u"IdNew"_s);
    const int shown = m_table.fieldIndex(u"VisableRow"_s);
    for (int recNo : m_grid->selectedRecNos()) {
        // Record numbers count from 1 and valueAt() from 0: selected record 3 is read at row 2.
        selected << StoreListCommands::SelectedStore{MemoryTable::wholeNumberOf(m_table.valueAt(recNo - 1, idNew)),
                                                     int(MemoryTable::wholeNumberOf(m_table.valueAt(recNo - 1, shown)))};
    }
    const bool reload = m_commands.setActivity(selected, visible);
    m_grid->setEnabled(true);
    if (reload)
        load();
}

void TForm_CreateStore_TreeNew::showKardex()
{
    // The kardex is opened by the id field, while editing and deleting go by KeyNum; the two must
    // not be swapped.
    const qint64 id = currentValue(u"id"_s);
    if (id >= 1 && m_route)
        m_route(kKardexCode, int(id), u"کاردکس انبار"_s);
}

void TForm_CreateStore_TreeNew::showStockReport()
{
    if (m_route)
        m_route(kStockReportCode, 0, QString());
}

void TForm_CreateStore_TreeNew::printList()
{
    if (!listHasRows())
        return;
    QMessageBox ask(QMessageBox::Question, u"چاپ"_s, u"نمایش درختی چاپ شود"_s, QMessageBox::NoButton, this);
    QPushButton *yes = ask.addButton(u"بله"_s, QMessageBox::YesRole);
    ask.addButton(u"خیر"_s, QMessageBox::NoRole);
    // Enter prints, since yes is the default; leaving the box in another way cancels.
    ask.setDefaultButton(yes);
    ask.exec();
    if (ask.clickedButton() != yes)
        return;
    GoodsGridOutput(m_env, nullptr, this, m_grid).print(u"نمایش همه انبارها"_s + u"\rتاریخ : "_s
                                                        + m_env.details().Tarikh_Main);
}

void TForm_CreateStore_TreeNew::exportList()
{
    GoodsGridOutput(m_env, nullptr, this, m_grid).toXlsx(u"StoreTree_"_s, u"انبارها"_s, QString());
}

// Returns true only for a key it has acted on. The modifiers must be exactly none, so Ctrl+Insert
// is left alone, and so are keys of the numeric pad, which carry a modifier of their own.
bool TForm_CreateStore_TreeNew::formKey(const QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Insert:
        createStore();
        return true;
    case Qt::Key_Delete:
        deleteStore();
        return true;
    case Qt::Key_F2:
        editStore();
        return true;
    case Qt::Key_F5:
        load();
        return true;
    case Qt::Key_F11:
        printList();
        return true;
    default:
        return false;
    }
}

bool TForm_CreateStore_TreeNew::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the grid from handling the key as well; other keys go on to it.
    if (watched == m_grid && event->type() == QEvent::KeyPress && formKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm_CreateStore_TreeNew::keyPressEvent(QKeyEvent *event)
{
    if (!formKey(event))
        QWidget::keyPressEvent(event);
}

// Also runs when the window comes back from being minimised, so the list is read and the layout
// restored then too.
void TForm_CreateStore_TreeNew::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    load();
    settings().restore(this, m_grid);
}

FormSettings TForm_CreateStore_TreeNew::settings()
{
    return FormSettings(m_env, kFormNUpMenu, kFormNUpMenu);
}

void TForm_CreateStore_TreeNew::closeEvent(QCloseEvent *event)
{
    settings().save(this, m_grid);
    // The next showEvent() opens the table again, so the form can be shown once more after
    // closing.
    m_table.Close();
    QWidget::closeEvent(event);
}
