/*
 * A modal dialog that lists the picker's cheques and hands back one of them or a ticked group.
 * prepare loads the rows, sets the columns for the document kind and restores the search switches
 * and layout; search then narrows the rows by text, switches and the fields setColumns chose. A
 * single cheque goes back through the picker and a group through the hub's arrays, in both cases
 * before the dialog closes. Closing runs through done, which stores layout and switches and closes
 * the rows, so each opening needs prepare again.
 */
#include "treasury/cheques/TForm_1GridChek_Lv01.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/pickers/PickerButtonRow.h"
#include "hub/pickers/PickerSearchKeys.h"
#include "hub/settings/FormSettings.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMinWidth = 980 + 25;
constexpr int kMinHeight = 500 + 45;

GridColumn column(const QString &field, const QString &title, int width, const QString &format = QString())
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.DisplayFormat = format;
    return c;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TForm_1GridChek_Lv01::TForm_1GridChek_Lv01(AccountHub &hub, ChequePicker &picker, QWidget *parent)
    : QDialog(parent), m_hub(hub), m_picker(picker)
{
    setObjectName(u"Form_1GridChek_Lv01"_s);
    setWindowTitle(u"چک ها"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_1GridChek_Lv01::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"جستجو :"_s, this));
    Ed_Search = new QLineEdit(this);
    Ed_Search->setObjectName(u"Ed_Search"_s);
    Ed_Search->setMaxLength(50);
    // The filter sees keys before the edit box does, which lets Enter choose and the step keys
    // move through the rows while the text keeps the focus.
    Ed_Search->installEventFilter(this);
    connect(Ed_Search, &QLineEdit::textChanged, this, &TForm_1GridChek_Lv01::search);
    top->addWidget(Ed_Search, 1);
    // Pairs each member to fill with its object name and caption. The two empty captions depend on
    // the document kind and are set in setColumns.
    const std::pair<QCheckBox **, std::pair<const char *, QString>> boxes[] = {
        {&Check_ChekNum, {"Check_ChekNum", u"شماره چک"_s}},
        {&Check_Acc01, {"Check_Acc01", QString()}},
        {&Check_WorkDate, {"Check_WorkDate", u"سررسيد"_s}},
        {&Check_Fee, {"Check_Fee", u"مبلغ"_s}},
        {&Check_DateLastWork, {"Check_DateLastWork", u"وضعیت | تاریخ"_s}},
        {&Check_Acc02, {"Check_Acc02", QString()}},
    };
    for (const auto &[box, named] : boxes) {
        *box = new QCheckBox(named.second, this);
        (*box)->setObjectName(QString::fromLatin1(named.first));
        // clicked fires for the user's action but not for setChecked, so restoring the switches in
        // prepare does not start a search.
        connect(*box, &QCheckBox::clicked, this, &TForm_1GridChek_Lv01::search);
        top->addWidget(*box);
    }
    layout->addLayout(top);

    DBGridEh_View = new DBGridEh(this);
    DBGridEh_View->setObjectName(u"DBGridEh_View"_s);
    DBGridEh_View->setTable(&m_rows);
    DBGridEh_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { chooseOne(); });
    layout->addWidget(DBGridEh_View, 1);

    const PickerButtonRow buttons = PickerButtonRow::add(this, layout, u"انتخاب گروهی = Ctrl+Enter"_s);
    Bit_Select = buttons.Bit_Select;
    Bit_GroupSelect = buttons.Bit_GroupSelect;
    Bit_Exit = buttons.Bit_Exit;
    connect(Bit_Select, &QPushButton::clicked, this, [this] { chooseOne(); });
    connect(Bit_GroupSelect, &QPushButton::clicked, this, &TForm_1GridChek_Lv01::groupButton);
    setMinimumSize(kMinWidth, kMinHeight);
}

void TForm_1GridChek_Lv01::setColumns(int kind)
{
    const bool paid = kind == ChequeCodes::kPaidKind;
    // search builds its predicate from these fields, so they have to change together with the
    // columns.
    m_fields = ChequePickerSearch::fieldsFor(kind);
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    const QString acc01Title = paid ? u"دريافت کننده|نام"_s : u"بانک|نام"_s;
    const QString acc02Title = paid ? u"بانک"_s : u"پرداخت کننده"_s;
    DBGridEh_View->setGridColumns(
        {tick, column(u"Lv01_Shakhes"_s, paid ? u"دريافت کننده|شاخص"_s : u"بانک|کد"_s, 60),
         column(m_fields.acc01, acc01Title, 160), column(u"ChekNumber"_s, u"چک|شماره"_s, 100),
         column(u"WorkDate"_s, u"چک|سررسيد"_s, 80), column(u"Fee"_s, u"چک|مبلغ"_s, 110, u"###,"_s),
         column(u"CommericalType_Str"_s, u"چک|ماهیت"_s, 70), column(u"Str_Status"_s, u"وضعيت|نوع"_s, 90),
         column(u"Name_AccLast"_s, u"وضعيت|حساب"_s, 140), column(u"DateLastWork"_s, u"وضعيت|تاریخ"_s, 80),
         column(u"Mn_Name"_s, acc02Title, 150)});
    Check_Acc01->setText(acc01Title);
    Check_Acc02->setText(acc02Title);
}

void TForm_1GridChek_Lv01::showFor(const ChequePickerShow &request)
{
    prepare(request);
    // Blocks until the dialog closes, so the choice is in place when the caller continues.
    exec();
}

void TForm_1GridChek_Lv01::prepare(const ChequePickerShow &request)
{
    // Cleared so that a value left by an earlier opening is not carried into this one.
    m_hub.SelectNewRow_From_ViewForms = false;
    m_rows.load(m_picker.View_ChekLv01);
    m_rows.clearFilter();
    setColumns(request.Id_Input);
    DBGridEh_View->dataModel()->clearTicks();
    setSwitches(ChequePickerSearch::restored(m_hub.environment().details().ID4SearchItem_GridChek_Lv));
    {
        // Clearing the text would otherwise emit textChanged and run search in the middle of the
        // preparation.
        const QSignalBlocker quiet(Ed_Search);
        Ed_Search->clear();
    }
    m_rows.First();
    // Comes after setColumns, so the stored layout is applied to the columns of this kind and is
    // not replaced by their default widths.
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).restore(this, DBGridEh_View);
    move(request.Left, request.Top);
    Ed_Search->setFocus();
}

ChequePickerSearch::Switches TForm_1GridChek_Lv01::switches() const
{
    // The values are matched by position, so their order must follow the declaration of Switches.
    return {Check_ChekNum->isChecked(),  Check_Acc01->isChecked(),        Check_WorkDate->isChecked(),
            Check_Fee->isChecked(),      Check_DateLastWork->isChecked(), Check_Acc02->isChecked()};
}

void TForm_1GridChek_Lv01::setSwitches(const ChequePickerSearch::Switches &s)
{
    Check_ChekNum->setChecked(s.number);
    Check_Acc01->setChecked(s.acc01);
    Check_WorkDate->setChecked(s.workDate);
    Check_Fee->setChecked(s.fee);
    Check_DateLastWork->setChecked(s.dateLastWork);
    Check_Acc02->setChecked(s.acc02);
}

void TForm_1GridChek_Lv01::search()
{
    // Typing or clicking while no rows are loaded has nothing to filter.
    if (!m_rows.Active())
        return;
    m_rows.setFilter(ChequePickerSearch::predicate(m_rows, Ed_Search->text(), switches(), m_fields));
    // The row that was current may have been filtered out, so the cursor goes to the first match,
    // which is what Enter then chooses.
    m_rows.First();
}

bool TForm_1GridChek_Lv01::chooseOne()
{
    if (!m_rows.Active() || m_rows.IsEmpty()) {
        m_hub.prompts().tell(u"هیچ چکی انتخاب نشده"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    const qint64 id = m_rows.value(u"ID"_s).toLongLong();
    // A row without a usable id is refused silently, and the dialog stays open.
    if (id <= 0)
        return false;
    // The id is handed over before accept, because done closes the rows.
    m_picker.PRO_RowChek_2_Variant(int(id));
    // Without this test, a choice made while the dialog is not shown would still run done and
    // close the rows.
    if (isVisible())
        accept();
    return true;
}

TForm_1GridChek_Lv01::Group TForm_1GridChek_Lv01::chooseGroup()
{
    const QList<int> ticked = DBGridEh_View->dataModel()->tickedRecNos();
    if (ticked.isEmpty())
        return Group::NoneTicked;
    // A group that is too large is refused whole, not cut to the buffer size.
    if (ticked.size() > AccountHub::kBufferSize) {
        m_hub.prompts().tell(u"بیش از %1 چک علامت خورده است؛ چیزی انتخاب نشد"_s.arg(AccountHub::kBufferSize),
                             u"خطا"_s, u"بازگشت"_s, mtError);
        return Group::TooMany;
    }
    // The hub's arrays are touched only past both checks, so an empty or refused group leaves them
    // as they were.
    m_hub.PRO_SetZero4_IDArraySelectRow();
    // Reading the ticked rows moves the cursor, so the current row is remembered and put back
    // afterwards; enterPressed may still choose it.
    const int current = m_rows.RecNo();
    int position = 0;
    for (int recNo : ticked) {
        m_rows.setRecNo(recNo);
        // Raised before use, so the entries start at 1: ticked rows 2 and 5 land in slots 1 and 2,
        // and a full group uses slot kBufferSize itself.
        ++position;
        m_hub.IDArray_4SelecedRow[position] = qint32(m_rows.value(u"ID"_s).toLongLong());
        m_hub.NameArray_4SelectedRow[position] = m_rows.value(u"ChekNumber"_s).toString();
    }
    m_rows.setRecNo(current);
    return Group::Chosen;
}

void TForm_1GridChek_Lv01::groupButton()
{
    // With nothing ticked the dialog closes too; only a group that is too large keeps it open.
    if (chooseGroup() != Group::TooMany)
        accept();
}

void TForm_1GridChek_Lv01::enterPressed(QWidget *focus)
{
    // The ticked group is stored first wherever the focus is, so Enter in the search box or grid
    // can hand over both the group and the current row.
    const Group group = chooseGroup();
    if (group == Group::TooMany)
        return;
    // Elsewhere, for example on a check box, Enter closes the dialog only when a group was stored.
    if (focus == Ed_Search || focus == DBGridEh_View)
        chooseOne();
    else if (group == Group::Chosen)
        accept();
}

bool TForm_1GridChek_Lv01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(key) && key->modifiers() == Qt::NoModifier) {
        enterPressed(qobject_cast<QWidget *>(watched));
        // Returning true ends the key here; passed on, it could reach keyPressEvent and be handled
        // a second time.
        return true;
    }
    if (isEnter(key) && key->modifiers() == Qt::ControlModifier) {
        groupButton();
        return true;
    }
    // Only the search box needs this help, as the grid moves through its rows by itself.
    if (watched == Ed_Search && PickerSearchKeys::stepRow(m_rows, key->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_1GridChek_Lv01::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event) && event->modifiers() == Qt::NoModifier) {
        // Serves widgets without the event filter. focusWidget may be null, in which case only a
        // ticked group closes the dialog.
        enterPressed(focusWidget());
        return;
    }
    if (isEnter(event) && event->modifiers() == Qt::ControlModifier) {
        groupButton();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_1GridChek_Lv01::storeSwitches()
{
    // prepare restores the switches from this same field, so the reading and the writing side must
    // keep naming one field.
    PickerSearchKeys::remember(m_hub.environment(), kPickerCode, &TAppDetail::ID4SearchItem_GridChek_Lv,
                               &PickerSearchSettings::ID4SearchItem_GridChek_Lv, ChequePickerSearch::stored(switches()));
}

void TForm_1GridChek_Lv01::done(int result)
{
    // accept and reject both end in done, so layout and switches are stored after a cancel as
    // well.
    FormSettings(m_hub.environment(), kLayoutCode, kLayoutCode).save(this, DBGridEh_View);
    storeSwitches();
    DBGridEh_View->dataModel()->clearTicks();
    m_rows.clearFilter();
    m_rows.Close();
    QDialog::done(result);
}
