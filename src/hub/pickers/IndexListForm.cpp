/*
 * Shows rows supplied by a derived list, grouped by shakhes, and reads them again on show, on
 * request and after a successful index edit. showList does the reading: it calls load on m_rows,
 * then sorts and groups. editIndex takes the current id, passes it to editIndexOf and, on true,
 * runs showList and looks the record up again. The buttons and the function keys call the same
 * functions.
 */
#include "hub/pickers/IndexListForm.h"

#include "platform/widgets/CommandRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumnSearch.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

IndexListForm::IndexListForm(const Look &look, QWidget *parent) : QWidget(parent), m_idField(look.idField)
{
    setLayoutDirection(Qt::RightToLeft);
    buildUi(look);
    resize(760, 560);
}

void IndexListForm::buildUi(const Look &look)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(look.heading, this));
    layout->addWidget(new QLabel(u"و یکپارچه شدنشان در عملیات و گزارش ها خواهد شد"_s, this));
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_grid, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(u"PopupMenu_Grid"_s);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping; the grid's own mapping would be off by its frame and headers.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });

    auto *buttons = new QHBoxLayout;
    // Kept in a local so that the pointer from constData() stays valid through the call to
    // CommandRow::add.
    const QByteArray work = look.workButtonName.toLatin1();
    CommandRow::add(buttons, this, {{"Bit_Search", u"جستجو F4"_s, [this] { searchColumn(); }},
                                    {"Bit_Show", u"نمايش F5"_s, [this] { showList(); }},
                                    {work.constData(), u"شاخص گذاری F6"_s, [this] { editIndex(); }},
                                    {"Bit_Close", u"بستن Esc"_s, [this] { close(); }}});
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void IndexListForm::addMenuItem(const QString &name, const QString &text, const QKeySequence &keys,
                                std::function<void()> run)
{
    QAction *action = m_menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the form as well lets its shortcut work while the menu is closed,
    // whenever the focus is in the form or one of its children. The menu remains the action's
    // owner.
    addAction(action);
    connect(action, &QAction::triggered, this, std::move(run));
}

// load is virtual and so is called from here, not from the constructor, where the derived part
// does not exist yet. Qt also sends a show event when a minimised window is restored, which reads
// the list again.
void IndexListForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showList();
    m_grid->setFocus();
}

void IndexListForm::showList()
{
    // Grouping is taken off before the rows are replaced and put back last, after the sort has
    // brought equal numbers together: 7, 3, 7 becomes 3, 7, 7. If load leaves the table closed,
    // the grid stays ungrouped.
    m_grid->setGroupByField(QString());
    load(m_rows);
    if (!m_rows.Active())
        return;
    m_rows.sortBy({{m_rows.fieldIndex(u"shakhes"_s), Qt::AscendingOrder}});
    m_rows.First();
    m_grid->setGroupByField(u"shakhes"_s);
}

quint32 IndexListForm::currentId() const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    // Negative ids become 0, which editIndex treats as no record.
    return quint32(qMax<qint64>(0, m_rows.FieldByName(m_idField).AsLargeInt()));
}

void IndexListForm::editIndex()
{
    // The id is taken before the reload, because showList ends on the first row and the old
    // position says nothing once the number has changed the order.
    const quint32 id = currentId();
    if (id == 0)
        return;
    if (!editIndexOf(id, m_rows.FieldByName(u"shakhes"_s).AsLargeInt()))
        return;
    showList();
    m_rows.Locate(m_idField, qint64(id));
}

void IndexListForm::searchColumn()
{
    if (m_rows.Active() && !m_rows.IsEmpty())
        GridColumnSearch::run(m_grid, this);
}

void IndexListForm::keyPressEvent(QKeyEvent *event)
{
    // Keys with Shift, Ctrl or Alt go to the base class, so Alt+F4 does not start the column
    // search.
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
    // A plain QWidget, unlike QDialog, does nothing on Escape by itself.
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
