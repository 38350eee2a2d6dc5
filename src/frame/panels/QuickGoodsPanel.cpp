/*
 * Shows one goods item and turns mouse, keyboard and pop-up input into calls on the goods menu
 * object m_stuffMenu. Keys and clicks in the three goods edits arrive through eventFilter(),
 * pop-up choices through runItem(). Ctrl keys and pop-up choices end in the same N_ methods, while
 * plain keys lead to the goods picker. Whichever way is taken, m_stuffMenu gets the panel's
 * widgets from controls() and works on them directly. Unticking the check box empties the panel.
 */
#include "frame/panels/QuickGoodsPanel.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

// One row of the value grid. The name is plain Latin-1 and becomes the label's object name, which
// valueText() searches for; the caption holds Persian UTF-8, so buildUi() decodes the two
// differently.
struct ValueLine
{
    const char *name;
    const char *caption;
};

// The order here is a contract with controls(), which pairs these rows with its label pointers by
// position. A row added, removed or moved here needs the same change in that array; an extra row
// alone would make the loop there run past the array's end.
const ValueLine kValueLines[] = {
    {"Label_NowStoreUnit01", ":موجودی جزء"}, {"Label_NowStoreUnit02", ":موجودی کل"},
    {"Label_FeeLv01", ":قیمت 1"},            {"Label_FeeLv02", ":قیمت 2"},
    {"Label_FeeLv03", ":قیمت 3 "},           {"Label_FeeLv04", ":قیمت 4 "},
    {"Label_LastFeeSale", ":آخرین. ف"},      {"Label_LastFeeBuy", ":آخرین. خ"},
    {"Label_AvgFee", ":میانگین.خ"},
};

} // namespace

QuickGoodsPanel::QuickGoodsPanel(HubEnvironment &env, RightsSource &rights, Router *router, QWidget *parent)
    : QFrame(parent), m_env(env), m_rights(rights), m_router(router)
{
    setObjectName(QStringLiteral("Panel_StuffDetails"));
    buildUi();
    // The router is not owned and its pointer is copied into the opener, so it has to live as long
    // as the menu can open forms. With a null router no opener is set.
    if (m_router)
        m_stuffMenu.setFormOpener([router = m_router](const FormRequest &request) { router->show(request); });
    // Has to follow buildUi(), because the pop-up is attached to the index and name edits created
    // there.
    buildMenu();
}

void QuickGoodsPanel::buildUi()
{
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    m_check = new QCheckBox(QStringLiteral("کالا"), this);
    m_check->setObjectName(QStringLiteral("CheckStuff"));
    // Toggled, not clicked: the goods menu unticks the box from code.
    connect(m_check, &QCheckBox::toggled, this, &QuickGoodsPanel::CheckStuffClick);
    // The id edit is never laid out and stays hidden, yet it carries the item's id for the menu,
    // which receives it through controls().
    m_id = goodsEdit(QStringLiteral("Ed_StuffID"), 6);
    m_id->hide();
    m_index = goodsEdit(QStringLiteral("Ed_StuffShakhes"), 6);
    m_name = goodsEdit(QStringLiteral("Ed_StuffName"), 100);
    grid->addWidget(m_check, 0, 0);
    grid->addWidget(m_index, 0, 1);
    grid->addWidget(m_name, 1, 0, 1, 2);
    // Rows 0 and 1 hold the check box and the edits, so the nine values take rows 2 to 10.
    int row = 2;
    for (const ValueLine &line : kValueLines)
        m_values << valueLabel(QString::fromLatin1(line.name), QString::fromUtf8(line.caption), row++);
    clearValues();
}

// Makes a read-only edit whose input is watched by the panel. Without the event filter neither
// typed keys nor clicks would reach Ed_StuffIDKeyDown().
QLineEdit *QuickGoodsPanel::goodsEdit(const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    return edit;
}

// Adds a caption and a value label to one grid row. The cast is unchecked, so buildUi() must have
// installed the grid layout first.
QLabel *QuickGoodsPanel::valueLabel(const QString &name, const QString &caption, int row)
{
    auto *layout = static_cast<QGridLayout *>(this->layout());
    auto *captionLabel = new QLabel(caption, this);
    auto *value = new QLabel(this);
    value->setObjectName(name);
    layout->addWidget(captionLabel, row, 0);
    layout->addWidget(value, row, 1);
    return value;
}

// An unknown name gives an empty string, which differs from the "0" of a cleared label.
QString QuickGoodsPanel::valueText(const QString &labelName) const
{
    const QLabel *label = findChild<QLabel *>(labelName);
    return label ? label->text() : QString();
}

void QuickGoodsPanel::clearValues()
{
    for (QLabel *label : std::as_const(m_values))
        label->setText(QStringLiteral("0"));
}

// Runs on both changes of the box but acts only when it is unticked, so ticking it never wipes the
// fields. Setting an already unticked box to unticked emits no signal and therefore clears
// nothing.
void QuickGoodsPanel::CheckStuffClick()
{
    if (m_check->isChecked())
        return;
    m_id->clear();
    m_index->clear();
    m_name->clear();
    clearValues();
}

void QuickGoodsPanel::fill(const QuickGoodsItem &item)
{
    StuffSearchMenu::fill(controls(), item);
}

// Collects raw pointers to the panel's own widgets. The panel keeps ownership, so the result must
// not be used after the panel is gone.
StuffPanelControls QuickGoodsPanel::controls()
{
    StuffPanelControls c;
    c.Panel_StuffDetails = this;
    c.CheckStuff = m_check;
    c.Ed_StuffID = m_id;
    c.Ed_StuffName = m_name;
    c.Ed_StuffShakhes = m_index;
    // Holds the addresses of the struct's pointer members, so the loop can assign them by
    // position: m_values[0] goes to Label_NowStoreUnit01 and m_values[8] to Label_AvgFee.
    QWidget **labels[] = {&c.Label_NowStoreUnit01, &c.Label_NowStoreUnit02, &c.Label_FeeLv01, &c.Label_FeeLv02,
                          &c.Label_FeeLv03,        &c.Label_FeeLv04,        &c.Label_LastFeeSale, &c.Label_LastFeeBuy,
                          &c.Label_AvgFee};
    for (int i = 0; i < m_values.size(); ++i)
        *labels[i] = m_values.at(i);
    return c;
}

void QuickGoodsPanel::setGoodsPicker(GoodsPicker picker)
{
    m_stuffMenu.setGoodsPicker(std::move(picker));
    updateMenu();
}

void QuickGoodsPanel::setGoodsEditor(GoodsEditor editor)
{
    m_stuffMenu.setGoodsEditor(std::move(editor));
    updateMenu();
}

// The hub's goods menu on the panel and on its index-code and name edits.
void QuickGoodsPanel::buildMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu4_StuffSearch"));
    for (const StuffSearchMenu::ItemText &text : StuffSearchMenu::items()) {
        QAction *action = m_popup->addAction(text.caption);
        action->setObjectName(text.objectName);
        // updateMenu() turns this number back into the menu item to ask whether it is enabled.
        action->setData(int(text.item));
        connect(action, &QAction::triggered, this, [this, item = text.item] { runItem(item); });
    }
    // stuffSearch() lets callers change the menu object without the panel's setters, so the
    // enabled states are worked out again before each showing.
    connect(m_popup, &QMenu::aboutToShow, this, &QuickGoodsPanel::updateMenu);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_index), static_cast<QWidget *>(m_name)}) {
        // This policy replaces the line edits' built-in context menu. The requested position is
        // relative to the widget, hence the mapping to global coordinates for the pop-up.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &at) { m_popup->popup(w->mapToGlobal(at)); });
    }
    updateMenu();
}

void QuickGoodsPanel::updateMenu()
{
    if (!m_popup)
        return;
    for (QAction *action : m_popup->actions())
        action->setEnabled(m_stuffMenu.isEnabled(StuffSearchMenu::Item(action->data().toInt())));
}

void QuickGoodsPanel::runItem(StuffSearchMenu::Item item)
{
    switch (item) {
    case StuffSearchMenu::Item::DelStuff: N_DelStuffClick(); break;
    case StuffSearchMenu::Item::SelectStuff4ThisStuffDesc: N_SelectStuff4ThisStuffDescClick(); break;
    case StuffSearchMenu::Item::EditStuff: N_EditStuffClick(); break;
    case StuffSearchMenu::Item::CreateStuff: N_CreateStuffClick(); break;
    case StuffSearchMenu::Item::KardexStuff: N_KardexStuffClick(); break;
    }
}

// Watches the goods edits without consuming their clicks or keys: the handler runs first, then the
// edit still gets the event.
bool QuickGoodsPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool goodsEdit = watched == m_id || watched == m_index || watched == m_name;
    // Ed_StuffIDClick: a click runs the edit's own key handler with the key
    // "0"; the right button belongs to the pop-up menu.
    if (goodsEdit && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The made-up event carries the text "0" and no modifier, so it passes the same tests as a
        // typed digit, the rights check included.
        Ed_StuffIDKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0")));
        return false;
    }
    if (event->type() == QEvent::KeyPress && goodsEdit) {
        // The edits are read-only: the key still reaches them for focus moves.
        Ed_StuffIDKeyDown(*static_cast<QKeyEvent *>(event));
    }
    return QFrame::eventFilter(watched, event);
}

// Sorts a key press in a fixed order: Ctrl combinations go to runCtrlKey(), other modified keys
// are dropped, and what remains must be a picker key and pass the rights check before the picker
// opens.
void QuickGoodsPanel::Ed_StuffIDKeyDown(const QKeyEvent &key)
{
    // A keypad 5 carries the keypad modifier and would otherwise be dropped as a modified key.
    // opensPicker() gets the original event, as it needs that modifier.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & Qt::ControlModifier) {
        runCtrlKey(key.key());
        return;
    }
    if (modifiers != Qt::NoModifier)
        return;
    if (!opensPicker(key))
        return;
    // Any answer other than 1 ends here silently. The user id is read at each key press, so a
    // change of user counts at once.
    if (m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, QStringLiteral("StrWorkStuff"), 4) != 1)
        return;
    m_stuffMenu.pickInto(controls(), PlainSearch);
}

// Each listed key does the same as its pop-up item. Other Ctrl combinations are ignored here and
// still reach the edit.
void QuickGoodsPanel::runCtrlKey(int key)
{
    switch (key) {
    case Qt::Key_F2: N_EditStuffClick(); break;
    case Qt::Key_F5: N_KardexStuffClick(); break;
    case Qt::Key_F8: N_DelStuffClick(); break;
    case Qt::Key_Insert: N_CreateStuffClick(); break;
    case Qt::Key_Space: N_SelectStuff4ThisStuffDescClick(); break;
    default: break;
    }
}

// Backspace, Enter, F3, Delete, digits, letters (of any keyboard layout) and
// the keypad's digits and operators.
bool QuickGoodsPanel::opensPicker(const QKeyEvent &key)
{
    // These keys are listed by code because their text is empty or a control character, which the
    // letter-or-digit test at the end would refuse.
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    // Lets through operators such as the keypad's plus, which are neither letters nor digits.
    if (key.modifiers() & Qt::KeypadModifier)
        return true;
    const QString text = key.text();
    // Tests the typed text instead of the key code, so a Persian letter counts like a Latin one.
    // Keys that produce no text, such as a lone Shift, fail.
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

void QuickGoodsPanel::N_EditStuffClick()
{
    m_stuffMenu.N_EditStuffClick(controls());
}

void QuickGoodsPanel::N_CreateStuffClick()
{
    m_stuffMenu.N_CreateStuffClick(controls());
}

void QuickGoodsPanel::N_KardexStuffClick()
{
    m_stuffMenu.N_KardexStuffClick(controls());
}

void QuickGoodsPanel::N_DelStuffClick()
{
    m_stuffMenu.N_DelStuffClick(controls());
}

void QuickGoodsPanel::N_SelectStuff4ThisStuffDescClick()
{
    m_stuffMenu.N_SelectStuff4ThisStuffDescClick(controls());
}
