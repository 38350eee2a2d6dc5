/*
 * Lets the user pick one bill from a searchable list and hands it back through two variables of
 * the caller. prepare() loads the rows, resets the boxes and restores the last search mode. The
 * radio buttons hold the mode: focusing a box checks its radio, which sorts the rows, while typing
 * in the box filters them. Enter, a double click or the select button reads the chosen bill in
 * full and closes the dialog. Closing by any way remembers the mode for the next opening.
 */
#include "goods/production/TForm_1Grid_4MainMaterial4Stuff.h"

#include "goods/production/BillPickerSearch.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/pickers/PickerButtonRow.h"
#include "hub/pickers/PickerSearchKeys.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;

GridColumn column(const QString &field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

// Enter held together with Ctrl, Shift or Alt is not taken as a choice.
bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

} // namespace

// selectFlag and chosen are kept as references and written when a bill is picked, so the caller's
// variables must outlive the dialog.
TForm_1Grid_4MainMaterial4Stuff::TForm_1Grid_4MainMaterial4Stuff(HubEnvironment &env, DocumentEngineContext &ctx,
                                                                 bool &selectFlag, TMain1Material4Stuff &chosen,
                                                                 QWidget *parent)
    : QDialog(parent), m_env(env), m_ctx(ctx), m_selectFlag(selectFlag), m_chosen(chosen)
{
    setObjectName(u"Form_1Grid_4MainMaterial4Stuff"_s);
    setWindowTitle(u"فرمول های کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    buildUi();
}

void TForm_1Grid_4MainMaterial4Stuff::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QGridLayout;
    const auto box = [this](const char *name, int maxLength, bool digits) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        // Up to nine digits are accepted, so a number from these boxes is at most 999999999 and
        // fits a 32-bit integer.
        if (digits)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), e));
        // The filter sees the keys before the line edit does, which lets Enter and the
        // row-stepping keys act on the list while the focus stays in the box.
        e->installEventFilter(this);
        return e;
    };
    Ed_Num = box("Ed_Num", 9, true);
    Ed_ShakhNum = box("Ed_ShakhNum", 9, true);
    Ed_Name = box("Ed_Name", 100, false);
    MaskEdit_Srch = box("MaskEdit_Srch", 10, false);
    MaskEdit_Srch->setInputMask(u"9999/99/99;_"_s);
    // This hidden radio stands for no mode. Radio buttons of one parent exclude each other, so
    // checking it unchecks the visible ones.
    Radio_Free = new QRadioButton(this);
    Radio_Free->setObjectName(u"Radio_Free"_s);
    Radio_Free->hide();
    const std::pair<int, std::pair<const char *, QString>> named[] = {
        {BillPickerSearch::kId, {"Radio_Num", u"شاخص"_s}},
        {BillPickerSearch::kCode, {"Radio_Shakhes", u"شاخص"_s}},
        {BillPickerSearch::kName, {"Radio_Name", u"نام"_s}},
        {BillPickerSearch::kDate, {"Radio_Date", u"تاریخ"_s}},
    };
    int row = 0;
    for (const auto &[mode, caption] : named) {
        auto *radio = new QRadioButton(caption.second, this);
        radio->setObjectName(QString::fromLatin1(caption.first));
        connect(radio, &QRadioButton::toggled, this, [this, mode](bool on) {
            // toggled also fires for the radio that goes off; reacting to that would sort by the
            // mode being left and pull the focus back to its box.
            if (on)
                PRO_IndexTable(mode);
        });
        m_modes.append({mode, radio});
        // boxOf() answers the edits made above, so they must exist before this loop connects them.
        QLineEdit *edit = boxOf(mode);
        connect(edit, &QLineEdit::textChanged, this, [this, mode](const QString &text) { PRO_Fil_Stuff(mode, text); });
        search->addWidget(radio, row, 0);
        search->addWidget(edit, row, 1);
        ++row;
    }
    layout->addLayout(search);

    DBGridEh_View = new DBGridEh(this);
    DBGridEh_View->setObjectName(u"DBGridEh_View"_s);
    DBGridEh_View->setTable(&m_rows);
    // Cells cannot be opened for editing, which leaves the double click free to choose the row.
    DBGridEh_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh_View->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { PRO_KeyControl_Edit(); });
    layout->addWidget(DBGridEh_View, 1);
    setColumns();

    auto *hints = new QHBoxLayout;
    for (const QString &hint : {u"بازگشت = Esc"_s, u"انتخاب = 2کلیک یا Enter"_s, u"ابزار = راست کلیک"_s,
                                u"جابجابی بین شاخص ونام=Ctrl+Q"_s})
        hints->addWidget(new QLabel(hint, this));
    layout->addLayout(hints);
    const PickerButtonRow buttons = PickerButtonRow::add(this, layout, QString());
    Bit_Select = buttons.Bit_Select;
    Bit_Exit = buttons.Bit_Exit;
    // Just one bill can be handed back, so the shared row's group selection is hidden.
    buttons.Bit_GroupSelect->hide();
    connect(Bit_Select, &QPushButton::clicked, this, [this] { PRO_KeyControl_Edit(); });
    resize(kWidth, kHeight);
}

void TForm_1Grid_4MainMaterial4Stuff::setColumns()
{
    DBGridEh_View->setGridColumns({column(u"id"_s, u"شناسه"_s, 70), column(u"Shakhes"_s, u"کالا|شاخص"_s, 80),
                                   column(u"NameStuff"_s, u"کالا|نام"_s, 220), column(u"DocDate"_s, u"تاریخ"_s, 90),
                                   column(u"StoreName"_s, u"انبار"_s, 120)});
}

QLineEdit *TForm_1Grid_4MainMaterial4Stuff::boxOf(int mode) const
{
    switch (mode) {
    case BillPickerSearch::kCode:
        return Ed_ShakhNum;
    case BillPickerSearch::kName:
        return Ed_Name;
    case BillPickerSearch::kDate:
        return MaskEdit_Srch;
    default:
        return Ed_Num;
    }
}

void TForm_1Grid_4MainMaterial4Stuff::showFor(const MadeStuffPickerShow &request)
{
    // prepare() does everything but show the dialog; exec() then blocks until it closes, and the
    // caller reads the flag and the chosen bill.
    prepare(request);
    exec();
}

void TForm_1Grid_4MainMaterial4Stuff::prepare(const MadeStuffPickerShow &request)
{
    // The request is kept because load() needs its input kind and the final choice its average fee
    // settings.
    m_request = request;
    if (QWidget *main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - rect().center());
    // The flag starts false and turns true only on a successful choice, so closing the window by
    // other means leaves it false.
    m_selectFlag = false;
    load();
    for (QLineEdit *e : {Ed_Num, Ed_ShakhNum, Ed_Name}) {
        // Without the blocker, clearing a box would run PRO_Fil_Stuff() for a mode the user has
        // not chosen.
        const QSignalBlocker quiet(e);
        e->clear();
    }
    {
        // The date box starts at the program's main date; with signals blocked this does not yet
        // narrow the list to that day.
        const QSignalBlocker quiet(MaskEdit_Srch);
        MaskEdit_Srch->setText(m_env.details().Tarikh_Main);
    }
    // Checking the hidden radio first guarantees that the kept mode's radio really toggles. If it
    // were still checked from the last opening, no signal would come and the newly loaded rows
    // would stay unsorted.
    Radio_Free->setChecked(true);
    const int kept = BillPickerSearch::restored(m_env.details().ID4SearchItem_MainMaterial4Stuff);
    checkMode(kept);
    // This comes after the mode is set and the boxes are cleared, so the typed key is the only
    // search text.
    startSearch(kept, request.keyText);
}

void TForm_1Grid_4MainMaterial4Stuff::checkMode(int wanted)
{
    for (const auto &[mode, radio] : m_modes)
        if (mode == wanted)
            radio->setChecked(true);
}

// The key typed in the calling form starts the search in the box of the
// mode; one that box does not take (a letter in a number box) starts the
// name search. The date search keeps its date: one key is no date.
void TForm_1Grid_4MainMaterial4Stuff::startSearch(int mode, const QString &keyText)
{
    // The tests run in this order on purpose: the date mode ends before its box is touched, and
    // the name mode ends even when the key was refused, because the fallback below would only try
    // the same box again.
    if (mode == BillPickerSearch::kDate || ControlKeys::startSearch(boxOf(mode), keyText)
        || mode == BillPickerSearch::kName)
        return;
    // For example, with the code mode kept, a letter is refused by the digits box, lands in the
    // name box, and the name radio is checked to match.
    if (ControlKeys::startSearch(Ed_Name, keyText))
        checkMode(BillPickerSearch::kName);
}

void TForm_1Grid_4MainMaterial4Stuff::load()
{
    // The filter and the record of its text are dropped together, or the next typing could be
    // taken as narrowing a filter made for the old rows.
    m_rows.clearFilter();
    m_filtered = {};
    // The table is closed before the call, so a failed call does not leave the old bills on show;
    // the sort, filter and choice steps then stop at their Active() checks.
    m_rows.Close();
    try {
        m_rows.load(m_env.connection().call(u"AV_MainMaterial4Stuff"_s,
                                            {{u"@IDMain_In"_s, 0},
                                             {u"@IDStuff_In"_s, 0},
                                             {u"@DocDate01"_s, QString()},
                                             {u"@DocDate02"_s, QString()},
                                             {u"@IDInput_In"_s, m_request.IDInput_In4View},
                                             {u"@YearsID_In"_s, int(m_env.details().YearsID)},
                                             {u"@TS4AvgFee_In"_s, 0}}));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Listing the bills failed"_s, u"TForm_1Grid_4MainMaterial4Stuff"_s);
        return;
    }
    m_rows.First();
}

int TForm_1Grid_4MainMaterial4Stuff::searchMode() const
{
    for (const auto &[mode, radio] : m_modes)
        if (radio->isChecked())
            return mode;
    // 0 means that no visible radio is checked, as while the hidden one is.
    return 0;
}

void TForm_1Grid_4MainMaterial4Stuff::PRO_IndexTable(int mode)
{
    // Checking a radio reaches this method even after a failed load, when there is nothing to
    // sort.
    if (!m_rows.Active())
        return;
    m_rows.sortBy(BillPickerSearch::sortOf(m_rows, mode));
    m_rows.First();
    // Only the name mode searches text, so the preparation on SearchName is made for that mode
    // alone.
    if (mode == BillPickerSearch::kName)
        m_rows.prepareTextSearch(m_rows.fieldIndex(u"SearchName"_s));
    // Focusing the box sends a FocusIn to eventFilter(), which finds the radio already checked and
    // stops there, so the two do not call each other endlessly.
    boxOf(mode)->setFocus();
}

void TForm_1Grid_4MainMaterial4Stuff::PRO_Fil_Stuff(int mode, const QString &text)
{
    if (!m_rows.Active())
        return;
    // A filter may build on the one before only if that one is still on, belongs to the same mode,
    // and the new text narrows the old. Otherwise rows hidden earlier could be wrongly missing.
    const bool narrowing = m_rows.Filtered() && mode == m_filtered.first
                           && BillPickerSearch::narrows(mode, m_filtered.second, text);
    // An empty predicate means the text sets no condition, so all rows come back.
    if (const auto filter = BillPickerSearch::predicate(m_rows, mode, text))
        m_rows.setFilter(filter, narrowing);
    else
        m_rows.clearFilter();
    m_filtered = {mode, text};
    m_rows.First();
}

bool TForm_1Grid_4MainMaterial4Stuff::PRO_KeyControl_Edit()
{
    if (!m_rows.Active() || m_rows.IsEmpty())
        return false;
    const qint64 id = MemoryTable::wholeNumberOf(m_rows.value(u"id"_s));
    // A row without a usable id is refused here, before the id is cast to an unsigned number.
    if (id < 1)
        return false;
    ProductionHeaders headers(m_ctx);
    // The list row supplies only the id; the bill itself is read again. If that fails, the
    // caller's variables stay untouched and the dialog stays open.
    if (!headers.PRO_Get_1MainMaterial4Stuff(quint32(id), 0, QString(), m_request.Data4AvgFee_In, 0,
                                             m_request.TS4AvgFee_In))
        return false;
    m_chosen = headers.Main1Material4Stuff;
    m_selectFlag = true;
    // After prepare() without showFor() the dialog is not visible; the choice then counts without
    // accept(), and no search mode is remembered.
    if (isVisible())
        accept();
    return true;
}

bool TForm_1Grid_4MainMaterial4Stuff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Clicking or tabbing into a box selects its mode. The check for an already chosen radio
        // avoids needless work when the focus returns to the same box.
        for (const auto &[mode, radio] : m_modes)
            if (watched == boxOf(mode) && !radio->isChecked())
                radio->setChecked(true);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(key)) {
        PRO_KeyControl_Edit();
        // Enter is used up even when nothing could be chosen, so the dialog does not also press
        // its default button.
        return true;
    }
    // From the search boxes such a key moves the list's current row; the grid is left out because
    // it handles its own movement keys.
    if (watched != DBGridEh_View && key->modifiers() == Qt::NoModifier
        && PickerSearchKeys::stepRow(m_rows, key->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_1Grid_4MainMaterial4Stuff::keyPressEvent(QKeyEvent *event)
{
    // Catches Enter from controls without the event filter, such as a radio button, before the
    // base class can act on it.
    if (isEnter(event)) {
        PRO_KeyControl_Edit();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        m_selectFlag = false;
        reject();
        return;
    }
    // Insert is swallowed here and does nothing in this dialog.
    if (event->key() == Qt::Key_Insert)
        return;
    // Ctrl+Q moves from the name box to the code box, and from anywhere else to the name box.
    // Moving the focus is enough, since eventFilter() then checks the matching radio.
    if (event->key() == Qt::Key_Q && event->modifiers() == Qt::ControlModifier) {
        (Ed_Name->hasFocus() ? Ed_ShakhNum : Ed_Name)->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_1Grid_4MainMaterial4Stuff::done(int result)
{
    // accept() and reject() both end here, so the mode is kept after a cancel too. Mode 0 is not
    // stored, which preserves the last real choice.
    if (const int mode = searchMode(); mode != 0)
        PickerSearchKeys::remember(m_env, kDataSetCode, &TAppDetail::ID4SearchItem_MainMaterial4Stuff,
                                   &PickerSearchSettings::ID4SearchItem_MainMaterial4Stuff, mode);
    m_rows.clearFilter();
    QDialog::done(result);
}
