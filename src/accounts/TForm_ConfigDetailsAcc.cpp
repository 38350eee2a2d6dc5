/*
 * Fills a grid with the accounts below one chosen parent, lets the user change their particulars
 * there, and hands the whole table to AccountParticularsSaver. The path starts at the parent box:
 * its event filter calls pickParent(), which goes through chooseParent() to load(). The hidden
 * Ed_IdAccUp holds the parent id that load() reads, and m_table holds the rows with their unsaved
 * edits until a reload or a close. The grid's ticks decide which rows a bulk change touches. Keys
 * pressed in the grid pass the event filter first; keyPressEvent() takes those that reach the
 * form.
 */
#include "accounts/TForm_ConfigDetailsAcc.h"

#include "database/vocabulary/AccountPartyTypes.h"
#include "accounts/AccountParticularsSaver.h"
#include "shared/TAppDetail.h"
#include "hub/documents/EditingChain.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "accounts/AccountGridColumn.h"
#include "accounts/EditedRowPost.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/SameValueDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The hub is kept by reference and used by the commands long after construction, so it must
// outlive the form. The size set here is a starting size; showEvent() restores the stored settings
// later.
TForm_ConfigDetailsAcc::TForm_ConfigDetailsAcc(AccountHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub), m_export(hub.environment(), hub.prompts()),
      m_settings(hub.environment(), kFormNUpMenu, kFormNUpMenu)
{
    setObjectName(QStringLiteral("Form_ConfigDetailsAcc"));
    setWindowTitle(QStringLiteral("ویرایش مشخصات حساب ها"));
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 590);
}

// The grid has to exist before the double-click handler, the event filter and the menu are
// attached to it, which is why buildMenu() comes last.
void TForm_ConfigDetailsAcc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("سرگروه حساب"), this));
    Ed_AccUp = new QLineEdit(this);
    Ed_AccUp->setObjectName(QStringLiteral("Ed_AccUp"));
    Ed_AccUp->setReadOnly(true);
    // The box is read-only, so eventFilter() is free to turn clicks and keys on it into a call of
    // the account lookup.
    Ed_AccUp->installEventFilter(this);
    Ed_IdAccUp = new QLineEdit(this);
    Ed_IdAccUp->setObjectName(QStringLiteral("Ed_IdAccUp"));
    // Stays hidden because it is storage, not input: the parent id as text, empty until a parent
    // is chosen and again after the form closes.
    Ed_IdAccUp->hide();
    choice->addWidget(Ed_AccUp, 1);
    Lab_Status = new QLabel(QStringLiteral("---"), this);
    Lab_Status->setObjectName(QStringLiteral("Lab_Status"));
    choice->addWidget(Lab_Status);
    layout->addLayout(choice);
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(QStringLiteral("DBGrid_Main"));
    DataSet *source = &m_source;
    MemoryTable *table = &m_table;
    // Grid, table and source are set up together here, with the form's own members, so they live
    // as long as the form. load() later fills in the source's procedure and parameters and opens
    // the table.
    EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(source, table, DBGrid_Main, this, false, false, 2);
    DBGrid_Main->setGridColumns({accountGridColumn("Tick", QString(), 24, true, true), accountGridColumn("Shakhes", QStringLiteral("شاخص"), 70, true),
                                 accountGridColumn("nameacc", QStringLiteral("نام"), 200, true), accountGridColumn("CodeAcc", QStringLiteral("کد"), 110, true),
                                 accountGridColumn("AccStatusType_Str", QStringLiteral("نوع "), 120, true),
                                 accountGridColumn("MelliCode", QStringLiteral("شناسه ملی"), 110, false),
                                 accountGridColumn("EconomyID", QStringLiteral("شماره اقتصادی"), 110, false),
                                 accountGridColumn("PostCode", QStringLiteral("کدپستی"), 100, false),
                                 accountGridColumn("CardBank01", QStringLiteral("کارت بانکی 01"), 120, false),
                                 accountGridColumn("CardBank02", QStringLiteral("کارت بانکی 02"), 120, false),
                                 accountGridColumn("CardBank03", QStringLiteral("کارت بانکی 03"), 120, false),
                                 accountGridColumn("CardBank04", QStringLiteral("کارت بانکی 04"), 120, false)});
    layout->addWidget(DBGrid_Main, 1);
    List_AccStatusType = new QListWidget(this);
    List_AccStatusType->setObjectName(QStringLiteral("List_AccStatusType"));
    // The order of the names carries meaning: list row 0 is type 1. The handler below adds one to
    // the row, and showPartyTypeList() takes one off.
    List_AccStatusType->addItems(AccountPartyTypes::names());
    List_AccStatusType->hide();
    connect(List_AccStatusType, &QListWidget::itemActivated, this, [this] {
        setPartyType(List_AccStatusType->currentRow() + 1);
        List_AccStatusType->hide();
        DBGrid_Main->setFocus();
    });
    layout->addWidget(List_AccStatusType);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("ذخیره F5"), this);
    save->setObjectName(QStringLiteral("Bit_Save"));
    auto *close = new QPushButton(QStringLiteral("بستن Esc"), this);
    close->setObjectName(QStringLiteral("Bit_Close"));
    connect(save, &QPushButton::clicked, this, &TForm_ConfigDetailsAcc::saveEdits);
    auto *print = new QPushButton(QStringLiteral("چاپ F11"), this);
    print->setObjectName(QStringLiteral("Bit_Print"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(print, &QPushButton::clicked, this, &TForm_ConfigDetailsAcc::printRows);
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The type is chosen from the list and not typed, so a double click on that column opens the
    // list; on other columns this handler does nothing.
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, [this] {
        if (DBGrid_Main->currentFieldName() == QLatin1String("AccStatusType_Str"))
            showPartyTypeList();
    });
    DBGrid_Main->installEventFilter(this);
    buildMenu();
}

// The keys named in the captions are plain text and bind nothing. They work through gridKey() and
// tickKey(), so a changed shortcut has to be changed there as well as in its caption.
void TForm_ConfigDetailsAcc::buildMenu()
{
    PopupMenu_Grid = new QMenu(this);
    PopupMenu_Grid->setObjectName(QStringLiteral("PopupMenu_Grid"));
    connect(PopupMenu_Grid->addAction(QStringLiteral("ويرايش حساب Ctrl+F2")), &QAction::triggered, this,
            &TForm_ConfigDetailsAcc::editAccount);
    connect(PopupMenu_Grid->addAction(QStringLiteral("ساخت حساب Ctrl+Insert")), &QAction::triggered, this,
            &TForm_ConfigDetailsAcc::createAccount);
    connect(PopupMenu_Grid->addAction(QStringLiteral("گزارش حساب Ctrl+F5")), &QAction::triggered, this,
            &TForm_ConfigDetailsAcc::reportAccount);
    connect(PopupMenu_Grid->addAction(QStringLiteral("خروجی به اکسل")), &QAction::triggered, this,
            [this] { exportGrid(); });
    connect(PopupMenu_Grid->addAction(QStringLiteral("لغو انتخاب همه Ctrl+D")), &QAction::triggered, this,
            [this] { DBGrid_Main->dataModel()->clearTicks(); });
    connect(PopupMenu_Grid->addAction(QStringLiteral("انتخاب همه ردیف ها Ctrl+A")), &QAction::triggered, this,
            [this] { DBGrid_Main->dataModel()->tickAll(); });
    connect(PopupMenu_Grid->addAction(QStringLiteral("مقدار یکسان به ردیف های انتخاب شده")), &QAction::triggered,
            this, &TForm_ConfigDetailsAcc::setSameValueForSelected);
    // With this policy a right click emits customContextMenuRequested. For a scroll area the
    // position comes in viewport coordinates, so it is mapped from the viewport and not from the
    // grid.
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu_Grid->popup(DBGrid_Main->viewport()->mapToGlobal(p)); });
}

void TForm_ConfigDetailsAcc::showPartyTypeList()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // Types count from 1 and list rows from 0: a row with type 3 opens the list on row 2.
    List_AccStatusType->setCurrentRow(m_table.value(QStringLiteral("AccStatusType")).toInt() - 1);
    List_AccStatusType->show();
    List_AccStatusType->setFocus();
}

// Works on the column under the grid's cursor: it asks for one text and leaves the writing to
// fillSelected(). It stops without a question when there are no rows or the column cannot take
// typed text.
void TForm_ConfigDetailsAcc::setSameValueForSelected()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const QString field = DBGrid_Main->currentFieldName();
    // Handled ahead of the read-only test, because a type is a number and a name that must change
    // together. The list ends in setPartyType(), which writes both, to the ticked rows as well.
    if (field == QLatin1String("AccStatusType_Str")) {
        showPartyTypeList();
        return;
    }
    const int column = DBGrid_Main->columnOf(field);
    if (column < 0)
        return;
    const GridColumn &target = DBGrid_Main->dataModel()->column(column);
    if (target.ReadOnly || target.Checkbox)
        return;
    const QString answer = SameValueDialog::askForSelectedRows(
        DBGrid_Main, m_table.RecordCount(), DBGrid_Main->dataModel()->tickedCount(), target.Title,
        QStringLiteral("مقدار یکسان به ردیف های انتخاب شده"),
        QStringLiteral("برای ستون \"") + target.Title + QStringLiteral(" \" :"), true);
    // A blank answer means no change, so this command cannot empty a column. Spaces around the
    // text are cut: " 123 " is written as "123".
    if (!answer.trimmed().isEmpty())
        fillSelected(field, answer.trimmed());
}

// Moves the table's cursor to each ticked row in turn and posts it before going on, so a failure
// stops the run with the earlier rows already changed. With nothing ticked the loop does not run
// and the answer is true. The cursor stays on the last row visited.
bool TForm_ConfigDetailsAcc::fillSelected(const QString &fieldName, const QString &text)
{
    try {
        for (int recNo : DBGrid_Main->dataModel()->tickedRecNos()) {
            m_table.setRecNo(recNo);
            m_table.setValue(fieldName, text);
            m_table.Post();
        }
    } catch (const std::exception &e) {
        // The refused row goes back as it was; rows written before it keep
        // the value until the next save or reload.
        m_table.Cancel();
        m_hub.environment().reportError(&e, true, QStringLiteral("Writing one value into the rows failed"),
                                        QStringLiteral("TForm_ConfigDetailsAcc"));
        return false;
    }
    return true;
}

QString TForm_ConfigDetailsAcc::printTitle() const
{
    return QStringLiteral("گزارش حساب ها ") + QStringLiteral("حساب : ") + Ed_AccUp->text() + QLatin1Char('\n')
        + QStringLiteral("تاریخ گزارش: ") + m_hub.environment().details().Tarikh_Main;
}

void TForm_ConfigDetailsAcc::printRows()
{
    // Without this test the user would be asked to confirm a print with no rows in it.
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(QStringLiteral("گزارش چاپ شود"), QStringLiteral("چاپ"), QStringLiteral("بله"),
                             QStringLiteral("خیر"), mtConfirmation, true))
        return;
    GridPrinter printer(DBGrid_Main);
    printer.setTitle(printTitle());
    printer.setPageHeader(QString());
    printer.setPageFooter(QString());
    if (!printer.preview(this))
        m_hub.prompts().tell(QStringLiteral("خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"),
                             QStringLiteral("خطا"), QStringLiteral("بازگشت"), mtError);
}

// Passes the parent's id in its heading, where printTitle() uses the parent's name. The answer is
// empty when there are no rows to write.
QString TForm_ConfigDetailsAcc::exportGrid()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return {};
    return m_export.toXlsx(this, DBGrid_Main, QStringLiteral("ConfigAcc_Acc"),
                           QStringLiteral("سرگروه حساب: ") + Ed_IdAccUp->text(),
                           QStringLiteral("تاریخ: ") + m_hub.environment().details().Tarikh_Main);
}

void TForm_ConfigDetailsAcc::chooseParent(qint64 id, const QString &name)
{
    // Read before the box is overwritten, to see whether the parent really changes. Choosing 120
    // while the box holds "120" loads nothing, so the edits in the grid survive; from an empty box
    // the same choice loads.
    const QString before = Ed_IdAccUp->text();
    Ed_IdAccUp->setText(QString::number(id));
    Ed_AccUp->setText(name);
    if (id != 0 && Ed_IdAccUp->text() != before)
        load();
}

// The lookup answers through the hub's own state: a flag for whether a row was taken, and a record
// holding it. The flag has to be tested first, since the record alone does not tell a new choice
// from none.
void TForm_ConfigDetailsAcc::pickParent()
{
    AccountHub::PickRequest request;
    request.subAcc = 2;
    request.visible = 1;
    m_hub.PRO_Views_Acc(request);
    if (m_hub.SelectNewRow_From_ViewForms)
        chooseParent(m_hub.record().Main1Acc.IdAcc, m_hub.record().Main1Acc.Nm4Acc);
}

void TForm_ConfigDetailsAcc::load()
{
    Lab_Status->setText(QStringLiteral("---"));
    // Closed before anything else, so that neither a missing parent nor a failed call leaves the
    // former parent's rows on screen under the new name.
    m_table.Close();
    const qint64 parent = Ed_IdAccUp->text().toLongLong();
    if (parent == 0)
        return;
    try {
        // Set again on each load, together with the procedure and its parameters, so the call uses
        // the connection and the year that the hub holds at this moment.
        m_source.setCaller(&m_hub.environment().connection());
        m_source.setProcedure(QStringLiteral("AC_ConfigDetailAcc"));
        m_source.Parameters() = {{QStringLiteral("@Id_GroupAcc"), 0},
                                 {QStringLiteral("@Id_AccUp"), parent},
                                 {QStringLiteral("@SubAcc_In"), 1},
                                 {QStringLiteral("@VisableRow_In"), 1},
                                 {QStringLiteral("@IDYears_In"), m_hub.environment().details().YearsID}};
        m_table.Open();
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, QStringLiteral("Loading the accounts failed"),
                                        QStringLiteral("TForm_ConfigDetailsAcc"));
    }
}

// Writes the number and its display name side by side; changing one without the other would make
// the grid show a type different from the stored one.
void TForm_ConfigDetailsAcc::setPartyType(int type)
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // Ticks win over the cursor: with rows 2 and 5 ticked and the cursor on row 7, rows 2 and 5
    // change and row 7 does not. The row numbers are taken before the loop, which moves the cursor
    // itself.
    QList<int> targets = DBGrid_Main->dataModel()->tickedRecNos();
    if (targets.isEmpty())
        targets << m_table.RecNo();
    for (int recNo : targets) {
        m_table.setRecNo(recNo);
        m_table.setValue(QStringLiteral("AccStatusType"), type);
        m_table.setValue(QStringLiteral("AccStatusType_Str"), AccountPartyTypes::nameOf(type));
        m_table.Post();
    }
}

// Asks, saves, then reloads. Answering no skips the save but still reaches load(), so it discards
// the edits; a missing right or a failed save returns early and keeps them.
void TForm_ConfigDetailsAcc::saveEdits()
{
    if (m_table.Active() && !m_table.IsEmpty()
        && m_hub.prompts().ask(QStringLiteral("ویرایش ها ذخیره شود"), QStringLiteral("ذخیره"), QStringLiteral("بله"),
                               QStringLiteral("خیر"), mtWarning, true)) {
        QString error;
        switch (AccountParticularsSaver(m_hub.environment(), m_hub.services()).save(m_table, &error)) {
        case AccountParticularsSaver::Result::Saved:
            Lab_Status->setText(QStringLiteral("ویرایش ها ذخیره شد"));
            break;
        case AccountParticularsSaver::Result::NoRight:
            return;   // the edits stay for a user who may save them
        case AccountParticularsSaver::Result::Failed:
            // The user's edits stay cached so that nothing typed is lost;
            // they are saved again or dropped by the next load.
            Lab_Status->setText(QStringLiteral("خطا: ") + error);
            return;
        }
    }
    // load() resets the label to "---", so the text is kept aside and put back; otherwise the
    // message of a successful save would vanish at once.
    const QString status = Lab_Status->text();
    load();
    Lab_Status->setText(status);
}

// Ctrl+A and Ctrl+D work on the ticks, not on the grid's cell selection.
bool TForm_ConfigDetailsAcc::tickKey(const QKeyEvent *event)
{
    // An exact comparison: Ctrl+Shift+A is not taken here and goes on to the other handlers.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    if (event->key() == Qt::Key_A)
        DBGrid_Main->dataModel()->tickAll();
    else if (event->key() == Qt::Key_D)
        DBGrid_Main->dataModel()->clearTicks();
    else
        return false;
    return true;
}

quint32 TForm_ConfigDetailsAcc::currentAccount() const
{
    if (!m_table.Active() || m_table.IsEmpty())
        return 0;
    // Negative ids become 0, the value for no account. Cast directly, -1 would turn into
    // 4294967295 and look like a real id.
    return quint32(qMax<qint64>(0, m_table.value(QStringLiteral("Id_Acc")).toLongLong()));
}

void TForm_ConfigDetailsAcc::editAccount()
{
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(false, currentAccount());
}

void TForm_ConfigDetailsAcc::createAccount()
{
    m_hub.services().PRO_CreateEditAcc_From_WorkAcc(true, currentAccount());
}

void TForm_ConfigDetailsAcc::reportAccount()
{
    // The report needs a route set by the owner, a current account and a level of at least 1; if
    // one is missing the command does nothing.
    if (!m_route || currentAccount() < 1 || m_table.value(QStringLiteral("Lv_Acc")).toInt() < 1)
        return;
    m_route(kAccountReportCode, QStringLiteral("گزارش حساب"), int(currentAccount()));
}

// The answer decides whether the cursor may move: on false, Enter and Down stay on the row.
bool TForm_ConfigDetailsAcc::postCurrent()
{
    return EditedRowPost::post(m_table, m_hub.prompts());
}

bool TForm_ConfigDetailsAcc::gridKey(const QKeyEvent *event)
{
    // Qt marks keys of the numeric pad with their own modifier. With it removed, Enter on the pad
    // counts as a plain key and Ctrl+Insert on the pad as a Ctrl key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_F2: editAccount(); return true;
        case Qt::Key_Insert: createAccount(); return true;
        case Qt::Key_F5: reportAccount(); return true;
        default: return false;
        }
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (postCurrent())
            DBGrid_Main->moveToNextCell();
        return true;
    case Qt::Key_Down:
        // Record numbers run up to RecordCount(), so on the last row Down posts the edit and
        // stays. With 10 rows it moves from 9 to 10 and no further.
        if (postCurrent() && m_table.Active() && m_table.RecNo() < m_table.RecordCount())
            m_table.setRecNo(m_table.RecNo() + 1);
        return true;
    // Swallowed, so plain Insert does not reach the grid's own key handling.
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

bool TForm_ConfigDetailsAcc::eventFilter(QObject *watched, QEvent *event)
{
    // Keys on the parent box open the lookup instead of typing, with Tab let through so that the
    // focus can move on.
    if (watched == Ed_AccUp && (event->type() == QEvent::MouseButtonRelease
                                || (event->type() == QEvent::KeyPress
                                    && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Tab))) {
        pickParent();
        return true;
    }
    // Returning true keeps the event from the grid, whose own Ctrl+A would select cells. A key
    // that neither handler takes goes on to the grid as usual.
    if (watched == DBGrid_Main && event->type() == QEvent::KeyPress
        && (tickKey(static_cast<QKeyEvent *>(event)) || gridKey(static_cast<QKeyEvent *>(event))))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm_ConfigDetailsAcc::keyPressEvent(QKeyEvent *event)
{
    // Must stand before the next test, which looks at F5 without its modifiers and would save on
    // Ctrl+F5.
    if (event->key() == Qt::Key_F5 && event->modifiers() & Qt::ControlModifier) {
        reportAccount();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        saveEdits();
        return;
    }
    if (event->key() == Qt::Key_F11) {
        printRows();
        return;
    }
    // While the type list is showing, Escape does not close the form.
    if (event->key() == Qt::Key_Escape && !List_AccStatusType->isVisible()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_ConfigDetailsAcc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for instance after minimising. Restoring on
    // those would undo column or size changes made since the form was opened.
    if (!event->spontaneous())
        m_settings.restore(this, DBGrid_Main);
}

void TForm_ConfigDetailsAcc::closeEvent(QCloseEvent *event)
{
    // Counterpart of the restore in showEvent(). The ticks and rows are dropped after it, so the
    // form keeps no data while closed.
    m_settings.save(this, DBGrid_Main);
    DBGrid_Main->dataModel()->clearTicks();
    m_table.Close();
    m_source.Close();
    // The rows are gone: the next opening starts without a parent, so that
    // choosing the same one loads it again.
    Ed_IdAccUp->clear();
    Ed_AccUp->clear();
    Lab_Status->setText(QStringLiteral("---"));
    QWidget::closeEvent(event);
}
