/*
 * Shows detail accounts in an editable grid, all of them or those below one parent, and saves the
 * table through DetailParticularsSaver. Each opening runs load() from showEvent(); after that
 * chooseParent() reloads when the parent changes, and afterEditor() when the account editor
 * answers with an id. The hidden Ed_AccID holds the parent id, read through parentId(), where 0
 * stands for no parent. The party type is edited in a combo box laid over the cell:
 * showPartyTypes() opens it and closePartyTypes() writes the choice back. Edits stay in m_table
 * until they are saved or a reload replaces them.
 */
#include "accounts/TForm_ConfigTafsili.h"

#include "accounts/AccountGridColumn.h"
#include "accounts/EditedRowPost.h"
#include "accounts/AccountLinkKeys.h"
#include "accounts/DetailParticularsSaver.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "shared/TAppDetail.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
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

// The stored type is the position plus one: type 1 is the first entry, type 6 the last. Order and
// length are therefore fixed by the data, and setPartyType() and showPartyTypes() repeat the limit
// of 6, so a new entry has to be added at the end and both limits raised.
const char *const kPartyTypes[] = {"حقیقی", "حقوقی دولتی", "حقوقی غیر دولتی", "مشارکت مدنی", "اتباع غیرایرانی",
                                   "مصرف کننده نهایی (مودیان)"};

} // namespace

// The hub is kept by reference and must outlive the form. No rows are loaded here; that waits for
// showEvent().
TForm_ConfigTafsili::TForm_ConfigTafsili(AccountHub &hub, QWidget *parent)
    : QWidget(parent), m_hub(hub), m_export(hub.environment(), hub.prompts()),
      m_settings(hub.environment(), kFormNUpMenu, kFormNUpMenu)
{
    setObjectName(u"Form_ConfigTafsili"_s);
    setWindowTitle(u"ویرایش مشخصات حساب ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 590);
}

void TForm_ConfigTafsili::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *parentRow = new QHBoxLayout;
    RzCheck_Acc = new QCheckBox(u"سرگروه"_s, this);
    RzCheck_Acc->setObjectName(u"RzCheck_Acc"_s);
    Ed_AccName = new QLineEdit(this);
    Ed_AccName->setObjectName(u"Ed_AccName"_s);
    Ed_AccName->setReadOnly(true);
    // Since the box takes no typing, its clicks and keys are free to open the parent lookup in
    // eventFilter().
    Ed_AccName->installEventFilter(this);
    Ed_AccID = new QLineEdit(this);
    Ed_AccID->setObjectName(u"Ed_AccID"_s);
    Ed_AccID->hide();
    parentRow->addWidget(RzCheck_Acc);
    parentRow->addWidget(Ed_AccName, 1);
    layout->addLayout(parentRow);
    // Unticking the parent lists every account again.
    connect(RzCheck_Acc, &QCheckBox::clicked, this, [this](bool on) {
        // The clicked signal comes from the user and not from setChecked(), so chooseParent() can
        // set the tick itself without coming back here.
        if (!on)
            chooseParent(0, QString());
    });
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(u"DBGrid_Main"_s);
    DBGrid_Main->setTable(&m_table);
    DBGrid_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid_Main->installEventFilter(this);
    DBGrid_Main->setGridColumns(
        {accountGridColumn("Shakhes", u"شاخص"_s, 70, false), accountGridColumn("nameacc", u"نام"_s, 220, false),
         accountGridColumn("CodeAcc", u"کد"_s, 110, false), accountGridColumn("AccStatusType_Str", u"نوع "_s, 120),
         accountGridColumn("MelliCode", u"شناسه ملی"_s, 110, false),
         accountGridColumn("EconomyID", u"شماره اقتصادی"_s, 110, false),
         accountGridColumn("PostCode", u"کدپستی"_s, 100, false),
         accountGridColumn("CardBank01", u"کارت بانکی 01"_s, 130, false),
         accountGridColumn("CardBank02", u"کارت بانکی 02"_s, 130, false),
         accountGridColumn("CardBank03", u"کارت بانکی 03"_s, 130, false),
         accountGridColumn("CardBank04", u"کارت بانکی 04"_s, 130, false)});
    layout->addWidget(DBGrid_Main, 1);
    // A child of the grid and in no layout, so showPartyTypes() can place it by hand over the
    // current cell.
    RzCombo_AccStatusType = new QComboBox(DBGrid_Main);
    RzCombo_AccStatusType->setObjectName(u"RzCombo_AccStatusType"_s);
    for (const char *type : kPartyTypes)
        RzCombo_AccStatusType->addItem(QString::fromUtf8(type));
    RzCombo_AccStatusType->hide();
    RzCombo_AccStatusType->installEventFilter(this);
    // The activated signal also comes when the user picks the entry already shown, so the box
    // closes on that choice too.
    connect(RzCombo_AccStatusType, &QComboBox::activated, this, [this] { closePartyTypes(); });
    Label1 = new QLabel(u"---"_s, this);
    Label1->setObjectName(u"Label1"_s);
    layout->addWidget(Label1);
    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char *name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Inside a dialog an auto-default button is pressed by Enter, a key this form uses to move
        // between cells and to open the lookup.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(run));
        buttons->addWidget(b);
    };
    addButton("Bit_Save", u"ذخیره F5"_s, [this] { saveEdits(); });
    addButton("Bit_Print", u"چاپ F11"_s, [this] { printRows(); });
    addButton("Bit_Close", u"بستن Esc"_s, [this] { close(); });
    layout->addLayout(buttons);
    buildMenu();
}

// The key names in the captions are only text; gridKey() and keyPressEvent() do the work, so a
// shortcut has to be changed in those places too.
void TForm_ConfigTafsili::buildMenu()
{
    m_menu = new QMenu(this);
    connect(m_menu->addAction(u"ويرايش حساب Ctrl+F2"_s), &QAction::triggered, this, [this] { editAccount(); });
    connect(m_menu->addAction(u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this, [this] { createAccount(); });
    connect(m_menu->addAction(u"گزارش حساب Ctrl+F5"_s), &QAction::triggered, this, [this] { reportAccount(); });
    m_menu->addSeparator();
    connect(m_menu->addAction(u"خروجی به اکسل"_s), &QAction::triggered, this, [this] { exportGrid(); });
    connect(DBGrid_Main, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(DBGrid_Main->viewport()->mapToGlobal(p)); });
}

// An empty box or text that is no number gives 0, the same value as no parent, so callers need no
// test of their own.
qint64 TForm_ConfigTafsili::parentId() const
{
    bool ok = false;
    const qint64 id = Ed_AccID->text().trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// Fetches the result into m_source and fills the table from it. A parent of 0 is passed on as it
// is and lists every account.
void TForm_ConfigTafsili::load()
{
    Label1->setText(u"---"_s);
    // Closed before the call, so a failed call leaves an empty grid and not rows that belong to
    // another parent.
    m_table.Close();
    try {
        m_source = m_hub.environment().connection().call(
            u"AC_ConfigTafsili"_s, {{u"@Id_AccUp"_s, parentId()}, {u"@SubAcc_In"_s, 1}, {u"@VisableRow_In"_s, 1}});
        m_table.load(m_source);
        m_table.First();
    } catch (const std::exception &e) {
        m_hub.environment().reportError(&e, true, u"Loading the detail-account particulars failed"_s,
                                        u"TForm_ConfigTafsili"_s);
    }
}

void TForm_ConfigTafsili::chooseParent(qint64 id, const QString &name)
{
    // Compared before Ed_AccID is overwritten, because parentId() reads that box. Going from 45 to
    // 0 clears both boxes and the tick and reloads; choosing 45 again leaves rows and edits alone.
    const bool changed = id != parentId();
    Ed_AccID->setText(id > 0 ? QString::number(id) : QString());
    Ed_AccName->setText(id > 0 ? name : QString());
    RzCheck_Acc->setChecked(id > 0);
    if (changed)
        load();
}

// The lookup itself is supplied from outside; with none set the parent box does nothing. An id of
// 0 leaves the present parent as it is, and the focus moves to the grid only after a real choice.
void TForm_ConfigTafsili::pickParent(const QString &keyText)
{
    if (!m_parentPicker)
        return;
    const auto [id, name] = m_parentPicker(keyText);
    if (id > 0) {
        chooseParent(id, name);
        DBGrid_Main->setFocus();
    }
}

// Declining the question reloads the rows and so throws the edits away. Of the saver's results
// only Saved reloads; the others leave the typed values in the grid.
void TForm_ConfigTafsili::saveEdits()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(u"ویرایش ها ذخیره شود"_s, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, true)) {
        load();
        return;
    }
    QString refused;
    QString error;
    switch (DetailParticularsSaver(m_hub.environment(), m_hub.analysisTrees()).save(m_table, &refused, &error)) {
    case DetailParticularsSaver::Result::Saved:
        load();
        // Set after load(), which resets the label to "---" and would wipe the message.
        Label1->setText(u"ویرایش ها ذخیره شد"_s);
        return;
    case DetailParticularsSaver::Result::NoRight:
        m_hub.prompts().tell(u"شما مجوز ویرایش ندارید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    case DetailParticularsSaver::Result::Refused:
        // The edits stay on screen to be corrected.
        m_hub.prompts().tell(u"ویرایش ها ذخیره نشد\r\rنام یا کد حساب  "_s + refused + u"  تکراری است"_s, u"خطا"_s,
                             u"بازگشت"_s, mtError);
        return;
    case DetailParticularsSaver::Result::Failed:
        Label1->setText(u"خطا: "_s + error);
        return;
    }
}

// Changes the current row only, and writes the number and its name together so that they cannot
// drift apart.
void TForm_ConfigTafsili::setPartyType(int type)
{
    // The range test protects the array access below: type 6 reads entry 5, while 0, which a combo
    // box without a selection yields, changes nothing.
    if (!m_table.Active() || m_table.IsEmpty() || type < 1 || type > 6)
        return;
    m_table.setValue(u"AccStatusType"_s, type);
    m_table.setValue(u"AccStatusType_Str"_s, QString::fromUtf8(kPartyTypes[type - 1]));
    m_table.Post();
}

void TForm_ConfigTafsili::showPartyTypes()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    const int type = m_table.value(u"AccStatusType"_s).toInt();
    // A stored type outside 1 to 6, such as 0 for a row without one, opens on the first entry, as
    // it has no position in the list.
    RzCombo_AccStatusType->setCurrentIndex(type >= 1 && type <= 6 ? type - 1 : 0);
    const QRect cell = DBGrid_Main->visualRect(DBGrid_Main->currentIndex());
    // Takes the cell's place and width, with the bottom edge 4 pixels lower.
    RzCombo_AccStatusType->setGeometry(cell.adjusted(0, 0, 0, 4));
    // Shown first, because a hidden widget cannot take the focus or open its list. The list then
    // takes the focus from the box, a change that eventFilter() lets pass.
    RzCombo_AccStatusType->show();
    RzCombo_AccStatusType->setFocus();
    RzCombo_AccStatusType->showPopup();
}

// Leaving the list writes the chosen type into the row.
void TForm_ConfigTafsili::closePartyTypes()
{
    // One closing can arrive here more than once, from the choice, from a key and from the lost
    // focus. Once the box is hidden the later calls return, so the type is written a single time.
    if (!RzCombo_AccStatusType->isVisible())
        return;
    RzCombo_AccStatusType->hidePopup();
    RzCombo_AccStatusType->hide();
    setPartyType(RzCombo_AccStatusType->currentIndex() + 1);
    DBGrid_Main->setFocus();
}

// The parent's name is included only while its box is ticked; without a parent the title goes
// straight to the report date.
QString TForm_ConfigTafsili::printTitle() const
{
    QString title = u"گزارش مشخصات تفصیلی "_s;
    if (RzCheck_Acc->isChecked())
        title += u"حساب : "_s + Ed_AccName->text();
    return title + u"\n"_s + u"تاریخ گزارش: "_s + m_hub.environment().details().Tarikh_Main;
}

void TForm_ConfigTafsili::printRows()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!m_hub.prompts().ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    GridPrinter printer(DBGrid_Main);
    printer.setTitle(printTitle());
    printer.setPageHeader(QString());
    printer.setPageFooter(QString());
    if (!printer.preview(this))
        m_hub.prompts().tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s,
                             mtError);
}

// Shared end of the edit and create commands. An answer of 0 means there is nothing to show; any
// other value is the account's id.
void TForm_ConfigTafsili::afterEditor(quint32 answer)
{
    if (answer == 0)
        return;
    load();
    // The reload puts the cursor on the first row, so the edited or new account is looked up to
    // bring the user back to it.
    m_table.Locate(u"id"_s, qint64(answer));
}

void TForm_ConfigTafsili::editAccount()
{
    if (m_table.Active() && !m_table.IsEmpty())
        afterEditor(m_hub.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(
            false, quint32(m_table.value(u"id"_s).toLongLong()), QString()));
}

void TForm_ConfigTafsili::createAccount()
{
    // The new account is offered the parent of the current row, making it a sibling and not a
    // child. With no rows the parent is 0.
    const quint32 parent = m_table.Active() && !m_table.IsEmpty() ? quint32(m_table.value(u"ID_Up"_s).toLongLong()) : 0;
    afterEditor(m_hub.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(true, parent, QString()));
}

void TForm_ConfigTafsili::reportAccount()
{
    // The table tests come before the row is read, and the route test covers a form whose owner
    // has set none.
    if (!m_route || !m_table.Active() || m_table.IsEmpty())
        return;
    const qint64 id = m_table.value(u"id"_s).toLongLong();
    if (id >= 1)
        m_route(kReportCode, windowTitle(), int(id));
}

QString TForm_ConfigTafsili::exportGrid()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return {};
    // The tick decides both the file's name and whether the parent's id appears in the heading.
    const bool withParent = RzCheck_Acc->isChecked();
    return m_export.toXlsx(this, DBGrid_Main, withParent ? u"ConfigAcc_Acc"_s : u"ConfigAcc_"_s,
                           withParent ? u"سرگروه: "_s + Ed_AccID->text() : QString(),
                           u"تاریخ: "_s + m_hub.environment().details().Tarikh_Main);
}

// The parent box opens the detail lookup on the keys that type, delete or
// ask for it; Enter goes on to the grid once a parent is chosen.
bool TForm_ConfigTafsili::parentBoxKey(const QKeyEvent *event)
{
    // Keys with Shift, Ctrl or Alt are left to the other handlers. The numeric pad's modifier is
    // not in the mask, so digits and Enter typed there still count.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (parentId() > 0) {
            DBGrid_Main->setFocus();
            // Enter goes straight to the first column after the type, ready for typing.
            DBGrid_Main->setCurrentField(u"MelliCode"_s);
        } else {
            pickParent(QString());
        }
        return true;
    }
    if (!AccountLinkKeys::opensLookup(event->key(), event->modifiers(), event->text()))
        return false;
    // The key that opened the lookup is handed on as its search text, so the user's first
    // character is not lost.
    pickParent(AccountLinkKeys::searchText(event->text()));
    return true;
}

bool TForm_ConfigTafsili::postCurrent()
{
    return EditedRowPost::post(m_table, m_hub.prompts());
}

bool TForm_ConfigTafsili::gridKey(const QKeyEvent *event)
{
    // Removes the mark that Qt puts on keys of the numeric pad, so that its Enter and Insert match
    // the tests below.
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
        // The cursor moves only when the row was accepted; otherwise it stays there for
        // correction. The key counts as handled either way, so the grid does not act on it a
        // second time.
        if (postCurrent())
            DBGrid_Main->moveToNextCell();
        return true;
    case Qt::Key_Down:
        // Stops at the last record: with 10 rows, Down on row 10 posts the edit and moves nowhere.
        if (postCurrent() && m_table.Active() && m_table.RecNo() < m_table.RecordCount())
            m_table.setRecNo(m_table.RecNo() + 1);
        return true;
    case Qt::Key_Insert:
        return true;
    default:
        break;
    }
    // Typing a letter or digit on the type opens its list.
    const QString text = event->text();
    // The size is tested before the first character is read, since keys such as F2 carry no text.
    // Keys held with Shift or Ctrl have already left the method above.
    if (DBGrid_Main->currentFieldName() == u"AccStatusType_Str"_s && text.size() == 1
        && text.at(0).isLetterOrNumber()) {
        showPartyTypes();
        return true;
    }
    return false;
}

bool TForm_ConfigTafsili::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_AccName) {
        if (event->type() == QEvent::MouseButtonPress) {
            pickParent(QString());
            return true;
        }
        if (event->type() == QEvent::KeyPress && parentBoxKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (watched == DBGrid_Main) {
        if (event->type() == QEvent::MouseButtonDblClick && DBGrid_Main->currentFieldName() == u"AccStatusType_Str"_s) {
            showPartyTypes();
            return true;
        }
        if (event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (watched == RzCombo_AccStatusType) {
        // Opening the drop-down list itself takes the focus from the box, with the popup reason.
        // Without this exception the box would close the moment its list opened.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            closePartyTypes();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter and Escape both leave through closePartyTypes(). Returning true keeps Escape
            // from travelling on to the form, where it would close the window.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                closePartyTypes();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Catches keys when the focus is outside the grid, on a button for example; in the grid, gridKey()
// has already taken the Ctrl commands. Modifiers are compared exactly, so F5 and Ctrl+F5 stay
// apart in whatever order they are tested.
void TForm_ConfigTafsili::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F11)
        return printRows();
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_F2)
        return editAccount();
    if (ctrl && event->key() == Qt::Key_Insert)
        return createAccount();
    if (ctrl && event->key() == Qt::Key_F5)
        return reportAccount();
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5)
        return saveEdits();
    // close() answers a bool, which the cast drops so that it can be returned from a void method.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape && !RzCombo_AccStatusType->isVisible())
        return void(close());
    QWidget::keyPressEvent(event);
}

void TForm_ConfigTafsili::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system also sends show events, for instance after minimising. Reloading on those
    // would discard edits that are not saved yet.
    if (event->spontaneous())
        return;
    RzCombo_AccStatusType->hide();
    m_settings.restore(this, DBGrid_Main);
    // Runs last and on each opening, since closeEvent() empties the table.
    load();
}

// Rows and settings are dealt with here, but the chosen parent stays in its boxes, so the next
// opening loads the same parent again.
void TForm_ConfigTafsili::closeEvent(QCloseEvent *event)
{
    DBGrid_Main->clearSelection();
    m_settings.save(this, DBGrid_Main);
    m_table.Close();
    m_source.Close();
    QWidget::closeEvent(event);
}
