/*
 * Shows the accounts as a tree grid and runs the commands of its buttons, menu and keys on the
 * current or the ticked rows. Each opening reads the mode, the top account and the group switch
 * from three hidden edits, then sets the columns and loads the rows. Writing is left to the hub's
 * services and AccountTreeCommands; after a successful change, handlers such as delete and move
 * reload, expand the tree and put the cursor on a fitting row. Rows carry two kinds of key: IdNew
 * and IDUp_New link the tree, while id names the account for editing and deleting.
 */
#include "accounts/TForm_CreateAcc_Tree.h"

#include "database/vocabulary/AccountCodes.h"
#include "accounts/AccountChartQueries.h"
#include "platform/widgets/GridColumnSearch.h"
#include "accounts/AccountTreeCommands.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "accounts/AccountGridColumn.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace AccountCodes;

namespace {

// Empty or non-numeric text yields the fallback, while a written 0 is kept: with fallback 1, an
// empty edit gives 1 and "0" gives 0.
int intOr(const QLineEdit *e, int fallback)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

} // namespace

TForm_CreateAcc_Tree::TForm_CreateAcc_Tree(AccountHub &hub, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_export(hub.environment(), hub.prompts()),
      m_settings(hub.environment(), kFormNUpMenu, kLayoutTopic)
{
    setObjectName(QStringLiteral("Form_CreateAcc_Tree"));
    setWindowTitle(QStringLiteral("نمايش درختي حساب ها"));
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 590);
}

// Pass a null slot when the click needs arguments; the caller then connects its own lambda to the
// returned button.
QPushButton *TForm_CreateAcc_Tree::addButton(const char *name, const QString &text, void (TForm_CreateAcc_Tree::*slot)())
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (slot)
        connect(b, &QPushButton::clicked, this, slot);
    return b;
}

void TForm_CreateAcc_Tree::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // These hidden edits carry the form's inputs and are read again at every opening. Left at
    // their defaults they mean edit mode, no top account and 1 for the group switch.
    Ed_TS4_CreateOrReportAcc = new QLineEdit(QStringLiteral("0"), this);
    Ed_TS4_CreateOrReportAcc->setObjectName(QStringLiteral("Ed_TS4_CreateOrReportAcc"));
    Ed_IdUpAcc_In = new QLineEdit(QStringLiteral("0"), this);
    Ed_IdUpAcc_In->setObjectName(QStringLiteral("Ed_IdUpAcc_In"));
    Ed_ShowGroupAcc_In = new QLineEdit(QStringLiteral("1"), this);
    Ed_ShowGroupAcc_In->setObjectName(QStringLiteral("Ed_ShowGroupAcc_In"));
    for (QLineEdit *e : {Ed_TS4_CreateOrReportAcc, Ed_IdUpAcc_In, Ed_ShowGroupAcc_In})
        e->hide();
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(QStringLiteral("DBGrid_Main"));
    DBGrid_Main->setTable(&m_table);
    DBGrid_Main->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid_Main->installEventFilter(this);
    layout->addWidget(DBGrid_Main, 1);
    auto *labels = new QHBoxLayout;
    m_redLabel = new QLabel(QStringLiteral("ردیف قرمز=غیرفعال"), this);
    labels->addWidget(m_redLabel);
    labels->addWidget(new QLabel(QStringLiteral("ابزار = راست کلیک"), this));
    layout->addLayout(labels);
    auto *buttons = new QHBoxLayout;
    QPushButton *create = addButton("Bit_New", QStringLiteral("ساخت حساب Insert"), nullptr);
    QPushButton *sub = addButton("Bit_NewSub", QStringLiteral("ساخت زیرحساب Shift+Insert"), nullptr);
    QPushButton *edit = addButton("Bit_Edit", QStringLiteral("ویرایش F2"), nullptr);
    QPushButton *del = addButton("Bit_Delete", QStringLiteral("پاک کردن Del"), nullptr);
    connect(create, &QPushButton::clicked, this, [this] { PRO_Show_CreateEdit_1Acc(true, false); });
    connect(sub, &QPushButton::clicked, this, [this] { PRO_Show_CreateEdit_1Acc(true, true); });
    connect(edit, &QPushButton::clicked, this, [this] { PRO_Show_CreateEdit_1Acc(false, false); });
    connect(del, &QPushButton::clicked, this, [this] { deleteCurrent(kDelete); });
    m_editButtons = {create, sub, edit, del};
    QPushButton *find = addButton("Bit_Search", QStringLiteral("جستجو F4"), &TForm_CreateAcc_Tree::search);
    QPushButton *print = addButton("Bit_Print", QStringLiteral("چاپ F11"), &TForm_CreateAcc_Tree::printTree);
    QPushButton *close = addButton("Bit_Close", QStringLiteral("بستن Esc"), nullptr);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {create, sub, edit, del, find, print, close})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    buildMenu();
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(DBGrid_Main->viewport()->mapToGlobal(p)); });
}

void TForm_CreateAcc_Tree::buildMenu()
{
    m_menu = new QMenu(this);
    // Actions marked editOnly are collected for applyMode, which hides them in view-only mode; the
    // others stay visible there unless updateDataItems hides them.
    const auto add = [this](const QString &text, bool editOnly, std::function<void()> run) {
        QAction *a = m_menu->addAction(text);
        connect(a, &QAction::triggered, this, std::move(run));
        if (editOnly)
            m_editActions << a;
        return a;
    };
    add(QStringLiteral("ساخت حساب Insert"), true, [this] { PRO_Show_CreateEdit_1Acc(true, false); });
    add(QStringLiteral("ساخت زير حساب Shift+Insert"), true, [this] { PRO_Show_CreateEdit_1Acc(true, true); });
    m_importHere = add(QStringLiteral("اضافه شدن حساب از اکسل به همین ردیف ها"), false, [this] { importIntoShownRows(); });
    m_importHere->setObjectName(QStringLiteral("N_ImportHere"));
    add(QStringLiteral("اضافه شدن حساب از اکسل به زیر این حساب"), true, [this] { importUnderCurrent(); })
        ->setObjectName(QStringLiteral("N_ImportUnder"));
    m_newCodeAcc = add(QStringLiteral("تغییر گروه بندی حساب ها به ساختار جدید "), false, [this] { convertCodes(); });
    m_newCodeAcc->setObjectName(QStringLiteral("N_NewCodeAcc"));
    add(QStringLiteral("جستجو F4"), false, [this] { search(); });
    add(QStringLiteral("ويرايش F2"), true, [this] { PRO_Show_CreateEdit_1Acc(false, false); });
    add(QStringLiteral("پاک (حذف) کردن حساب از نرم افزار- Del"), true, [this] { deleteCurrent(kDelete); });
    add(QStringLiteral("پاک (حذف) کردن حساب از این دوره مالی"), false, [this] { deleteCurrent(kRemoveFromPeriod); });
    m_editIndex = add(QStringLiteral("ویرایش شاخص حساب"), false, [this] { editIndexOfCurrent(); });
    m_editIndex->setObjectName(QStringLiteral("N_EditShakhes"));
    add(QStringLiteral("* فعال کردن حساب در این دوره مالی *"), true, [this] { setSelectedActivity(kActive); });
    add(QStringLiteral("* غیرفعال کردن حساب در این دوره مالی *"), true, [this] { setSelectedActivity(kInactive); });
    add(QStringLiteral("دفترچه تلفن F9"), false, [] {});
    add(QStringLiteral("گزارش این حساب Ctrl+F5"), false, [this] { reportCurrent(); });
    add(QStringLiteral("بستن همه گره ها"), false, [this] { DBGrid_Main->dataModel()->collapseAll(); });
    add(QStringLiteral("باز کردن همه گره ها"), false, [this] { DBGrid_Main->dataModel()->expandAll(); });
    add(QStringLiteral("نمایش همه حساب ها F5"), false, [this] { showAll(); });
    add(QStringLiteral("انتقال ردیف های انتخاب شده به زیرگروه این ردیف انتخاب شده"), true, [this] { moveSelected(); });
    add(QStringLiteral("خروجی به اکسل"), false, [this] { exportGrid(); });
    // The index editor may be registered after the tree was made.
    connect(m_menu, &QMenu::aboutToShow, this, &TForm_CreateAcc_Tree::updateDataItems);
}

// Sets the items that depend on data rather than on the mode. Importing into the shown rows needs
// an account above them, so it appears only with a positive Ed_IdUpAcc_In, and the conversion item
// disappears once the details carry kNewCodeStructure. It runs at each opening of the form or the
// menu and after convertCodes.
void TForm_CreateAcc_Tree::updateDataItems()
{
    m_importHere->setVisible(intOr(Ed_IdUpAcc_In, 0) > 0);
    m_newCodeAcc->setVisible(m_hub.environment().details().Employer2_Ts4NewCodeAcc != kNewCodeStructure);
    m_editIndex->setEnabled(m_hub.hasIndexEditor());
}

// Only the text -2 switches editing off; the default 0 and anything else leave it on.
bool TForm_CreateAcc_Tree::viewOnly() const
{
    return Ed_TS4_CreateOrReportAcc->text().trimmed() == QLatin1String("-2");
}

// The mode can differ from one opening to the next, so buttons, actions and columns are set anew
// each time. The Tick column exists in edit mode only, since the commands that work on ticked rows
// are edit actions. The label about red inactive rows goes too, because view-only loading asks for
// active accounts alone.
void TForm_CreateAcc_Tree::applyMode()
{
    const bool edit = !viewOnly();
    for (QWidget *w : m_editButtons)
        w->setVisible(edit);
    for (QAction *a : m_editActions)
        a->setVisible(edit);
    m_redLabel->setVisible(edit);
    updateDataItems();
    QList<GridColumn> columns;
    if (edit)
        columns << accountGridColumn("Tick", QString(), 24, true, true);
    columns << accountGridColumn("FullName", QStringLiteral("نام حساب"), 420) << accountGridColumn("CodeAcc", QStringLiteral("کد"), 150)
            << accountGridColumn("shakhes", QStringLiteral("شاخص"), 80);
    DBGrid_Main->setGridColumns(columns);
}

// Columns come before the rows, and the saved layout is restored last so that it meets the columns
// applyMode has just set. A positive IDAcc_4CreateAcc in the shared details names the account to
// start on; the tree is expanded for it so that its row is shown.
void TForm_CreateAcc_Tree::open()
{
    applyMode();
    reload();
    if (DetailsWorkAcc.IDAcc_4CreateAcc > 0) {
        DBGrid_Main->dataModel()->expandAll();
        locate(DetailsWorkAcc.IDAcc_4CreateAcc);
    } else {
        // Collapsing reaches only shown nodes: show them all first so that
        // every level starts closed.
        DBGrid_Main->dataModel()->expandAll();
        DBGrid_Main->dataModel()->collapseAll();
    }
    m_settings.restore(this, DBGrid_Main);
}

void TForm_CreateAcc_Tree::reportCurrent()
{
    if (!m_route || m_table.IsEmpty())
        return;
    const qint64 id = m_table.value(QStringLiteral("id")).toLongLong();
    // Only an account row is reported: level 1 or deeper with a positive id. Group rows at level 0
    // are passed over.
    if (m_table.value(QStringLiteral("Lv_Acc")).toInt() >= 1 && id >= 1)
        m_route(kAccountReportCode, QStringLiteral("گزارش حساب"), int(id));
}

// Insert and F2 that cannot act say why, instead of doing nothing.
void TForm_CreateAcc_Tree::explainRefusal(const QString &why)
{
    m_hub.prompts().tell(why, windowTitle(), QStringLiteral("بستن"), mtInformation);
}

QString TForm_CreateAcc_Tree::viewOnlyText()
{
    return QStringLiteral("این فهرست فقط برای دیدن حساب ها باز شده است؛ ساخت و ویرایش در آن نیست");
}

// F5: every account again, the search of F4 removed.
void TForm_CreateAcc_Tree::showAll()
{
    DBGrid_Main->dataModel()->clearFilters();
    reload();
}

// Closing the table first means that a failed query leaves it inactive instead of showing old
// rows, which is why commands such as deleteCurrent test Active() before they read. View-only mode
// asks for active accounts, edit mode passes 0 in that place.
void TForm_CreateAcc_Tree::reload()
{
    m_table.Close();
    try {
        m_source = AccountChartQueries(m_hub.environment())
                       .list(0, 0, 0, intOr(Ed_IdUpAcc_In, 0), intOr(Ed_ShowGroupAcc_In, 1), viewOnly() ? kActive : 0);
        m_table.load(m_source);
        DBGrid_Main->setTreeFields(QStringLiteral("IdNew"), QStringLiteral("IDUp_New"), QStringLiteral("FullName"));
        // fieldIndex looks the column up in the loaded table, so sorting has to follow load.
        m_table.sortBy({{m_table.fieldIndex(QStringLiteral("CodeAcc")), Qt::AscendingOrder}});
        m_table.First();
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, QStringLiteral("Loading the account tree failed"),
                                        QStringLiteral("TForm_CreateAcc_Tree"));
    }
}

void TForm_CreateAcc_Tree::locate(qint64 key)
{
    // After a failed reload the table may be closed, and the search is then skipped.
    if (m_table.Active())
        m_table.Locate(QStringLiteral("IdNew"), key);
}

// Opens the account editor with one id whose meaning depends on the command. On a row with IdNew
// 57 and IDUp_New 12, Insert passes 12 to create a sibling, Shift+Insert passes 57 to create a
// child, and F2 passes the row's id to edit it. Refusals are settled before the editor opens, and
// a nonzero answer is the account to show afterwards.
void TForm_CreateAcc_Tree::PRO_Show_CreateEdit_1Acc(bool NewCreateAcc, bool Acc4DownSelect)
{
    if (!m_table.Active())
        return;
    AccountServices &services = m_hub.services();
    const quint16 right = NewCreateAcc ? 1 : 2;
    quint32 id = 0;
    if (m_table.IsEmpty()) {
        // With no rows to stand on, the id comes from the account the list was opened under: the
        // text 57 gives 57, while 0, a negative number or non-numeric text gives 0. Empty text
        // ends the command.
        if (Ed_IdUpAcc_In->text().isEmpty() || !services.hasRight(right))
            return;
        id = quint32(qMax(0, intOr(Ed_IdUpAcc_In, 0)));
    } else {
        const int level = m_table.value(QStringLiteral("Lv_Acc")).toInt();
        // A group at level 0 is fixed: it takes children, but neither a sibling nor an edit.
        if (!Acc4DownSelect && level < 1) {
            explainRefusal(NewCreateAcc ? QStringLiteral("گروه حساب ها ثابت است و گروه تازه ساخته نمی شود؛\r"
                                                         "برای ساخت حساب کل در این گروه Shift+Insert را بزنید")
                                        : QStringLiteral("گروه حساب ها ثابت است و ویرایش نمی شود"));
            return;
        }
        const qint64 key = m_table.value(QStringLiteral("IdNew")).toLongLong();
        // A child is refused when the chosen account already has document rows or is marked with a
        // floating group structure; the record is loaded here to read both. Group rows skip this
        // test.
        if (NewCreateAcc && Acc4DownSelect && !isGroupRow(key)) {
            AccountRecord &record = m_hub.record();
            record.loadAccount(key);
            const QString name = record.Main1Acc.Nm4Acc;
            QString refusal;
            if (record.Main1Acc.ID4RowDoc > 0)
                refusal = QStringLiteral("برای حساب مورد نظر شما به نام:  ") + name + QStringLiteral("\rردیف عملیات سندی\rثبت شده است");
            else if (record.Main1Acc.Ts4Tafsili == kYes)
                refusal = QStringLiteral("برای حساب به نام:  ") + name + QStringLiteral("\rساختار گروه شناوری تعریف شده");
            if (!refusal.isEmpty()) {
                m_hub.prompts().tell(refusal + QStringLiteral("\rامکان ساخت زیرحساب برای این حساب نیست"),
                                     QStringLiteral("اخطار ساخت زیر حساب"), QStringLiteral("بستن"), mtError);
                return;
            }
        }
        if (!services.hasRight(right)) {
            explainRefusal(QStringLiteral("شما مجوز ") + (NewCreateAcc ? QStringLiteral("ساخت") : QStringLiteral("ویرایش"))
                           + QStringLiteral(" حساب را ندارید"));
            return;
        }
        if (!NewCreateAcc)
            id = quint32(m_table.value(QStringLiteral("id")).toLongLong());
        else if (Acc4DownSelect)
            id = quint32(key);
        else
            id = quint32(m_table.value(QStringLiteral("IDUp_New")).toLongLong());
    }
    // An id of 0 is accepted as the parent of a new top-level account, but it names no account to
    // edit.
    if (!NewCreateAcc && id == 0)
        return;
    const quint32 answer = services.PRO_ShowFrm_InsertEdit1Acc(NewCreateAcc, id);
    DBGrid_Main->setFocus();
    // On 0 the rows and the cursor stay as they are. Otherwise the cursor has to be set on the
    // answered id, since reload ends on the first row, and the tree is expanded so that the
    // account is shown.
    if (answer != 0) {
        reload();
        DBGrid_Main->dataModel()->expandAll();
        locate(answer);
    }
}

void TForm_CreateAcc_Tree::deleteCurrent(int work)
{
    if (!m_table.Active() || m_table.IsEmpty() || !m_hub.services().hasRight(3))
        return;
    const qint64 id = m_table.value(QStringLiteral("id")).toLongLong();
    // The place to return to is noted before the row disappears: the row before it, or its parent
    // when it is the first. From record 5 the cursor steps to 4, notes IdNew and goes back to 5,
    // so a refused deletion leaves it in place.
    qint64 previous = m_table.value(QStringLiteral("IDUp_New")).toLongLong();
    if (m_table.RecNo() > 1) {
        m_table.Prior();
        previous = m_table.value(QStringLiteral("IdNew")).toLongLong();
        m_table.Next();
    }
    if (!m_hub.services().PRO_Del1AccWithID(quint32(id), quint32(work)))
        return;
    DBGrid_Main->setFocus();
    reload();
    DBGrid_Main->dataModel()->expandAll();
    locate(previous);
}

// Reading a ticked row moves the table's cursor there, and it is not put back; a caller that needs
// the current row must read it beforehand.
QList<qint64> TForm_CreateAcc_Tree::selectedKeys()
{
    QList<qint64> keys;
    for (int recNo : DBGrid_Main->dataModel()->tickedRecNos()) {
        m_table.setRecNo(recNo);
        keys << m_table.value(QStringLiteral("IdNew")).toLongLong();
    }
    return keys;
}

void TForm_CreateAcc_Tree::moveSelected()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // The target is the current row, so it is read before selectedKeys moves the cursor.
    const qint64 target = m_table.value(QStringLiteral("IdNew")).toLongLong();
    QList<AccountTreeCommands::Row> rows;
    for (qint64 key : selectedKeys())
        rows << AccountTreeCommands::Row{key, 1};
    AccountTreeCommands commands(m_hub.environment(), m_hub.services());
    if (commands.move(target, rows) > 0) {
        reload();
        DBGrid_Main->dataModel()->expandAll();
        locate(target);
    }
}

void TForm_CreateAcc_Tree::setSelectedActivity(int visible)
{
    const QList<int> ticked = DBGrid_Main->dataModel()->tickedRecNos();
    // Returning here also guarantees that rows has a last entry for the locate at the end.
    if (ticked.isEmpty())
        return;
    const bool activate = visible == kActive;
    const QString question = activate ? QStringLiteral("حساب (های) انتخاب شده برای این دوره مالی فعال شود")
                                      : QStringLiteral("حساب (های) انتخاب شده برای این دوره مالی غیرفعال شود");
    if (!m_hub.prompts().ask(question, activate ? QStringLiteral("فعال سازی") : QStringLiteral("غیرفعال سازی"),
                             QStringLiteral("بله"), QStringLiteral("خیر"), mtConfirmation, true))
        return;
    QList<AccountTreeCommands::Row> rows;
    for (int recNo : ticked) {
        m_table.setRecNo(recNo);
        // The row's present VisableRow goes along with its key, so the command receives both the
        // state it has and, in visible, the one wanted.
        rows << AccountTreeCommands::Row{m_table.value(QStringLiteral("IdNew")).toLongLong(),
                                         m_table.value(QStringLiteral("VisableRow")).toInt()};
    }
    AccountTreeCommands(m_hub.environment(), m_hub.services()).setActivity(rows, visible);
    reload();
    DBGrid_Main->dataModel()->expandAll();
    locate(rows.last().key);
}

void TForm_CreateAcc_Tree::openImport(qint64 parent, const QString &parentName)
{
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kImportAccountsCode;
    request.pairs = NamedValues{{QStringLiteral("Ed_IDUp_In"), QString::number(parent)},
                                {QStringLiteral("Ed_Detail_UpStuff"), parentName}};
    m_hub.PRO_ShowForm(request);
}

void TForm_CreateAcc_Tree::importUnderCurrent()
{
    if (!m_table.Active() || m_table.IsEmpty() || m_table.value(QStringLiteral("Lv_Acc")).toInt() == 0)
        return;
    const qint64 id = m_table.value(QStringLiteral("id")).toLongLong();
    AccountServices &services = m_hub.services();
    // The right is tested first; the service is then asked with the arguments for creating below
    // this account, and the import form opens only on the answer 11.
    if (!services.hasRight(1) || services.PRO_TS4ShowFrm_InsertEdit1Acc(true, quint32(id)) != 11)
        return;
    openImport(id, m_table.value(QStringLiteral("FullName")).toString());
}

void TForm_CreateAcc_Tree::importIntoShownRows()
{
    // Empty, non-numeric or 0 text means the list has no account above it, so there is no parent
    // to import under. The name handed on comes from the record loaded below, not from a grid row.
    const qint64 top = intOr(Ed_IdUpAcc_In, 0);
    if (top == 0 || !m_hub.services().hasRight(1))
        return;
    AccountRecord &record = m_hub.record();
    record.loadAccount(top);
    // An account that is no longer there takes no import.
    if (record.Main1Acc.IdAcc != quint32(top))
        return;
    openImport(top, record.Main1Acc.Nm4Acc);
}

void TForm_CreateAcc_Tree::convertCodes()
{
    // An answer other than kNewCodeStructure leaves menu and rows untouched. After a conversion
    // the menu items are set again, because the conversion item depends on that same value, and
    // the rows are read with their codes.
    if (m_hub.services().PRO_UpDateNewCodeAcc(1) != kNewCodeStructure)
        return;
    updateDataItems();
    reload();
}

void TForm_CreateAcc_Tree::editIndexOfCurrent()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const qint64 id = m_table.value(QStringLiteral("id")).toLongLong();
    // Group rows carry no index of their own.
    if (id <= 0 || isGroupRow(id))
        return;
    if (!m_hub.PRO_EditShakhes4Acc(this, quint32(id), m_table.value(QStringLiteral("shakhes")).toLongLong()))
        return;
    reload();
    DBGrid_Main->dataModel()->expandAll();
    locate(id);
}

void TForm_CreateAcc_Tree::printTree()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(QStringLiteral("نمایش درختی چاپ شود"), QStringLiteral("چاپ"), QStringLiteral("بله"),
                             QStringLiteral("خیر"), mtConfirmation, true))
        return;
    GridPrinter printer(DBGrid_Main);
    printer.setTitle(windowTitle());
    printer.preview(this);
}

void TForm_CreateAcc_Tree::search()
{
    GridColumnSearch::run(DBGrid_Main, this);
}

// Returns an empty string when there are no rows to export. The expansion is not undone, so the
// tree stays fully open afterwards.
QString TForm_CreateAcc_Tree::exportGrid()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return {};
    // The sheet lists the whole tree, not only the nodes the user opened.
    DBGrid_Main->dataModel()->expandAll();
    return m_export.toXlsx(this, DBGrid_Main, QStringLiteral("TreeAcc"), QStringLiteral("نمایش حساب ها"), QString());
}

// Every opening reloads the rows, after the router wrote the named values.
void TForm_CreateAcc_Tree::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window
    // returns; reloading then would lose the user's cursor and open nodes.
    if (!event->spontaneous())
        open();
}

// The layout is saved while the table is still open, then the rows and their source are closed.
// The form can be shown again, because showEvent loads everything anew.
void TForm_CreateAcc_Tree::closeEvent(QCloseEvent *event)
{
    m_settings.save(this, DBGrid_Main);
    m_table.Close();
    m_source.Close();
    QWidget::closeEvent(event);
}

// Takes Insert away from the grid and hands it to the form's own key handler; returning true keeps
// the grid from acting on it as well.
bool TForm_CreateAcc_Tree::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// In view-only mode Insert and F2 explain why they cannot act, while Delete does nothing. Shift
// turns Insert into creating a child, and Ctrl turns F5 from showing all accounts into the report
// of the current one.
void TForm_CreateAcc_Tree::keyPressEvent(QKeyEvent *event)
{
    const bool edit = !viewOnly();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (edit)
            PRO_Show_CreateEdit_1Acc(true, shift);
        else
            explainRefusal(viewOnlyText());
        return;
    case Qt::Key_Delete:
        if (edit)
            deleteCurrent(kDelete);
        return;
    case Qt::Key_F2:
        if (edit)
            PRO_Show_CreateEdit_1Acc(false, false);
        else
            explainRefusal(viewOnlyText());
        return;
    case Qt::Key_F4:
        search();
        return;
    case Qt::Key_F5:
        if (event->modifiers() & Qt::ControlModifier)
            reportCurrent();
        else
            showAll();
        return;
    case Qt::Key_F11:
        printTree();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
