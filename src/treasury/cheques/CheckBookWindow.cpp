/*
 * Shows the cheque leaves of one bank in a grid and lets the user create, void, re-activate,
 * delete and print them. refresh fills m_table for the bank that bank() gives, and the row actions
 * read their leaf from the current row of that table. Database actions get a short-lived
 * CheckBookSheets from sheets(), ask and report through m_prompts, and reload the list after a
 * change. The new-book panel floats over the window, and while it is visible Escape and F5 act on
 * it instead of on the list. The first show clears the window and restores its settings, and
 * closing saves them.
 */
#include "treasury/cheques/CheckBookWindow.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// The rights column that sheets() asks about for every right it checks.
const QString kRightsColumn = u"StrCheckOut"_s;
// Position in m_gridColumns counted from 0: serial 0, date 1, receiver account 2, receiver name 3.
// A column inserted before it moves the footer text of refresh to the wrong place unless this
// follows.
constexpr int kReceiverNameColumn = 3;

} // namespace

GridColumn CheckBookWindow::listColumn(const char *field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

CheckBookWindow::CheckBookWindow(AccountHub &hub, HubRecords &records, HubPickers *pickers, const Variant &variant,
                                 QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_serialWidth(variant.serialWidth)
{
    setWindowTitle(u"دسته چک پرداختی"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Only the recipe is stored here; context() runs it at the first action that needs the
    // database.
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
    buildUi(variant);
    // The minimum comes to 1010 by 605, the same as the starting size, so the window can grow but
    // not shrink.
    setMinimumSize(985 + 25, 500 + 105);
    resize(1010, 605);
}

CheckBookWindow::~CheckBookWindow() = default;

void CheckBookWindow::buildUi(const Variant &variant)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    // The grid has to exist before the next line can put it into the layout.
    buildGrid(variant);
    layout->addWidget(DBGrid_View, 1);
    layout->addWidget(buildButtons());
    // The panel is a child of the window but gets no place in the layout, so it can lie over the
    // other widgets; openNewBook positions it by hand.
    buildNewBookPanel(variant);
    // Comes after buildGrid because the menu attaches itself to DBGrid_View.
    buildGridMenu();
}

// The bank's row with the new-book button, and the technical panel that
// holds what the bank's lookup fills and the window keeps out of sight.
QWidget *CheckBookWindow::buildTop()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // Left empty here, as is m_technicalArea apart from the technical widgets, so that the bank's
    // own fields can be put into it.
    m_bankArea = new QHBoxLayout;
    row->addLayout(m_bankArea, 3);
    Bit_NewCheckBook = button("Bit_NewCheckBook", u"تعریف دسته چک Ctrl+Scape"_s, panel);
    connect(Bit_NewCheckBook, &QPushButton::clicked, this, &CheckBookWindow::openNewBook);
    row->addWidget(Bit_NewCheckBook);
    row->addStretch(1);

    Panel1 = new QWidget(panel);
    Panel1->setObjectName(u"Panel1"_s);
    m_technicalArea = new QHBoxLayout(Panel1);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, Panel1);
    Label_Tel = label("Label_Tel", u"---"_s, Panel1);
    Label_Address = label("Label_Address", u"---"_s, Panel1);
    QPushButton *f4 = button("Bit_F4", u"جستجو در جدول F4"_s, Panel1);
    QPushButton *view = button("Bit_View", u"F5"_s, Panel1);
    // The list type is spelled out because labels and buttons have different pointer types and a
    // plain braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_ViewAccFee, Label_Tel, Label_Address, f4, view})
        m_technicalArea->addWidget(w);
    connect(f4, &QPushButton::clicked, this, &CheckBookWindow::searchColumn);
    connect(view, &QPushButton::clicked, this, &CheckBookWindow::refresh);
    // The two buttons on this panel are hidden with it; their actions stay reachable through F4
    // and F5 in keyPressEvent.
    Panel1->hide();
    return panel;
}

void CheckBookWindow::buildGrid(const Variant &variant)
{
    DBGrid_View = new DBGridEh(this);
    DBGrid_View->setObjectName(u"DBGrid_View"_s);
    DBGrid_View->installEventFilter(this);
    DBGrid_View->setSearchPanelVisible(true);
    GridColumn fee = listColumn("Fee", u"مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    fee.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The order here fixes the order on screen, and kReceiverNameColumn depends on it. The two
    // receiver columns come from the variant, the others are the same for every variant.
    m_gridColumns = {listColumn("SerialCheck", u"شماره"_s, 90),
                     listColumn("WorkDate", u"سررسيد"_s, 80),
                     variant.receiverAccount,
                     variant.receiverName,
                     fee,
                     listColumn("SayyadNum", u"صیاد"_s, 130),
                     listColumn("CommericalType_Str", u"ماهیت"_s, 70),
                     listColumn("Str_Status", u"آخرین وضعيت|نوع"_s, 80),
                     listColumn("DateLastWork", u"آخرین وضعيت|تاریخ"_s, 80),
                     listColumn("Explanation", u"توضیح"_s, 150)};
    // Void leaves are drawn white on fuchsia.
    DBGrid_View->setItemDelegate(new GridRowDelegate(
        [](const MemoryTable &table, int pos, const QString &) {
            GridRowLook look;
            // The colour follows the leaf's own status in CheckBookStatus, not the last status of
            // the cheque shown in the list.
            if (GridRowDelegate::number(table, pos, u"CheckBookStatus"_s) == CheckBookSheets::kVoid) {
                look.text = look.selectedText = QColor(Qt::white);
                look.background = QColor(Qt::magenta);
                // The darker shade keeps a selected void leaf distinguishable from the unselected
                // void leaves around it.
                look.selectedBackground = QColor(Qt::magenta).darker(130);
            }
            return look;
        },
        DBGrid_View));
}

void CheckBookWindow::buildGridMenu()
{
    PopupMenu_Grid = new QMenu(this);
    PopupMenu_Grid->setObjectName(u"PopupMenu_Grid"_s);
    // Adds an entry, names its action and connects it; act is generic so that each entry can bring
    // its own lambda.
    const auto item = [this](const char *name, const QString &text, auto act) {
        QAction *a = PopupMenu_Grid->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, act);
    };
    // Voiding and its reversal share changeStatus and differ only in the target status.
    item("N_Abolition", u"ابطال چک"_s, [this] { changeStatus(CheckBookSheets::kVoid); });
    item("N_ReturnAbolition", u"برگشت از ابطال"_s, [this] { changeStatus(CheckBookSheets::kUsable); });
    item("N2", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); });
    DBGrid_View->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the requested position in the coordinates of its viewport, so the
    // viewport and not the grid must map it to the screen.
    connect(DBGrid_View, &QWidget::customContextMenuRequested, PopupMenu_Grid,
            [this](const QPoint &at) { PopupMenu_Grid->popup(DBGrid_View->viewport()->mapToGlobal(at)); });
}

QWidget *CheckBookWindow::buildNewBookPanel(const Variant &variant)
{
    Panel_NewCheckBook = new QWidget(this);
    Panel_NewCheckBook->setObjectName(u"Panel_NewCheckBook"_s);
    Panel_NewCheckBook->setAutoFillBackground(true);
    auto *grid = new QGridLayout(Panel_NewCheckBook);
    // These two fields only repeat the chosen bank, under the object names the variant asks for;
    // openNewBook fills them.
    m_bankIndexCopy = edit(variant.bankIndexCopy, Panel_NewCheckBook, 7);
    m_bankNameCopy = edit(variant.bankNameCopy, Panel_NewCheckBook, 40);
    for (QLineEdit *e : {m_bankIndexCopy, m_bankNameCopy})
        e->setReadOnly(true);
    Ed_CheckSerial01 = edit("Ed_CheckSerial01", Panel_NewCheckBook);
    Ed_Counter4CheckBook = edit("Ed_Counter4CheckBook", Panel_NewCheckBook, 3);
    for (QLineEdit *e : {Ed_CheckSerial01, Ed_Counter4CheckBook}) {
        // Lets through digits or an empty field, with no check of size: "99999999999" can be typed
        // and is only refused by readRange when the serial is read as 32 bits.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
        // Enter and the arrow keys move between the two fields through eventFilter, which sees
        // nothing without this.
        e->installEventFilter(this);
    }
    Bit_Save = button("Bit_Save", u"ایجاد برگه چک F5"_s, Panel_NewCheckBook);
    Bit_CloseNewCheck = button("Bit_CloseNewCheck", u"برگشت Esc"_s, Panel_NewCheckBook);
    connect(Bit_Save, &QPushButton::clicked, this, &CheckBookWindow::createSheets);
    connect(Bit_CloseNewCheck, &QPushButton::clicked, this, &CheckBookWindow::closeNewBook);
    grid->addWidget(new QLabel(u"ایجاد ردیف برگه چک برای"_s, Panel_NewCheckBook), 0, 0);
    grid->addWidget(m_bankIndexCopy, 0, 1);
    grid->addWidget(m_bankNameCopy, 0, 2);
    grid->addWidget(new QLabel(u"از شماره"_s, Panel_NewCheckBook), 1, 0);
    grid->addWidget(Ed_CheckSerial01, 1, 1, 1, 2);
    grid->addWidget(new QLabel(u"تعداد برگه"_s, Panel_NewCheckBook), 2, 0);
    grid->addWidget(Ed_Counter4CheckBook, 2, 1);
    grid->addWidget(Bit_Save, 3, 1);
    grid->addWidget(Bit_CloseNewCheck, 3, 2);
    Panel_NewCheckBook->hide();
    return Panel_NewCheckBook;
}

QWidget *CheckBookWindow::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_Del = button("Bit_Del", u"حذف F8"_s, panel);
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, panel);
    Bit_PrintLastWorkCheck = button("Bit_PrintLastWorkCheck", u"چاپ چک F10"_s, panel);
    Bit_Abolition = button("Bit_Abolition", u"ابطال چک"_s, panel);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    // The same method prints and designs; the flag tells m_listPrint which of the two is wanted.
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printList(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printList(true); });
    connect(Bit_Del, &QPushButton::clicked, this, &CheckBookWindow::deleteSelected);
    connect(Bit_PrintLastWorkCheck, &QPushButton::clicked, this, &CheckBookWindow::printCheque);
    connect(Bit_Abolition, &QPushButton::clicked, this, [this] { changeStatus(CheckBookSheets::kVoid); });
    for (QPushButton *b : {Bit_Abolition, Bit_PrintLastWorkCheck, Bit_DesignPrint, Bit_Del, Bit_Print})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(Bit_Exit);
    return panel;
}

void CheckBookWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window can be shown again after being hidden. Without this guard the second show would
    // wipe the chosen bank and the loaded list.
    if (m_shown)
        return;
    m_shown = true;
    // cleanAll clears the bank as well, so it has to run before startBank.
    cleanAll();
    startBank();
    FormSettings(m_hub.environment(), kFormCode, kFormCode).restore(this, DBGrid_View);
}

void CheckBookWindow::closeEvent(QCloseEvent *event)
{
    DBGrid_View->clearSelection();
    // Uses the same form code as the restore in showEvent; with different codes the saved layout
    // would not be found again.
    FormSettings(m_hub.environment(), kFormCode, kFormCode).save(this, DBGrid_View);
    QWidget::closeEvent(event);
}

void CheckBookWindow::cleanAll()
{
    clearBank();
    Ed_CheckSerial01->clear();
    Ed_Counter4CheckBook->clear();
    Label_Address->setText(u"---"_s);
    Label_Tel->setText(u"---"_s);
    Label_ViewAccFee->setText(u"0"_s);
    // With the table closed selectedLeaf answers false, so the row actions do nothing until
    // refresh has loaded a bank.
    m_table.Close();
    Panel_NewCheckBook->hide();
}

DocumentEngineContext *CheckBookWindow::context()
{
    // Made once and then kept. If the maker yields nothing, the next call tries again, and the
    // callers have to cope with null.
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return m_ctx.get();
}

// The rules over the window's context, with the user's paid-cheque rights.
std::unique_ptr<CheckBookSheets> CheckBookWindow::sheets()
{
    DocumentEngineContext *ctx = context();
    if (!ctx)
        return nullptr;
    // The callback keeps a bare pointer to the context that m_ctx holds, so the returned object
    // must not outlive it; the handlers here use it as a local. Only the answer 1 grants a right,
    // and a missing rights source grants none.
    return std::make_unique<CheckBookSheets>(ctx->db, ctx->caller, ctx->app.UserID, [ctx](quint16 right) {
        return ctx->rights && ctx->rights->PRO_GetStatusOneCol_OfTableK(int(ctx->app.UserID), kRightsColumn, right) == 1;
    });
}

void CheckBookWindow::tell(const QString &text, const QString &caption, const QString &button)
{
    // Without a message prompt the text is dropped and the caller goes on as if it had been shown.
    if (m_prompts.message)
        m_prompts.message(text, caption, button, mtError);
}

bool CheckBookWindow::ask(const QString &text, const QString &caption, bool yesFocused)
{
    // Only mrOk counts as yes; any other answer, or a missing prompt, counts as no and leaves the
    // data unchanged. Re-activation passes true for yesFocused, voiding and deleting pass false.
    return m_prompts.question
           && m_prompts.question(text, caption, u"خیر"_s, u"بله"_s, mtWarning, yesFocused ? 1 : 2) == mrOk;
}

void CheckBookWindow::report(const std::exception &e, const QString &english, const QString &where)
{
    if (m_prompts.reportError)
        m_prompts.reportError(&e, true, english, where);
}

void CheckBookWindow::refresh()
{
    // Closed before anything can go wrong, so a missing bank, a missing context or a failed query
    // leaves an empty list and not the leaves of the previous bank.
    m_table.Close();
    const CheckBookSheets::Bank chosen = bank();
    if (chosen.account <= 0)
        return;
    auto rules = sheets();
    if (!rules)
        return;
    try {
        m_table.load(rules->list(chosen));
    } catch (const std::exception &e) {
        report(e, u"Listing the cheque-book leaves failed"_s, u"Bit_ViewClick"_s);
        return;
    }
    // The grid is bound to m_table once; later loads refill the same table.
    if (!DBGrid_View->table())
        DBGrid_View->setTable(&m_table);
    DBGrid_View->setGridColumns(m_gridColumns);
    // "جمع" under the receiver's name, beside the sum of the amounts.
    DBGrid_View->dataModel()->setFooterTextOf(m_gridColumns.at(kReceiverNameColumn).FieldName, u"جمع"_s);
}

void CheckBookWindow::openNewBook()
{
    // A book belongs to a bank, so the panel does not open before one is chosen.
    if (bank().account <= 0)
        return;
    if (width() < 970)
        resize(1010, height());
    Panel_NewCheckBook->move(140, 15);
    Panel_NewCheckBook->adjustSize();
    Panel_NewCheckBook->show();
    // Without this the panel could stay hidden behind the grid, as no layout keeps the two apart.
    Panel_NewCheckBook->raise();
    m_bankIndexCopy->setText(bankIndex());
    m_bankNameCopy->setText(bankName());
    // The figures of the previous book must not be taken over by accident for the next one.
    Ed_CheckSerial01->clear();
    Ed_Counter4CheckBook->clear();
    Ed_CheckSerial01->setFocus();
}

void CheckBookWindow::closeNewBook()
{
    Panel_NewCheckBook->hide();
    DBGrid_View->setFocus();
}

void CheckBookWindow::createSheets()
{
    CheckBookSheets::Range range;
    // Every answer but Ok leaves the panel open with its entries, so the user can correct them;
    // Nothing does so without a message.
    switch (CheckBookSheets::readRange(Ed_CheckSerial01->text(), Ed_Counter4CheckBook->text(), range,
                                             m_serialWidth)) {
    case CheckBookSheets::RangeCheck::Nothing:
        return;
    case CheckBookSheets::RangeCheck::NotNumber:
        tell(u"شماره چک و تعداد برگه باید عدد باشد"_s, u"خطا"_s);
        return;
    case CheckBookSheets::RangeCheck::TooMany:
        tell(CheckBookSheets::tooManyText(), u"خطا"_s);
        return;
    case CheckBookSheets::RangeCheck::Ok:
        break;
    }
    auto rules = sheets();
    if (!rules)
        return;
    try {
        // Tested before the question, so the user is not asked to confirm a book that cannot be
        // made.
        if (const auto used = rules->usedSerial(range)) {
            tell(CheckBookSheets::usedSerialText(*used), u"خطای شماره چک"_s);
            return;
        }
    } catch (const std::exception &e) {
        report(e, u"Testing the serials of the new book failed"_s, u"Bit_SaveClick"_s);
        return;
    }
    // Takes the serial as typed, leading zeros included, while the end of the range is calculated.
    const QString question = CheckBookSheets::confirmationText(range, bankName(), Ed_CheckSerial01->text());
    if (!m_prompts.question
        || m_prompts.question(question, u"دسته چک"_s, u"خیر"_s, u"ایجاد"_s, mtConfirmation, 1) != mrOk)
        return;
    // m_ctx can be used directly in here because sheets() returned an object, which it does only
    // with a context.
    try {
        // The creation tests the serials again inside its transaction:
        // another workstation may have made one of them meanwhile.
        if (const auto used = rules->create(bank(), range, m_ctx->app.Tarikh_Main)) {
            // The panel stays open so that another first serial can be entered.
            tell(CheckBookSheets::usedSerialText(*used), u"خطای شماره چک"_s);
            return;
        }
    } catch (const std::exception &e) {
        // Nothing was written; the window goes back to the list all the same.
        report(e, u"Creating the cheque-book leaves failed"_s, u"Bit_SaveClick"_s);
    }
    closeNewBook();
    refresh();
}

// The selected leaf, when the list holds one.
bool CheckBookWindow::selectedLeaf() const
{
    // Guards every row action, since the values are read from the table's current row.
    return m_table.Active() && !m_table.IsEmpty() && m_table.RecNo() > 0;
}

void CheckBookWindow::changeStatus(int target)
{
    if (!selectedLeaf())
        return;
    auto rules = sheets();
    if (!rules)
        return;
    const QString serial = m_table.value(u"SerialCheck"_s).toString();
    // Two different statuses are compared: CheckBookStatus is the leaf's own, Id_Status the listed
    // one that must be 5 for voiding. A leaf with 11 and 5 can be voided, one with 13 can only be
    // made usable.
    switch (rules->statusVerdict(target, m_table.value(u"CheckBookStatus"_s).toInt(),
                                 m_table.value(u"Id_Status"_s).toInt())) {
    case CheckBookSheets::Verdict::Ignore:
        return;
    case CheckBookSheets::Verdict::NotAtCashBox:
        tell(CheckBookSheets::notAtCashBoxText(), u"غیرمجاز"_s);
        return;
    case CheckBookSheets::Verdict::NoRight:
        tell(CheckBookSheets::noRightText(CheckBookSheets::kEditRight), u"خطا"_s);
        return;
    case CheckBookSheets::Verdict::Ask:
        break;
    }
    // Picks both the caption and the focused answer: yes for making usable, no for voiding.
    const bool usable = target == CheckBookSheets::kUsable;
    if (!ask(CheckBookSheets::statusQuestion(target, serial, bankName()), usable ? u"فعال"_s : u"ابطال"_s, usable))
        return;
    try {
        // A refusal by the procedure gives no message; the list simply stays as it was.
        if (rules->setStatus(m_table.value(u"Id"_s).toLongLong(), target, m_ctx->app.Tarikh_Main))
            refresh();
    } catch (const std::exception &e) {
        report(e, u"Changing the leaf status failed"_s, u"Bit_AbolitionClick"_s);
    }
}

void CheckBookWindow::deleteSelected()
{
    if (!selectedLeaf())
        return;
    auto rules = sheets();
    if (!rules)
        return;
    // Asked before remove, which answers false for a missing right too. After this test its false
    // can be told to the user as a leaf that carries an operation.
    if (!rules->mayDelete()) {
        tell(CheckBookSheets::noRightText(CheckBookSheets::kDeleteRight), u"خطا"_s);
        return;
    }
    // The last argument keeps the focus away from yes, so a hasty Enter does not delete the leaf.
    if (!ask(CheckBookSheets::deleteQuestion(m_table.value(u"SerialCheck"_s).toString(), bankName()), u"پاک"_s,
             false))
        return;
    try {
        if (!rules->remove(m_table.value(u"Id"_s).toLongLong())) {
            tell(CheckBookSheets::carriesOperationText(), u"خطا در پاک شدن"_s, u"بستن"_s);
            return;
        }
    } catch (const std::exception &e) {
        report(e, u"Deleting the leaf failed"_s, u"Bit_DelClick"_s);
        return;
    }
    // Reached only after a successful deletion; the refusal and the failure return earlier and
    // leave the list and its selection alone.
    refresh();
}

void CheckBookWindow::printList(bool design)
{
    // Designing the print also needs a selected leaf, since both buttons pass through this test.
    if (!selectedLeaf() || !m_listPrint)
        return;
    m_listPrint(m_table, u"گزارش دسته چک بانک  :  "_s + bankName(), design);
}

void CheckBookWindow::printCheque()
{
    if (!selectedLeaf() || !m_chequePrint)
        return;
    const qint64 row = m_table.value(u"IDRowCheck"_s).toLongLong();
    // A leaf without a cheque has no row number to print; a value that converts to 0 ends here
    // silently.
    if (row >= 1)
        m_chequePrint(row);
}

void CheckBookWindow::searchColumn()
{
    // The search runs in the column the cursor stands in; a negative index means there is no such
    // column.
    const int c = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    if (c < 0 || !m_table.Active())
        return;
    const GridColumn &target = DBGrid_View->dataModel()->column(c);
    ColumnSearchBox::search(DBGrid_View->dataModel(), m_table.RecordCount(), target.FieldName, target.Title, this);
}

bool CheckBookWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Only the two entry fields of the new-book panel get special keys; the grid is filtered as
    // well, but its keys go on unchanged.
    if (watched == Ed_CheckSerial01 || watched == Ed_Counter4CheckBook) {
        const int k = key->key();
        // Leads from the serial to the count and from the count to the save button, which gets the
        // focus but is not pressed.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            (watched == Ed_CheckSerial01 ? Ed_Counter4CheckBook : static_cast<QWidget *>(Bit_Save))->setFocus();
            return true;
        }
        // Goes to the serial from either field, so in the serial field itself it changes nothing.
        if (k == Qt::Key_Up) {
            Ed_CheckSerial01->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CheckBookWindow::keyPressEvent(QKeyEvent *event)
{
    // Combinations with Shift, Ctrl or Alt are left to the base class, so that Ctrl+F5, for
    // example, does not count as F5.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Read once, before any action: closing the panel must not make the same key press act on the
    // window as well.
    const bool panel = Panel_NewCheckBook->isVisible();
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape first closes the panel and only the next press closes the window. The cast to
        // void gives both branches the same type, since close() returns a value.
        panel ? closeNewBook() : void(close());
        return;
    case Qt::Key_F5:
        // F5 is the save key while the panel is open and the reload key otherwise.
        panel ? createSheets() : refresh();
        return;
    case Qt::Key_F4:
        // While the panel is open this key and F8, F10 and F11 are swallowed, so no leaf behind
        // the panel is deleted or printed by mistake.
        if (!panel)
            searchColumn();
        return;
    case Qt::Key_F8:
        if (!panel)
            deleteSelected();
        return;
    case Qt::Key_F10:
        if (!panel)
            printCheque();
        return;
    case Qt::Key_F11:
        if (!panel)
            printList(false);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
