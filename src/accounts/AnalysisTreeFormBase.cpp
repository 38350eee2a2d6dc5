/*
 * Runs a tree window over one in-memory table that the grid shows and the commands read. Showing
 * the form applies the mode, fetches the rows through the derived class and closes the nodes;
 * closing it saves the settings and empties the tables. Commands act on the table's current record
 * or on the ticked rows, and after a change they reload and look up a row to stand on. The derived
 * class supplies the queries, the editor, the delete call and the texts, and has to run buildUi()
 * before the form is used.
 */
#include "accounts/AnalysisTreeFormBase.h"

#include "platform/widgets/GridColumnSearch.h"
#include "accounts/AccountGridColumn.h"
#include "accounts/AnalysisRowDelegate.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kDeleteRight = 3;

} // namespace

// The widgets are not built here: buildUi() calls the virtual group(), which cannot reach the
// derived class while this constructor runs.
AnalysisTreeFormBase::AnalysisTreeFormBase(AccountHub &hub, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_export(hub.environment(), hub.prompts())
{
    setLayoutDirection(Qt::RightToLeft);
}

QPushButton *AnalysisTreeFormBase::addButton(const char *name, const QString &text, std::function<void()> run,
                                             bool editOnly)
{
    auto *b = new QPushButton(text, this);
    // The object name is what button() searches for later.
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    // Remembered so that applyMode() can hide the button in view-only mode.
    if (editOnly)
        m_editButtons << b;
    return b;
}

QPushButton *AnalysisTreeFormBase::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

// Needs the menu that buildUi() creates, so a derived class adds its items after that call.
QAction *AnalysisTreeFormBase::addMenuItem(const QString &text, bool editOnly, std::function<void()> run)
{
    QAction *a = m_menu->addAction(text);
    connect(a, &QAction::triggered, this, std::move(run));
    if (editOnly)
        m_editActions << a;
    return a;
}

void AnalysisTreeFormBase::addMenuSeparator()
{
    m_menu->addSeparator();
}

void AnalysisTreeFormBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // These two boxes are never visible; callers pass the form's parameters through them. The
    // starting "0" means normal editing.
    Ed_FormNUpMenu = new QLineEdit(this);
    Ed_FormNUpMenu->setObjectName(u"Ed_FormNUpMenu"_s);
    Ed_TS4_CreateOrReportAcc = new QLineEdit(u"0"_s, this);
    Ed_TS4_CreateOrReportAcc->setObjectName(u"Ed_TS4_CreateOrReportAcc"_s);
    for (QLineEdit *e : {Ed_FormNUpMenu, Ed_TS4_CreateOrReportAcc})
        e->hide();
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    // Grid and form share this table, so the row selected in the grid is the current record of the
    // commands.
    DBGrid_Main->setTable(&m_table);
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid_Main->installEventFilter(this);
    // The detail tree starts at level 1, the cost objects at level 0.
    DBGrid_Main->setItemDelegate(new AnalysisRowDelegate(
        [this](int level, int visible) { return AnalysisRowLook::treeRow(level, group() == 0 ? 1 : 0, visible); },
        DBGrid_Main));
    layout->addWidget(DBGrid_Main, 1);
    m_extra = new QWidget(this);
    m_extra->setObjectName(u"Panel_Settings"_s);
    layout->addWidget(m_extra);
    auto *labels = new QHBoxLayout;
    m_redLabel = new QLabel(u"ردیف قرمز=غیرفعال"_s, this);
    labels->addWidget(m_redLabel);
    labels->addWidget(new QLabel(u"ابزار = راست کلیک"_s, this));
    layout->addLayout(labels);
    auto *buttons = new QHBoxLayout;
    // The braced list is evaluated from left to right, which fixes the order of the buttons. The
    // four marked true disappear in view-only mode; search, print and close stay.
    for (QPushButton *b :
         {addButton("Bit_New", group() == 0 ? u"ساخت حساب Insert"_s : u"ساخت Insert"_s,
                    [this] { createOrEdit(true, false); }, true),
          addButton("Bit_SubNew", group() == 0 ? u"ساخت زیرحساب Shift+Insert"_s : u"ساخت زیرشاخه Shift+Insert"_s,
                    [this] { createOrEdit(true, true); }, true),
          addButton("Bit_Edit", u"ویرایش F2"_s, [this] { createOrEdit(false, false); }, true),
          addButton("Bit_Del", u"پاک کردن Del"_s, [this] { deleteCurrent(AnalysisTreeCodes::kDelete); }, true),
          addButton("Bit_Search", u"جستجو F4"_s, [this] { search(); }, false),
          addButton("Bit_Print", u"چاپ F11"_s, [this] { printTree(); }, false),
          addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); }, false)})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    m_menu = new QMenu(this);
    // The position arrives in viewport coordinates, hence the mapping through the viewport rather
    // than the grid itself.
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(DBGrid_Main->viewport()->mapToGlobal(p)); });
}

bool AnalysisTreeFormBase::viewOnly() const
{
    // The text is read again at each call, so a mode set before the form is shown takes effect in
    // open(). Anything other than "-2" allows editing.
    return Ed_TS4_CreateOrReportAcc->text().trimmed() == u"-2"_s;
}

bool AnalysisTreeFormBase::loaded() const
{
    return m_table.Active();
}

void AnalysisTreeFormBase::applyMode()
{
    const bool edit = !viewOnly();
    for (QWidget *w : m_editButtons)
        w->setVisible(edit);
    for (QAction *a : m_editActions)
        a->setVisible(edit);
    m_redLabel->setVisible(edit);
    QList<GridColumn> columns;
    // Without the tick column a view-only tree gives the user no box to tick.
    if (edit)
        columns << accountGridColumn("Tick", QString(), 24, true, true);
    GridColumn name = accountGridColumn("", nameTitle(), 420);
    // The name column's field differs between the trees, so it is filled in after the column is
    // made.
    name.FieldName = nameField();
    columns << name << accountGridColumn("CodeAcc", u"کد"_s, 150) << accountGridColumn("shakhes", u"شاخص"_s, 80);
    DBGrid_Main->setGridColumns(columns);
}

void AnalysisTreeFormBase::open()
{
    applyMode();
    reload();
    // Collapsing reaches only shown nodes: show them all first so that every
    // level starts closed.
    DBGrid_Main->dataModel()->expandAll();
    DBGrid_Main->dataModel()->collapseAll();
    // Comes after the rows are loaded and closed, so what the derived class restores is not undone
    // by those steps.
    settingsRestore();
}

void AnalysisTreeFormBase::reload()
{
    // Closed before the fetch: if the query throws, the table stays closed and the commands that
    // test loaded() do nothing.
    m_table.Close();
    try {
        m_source = fetchRows();
        m_table.load(m_source);
        DBGrid_Main->setTreeFields(u"Id"_s, u"ID_Up"_s, nameField());
        // Sorted by code, then put on the first row; callers that want another row call locate()
        // afterwards.
        m_table.sortBy({{m_table.fieldIndex(u"CodeAcc"_s), Qt::AscendingOrder}});
        m_table.First();
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Loading the tree failed"_s, objectName());
    }
}

void AnalysisTreeFormBase::locate(qint64 id)
{
    if (!loaded())
        return;
    // Opens the branches first, so that a row inside a closed one can be shown. The tree stays
    // expanded afterwards.
    DBGrid_Main->dataModel()->expandAll();
    m_table.Locate(u"Id"_s, id);
}

// The id handed to the editor depends on the command: the item itself for an edit, the parent for
// a new item. With current row 40 under parent 12, edit passes 40, a new item below passes 40 and
// one beside it passes 12. In an empty table a new item gets 0.
void AnalysisTreeFormBase::createOrEdit(bool create, bool below)
{
    if (!loaded() || viewOnly() || (!create && m_table.IsEmpty()) || !mayCreateOrEdit(create))
        return;
    quint32 id = 0;
    if (!m_table.IsEmpty()) {
        const qint64 current = m_table.value(u"Id"_s).toLongLong();
        if (!create)
            id = quint32(current);
        else if (below) {
            if (!mayCreateBelow(current, m_table.value(u"Lv_Acc"_s).toInt()))
                return;
            id = quint32(current);
        } else {
            // A negative parent becomes 0 before the unsigned conversion, which would otherwise
            // turn -1 into 4294967295.
            id = quint32(qMax<qint64>(0, m_table.value(u"ID_Up"_s).toLongLong()));
        }
    }
    const quint32 answer = openEditor(create, id);
    DBGrid_Main->setFocus();
    // Zero means nothing was saved, so the rows and the open nodes stay as they are.
    if (answer != 0) {
        reload();
        locate(answer);
    }
}

// Translates the delete procedure's answer into the reason shown; an empty text stands for an
// answer without a message of its own.
QString AnalysisTreeFormBase::refusalText(int answer)
{
    switch (answer) {
    case 11:
        return u"ردیف دارای زیر ردیف می باشد"_s;
    case 22:
        return u"برای این ردیف،  سند ثبت شده است"_s;
    case 33:
        return u"برای این ردیف،  فاکتور ثبت شده است"_s;
    case 44:
        return u"برای این ردیف،چک ثبت شده است"_s;
    case 55:
        return u"این حساب برای طرف حساب اسناد خودکار مشخص شده است"_s;
    default:
        return QString();
    }
}

void AnalysisTreeFormBase::deleteCurrent(int work)
{
    if (!loaded() || m_table.IsEmpty() || !m_hub.analysisTrees().hasRight(kDeleteRight))
        return;
    const qint64 id = m_table.value(u"Id"_s).toLongLong();
    // Chooses the row to return to once this one is gone: the record before it or, for the first
    // record, its parent.
    qint64 back = m_table.value(u"ID_Up"_s).toLongLong();
    if (m_table.RecNo() > 1) {
        m_table.Prior();
        back = m_table.value(u"Id"_s).toLongLong();
        // Steps back to the row to be deleted, because the question below reads its name and code
        // from the current record.
        m_table.Next();
    }
    const QString question = deleteQuestion(work) + u"\r\rنام  :  "_s + m_table.value(u"nameacc"_s).toString()
                             + u"\r\rشماره  :  "_s + m_table.value(u"CodeAcc"_s).toString() + u"\r\rشاخص  :  "_s
                             + m_table.value(u"shakhes"_s).toString();
    if (!m_hub.prompts().ask(question, u"پاک"_s, u"بله"_s, u"خیر"_s, mtWarning, false))
        return;
    const int answer = callDelete(id, work);
    if (answer == AccountCodes::kDone) {
        DBGrid_Main->setFocus();
        reload();
        locate(back);
        return;
    }
    const QString reason = refusalText(answer);
    // Answer 55 has a message in the detail tree alone; the cost-object groups pass over it, as
    // both do with unknown answers.
    if (reason.isEmpty() || (answer == 55 && group() != 0))
        return;
    const QString second = answer == 11 ? u"نمی توانید این ردیف راپاک کنید"_s : u"نمی توانید این دیف راپاک کنید"_s;
    m_hub.prompts().tell(reason + (group() == 0 ? u"\r\r"_s : u"\r"_s) + second, u"خطا"_s, u"بازگشت"_s, mtInformation);
}

QList<AnalysisTreeCommands::Row> AnalysisTreeFormBase::tickedRows()
{
    QList<AnalysisTreeCommands::Row> rows;
    // Reading the ticked rows moves the current record, so its number is kept and restored; a
    // number below 1 means there was no record to return to.
    const int keep = m_table.RecNo();
    for (int recNo : DBGrid_Main->dataModel()->tickedRecNos()) {
        m_table.setRecNo(recNo);
        rows << AnalysisTreeCommands::Row{m_table.value(u"Id"_s).toLongLong(), m_table.value(u"VisableRow"_s).toInt()};
    }
    if (keep > 0)
        m_table.setRecNo(keep);
    return rows;
}

void AnalysisTreeFormBase::setTickedActivity(int visible)
{
    if (!loaded() || viewOnly())
        return;
    const QList<AnalysisTreeCommands::Row> rows = tickedRows();
    if (rows.isEmpty())
        return;
    AnalysisTreeCommands commands(m_hub.analysisTrees(), group());
    // Without the edit right the rows stay as they are; say so rather than
    // asking a question whose answer changes nothing.
    if (!commands.allowed()) {
        m_hub.prompts().tell(u"شما مجوز ویرایش ندارید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    const bool activate = visible == AccountCodes::kActive;
    if (!m_hub.prompts().ask(activate ? u"ردیف های انتخاب شده فعال شود"_s : u"ردیف های انتخاب شده غیرفعال شود"_s,
                             activate ? u"فعال سازی"_s : u"غیر فعال سازی"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    const qint64 back = commands.setActivity(rows, visible);
    reload();
    // When the ticked rows already had the wanted state, setActivity() answers 0 and the last
    // ticked row is looked up instead.
    locate(back != 0 ? back : rows.last().id);
}

void AnalysisTreeFormBase::reportCurrent()
{
    // The route is set from outside through setRoute(); without one the report command does
    // nothing.
    if (!loaded() || m_table.IsEmpty() || !m_route)
        return;
    const qint64 id = m_table.value(u"Id"_s).toLongLong();
    if (id >= 1)
        m_route(reportCode(), windowTitle(), int(id));
}

void AnalysisTreeFormBase::search()
{
    if (loaded() && !m_table.IsEmpty())
        GridColumnSearch::run(DBGrid_Main, this);
}

void AnalysisTreeFormBase::printTree()
{
    if (!loaded() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(u"نمایش درختی چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    GridPrinter printer(DBGrid_Main);
    printer.setTitle(windowTitle());
    printer.preview(this);
}

QString AnalysisTreeFormBase::exportGrid()
{
    if (!loaded() || m_table.IsEmpty())
        return {};
    // Nothing here closes the nodes again, so the tree is left expanded after the export. An empty
    // or unloaded tree answers an empty string.
    DBGrid_Main->dataModel()->expandAll();
    return m_export.toXlsx(this, DBGrid_Main, u"TreeWork"_s, u"نمایش"_s, QString());
}

void AnalysisTreeFormBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not reload the rows and lose the user's place.
    if (!event->spontaneous())
        open();
}

void AnalysisTreeFormBase::closeEvent(QCloseEvent *event)
{
    // Saved before the tables are closed, while the derived class can still read the rows. Showing
    // the form again fetches them anew.
    settingsSave();
    m_table.Close();
    m_source.Close();
    QWidget::closeEvent(event);
}

// The grid leaves Insert to the form; Left opens a node, Right goes to the
// parent (or closes a node at the top).
bool AnalysisTreeFormBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert) {
            // Passed straight to the form's key handler; answering true keeps the grid from
            // handling the key as well.
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys the focused child leaves unhandled, plus Insert from the event filter. Insert,
// Delete and F2 are swallowed in view-only mode, and keys not listed go on to QWidget.
void AnalysisTreeFormBase::keyPressEvent(QKeyEvent *event)
{
    const bool edit = !viewOnly();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_F5:
        if (ctrl)
            reportCurrent();
        else {
            // Plain F5 also drops the column filters, so that the reloaded tree is complete;
            // Ctrl+F5 opens the report instead.
            DBGrid_Main->dataModel()->clearFilters();
            reload();
        }
        return;
    case Qt::Key_Insert:
        if (edit)
            createOrEdit(true, shift);
        return;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Delete:
        if (edit)
            deleteCurrent(AnalysisTreeCodes::kDelete);
        return;
    case Qt::Key_F2:
        if (edit)
            createOrEdit(false, false);
        return;
    case Qt::Key_F4:
        search();
        return;
    case Qt::Key_F11:
        printTree();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
