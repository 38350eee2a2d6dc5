/*
 * Runs the entry window of a stock count: it loads goods rows for a store or goods group, takes
 * the counted quantities and prices, and saves the result as a document. The first show applies
 * the settings and decides between a new and a stored count; configure then fills the header, the
 * additions and the rows, in that order, since the closing recalculation reads all three. The main
 * table is the shared state: grid keys, price list and totals work on its current row, which must
 * be posted before any total is computed. Events arrive through one event filter that sends them
 * to the price list, the grid or the header boxes. Common document steps go to the hub's engine,
 * which receives the form's widgets by pointer and a context made on first use.
 */
#include "goods/count/TForm_Store_MinussPluss.h"

#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountPriceList.h"
#include "goods/count/StockCountRows.h"
#include "goods/count/StockCountSave.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/EntryFormFiller.h"
#include "hub/documents/EntryHeaderKeys.h"
#include "hub/documents/EntryUtilities.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/records/GoodsRecords.h"
#include "platform/data/DataSet.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// A settings switch counts as on when it equals exactly this number; any other value, zero
// included, reads as off.
constexpr int kOn = 11;
constexpr int kKardexCode = 6070;
constexpr int kAverageCostPrice = 5;

// The grid's columns in order: field, title, width, read-only.
struct ColumnSpec
{
    const char16_t *field;
    const char16_t *title;
    int width;
    bool readOnly;
};
const ColumnSpec kColumns[] = {
    {u"Shakhes", u"کالا|شاخص", 60, true},
    {u"StuffDesc", u"کالا|شرح", 180, false},
    {u"NowStoreUnit02", u"موجودی نرم افزار|واحد کل|مقدار", 70, true},
    {u"NameUnit02", u"موجودی نرم افزار|واحد کل|نام", 50, true},
    {u"NowStoreUnit01", u"موجودی نرم افزار|واحد جزء|مقدار", 70, true},
    {u"NameUnit01", u"موجودی نرم افزار|واحد جزء|نام", 50, true},
    {u"ValueUnit02IsReal", u"موجودی شمارش شده|واحد کل", 70, false},
    {u"ValueUnit01IsReal", u"موجودی شمارش شده|واحد جز", 70, false},
    {u"ValueUnit02", u"اختلاف با نرم افزار|واحد کل", 70, true},
    {u"ValueUnit01", u"اختلاف با نرم افزار|واحد جز", 70, true},
    {u"Fee", u"بهاي واحد", 90, false},
    {u"Discount02", u"تخفيف|(%)", 45, false},
    {u"Discount01", u"تخفيف|ريال", 80, false},
    {u"Tax02", u"ماليات|(%)", 45, false},
    {u"Tax01", u"ماليات|ريال", 80, false},
    {u"FinalFeeRow", u"بهاي کل (ريال)", 100, true},
};
// Positions in kColumns, also used to index the list built in bindGrid, so both must keep the same
// order. CFee is 10 and u"Fee" is the eleventh entry; a column added to one has to be added at the
// same place in the other. enterInGrid also relies on neighbours, stepping with col + 1.
enum Col { CShakhes, CDesc, CNow02, CName02, CNow01, CName01, CCount02, CCount01, CDiff02, CDiff01, CFee,
           CDiscount02, CDiscount01, CTax02, CTax01, CFinal };

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The Windows key code the hub's header keys read.
int windowsKey(const QKeyEvent &e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_F2:
        return 113;
    case Qt::Key_F3:
        return 114;
    case Qt::Key_F5:
        return 116;
    case Qt::Key_Insert:
        return 45;
    default:
        break;
    }
    // Qt's codes for these keys equal the ASCII codes, which Windows uses for them too: Key_A is
    // 65 in both, so they pass unchanged.
    if ((e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) || (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z))
        return e.key();
    // A key without text, such as Shift alone, gives 0, which headerKey takes as a key to leave
    // alone.
    return e.text().isEmpty() ? 0 : 65;   // any other typed character opens a picker like a letter
}

// A maxLength of 0 leaves Qt's own limit in place instead of making a box that accepts nothing.
QLineEdit *edit(const char *name, QWidget *parent, int maxLength = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Text that is empty, not a number or too large gives 0, so callers can test for > 0. Grouped
// digits fail as well: "1,200" reads as 0, so the discount boxes, which showTotals rewrites with
// separators, must not be read this way.
qint64 numberIn(const QLineEdit *e)
{
    return e->text().trimmed().toLongLong();
}

// The locale is fixed so that the result does not follow the system's: 1234567 becomes "1,234,567"
// with Latin digits on a Persian desktop too.
QString withSeparators(qint64 v)
{
    return QLocale(QLocale::English).toString(v);
}

} // namespace

TForm_Store_MinussPluss::TForm_Store_MinussPluss(StockCountServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_Store_MinussPluss"_s);
    setWindowTitle(u"اضافات و کسورات انبار"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A context maker passed in wins. The default one is set up here but runs later, in
    // ensureContext; with neither a maker nor an environment, the engine steps are skipped.
    if (!m_services.contextMaker && m_services.env) {
        // The lambda captures the environment pointer, not the form, so the environment has to be
        // alive when the context is first asked for.
        HubEnvironment *env = m_services.env;
        m_services.contextMaker = [env] { return HubDocumentContext::make(*env); };
    }
    m_state.ID_Input = kKind;
    m_state.TableName = u"MainWorkOnStuff"_s;
    // A provisional value: firstShow decides again from the hidden id and edit boxes.
    m_state.Ts_NewDoc = true;
    buildUi();
    resize(1200, 640);
}

TForm_Store_MinussPluss::~TForm_Store_MinussPluss() = default;

void TForm_Store_MinussPluss::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    QWidget *hidden = buildHidden();
    // Created before the header, grid and foot, because each of those builders uses it as the
    // parent of its widgets.
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(buildHeader());
    buildGrid();
    work->addWidget(DBGrid_Work, 1);
    work->addWidget(buildFoot());
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    layout->addWidget(hidden);
    // Installed last, when the boxes from all the builders exist. A box left out of this list gets
    // no treatment in headerKey or in the focus handling of eventFilter; Ed_DescAcc is such a
    // plain box.
    for (QWidget *w : std::initializer_list<QWidget *>{MaskDate, Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_Store,
                                                       Ed_UpStuff, Ed_Explan, Ed_Discount01, Ed_Discount02,
                                                       Ed_Fee_Final})
        w->installEventFilter(this);
}

QWidget *TForm_Store_MinussPluss::buildHeader()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Ed_IDWokInput = edit("Ed_IDWokInput", panel);
    Ed_IDWokInput->setReadOnly(true);
    Label_PaperNum = label("Label_PaperNum", u"ش. حواله :"_s, panel);
    Ed_PaperNum = edit("Ed_PaperNum", panel, 10);
    MaskDate = edit("MaskDate", panel, 10);
    // In a Qt mask 9 demands a digit and 0 allows one, so the day may stay incomplete. The slashes
    // are part of text(), so an untouched box reads "//" and is not empty.
    MaskDate->setInputMask(u"9999/99/00;_"_s);
    // The form runs right to left; without this the year, month and day would be laid out in the
    // wrong direction.
    MaskDate->setLayoutDirection(Qt::LeftToRight);
    Ed_Shakh = edit("Ed_Shakh", panel);
    Ed_Name = edit("Ed_Name", panel);
    Ed_DescAcc = edit("Ed_DescAcc", panel, 100);
    // Read-only, because the account number in Ed_IDACC has to change together with the shown
    // name. Keys typed here go through headerKey to the hub's header keys instead of into the
    // text.
    for (QLineEdit *e : {Ed_Shakh, Ed_Name})
        e->setReadOnly(true);
    grid->addWidget(new QLabel(u"شناسه :"_s, panel), 0, 0);
    grid->addWidget(Ed_IDWokInput, 0, 1);
    grid->addWidget(Label_PaperNum, 0, 2);
    grid->addWidget(Ed_PaperNum, 0, 3);
    grid->addWidget(new QLabel(u"تاريخ :"_s, panel), 0, 4);
    grid->addWidget(MaskDate, 0, 5);
    grid->addWidget(new QLabel(u"حساب"_s, panel), 1, 0);
    grid->addWidget(Ed_Shakh, 1, 1);
    grid->addWidget(Ed_Name, 1, 2, 1, 2);
    grid->addWidget(new QLabel(u"شرح :"_s, panel), 1, 4);
    grid->addWidget(Ed_DescAcc, 1, 5);
    Check_ViewAcc = new QCheckBox(u"وضعيت حساب :"_s, panel);
    Check_ViewAcc->setObjectName(u"Check_ViewAcc"_s);
    Check_ViewAcc->setChecked(true);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, panel);
    grid->addWidget(Check_ViewAcc, 1, 6);
    grid->addWidget(Label_ViewAccFee, 1, 7);

    // A parent of its own makes the two radio buttons exclusive to each other, and lets the whole
    // choice be disabled in one call once a count is stored.
    Group_Store = new QWidget(panel);
    Group_Store->setObjectName(u"Group_Store"_s);
    Group_Store->setToolTip(u"  انبار یا سرگروه    "_s);
    auto *scope = new QHBoxLayout(Group_Store);
    scope->setContentsMargins(0, 0, 0, 0);
    Radio_Store = new QRadioButton(u"انبار کالا"_s, Group_Store);
    Radio_Store->setObjectName(u"Radio_Store"_s);
    Radio_Store->setChecked(true);
    Ed_Store = edit("Ed_Store", Group_Store);
    Radio_Stuff = new QRadioButton(u"سرگروه کالا"_s, Group_Store);
    Radio_Stuff->setObjectName(u"Radio_Stuff"_s);
    Ed_UpStuff = edit("Ed_UpStuff", Group_Store);
    // The names shown here belong to ids in the hidden boxes. Typing opens a picker, and pick
    // writes name and id together.
    for (QLineEdit *e : {Ed_Store, Ed_UpStuff})
        e->setReadOnly(true);
    scope->addWidget(Radio_Store);
    scope->addWidget(Ed_Store, 1);
    scope->addWidget(Radio_Stuff);
    scope->addWidget(Ed_UpStuff, 1);
    grid->addWidget(Group_Store, 2, 0, 1, 6);
    return panel;
}

void TForm_Store_MinussPluss::buildGrid()
{
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->installEventFilter(this);
    // Keys and focus changes are delivered to the grid, mouse events to its viewport, so
    // eventFilter has to watch both.
    DBGrid_Work->viewport()->installEventFilter(this);
    // Quantities and percentages take number keys, the price digits only.
    auto *keys = new NumberKeyCellDelegate({u"ValueUnit02IsReal"_s, u"ValueUnit01IsReal"_s, u"Discount02"_s,
                                            u"Tax02"_s},
                                           false, DBGrid_Work);
    keys->addFields({u"Fee"_s}, true);
    // The view does not take ownership of a delegate; the grid given as its parent above is what
    // frees it.
    DBGrid_Work->setItemDelegate(keys);
    // The price list is built after the menu and comes last in the grid's setup: until
    // ListBox_FeeView is set, eventFilter passes everything through, which covers the filters
    // installed above while other widgets are still missing.
    buildGoodsMenu();
    buildPriceList();
}

// PopupMenu_Stuff: the goods item of the current row. Goods are chosen by
// the store or group, so the choice entry has nothing to do.
void TForm_Store_MinussPluss::buildGoodsMenu()
{
    // The shortcuts in the item texts are only wording. The key presses themselves are handled in
    // gridKey, so a changed shortcut must be changed in both places.
    PopupMenu_Stuff = new QMenu(DBGrid_Work);
    PopupMenu_Stuff->setObjectName(u"PopupMenu_Stuff"_s);
    PopupMenu_Stuff->addAction(u"انتخاب کالا Double Click"_s);
    connect(PopupMenu_Stuff->addAction(u"ويرايش کالا Ctrl+F2"_s), &QAction::triggered, this,
            [this] { editGoods(false); });
    connect(PopupMenu_Stuff->addAction(u"ساخت کالا Ctrl+Insert"_s), &QAction::triggered, this,
            [this] { editGoods(true); });
    connect(PopupMenu_Stuff->addAction(u"کاردکس این کالا Ctrl+F5"_s), &QAction::triggered, this,
            &TForm_Store_MinussPluss::openKardex);
    DBGrid_Work->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports the position in viewport coordinates, so it is mapped from the
    // viewport and not from the grid.
    connect(DBGrid_Work, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Stuff->popup(DBGrid_Work->viewport()->mapToGlobal(at)); });
}

void TForm_Store_MinussPluss::buildPriceList()
{
    // A child of the work panel that sits in no layout, so it can float over the grid wherever
    // showPriceList moves it.
    ListBox_FeeView = new QListWidget(Panel_Work);
    ListBox_FeeView->setObjectName(u"ListBox_FeeView"_s);
    ListBox_FeeView->setFixedSize(180, 155);
    ListBox_FeeView->hide();
    ListBox_FeeView->installEventFilter(this);
    // Double clicks land on the viewport, keys and focus changes on the list itself.
    ListBox_FeeView->viewport()->installEventFilter(this);
    Ed_FeeAVG = new QLineEdit(Panel_Work);
    Ed_FeeAVG->setObjectName(u"Ed_FeeAVG"_s);
    Ed_FeeAVG->setMaxLength(3);
    Ed_FeeAVG->setFixedWidth(40);
    Ed_FeeAVG->hide();
    Ed_FeeAVG->installEventFilter(this);
}

// The price list: the goods item's sale prices and average purchase price
// at the centre of the current cell.
void TForm_Store_MinussPluss::showPriceList()
{
    // Zero stands for both no current row and a row without goods; neither has prices to show.
    const qint64 goods = whole(u"Id_Stuff"_s);
    if (goods <= 0 || !m_services.env)
        return;
    bool read = false;
    GoodsRecords item(*m_services.env, read);
    item.loadGoods(quint32(goods), 0, QString(), MaskDate->text());
    StockCountPriceList::Prices prices;
    const TDetails1Stuff &d = item.Details1Stuff;
    // The order here is the order in which StockCountPriceList receives the sale prices, and
    // priceOfLine later answers from the same set.
    const qint64 sale[4] = {d.Fee01, d.Fee02, d.Fee03, d.Fee04};
    std::copy(std::begin(sale), std::end(sale), std::begin(prices.sale));
    prices.average = d.AvgFee;
    // Kept so that pickPrice takes the price from the numbers and need not parse the text of a
    // line.
    m_prices = prices;
    ListBox_FeeView->clear();
    ListBox_FeeView->addItems(StockCountPriceList::lines(prices));
    // The cell's rectangle is in viewport coordinates while the list is placed within the work
    // panel, hence the mapping.
    const QPoint centre = DBGrid_Work->viewport()->mapTo(
        Panel_Work, DBGrid_Work->visualRect(DBGrid_Work->currentIndex()).center());
    ListBox_FeeView->move(centre);
    // Shown before it takes the focus: when the grid loses the focus, eventFilter skips the
    // recalculation if the list is not hidden. The other way round, opening the list would
    // recalculate the totals.
    ListBox_FeeView->show();
    ListBox_FeeView->raise();
    ListBox_FeeView->setCurrentRow(0);
    ListBox_FeeView->setFocus();
}

// Enter or a double click on a line: its price into the row; the last line
// opens the percentage box.
void TForm_Store_MinussPluss::pickPrice()
{
    const int line = ListBox_FeeView->currentRow();
    if (line == StockCountPriceList::kAveragePlusLine) {
        // The offsets put the box over the lower part of the list, which is 180 wide and 155 high.
        // The list stays open behind it, because its delayed focus check accepts Ed_FeeAVG as the
        // new owner of the focus.
        Ed_FeeAVG->move(ListBox_FeeView->x() + 55, ListBox_FeeView->y() + 120);
        Ed_FeeAVG->clear();
        Ed_FeeAVG->show();
        Ed_FeeAVG->raise();
        Ed_FeeAVG->setFocus();
        return;
    }
    // A line that yields no price leaves both the row and the open list as they are.
    const std::optional<qint64> price = StockCountPriceList::priceOfLine(m_prices, line);
    if (!price || !MemTable_Work.Active() || MemTable_Work.IsEmpty())
        return;
    MemTable_Work.Edit();
    MemTable_Work.setValue(u"Fee"_s, *price);
    // If the row is refused, postRow has shown the message and the list stays open for another
    // choice.
    if (postRow())
        hidePriceList();
}

// Both boxes are hidden first and the grid takes the focus last, so the keyboard ends up in the
// row and not on whatever Qt picks when a focused widget disappears.
void TForm_Store_MinussPluss::hidePriceList()
{
    Ed_FeeAVG->hide();
    ListBox_FeeView->hide();
    DBGrid_Work->setFocus();
}

// True means the key is used up. That matters for Escape, which on the form is also the key to
// cancel or close: here it has to end at the list. Other keys return false, so the arrows move
// through the lines and digits reach the percentage box.
bool TForm_Store_MinussPluss::priceListKey(QObject *watched, QKeyEvent *key)
{
    if (key->key() == Qt::Key_Escape) {
        hidePriceList();
        return true;
    }
    if (watched == ListBox_FeeView && isEnter(key->key())) {
        pickPrice();
        return true;
    }
    return false;
}

// The hidden payment date: the document date and the kind's days to pay
// when the box is showing.
void TForm_Store_MinussPluss::paymentDate()
{
    // isVisible is false as long as any parent is hidden, so inside the hidden panel the box gets
    // the fixed date below.
    if (MaskEdit_Payment->isVisible() && m_services.env)
        MaskEdit_Payment->setText(
            m_services.env->pro().PRO_Date_IncDec(MaskDate->text(), SettingThisWorkStuff.Day4Payment));
    else
        MaskEdit_Payment->setText(u"1300/01/01"_s);
}

QWidget *TForm_Store_MinussPluss::buildFoot()
{
    auto *panel = new QWidget(Panel_Work);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Ed_Explan = edit("Ed_Explan", panel, 100);
    Label_Discount = label("Label_Discount", u"تخفیف :"_s, panel);
    Ed_Discount01 = edit("Ed_Discount01", panel, 20);
    Ed_Discount02 = edit("Ed_Discount02", panel, 6);
    Label_SumDisCount_Fee = label("Label_SumDisCount_Fee", u"0"_s, panel);
    Label_SumTax_Fee = label("Label_SumTax_Fee", u"0"_s, panel);
    // Read-only but still able to take the focus: it is the last stop of the entry, where
    // headerKey turns Enter into a save.
    Ed_Fee_Final = edit("Ed_Fee_Final", panel);
    Ed_Fee_Final->setReadOnly(true);
    grid->addWidget(new QLabel(u"توضیح :"_s, panel), 0, 0);
    grid->addWidget(Ed_Explan, 0, 1, 1, 3);
    grid->addWidget(Label_Discount, 1, 0);
    grid->addWidget(Ed_Discount01, 1, 1);
    grid->addWidget(new QLabel(u"درصد :"_s, panel), 1, 2);
    grid->addWidget(Ed_Discount02, 1, 3);
    grid->addWidget(new QLabel(u"جمع تخفیف :"_s, panel), 0, 4);
    grid->addWidget(Label_SumDisCount_Fee, 0, 5);
    grid->addWidget(new QLabel(u"جمع مالیات :"_s, panel), 1, 4);
    grid->addWidget(Label_SumTax_Fee, 1, 5);
    grid->addWidget(new QLabel(u"قابل پرداخت :"_s, panel), 0, 6);
    grid->addWidget(Ed_Fee_Final, 0, 7);
    return panel;
}

QWidget *TForm_Store_MinussPluss::buildButtons()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_New = button("Bit_New", u"جديد F4"_s, Panel_App);
    Bit_Edit = button("Bit_Edit", u"ويرايش F2"_s, Panel_App);
    Bit_Cancel = button("Bit_Cancel", u"انصراف Esc"_s, Panel_App);
    Bit_Save = button("Bit_Save", u"ذخیره F5"_s, Panel_App);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, Panel_App);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, Panel_App);
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Cancel, Bit_Save, Bit_Print, Bit_Exit})
        row->addWidget(b);
    Label_ReViewSale = label("Label_ReViewSale", u"مرور = PgUp, PgDown"_s, Panel_App);
    row->addWidget(Label_ReViewSale, 1);
    // The date and the store choice are unlocked before the engine starts the new document, since
    // a stored count may have locked them. The account is emptied afterwards; its id of 0 is what
    // save refuses until an account is chosen.
    connect(Bit_New, &QPushButton::clicked, this, [this] {
        if (!ensureContext())
            return;
        MaskDate->setReadOnly(false);
        Group_Store->setEnabled(true);
        EntryFormEngine(*m_ctx).PRO_BitNew_SaveDoc(controls(), m_state);
        Ed_Shakh->clear();
        Ed_Name->clear();
        Ed_IDACC->setText(u"0"_s);
        paymentDate();
    });
    connect(Bit_Edit, &QPushButton::clicked, this, [this] {
        if (!ensureContext())
            return;
        EntryFormControls c = controls();
        // The first of number, date and account that the settings leave in use gets the focus.
        // isHidden looks at the box's own flag set by applySettings, whereas isVisible would also
        // depend on the parents.
        c.FocusObj = !Ed_PaperNum->isHidden() ? static_cast<QWidget *>(Ed_PaperNum)
                     : !MaskDate->isHidden()  ? static_cast<QWidget *>(MaskDate)
                                              : static_cast<QWidget *>(Ed_Shakh);
        EntryFormEngine(*m_ctx).PRO_BitEdit_SaveDoc(c, m_state, m_state.IDDoc_4Work, true);
        // The goods of a stored count are fixed by its rows. With the group disabled, pick returns
        // before it opens a picker.
        Group_Store->setEnabled(false);
        DBGrid_Work->setFocus();
    });
    connect(Bit_Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Bit_Cancel, &QPushButton::clicked, this, [this] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), kKind, true);
    });
    // Closes the form only when it stands alone as a window. Inside a parent the click does
    // nothing here.
    connect(Bit_Exit, &QPushButton::clicked, this, [this] {
        if (!parentWidget())
            close();
    });
    connect(Bit_Print, &QPushButton::clicked, this, [this] {
        // An unsaved count has no id, so the number is 0 and nothing is printed.
        const qint64 id = numberIn(Ed_IdMain);
        if (!Ed_IdMain->text().trimmed().isEmpty() && id > 0 && m_services.print)
            m_services.print(quint32(id));
    });
    return Panel_App;
}

// These boxes hold ids and flags as text. The hub's filler and header keys are given pointers to
// several of them and use them like visible boxes, so they must exist for the form's whole life
// although nobody sees them.
QWidget *TForm_Store_MinussPluss::buildHidden()
{
    RzPanel_Hidden = new QWidget(this);
    RzPanel_Hidden->setObjectName(u"RzPanel_Hidden"_s);
    auto *row = new QHBoxLayout(RzPanel_Hidden);
    Ed_IdMain = edit("Ed_IdMain", RzPanel_Hidden);
    Ed_TsEdit = edit("Ed_TsEdit", RzPanel_Hidden);
    Ed_IDACC = edit("Ed_IDACC", RzPanel_Hidden);
    Ed_DecisiveNum = edit("Ed_DecisiveNum", RzPanel_Hidden);
    Ed_Ts4Print = edit("Ed_Ts4Print", RzPanel_Hidden);
    Ed_IdStatus = edit("Ed_IdStatus", RzPanel_Hidden);
    MaskEdit_Payment = edit("MaskEdit_Payment", RzPanel_Hidden);
    Ed_StoreID = edit("Ed_StoreID", RzPanel_Hidden);
    Ed_StuffID = edit("Ed_StuffID", RzPanel_Hidden);
    Ed_StuffLv = edit("Ed_StuffLv", RzPanel_Hidden);
    for (QLineEdit *e : {Ed_IdMain, Ed_TsEdit, Ed_IDACC, Ed_DecisiveNum, Ed_Ts4Print, Ed_IdStatus, MaskEdit_Payment,
                         Ed_StoreID, Ed_StuffID, Ed_StuffLv})
        row->addWidget(e);
    Bit_Config = button("Bit_Config", u"Config"_s, RzPanel_Hidden);
    Bit_AddNullRow = button("Bit_AddNullRow", u"AddNullRow"_s, RzPanel_Hidden);
    Bit_Stuff2Row = button("Bit_Stuff2Row", u"Stuff2Row"_s, RzPanel_Hidden);
    // The cancel without a question.
    auto *newForCreate = button("Bit_New4Create", u"New4Create"_s, RzPanel_Hidden);
    connect(newForCreate, &QPushButton::clicked, this, [this] {
        if (ensureContext())
            EntryFormEngine(*m_ctx).PRO_BitCancel_SaveDoc(controls(), kKind, false);
    });
    row->addWidget(Bit_Config);
    row->addWidget(Bit_AddNullRow);
    row->addWidget(Bit_Stuff2Row);
    row->addWidget(newForCreate);
    // The engine receives Bit_Config through controls(), so a click on it from there runs
    // configure just like the direct call in firstShow.
    connect(Bit_Config, &QPushButton::clicked, this, &TForm_Store_MinussPluss::configure);
    connect(Bit_Stuff2Row, &QPushButton::clicked, this, &TForm_Store_MinussPluss::loadRows);
    RzPanel_Hidden->hide();
    return RzPanel_Hidden;
}

// Gathers the form's widgets for one engine call. The form keeps ownership of them all; the casts
// are needed because the engine's structure holds non-const pointers while this method is const.
// FocusObj is the date box unless the caller replaces it, as the edit button does.
EntryFormControls TForm_Store_MinussPluss::controls() const
{
    EntryFormControls c;
    c.FormObj = const_cast<TForm_Store_MinussPluss *>(this);
    c.Panel_ForDoc = Panel_Work;
    c.Panel_ForApp = Panel_App;
    c.MaskDate = MaskDate;
    c.Edt_PaperNum = Ed_PaperNum;
    c.Edt_Shakh = Ed_Shakh;
    c.DBGrid_4Doc = DBGrid_Work;
    c.Bit_Exit = Bit_Exit;
    c.Bit_Print = Bit_Print;
    c.Bit_Save = Bit_Save;
    c.Bit_Cancel = Bit_Cancel;
    c.Bit_Edit = Bit_Edit;
    c.Bit_New = Bit_New;
    c.Bit_Config = Bit_Config;
    c.Bit_AddNullRow = Bit_AddNullRow;
    c.Label_ReView = Label_ReViewSale;
    c.FocusObj = MaskDate;
    c.Ed_Explan = Ed_Explan;
    c.MemTable_Doc = const_cast<MemoryTable *>(&MemTable_Work);
    return c;
}

// The context is made on first need and then kept. If the maker gives nothing, the result is false
// and the next call tries again, so callers test the result before they use m_ctx.
bool TForm_Store_MinussPluss::ensureContext()
{
    if (!m_ctx && m_services.contextMaker)
        m_ctx = m_services.contextMaker();
    return bool(m_ctx);
}

// Without a context or a message prompt the text is dropped silently, so the caller has to return
// its failure separately and not count on the user having seen it.
void TForm_Store_MinussPluss::tell(const QString &text)
{
    if (ensureContext() && m_ctx->prompts.message)
        m_ctx->prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// Gives 0 when the table is closed or has no current row, so callers need no check of their own. A
// stored zero looks the same, which suits ids, where valid ones are above 0.
qint64 TForm_Store_MinussPluss::whole(const QString &field) const
{
    return MemTable_Work.Active() && MemTable_Work.RecNo() > 0 ? MemoryTable::wholeNumberOf(MemTable_Work.value(field))
                                                                : 0;
}

void TForm_Store_MinussPluss::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends this event each time the window is shown again. Without the flag a later show would
    // set the count up anew. It is set before firstShow, so a nested show event cannot start the
    // setup twice.
    if (m_shown)
        return;
    m_shown = true;
    firstShow();
}

void TForm_Store_MinussPluss::firstShow()
{
    // Holds back loadRows while the boxes change visibility, because focus changes could call it
    // before the document's id and mode are known.
    m_loadRows = false;
    applySettings();
    m_state.Ts_NewDoc = true;
    m_state.IDDoc_4Work = 0;
    const qint64 id = numberIn(Ed_IdMain);
    // Whoever opens the form chooses the mode by filling the two hidden boxes before the first
    // show. Id 1523 with edit flag 1 opens document 1523; the same id with the flag empty or 0
    // starts a new count.
    if (id > 0 && numberIn(Ed_TsEdit) == 1) {
        m_state.Ts_NewDoc = false;
        m_state.IDDoc_4Work = id;
    }
    m_loadRows = true;
    if (!ensureContext())
        return;
    EntryFormEngine(*m_ctx).PRO_OnShow_InForm_SaveDoc(controls(), m_state, m_state.Ts_NewDoc, false, 10, false);
    // The engine holds Bit_Config and may have configured the form already. An open rows table
    // shows that, and a second load is avoided.
    if (!MemTable_Work.Active())
        configure();
}

void TForm_Store_MinussPluss::applySettings()
{
    const int user = m_services.env ? int(m_services.env->details().UserID) : 0;
    // Without a settings source the structure's default values apply, and without an environment
    // the user is 0.
    SettingThisWorkStuff = m_services.settings ? m_services.settings(kKind, user) : TSettingWorkStuff();
    const TSettingWorkStuff &s = SettingThisWorkStuff;
    // These flags matter beyond the looks: the edit button picks its focus by them, and save asks
    // for an explanation only if that box is not hidden. They have to be set before the first
    // configure, which builds the grid columns from the same settings.
    Label_PaperNum->setVisible(s.ShowPaperNum == kOn);
    Check_ViewAcc->setVisible(s.ShowRemainAcc == kOn);
    Label_ViewAccFee->setVisible(s.ShowRemainAcc == kOn);
    Ed_PaperNum->setVisible(s.ShowPaperNum == kOn);
    MaskDate->setVisible(s.ChangeDate == kOn);
    Ed_Explan->setVisible(s.ShowDesc == kOn);
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Discount, Ed_Discount01, Ed_Discount02})
        w->setVisible(s.ShowCentFinal == kOn);
}

// Bit_Config: a new count opens with no rows, a stored one with its own.
void TForm_Store_MinussPluss::configure()
{
    for (QLineEdit *e : {Ed_Store, Ed_UpStuff, Ed_StoreID, Ed_StuffID, Ed_StuffLv})
        e->clear();
    clearTotals();
    // A new count must not keep the id of the document shown before, or the rows and additions of
    // that one would be asked for.
    if (m_state.Ts_NewDoc)
        m_state.IDDoc_4Work = 0;
    // A fresh header also drops the goods list of the previous document, which is set again below
    // for a stored count.
    m_header = StockCountHeader();
    m_header.newWork = m_state.Ts_NewDoc;
    m_header.idMain = m_state.IDDoc_4Work;
    // The stored header is filled in before the rows are loaded, because loadRows sends the date
    // box to the database and its recalculation reads the two discount boxes.
    if (!m_state.Ts_NewDoc && ensureContext()) {
        EntryFormFiller::Controls c;
        c.Edt_IdMain = Ed_IdMain;
        c.Edt_IDWokInput = Ed_IDWokInput;
        c.Edt_PaperNum = Ed_PaperNum;
        c.MaskDate = MaskDate;
        c.Edt_Explan = Ed_Explan;
        c.Edt_IDAcc = Ed_IDACC;
        c.Edt_Shakhes = Ed_Shakh;
        c.Edt_NameAcc = Ed_Name;
        c.Edt_DescAcc = Ed_DescAcc;
        c.Lab_ViewAccFee = Label_ViewAccFee;
        c.Edt_DisCount01 = Ed_Discount01;
        c.Edt_DisCount02 = Ed_Discount02;
        c.Edt_Ts4Print = Ed_Ts4Print;
        c.Edt_IdStatus = Ed_IdStatus;
        c.MaskEdit_Payment = MaskEdit_Payment;
        EntryFormFiller(*m_ctx).PRO_FillForm_FromEditMain(c, m_state.IDDoc_4Work, kKind, {}, true);
    }
    // Before the rows, since loadRows ends in recalculate and that passes the additions table to
    // the calculation.
    loadAdditions();
    loadRows();
    if (!m_state.Ts_NewDoc) {
        // Taken straight after loading, before any row can be deleted, so that save receives the
        // goods the stored document held when it was opened.
        m_header.goodsAsLoaded = StockCountRows::goodsList(MemTable_Work);
        Group_Store->setEnabled(false);
    } else {
        Group_Store->setEnabled(true);
    }
}

// The additions and deductions of the count (none for a new one).
void TForm_Store_MinussPluss::loadAdditions()
{
    if (!m_services.env)
        return;
    const qint64 idMain = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    try {
        MemTable_Detail01WorkStuff.Close();
        // A new count still gets an open table with its columns, only without rows, so the later
        // steps need no special case.
        MemTable_Detail01WorkStuff.load(
            idMain > 0 ? m_services.env->connection().call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, idMain}})
                       : DataSet(StockCountAdditions::fields()));
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, false, u"Loading the additions failed"_s, u"Bit_ConfigClick"_s);
        // After a failed read the table is opened empty, which keeps recalculate working with a
        // table that has its columns.
        MemTable_Detail01WorkStuff.load(DataSet(StockCountAdditions::fields()));
    }
}

// The shown figures and m_totals are reset together so that they cannot disagree. The discount
// boxes are input and stay as they are.
void TForm_Store_MinussPluss::clearTotals()
{
    for (QLabel *l : {Label_SumDisCount_Fee, Label_SumTax_Fee})
        l->setText(u"0"_s);
    Ed_Fee_Final->setText(u"0"_s);
    m_totals = {};
}

void TForm_Store_MinussPluss::loadRows()
{
    // Does nothing during firstShow's preparation or without an environment.
    if (!m_loadRows || !m_services.env)
        return;
    Ed_Ts4Print->setText(u"0"_s);
    Ed_IdStatus->setText(u"0"_s);
    clearTotals();
    qint64 id = 0;
    int level = 0;
    // Turns the choice into an id and a level. Group 31 on level 2 sends 31 and 2; store 7 sends 7
    // and level 0. If the chosen side has no id yet, id stays 0 and a stored document is loaded by
    // its own number alone.
    if (Radio_Stuff->isChecked() && numberIn(Ed_StuffID) > 0) {
        id = numberIn(Ed_StuffID);
        level = int(numberIn(Ed_StuffLv));
    } else if (Radio_Store->isChecked()) {
        id = numberIn(Ed_StoreID);
    }
    const qint64 idMain = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    DataSet source;
    try {
        // A new count with nothing chosen skips the database and opens an empty table that has the
        // right columns.
        if (id > 0 || idMain > 0)
            source = m_services.env->connection().call(
                u"AC_ConfigRowWorkStuff_4MinusPluss"_s,
                {{u"@Id_Main"_s, idMain},
                 {u"@SubStuff"_s, 1},
                 {u"@LvStuff"_s, level},
                 {u"@IdUpStuff"_s, id},
                 {u"@StartDate"_s, QString()},
                 {u"@EndDate"_s, MaskDate->text()},
                 {u"@ID4_TypeFee"_s, kAverageCostPrice},
                 {u"@YearsID_In"_s, int(m_services.env->details().YearsID)}});
        else
            source = DataSet(StockCountRows::fields());
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, false, u"Loading the count rows failed"_s, u"Bit_Stuff2RowClick"_s);
        // Leaves before the load below, so the table keeps the rows it had.
        return;
    }
    MemTable_Work.load(source);
    // The table is filled before the grid is bound to it, and the first row is made current before
    // the totals are computed.
    bindGrid();
    MemTable_Work.First();
    recalculate();
}

void TForm_Store_MinussPluss::bindGrid()
{
    // The columns are built once; later loads only change the rows. As a result the visibility
    // switches read below take effect the first time and not on each load.
    if (DBGrid_Work->table() == &MemTable_Work && !DBGrid_Work->gridColumns().isEmpty())
        return;
    DBGrid_Work->setTable(&MemTable_Work);
    QList<GridColumn> columns;
    for (const ColumnSpec &spec : kColumns) {
        GridColumn c;
        c.FieldName = QString::fromUtf16(spec.field);
        c.Title = QString::fromUtf16(spec.title);
        c.Width = spec.width;
        c.ReadOnly = spec.readOnly;
        columns << c;
    }
    const TSettingWorkStuff &s = SettingThisWorkStuff;
    // The Col names work as indexes here because the list was filled in the order of kColumns. The
    // loop covers the four columns of the second unit, which appear or vanish together.
    for (int c : {CNow02, CName02, CCount02, CDiff02})
        columns[c].Visible = s.ShowUnit02 == kOn;
    columns[CDiscount02].Visible = columns[CDiscount01].Visible = s.ShowCentRow == kOn;
    columns[CTax02].Visible = columns[CTax01].Visible = s.ShowTaxRow == kOn;
    columns[CNow02].FooterKind = columns[CNow01].FooterKind = GridColumn::Footer::Sum;
    columns[CFee].DisplayFormat = columns[CFinal].DisplayFormat = u"###,"_s;
    columns[CFinal].FooterKind = GridColumn::Footer::Sum;
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
}

// Returns the position as a Col value, or -1 when no known field is current; enterInGrid handles
// that in its default branch. Names are compared without regard to case.
int TForm_Store_MinussPluss::column() const
{
    const QString field = DBGrid_Work->currentFieldName();
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        if (field.compare(QString::fromUtf16(kColumns[i].field), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The argument indexes kColumns without a check, so it must be one of the Col values and not the
// -1 that column() can return.
void TForm_Store_MinussPluss::goTo(int column)
{
    DBGrid_Work->setCurrentField(QString::fromUtf16(kColumns[column].field));
}

// True means no edit is pending, which includes a closed table or one in browse state. False means
// the row was refused and the user was told; callers stop then, so that the entry stays open for
// correction.
bool TForm_Store_MinussPluss::postRow()
{
    if (!MemTable_Work.Active() || MemTable_Work.state() == MemoryTable::State::Browse)
        return true;
    try {
        MemTable_Work.Post();
        return true;
    } catch (const std::exception &) {
        tell(u"داده ورودی نادرست است"_s);
        return false;
    }
}

// PRO_FeeFinal over every row, the totals shown with separators.
void TForm_Store_MinussPluss::recalculate()
{
    if (!postRow())
        return;
    try {
        // The discount texts go in as they stand in the boxes. After the first pass they carry
        // separators, such as "12,500", so the calculation has to accept that form as well. If an
        // amount is out of range, the assignment does not happen and the earlier totals stay on
        // show.
        m_totals = StockCountRows::calculateAll(MemTable_Work, MemTable_Detail01WorkStuff, Ed_Discount01->text(),
                                                Ed_Discount02->text());
    } catch (const AmountOutOfRange &e) {
        tell(e.message());
        return;
    }
    showTotals();
}

void TForm_Store_MinussPluss::showTotals()
{
    // An empty discount box is left empty and not turned into 0, so a discount that was never
    // entered stays recognisable as such.
    if (!Ed_Discount01->text().trimmed().isEmpty())
        Ed_Discount01->setText(withSeparators(m_totals.D1));
    if (!Ed_Discount02->text().trimmed().isEmpty())
        Ed_Discount02->setText(QString::number(m_totals.D2));
    Label_SumDisCount_Fee->setText(withSeparators(m_totals.discountTotal));
    Label_SumTax_Fee->setText(withSeparators(m_totals.taxTotal));
    Ed_Fee_Final->setText(withSeparators(m_totals.payable));
}

void TForm_Store_MinussPluss::nextRowStart()
{
    recalculate();
    // On the last row the cursor stays there and only returns to the first column: with 5 rows,
    // finishing row 5 ends on row 5. No row is added.
    if (MemTable_Work.RecNo() < MemTable_Work.RecordCount())
        MemTable_Work.Next();
    goTo(CShakhes);
}

// Step 9 of the entry: Enter acts on the current column of a row with goods.
bool TForm_Store_MinussPluss::enterInGrid()
{
    // A refused row still uses up the Enter; otherwise the grid would act on the key and move away
    // from the faulty entry.
    if (!postRow())
        return true;
    if (!MemTable_Work.Active() || whole(u"Id_Stuff"_s) <= 0)
        return true;
    const int col = column();
    switch (col) {
    case CShakhes:
    case CDesc:
        goTo(CCount01);
        break;
    case CCount02:
    case CCount01: {
        // The flag tells which of the two count columns was typed in, and RespectUnit comes from
        // the row itself. This runs before the row is calculated, because the calculation needs
        // the entered count.
        StockCountRows::countEntered(MemTable_Work, col == CCount02,
                                     MemoryTable::realNumberOf(MemTable_Work.value(u"RespectUnit"_s)));
        const QStringList refused = StockCountRows::calculateCurrent(MemTable_Work);
        for (const QString &text : refused)
            tell(text);
        // A negative count sends the cursor to the single-unit column to be typed again, while
        // zero is accepted: -3 goes to CCount01, 0 goes on to the price.
        goTo(MemoryTable::realNumberOf(MemTable_Work.value(u"ValueUnit01IsReal"_s)) < 0 ? CCount01 : CFee);
        break;
    }
    case CDiff02:
    case CDiff01:
        goTo(CFee);
        break;
    case CFee:
        // A row that has a price is finished and the next one starts. With a price of 0 the list
        // of known prices opens instead and the row stays current.
        if (whole(u"Fee"_s) != 0) {
            for (const QString &text : StockCountRows::calculateCurrent(MemTable_Work))
                tell(text);
            nextRowStart();
        } else {
            showPriceList();
        }
        break;
    case CDiscount02:
    case CDiscount01:
    case CTax02:
        // Steps through the discount percentage, discount amount, tax percentage and tax amount,
        // relying on these being neighbours in Col.
        goTo(col + 1);
        break;
    case CTax01:
    case CFinal:
        for (const QString &text : StockCountRows::calculateCurrent(MemTable_Work))
            tell(text);
        nextRowStart();
        break;
    // Reached from the software stock columns and when no known column is current; the single-unit
    // count is the place to start typing.
    default:
        goTo(CCount01);
        break;
    }
    return true;
}

void TForm_Store_MinussPluss::deleteRow()
{
    // The last remaining row cannot be deleted: with two rows one may go, with one nothing
    // happens.
    if (!MemTable_Work.Active() || MemTable_Work.RecordCount() < 2)
        return;
    MemTable_Work.Delete();
    recalculate();
}

void TForm_Store_MinussPluss::openKardex()
{
    const qint64 goods = whole(u"Id_Stuff"_s);
    if (goods >= 1 && m_services.route)
        m_services.route(kKardexCode, u"کاردکس کالا"_s, quint32(goods));
}

void TForm_Store_MinussPluss::editGoods(bool create)
{
    const qint64 goods = whole(u"Id_Stuff"_s);
    // Editing needs goods in the current row. Creating does not, and passes 0 if the row has none.
    if (!m_services.editGoods || (!create && goods <= 0))
        return;
    m_services.editGoods(create, quint32(qMax<qint64>(goods, 0)));
}

bool TForm_Store_MinussPluss::gridKey(QKeyEvent *key)
{
    // Reduced to the three modifiers that matter, since keys of the number pad carry a keypad flag
    // of their own. Without the mask, Enter on the number pad would be turned away below as a
    // modified key.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) {
        if (key->key() == Qt::Key_F2)
            editGoods(false);
        else if (key->key() == Qt::Key_Insert)
            editGoods(true);
        else if (key->key() == Qt::Key_F5)
            openKardex();
        else
            return false;
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    if (isEnter(key->key()))
        return enterInGrid();
    if (key->key() == Qt::Key_F8) {
        deleteRow();
        return true;
    }
    // Used up without effect, because rows come from the chosen store or group and are not
    // inserted by hand.
    if (key->key() == Qt::Key_Insert)
        return true;
    // Up on the first row, or in an empty grid, leaves for the account box above. The totals are
    // brought up to date first.
    if (key->key() == Qt::Key_Up && MemTable_Work.Active() && MemTable_Work.RecNo() <= 1) {
        recalculate();
        Ed_Shakh->setFocus();
        return true;
    }
    // "+" multiplies the price by a thousand while it stays below a billion.
    if (key->text() == u"+"_s && column() == CFee) {
        const qint64 fee = whole(u"Fee"_s);
        // Pressed repeatedly on 250 it gives 250,000, then 250,000,000, then 250,000,000,000; that
        // is past the limit, so a fourth press changes nothing. The key is used up either way and
        // no plus sign lands in the cell.
        if (fee <= 999999999) {
            MemTable_Work.Edit();
            MemTable_Work.setValue(u"Fee"_s, fee * 1000);
            MemTable_Work.Post();
        }
        return true;
    }
    return false;
}

// Opens the store or group picker with the typed text as its search and reloads the rows for the
// choice. The matching radio button is checked first, because loadRows decides by it. Cancelling
// the picker leaves ids and rows as they were.
void TForm_Store_MinussPluss::pick(bool store, const QString &keyText)
{
    (store ? Radio_Store : Radio_Stuff)->setChecked(true);
    const auto &picker = store ? m_services.pickStore : m_services.pickGroup;
    if (!picker || !Group_Store->isEnabled())
        return;
    const std::optional<StockCountServices::Picked> picked = picker(keyText);
    if (!picked)
        return;
    // One side's choice empties the other's name and id, so the boxes never show a store and a
    // group at once.
    if (store) {
        Ed_StoreID->setText(QString::number(picked->id));
        Ed_Store->setText(picked->name);
        for (QLineEdit *e : {Ed_UpStuff, Ed_StuffID, Ed_StuffLv})
            e->clear();
    } else {
        Ed_StuffID->setText(QString::number(picked->id));
        Ed_UpStuff->setText(picked->name);
        Ed_StuffLv->setText(QString::number(picked->level));
        for (QLineEdit *e : {Ed_Store, Ed_StoreID})
            e->clear();
    }
    loadRows();
}

// True means the key is used up; false lets the box handle it in the usual way. Ed_PaperNum is
// watched too but has no branch here, so its keys all go on to the box.
bool TForm_Store_MinussPluss::headerKey(QObject *watched, QKeyEvent *key)
{
    const int k = key->key();
    // Shift is left out on purpose of the test, so a capital letter still counts as plain typing.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (watched == Ed_Store || watched == Ed_UpStuff) {
        const bool store = watched == Ed_Store;
        if (plain && isEnter(k)) {
            const bool chosen = numberIn(store ? Ed_StoreID : Ed_StuffID) > 0;
            // Once rows are there, Enter jumps straight to counting; before that it just moves to
            // the next box.
            if (chosen && MemTable_Work.Active() && !MemTable_Work.IsEmpty()) {
                DBGrid_Work->setFocus();
                goTo(CCount01);
            } else {
                focusNextChild();
            }
            return true;
        }
        // Any visible character starts the search with itself, and a space does not. Backspace is
        // named separately because its text is a control character, which must not become the
        // search text.
        const bool typing = k == Qt::Key_Backspace || k == Qt::Key_F3 || !key->text().trimmed().isEmpty();
        if (plain && typing) {
            pick(store, k == Qt::Key_F3 || k == Qt::Key_Backspace ? QString() : key->text());
            return true;
        }
        return false;
    }
    if (watched == Ed_Shakh || watched == Ed_Name || watched == MaskDate) {
        if (!ensureContext())
            return false;
        EntryHeaderControls h;
        h.FormObj = this;
        h.Edt_PaperNum = Ed_PaperNum;
        h.MaskDate = MaskDate;
        h.Edt_IDAcc = Ed_IDACC;
        h.Edt_Shakh = Ed_Shakh;
        h.Edt_Name = Ed_Name;
        h.Edt_DescAcc = Ed_DescAcc;
        h.Lab_ViewAccFee = Label_ViewAccFee;
        h.Edt_Explan = Ed_Explan;
        h.Edt_IdMain = Ed_IdMain;
        h.DBGrid_Work = DBGrid_Work;
        h.Bit_Save = Bit_Save;
        h.MainTable_Name = m_state.TableName;
        h.ID_InputDocNew = kKind;
        h.Ts_NewWork = m_state.Ts_NewDoc;
        h.TS4_NewWork_InDoc = m_state.Ts_NewDoc;
        h.keyText = key->text();
        int code = windowsKey(*key);
        if (code == 0)
            return false;
        // The code is not 0 when it goes in, so a 0 afterwards tells that the hub took the key.
        EntryHeaderKeys(*m_ctx).PRO_KeyDown_InObject_SaveDoc(static_cast<QWidget *>(watched), h, code,
                                                             key->modifiers());
        return code == 0;
    }
    if (watched == Ed_Fee_Final && plain) {
        // The key is used up even if the save is refused; save itself has then moved the focus or
        // shown a message where it has one.
        if (isEnter(k)) {
            save();
            return true;
        }
        if (k == Qt::Key_Up) {
            Ed_Explan->setFocus();
            return true;
        }
        return false;
    }
    if ((watched == Ed_Explan || watched == Ed_Discount01 || watched == Ed_Discount02) && plain
        && (isEnter(k) || k == Qt::Key_Down || k == Qt::Key_Up)) {
        k == Qt::Key_Up ? focusPreviousChild() : focusNextChild();
        return true;
    }
    return false;
}

// The focus went into a cell editor of the grid: the user is typing in the
// grid, not leaving it, and the totals wait for the figure.
bool TForm_Store_MinussPluss::focusInGrid() const
{
    // With no focused widget at all the answer is false, so leaving the grid for another program
    // also recalculates.
    return DBGrid_Work->isAncestorOf(QApplication::focusWidget());
}

bool TForm_Store_MinussPluss::eventFilter(QObject *watched, QEvent *event)
{
    if (!ListBox_FeeView)
        return QWidget::eventFilter(watched, event);   // still being built
    if (watched == ListBox_FeeView || watched == ListBox_FeeView->viewport() || watched == Ed_FeeAVG) {
        if (event->type() == QEvent::KeyPress)
            return priceListKey(watched, static_cast<QKeyEvent *>(event));
        // Delayed until the double click has been processed, because pickPrice may hide the very
        // list that is handling the event.
        if (event->type() == QEvent::MouseButtonDblClick && watched == ListBox_FeeView->viewport())
            QTimer::singleShot(0, this, &TForm_Store_MinussPluss::pickPrice);
        if (event->type() == QEvent::FocusOut && watched == ListBox_FeeView)
            // Where the focus went is known once the change is done.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::focusWidget() != Ed_FeeAVG && QApplication::focusWidget() != ListBox_FeeView)
                    ListBox_FeeView->hide();
            });
        // Leaving the percentage box closes the list with it, as nothing else would bring the
        // focus back there.
        if (event->type() == QEvent::FocusOut && watched == Ed_FeeAVG) {
            Ed_FeeAVG->hide();
            ListBox_FeeView->hide();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == DBGrid_Work->viewport()) {
        // Returning true keeps the double click from the grid, so no cell editor opens underneath
        // the price list.
        if (event->type() == QEvent::MouseButtonDblClick && column() == CFee && whole(u"Id_Stuff"_s) > 0) {
            showPriceList();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == Ed_Store)
            Radio_Store->setChecked(true);
        else if (watched == Ed_UpStuff)
            Radio_Stuff->setChecked(true);
        else if (watched == MaskDate)
            DateInMask = MaskDate->text();
    }
    if (event->type() == QEvent::FocusOut) {
        // Rows of a new count depend on the date, so a changed one loads them again. The text is
        // compared with the one noted on entry: merely passing through the box would otherwise
        // reload and discard typed counts. A stored count keeps its rows.
        if (watched == MaskDate && m_state.Ts_NewDoc && MaskDate->text() != DateInMask)
            loadRows();
        else if (watched == Ed_Discount01 || watched == Ed_Discount02
                 || (watched == DBGrid_Work && ListBox_FeeView->isHidden() && !focusInGrid()))
            recalculate();
    }
    // A click in the account or the store (or the group) opens its picker
    // with no search text, as Backspace there would.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == Ed_Shakh || watched == Ed_Name || watched == Ed_Store || watched == Ed_UpStuff)) {
        // False is returned afterwards, so the box still receives the click itself.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        headerKey(watched, &backspace);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DBGrid_Work)
        return gridKey(key) || QWidget::eventFilter(watched, event);
    return headerKey(watched, key) || QWidget::eventFilter(watched, event);
}

// Checks first and writes last: pending row, date, account, explanation and document number must
// all pass before the saver is called. False means nothing was saved and the form still holds the
// entry.
bool TForm_Store_MinussPluss::save()
{
    if (!m_services.env || !ensureContext() || !MemTable_Work.Active())
        return false;
    if (!postRow())
        return false;
    const QString date = MaskDate->text();
    // A date check supplied with the context takes precedence over the environment's own.
    const bool dateOk = m_ctx->dateCheck
                            ? m_ctx->dateCheck(date)
                            : m_services.env->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    if (!dateOk)
        return false;
    if (numberIn(Ed_IDACC) <= 0) {
        tell(StockCountSave::noAccount());
        Ed_Shakh->setFocus();
        return false;
    }
    // Without the save-from-grid switch the first save from the grid visits
    // the explanation.
    QWidget *focus = focusWidget();
    if (SettingThisWorkStuff.SaveFromGrid != kOn && focus == DBGrid_Work && !Ed_Explan->isHidden()
        && Ed_Explan->text().trimmed().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    if (!EntryUtilities(*m_ctx).PRO_TsNoRepeat_PaperNum(this, Ed_IdMain, Ed_PaperNum, m_state.TableName, kKind,
                                                        m_state.Ts_NewDoc))
        return false;
    // Noted now, because the flag is changed once the save succeeds and the list is refreshed only
    // after an edit.
    const bool wasEdit = !m_state.Ts_NewDoc;
    m_header.newWork = m_state.Ts_NewDoc;
    // Id 0 goes with a new document; the saver leaves the stored id in the same field, from where
    // it is read back below.
    m_header.idMain = m_state.Ts_NewDoc ? 0 : m_state.IDDoc_4Work;
    m_header.number = Ed_IDWokInput->text().trimmed();
    m_header.date = date;
    m_header.paperNum = Ed_PaperNum->text().trimmed();
    m_header.account = Ed_IDACC->text().trimmed();
    m_header.accountName = Ed_Name->text().trimmed();
    m_header.description = Ed_DescAcc->text().trimmed();
    m_header.explanation = Ed_Explan->text().trimmed();
    m_header.discount01 = Ed_Discount01->text();
    m_header.discount02 = Ed_Discount02->text();
    m_header.paymentDate = MaskEdit_Payment->text().trimmed().isEmpty() ? u"1300/01/01"_s : MaskEdit_Payment->text();
    m_header.ts4Print = int(numberIn(Ed_Ts4Print));
    // With the payment date showing, an unset status becomes 1.
    if (Ed_IdStatus->text().trimmed() == u"0"_s && MaskEdit_Payment->isVisible())
        Ed_IdStatus->setText(u"1"_s);
    m_header.idStatus = int(numberIn(Ed_IdStatus));
    StockCountSave::Settings settings;
    settings.SaveDoc4Work = SettingThisWorkStuff.SaveDoc4Work;
    settings.PrintAfterSave = SettingThisWorkStuff.PrintAfterSave;
    settings.PrintCount = SettingThisWorkStuff.PrintCount;
    // The saver works on the table behind the grid, so its content is kept to undo the saver's
    // changes if it fails.
    const MemoryTable::Snapshot typed = MemTable_Work.snapshot();
    StockCountSave saver(*m_ctx);
    if (!saver.save(m_header, MemTable_Work, MemTable_Detail01WorkStuff, settings)) {
        // An empty refusal means there is no text to show from here; the save has failed all the
        // same.
        if (!saver.refusal().isEmpty()) {
            tell(saver.refusal());
            if (saver.refusal() == StockCountSave::noRows()) {
                DBGrid_Work->setFocus();
                goTo(CShakhes);
            }
        }
        // The rows stay as typed, those without a difference too.
        MemTable_Work.restore(typed);
        return false;
    }
    // From here on the form edits the stored document: a second save updates this id instead of
    // creating another count, and the store choice is locked.
    m_state.Ts_NewDoc = false;
    m_state.IDDoc_4Work = m_header.idMain;
    Ed_IdMain->setText(QString::number(m_header.idMain));
    if (!saver.shownNumber().isEmpty())
        Ed_IDWokInput->setText(saver.shownNumber());
    // The saver's totals replace the form's, so the figures shown are those of the saved document.
    m_totals = saver.totals();
    showTotals();
    Group_Store->setEnabled(false);
    EntryFormEngine(*m_ctx).PRO_StatusObject_AfterSaveDoc(controls(), m_state, 10, 1, 0);
    if (wasEdit && m_services.refreshList)
        m_services.refreshList();
    return true;
}

void TForm_Store_MinussPluss::keyPressEvent(QKeyEvent *event)
{
    // Qt keys and the Windows codes the engine expects. A key not listed gives 0 and goes to the
    // normal handling, as does any of these with Shift, Ctrl or Alt.
    static const QHash<int, int> kFormKeys{{Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
                                           {Qt::Key_F2, 113},    {Qt::Key_F4, 115},     {Qt::Key_F5, 116},
                                           {Qt::Key_F11, 122}};
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!ListBox_FeeView->isHidden())
        return;   // the price list keeps the form's keys
    int key = kFormKeys.value(event->key());
    if (modified || key == 0 || !ensureContext()) {
        QWidget::keyPressEvent(event);
        return;
    }
    EntryFormEngine(*m_ctx).PRO_KeyDown_InForm_SaveDoc(controls(), m_state, key, 10);
}

void TForm_Store_MinussPluss::closeEvent(QCloseEvent *event)
{
    // The engine may refuse to let the form go, and the ignored event then keeps the window open.
    // If no context was ever made, there is nothing to ask and the form closes.
    if (m_ctx && !EntryFormEngine(*m_ctx).PRO_OnExit_InForm_SaveDoc(controls(), true)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
