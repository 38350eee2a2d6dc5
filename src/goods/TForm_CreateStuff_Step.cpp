/*
 * Lets the user walk from a store down through the levels of goods, choosing lines in a picker,
 * and create, edit or delete what the current line stands for. m_row holds that line: focus sets
 * it, and so does showing a store or a goods node. The texts of the lines are the state itself, as
 * lines() reads the hidden ids and the store key back from them. StuffStepTarget turns the
 * command, m_row and those lines into a target, and StockServices does the work. Main1Store and
 * Main1Stuff are shared records that a new load overwrites.
 */
#include "goods/TForm_CreateStuff_Step.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/StoreRecords.h"
#include "hub/stock/StockServices.h"
#include "hub/users/RightsSource.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kCreateRight = 1;
constexpr quint16 kEditRight = 2;
constexpr quint16 kDeleteRight = 3;
// A group head's code over this is its store's key number.
constexpr quint32 kStoreOfGroupHead = 100;
const QString kSeparator = u" | "_s;
const QString kNoKind = u"--"_s;
constexpr int kPanelGap = 5;
// A click on a line opens its picker as the key "0" would.
const QString kClickKey = u"0"_s;

bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// The keys that open a line's picker: Backspace, Enter, Delete, F3 and the
// keys of digits, letters and the numeric pad.
bool opensPicker(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete
        || key == Qt::Key_F3)
        return true;
    // The text test catches letters of other layouts, such as Persian, whose key codes lie outside
    // A to Z. A space trims to nothing and opens no picker.
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)
           || (event->modifiers() & Qt::KeypadModifier) != 0 || !event->text().trimmed().isEmpty();
}

} // namespace

TForm_CreateStuff_Step::TForm_CreateStuff_Step(Services services, QWidget *parent)
    : QWidget(parent), m_s(services)
{
    setObjectName(u"Form_CreateStuff_Step"_s);
    setWindowTitle(u"ساخت، ويرايش کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

// The lines are read-only: typing does not edit them, the event filter turns it into a call of the
// picker instead.
QLineEdit *TForm_CreateStuff_Step::lineEdit(const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    return edit;
}

void TForm_CreateStuff_Step::buildUi()
{
    // The work panel stands at (5, 5), the buttons 5 below it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPanelGap, kPanelGap, kPanelGap, kPanelGap);
    layout->setSpacing(kPanelGap);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(u"شماره"_s, this), 0, 1);
    grid->addWidget(new QLabel(u"شاخص"_s, this), 0, 2);
    grid->addWidget(new QLabel(u"نام"_s, this), 0, 3);

    grid->addWidget(new QLabel(u"انبار :"_s, this), 1, 0);
    m_storeKey = lineEdit(u"Ed_KeyNum"_s);
    m_storeName = lineEdit(u"Ed_NameStore"_s);
    m_storeKind = new QLabel(kNoKind, this);
    m_storeKind->setObjectName(u"Lab_StrCreator"_s);
    grid->addWidget(m_storeKey, 1, 1);
    grid->addWidget(m_storeKind, 1, 2);
    grid->addWidget(m_storeName, 1, 3);

    const QStringList captions{u"سرگروه :"_s, u"کالا، زيرگروه 1 :"_s, u"کالا، زيرگروه 2 :"_s,
                               u"کالا، زيرگروه 3 :"_s, u"کالا، زيرگروه 4 :"_s};
    // n counts the levels from 1, m_levels from 0. Level 3 is entry 2, its code line is named
    // Ed_Code_Lv03 and it stands in grid row 4; level 5 takes row 6, just above the search line.
    for (int n = 1; n <= StuffStepTarget::kLevels; ++n) {
        LevelRow &r = m_levels.at(std::size_t(n - 1));
        const QString suffix = u"_Lv%1"_s.arg(n, 2, 10, QLatin1Char('0'));
        r.code = lineEdit(u"Ed_Code"_s + suffix);
        r.shakhes = lineEdit(u"Ed_Shakhes"_s + suffix);
        r.name = lineEdit(u"Ed_Name"_s + suffix);
        r.id = lineEdit(u"Ed_ID"_s + suffix);
        // Hidden but needed: lines() reads the ids back from here to find a command's target.
        r.id->setVisible(false);
        // The group head's index code is not shown.
        r.shakhes->setVisible(n > 1);
        grid->addWidget(new QLabel(captions.at(n - 1), this), n + 1, 0);
        grid->addWidget(r.code, n + 1, 1);
        grid->addWidget(r.shakhes, n + 1, 2);
        grid->addWidget(r.name, n + 1, 3);
    }
    grid->addWidget(new QLabel(u"جستجو :"_s, this), 7, 0);
    m_search = lineEdit(u"Ed_Search"_s);
    grid->addWidget(m_search, 7, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &name, const QString &text, auto slot) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(u"Bit_New"_s, u"ساخت کالا Insert"_s, [this] { createGoods(1); });
    button(u"Bit_InsService"_s, u"ساخت خدمات Ctrl+Insert"_s, [this] { createGoods(2); });
    button(u"Bit_Edit"_s, u"ويرايش F2"_s, &TForm_CreateStuff_Step::edit);
    button(u"Bit_Del"_s, u"پاک کردن F8"_s, &TForm_CreateStuff_Step::remove);
    button(u"Bit_Close"_s, u"بستن Esc"_s, &QWidget::hide);
    layout->addLayout(buttons);
}

void TForm_CreateStuff_Step::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    clearFrom(StuffStepTarget::kSearchRow);
    m_search->setFocus();
}

// Clears a row and what hangs below it, along with the summary. Row 3 clears levels 3 to 5 and
// keeps 1, 2 and the store; the store row clears the levels but keeps the store; the search row
// clears everything.
void TForm_CreateStuff_Step::clearFrom(int row)
{
    m_search->clear();
    const bool all = row == StuffStepTarget::kSearchRow || row == StuffStepTarget::kStoreRow;
    for (int n = all ? 1 : row; n >= 1 && n <= StuffStepTarget::kLevels; ++n) {
        LevelRow &r = m_levels.at(std::size_t(n - 1));
        for (QLineEdit *edit : {r.code, r.shakhes, r.name, r.id})
            edit->clear();
    }
    if (row == StuffStepTarget::kSearchRow) {
        m_storeKey->clear();
        m_storeName->clear();
        m_storeKind->setText(kNoKind);
    }
}

// An empty line reads as 0, which stands for nothing chosen at that level.
StuffStepTarget::Lines TForm_CreateStuff_Step::lines() const
{
    StuffStepTarget::Lines l;
    for (std::size_t i = 0; i < l.ids.size(); ++i)
        l.ids.at(i) = m_levels.at(i).id->text().toUInt();
    l.storeKey = m_storeKey->text().toInt();
    return l;
}

// The key is passed by value because openPicker() takes it from Main1Store, the record that the
// read below fills anew. Clearing comes before filling, since it wipes the store lines too.
void TForm_CreateStuff_Step::showStore(qint32 key)
{
    clearFrom(StuffStepTarget::kSearchRow);
    m_row = StuffStepTarget::kStoreRow;
    m_s.stores.PRO_Get_1Store_Of_MainStore(key);
    const TMain1Store &s = m_s.stores.Main1Store;
    m_storeKey->setText(QString::number(s.KeyNum));
    m_storeName->setText(s.Name);
    m_storeKind->setText(s.StrCreator.isEmpty() ? kNoKind : s.StrCreator);
    summarise();
}

void TForm_CreateStuff_Step::showChosenGoods(quint32 id, int pickerRow)
{
    clearFrom(pickerRow);
    m_s.goods.loadGoods(id, 0, QString(), QString());
    // The level comes from the loaded node, not from the row of the picker, so a find from the
    // search line lands on its own line. Outside the known levels nothing is filled and m_row
    // stays as it was.
    const int level = m_s.goods.Main1Stuff.Lv4Stuff;
    if (level < 1 || level > StuffStepTarget::kLevels)
        return;
    m_row = level;
    fillPath(level);
    summarise();
}

// Main1Stuff holds the node of this level; its parents follow up to the
// group head, whose code names the store.
void TForm_CreateStuff_Step::fillPath(int level)
{
    // A copy is needed, as loading the parent below overwrites Main1Stuff. The recursion ends at
    // level 1 because the level drops by one each time, so a node of level 3 loads two parents.
    const TMain1Stuff m = m_s.goods.Main1Stuff;
    LevelRow &r = m_levels.at(std::size_t(level - 1));
    r.code->setText(QString::number(m.CodeStuff));
    r.shakhes->setText(QString::number(m.ShakhesStuff));
    r.name->setText(m.Nm4Stuff);
    r.id->setText(QString::number(m.IDStuff));
    if (level > 1) {
        m_levels.at(std::size_t(level - 2)).id->setText(QString::number(m.Id_Up));
        m_s.goods.loadGoods(m.Id_Up, 0, QString(), QString());
        fillPath(level - 1);
        return;
    }
    // Whole division drops the last two digits: group head code 1205 gives store 12.
    m_s.stores.PRO_Get_1Store_Of_MainStore(qint32(m.CodeStuff / kStoreOfGroupHead));
    const TMain1Store &s = m_s.stores.Main1Store;
    m_storeKey->setText(s.KeyNum > 0 ? QString::number(s.KeyNum) : QString());
    m_storeName->setText(s.Name);
    m_storeKind->setText(s.StrCreator.isEmpty() ? kNoKind : s.StrCreator);
}

// Builds the search text from the lines, so it must run after they are filled and after
// clearFrom(), which empties it.
void TForm_CreateStuff_Step::summarise()
{
    if (m_row == StuffStepTarget::kStoreRow) {
        m_search->setText(m_storeKey->text() + kSeparator + m_storeName->text());
        return;
    }
    if (m_row < 1 || m_row > StuffStepTarget::kLevels)
        return;
    const LevelRow &r = m_levels.at(std::size_t(m_row - 1));
    m_search->setText(r.code->text() + kSeparator + r.shakhes->text() + kSeparator + r.name->text());
}

int TForm_CreateStuff_Step::rowOf(QObject *watched) const
{
    if (watched == m_storeKey || watched == m_storeName)
        return StuffStepTarget::kStoreRow;
    for (int n = 1; n <= StuffStepTarget::kLevels; ++n) {
        const LevelRow &r = m_levels.at(std::size_t(n - 1));
        if (watched == r.code || watched == r.shakhes || watched == r.name)
            return n;
    }
    return watched == m_search ? StuffStepTarget::kSearchRow : -1;
}

void TForm_CreateStuff_Step::openPicker(int row, const QString &keyText)
{
    if (!m_s.pickers)
        return;
    // Reset first, or a choice left from an earlier picker would be taken for this one when the
    // user cancels.
    m_s.selectFlag = false;
    const QPoint at = mapToGlobal(QPoint(0, 0));
    if (row == StuffStepTarget::kStoreRow) {
        m_s.pickers->PRO_View_Store(at.x(), at.y(), 0, keyText);
        if (m_s.selectFlag)
            showStore(m_s.stores.Main1Store.KeyNum);
        return;
    }
    StuffPickerShow request;
    request.Left_In = at.x();
    request.Top_In = at.y();
    request.VisableRow_4View = 1;
    request.RemainStuff_4View = 2;
    request.keyText = keyText;
    if (row >= 1) {
        const StuffStepTarget::Lines l = lines();
        // The goods are listed under the line above: row 1 uses the store key, row 3 the id of
        // level 2.
        const quint32 parent = row == 1 ? quint32(qMax(0, l.storeKey)) : l.ids.at(std::size_t(row - 2));
        request.IdUpStuff_4View = parent;
        // With level 2 holding id 57, row 3 asks for parent 57 and level 0; with level 2 empty it
        // asks for parent 0 and level 3. Row 1 sends its level in both cases.
        request.LvStuff_4View = quint16(parent == 0 || row == 1 ? row : 0);
    }
    m_s.pickers->PRO_Views_Stuff(request);
    if (m_s.selectFlag && m_s.goods.Main1Stuff.IDStuff > 0)
        showChosenGoods(m_s.goods.Main1Stuff.IDStuff, row);
}

bool TForm_CreateStuff_Step::allowed(quint16 right) const
{
    // Anything but 1 refuses, and the callers then return without a message.
    return m_s.rights.PRO_GetStatusOneCol_OfTableK(m_s.user, StockServices::kRightsColumn, right) == 1;
}

void TForm_CreateStuff_Step::tell(const QString &text)
{
    m_s.prompts.tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_CreateStuff_Step::createGoods(quint16 stuffOrService)
{
    createOrEdit(StuffStepTarget::Command::Create, stuffOrService);
}

void TForm_CreateStuff_Step::edit()
{
    createOrEdit(StuffStepTarget::Command::Edit, 1);
}

void TForm_CreateStuff_Step::createOrEdit(StuffStepTarget::Command command, quint16 stuffOrService)
{
    const bool create = command == StuffStepTarget::Command::Create;
    if (!allowed(create ? kCreateRight : kEditRight))
        return;
    const StuffStepTarget::Answer target = StuffStepTarget::of(command, m_row, lines());
    if (!target.found) {
        tell(target.message);
        return;
    }
    if (m_row == StuffStepTarget::kStoreRow) {
        // On the store row the target's id is a store key; creating passes 0 instead. A result of
        // 0 leaves the lines as they are.
        const quint32 key = m_s.stock.PRO_ShowFrm_InsertEdit1Store(create, create ? 0 : target.id);
        if (key > 0)
            showStore(qint32(key));
        return;
    }
    const quint32 saved = m_s.stock.PRO_ShowFrm_InsertEdit1Stuff(create, target.id, stuffOrService);
    // m_row serves as the row to clear from and is then moved to the saved node's level, so the
    // next command acts on that node.
    if (saved > 0)
        showChosenGoods(saved, m_row);
}

void TForm_CreateStuff_Step::remove()
{
    if (!allowed(kDeleteRight))
        return;
    const StuffStepTarget::Answer target = StuffStepTarget::of(StuffStepTarget::Command::Delete, m_row, lines());
    if (!target.found) {
        tell(target.message);
        return;
    }
    // target.id is a store key on the store row and a goods id on the others, so the row decides
    // which call may receive it.
    const bool gone = m_row == StuffStepTarget::kStoreRow ? m_s.stock.PRO_Del1StoreWithKeyNum(int(target.id))
                                                           : m_s.stock.PRO_Del1StuffWithID(target.id);
    // The levels above stay: after a delete at level 3, levels 1 and 2 and the store are still
    // filled.
    if (gone)
        clearFrom(m_row);
}

bool TForm_CreateStuff_Step::eventFilter(QObject *watched, QEvent *event)
{
    const int row = rowOf(watched);
    if (row < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        m_row = row;
        break;
    case QEvent::MouseButtonPress:
        openPicker(row, kClickKey);
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (plainKey(key) && opensPicker(key)) {
            openPicker(row, key->text());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_CreateStuff_Step::keyPressEvent(QKeyEvent *event)
{
    const bool plain = plainKey(event);
    // Ctrl must be the one modifier held, so Ctrl+Insert makes a service, while Ctrl+Shift+Insert
    // falls through to the base class.
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    if (event->key() == Qt::Key_Insert && (plain || ctrlOnly)) {
        createGoods(plain ? 1 : 2);
        return;
    }
    if (plain && event->key() == Qt::Key_F2) {
        edit();
        return;
    }
    if (plain && event->key() == Qt::Key_F8) {
        remove();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
