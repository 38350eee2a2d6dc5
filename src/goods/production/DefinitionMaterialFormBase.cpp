/*
 * Runs the entry form for one analysis: a header of line edits over a grid whose rows live in the
 * table m_rows. Showing the form calls prepare(), which either waits for a new analysis or opens a
 * stored one; reload() fills rows and header, and setEntering() switches between viewing and
 * editing. Keys and clicks arrive through eventFilter() and end in the pickers or in
 * BillOfMaterialRows, which holds the row rules. save() prunes and checks the rows, hands them to
 * BillOfMaterialSave and loads the stored result. These steps share m_entering, m_newBill and
 * m_idMain.
 */
#include "goods/production/DefinitionMaterialFormBase.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/GoodsToolsMenu.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kError = u"خطا"_s;
const QString kBack = u"بازگشت"_s;

// A maxLength of 0 keeps Qt's own default limit instead of forbidding input.
QLineEdit *edit(QWidget *parent, const char *name, int maxLength = 0, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The validator restrains typing only; text put in with setText() is not held to it. The line edit
// is its parent and deletes it.
void digitsOnly(QLineEdit *e, int digits)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(digits)), e));
}

// Empty, non-numeric and overflowing text all give 0, which callers read as "no goods" or "no
// stored analysis". " 57 " gives 57.
qint64 wholeIn(const QLineEdit *e)
{
    bool ok = false;
    const qint64 n = e->text().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

// m_storePerRow is read from the member m_profile because the parameter has already been moved
// from, so m_profile has to be declared before it in the class. buildUi() must precede
// setEntering(), which touches the panel and the buttons.
DefinitionMaterialFormBase::DefinitionMaterialFormBase(BillFormServices services, DefinitionFormProfile profile,
                                                       QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_profile(std::move(profile)), m_storePerRow(m_profile.storePerRow)
{
    setWindowTitle(m_profile.windowTitle);
    setLayoutDirection(Qt::RightToLeft);
    resize(900, 600);
    buildUi();
    setEntering(false);
}

// ------------------------------------------------------------------ layout

void DefinitionMaterialFormBase::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(buildHeader());
    if (m_storePerRow) {
        auto *storeRow = new QHBoxLayout;
        storeRow->addWidget(new QLabel(u"انبار ردیف:"_s, Panel_Work));
        m_rowStore = new QComboBox(Panel_Work);
        m_rowStore->setObjectName(u"Combo_RowStore"_s);
        storeRow->addWidget(m_rowStore, 1);
        work->addLayout(storeRow);
        // activated fires only when the user chooses an entry, so filling the combo in prepare()
        // does not empty the goods of a row.
        connect(m_rowStore, &QComboBox::activated, this, [this] { useStoreOfRow(); });
    }
    DBGrid_Work = new DBGridEh(Panel_Work);
    DBGrid_Work->setObjectName(u"DBGrid_Work"_s);
    DBGrid_Work->setTable(&m_rows);
    // Sends the grid's keys and double clicks through eventFilter() before the grid sees them.
    DBGrid_Work->installEventFilter(this);
    // Leaving the grid works the costs out again.
    connect(DBGrid_Work, &DBGridEh::left, this, [this] {
        BillOfMaterialRows(m_rows).rollUp();
        showCost();
    });
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_Work);
        connect(a, &QAction::triggered, this, slot);
        DBGrid_Work->addAction(a);
    };
    action(u"حذف ردیف F8"_s, [this] {
        if (BillOfMaterialRows(m_rows).deleteCurrent())
            showCost();
    });
    action(u"انتخاب کالا Double Click"_s, [this] { pickComponent(); });
    // An empty table has no current row to read, so the goods id is then 0.
    addGoodsActions(DBGrid_Work,
                    [this] { return m_rows.IsEmpty() ? 0 : MemoryTable::wholeNumberOf(m_rows.value(u"Id_Stuff"_s)); });
    action(u"خروجی به اکسل"_s, [this] { exportRows(); });
    work->addWidget(DBGrid_Work, 1);
    auto *label = new QLabel(u"حذف رديف کالا = F8"_s, Panel_Work);
    work->addWidget(label);
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    // An empty data set that carries the field names gives the table its columns before the first
    // procedure call; reload() falls back to the same shape when its call fails.
    m_rows.load(DataSet(BillOfMaterialRows::fieldNames()));
    setColumns();
}

// Besides the visible boxes this makes hidden ones that hold state: Ed_IdStuff the id of the
// chosen product, and Ed_TS4NewOrEdit the mode that prepare() and cancel() read. Removing them as
// unused widgets would break both.
QWidget *DefinitionMaterialFormBase::buildHeader()
{
    auto *box = new QWidget(Panel_Work);
    auto *form = new QFormLayout(box);
    Ed_IDMainWork = edit(box, "Ed_IDMainWork", 0, true);
    MaskDate = edit(box, "MaskDate", 10);
    // With a mask set, text() drops the blanks but keeps the separators, so an unfilled date reads
    // as "//" and not as an empty string.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Ed_PaperNum = edit(box, "Ed_PaperNum");
    Ed_PaperNum->hide();
    Ed_Shakh = edit(box, "Ed_Shakh", 0, true);
    Ed_Name = edit(box, "Ed_Name", 0, true);
    Ed_IdStuff = edit(box, "Ed_IdStuff");
    Ed_IdStuff->hide();
    Ed_DescStuff = edit(box, "Ed_DescStuff", 50);
    Ed_CostTime = edit(box, "Ed_CostTime", 9);
    // Nine digits reach at most 999,999,999, which still fits the int that header() converts this
    // text to.
    digitsOnly(Ed_CostTime, 9);
    Ed_FeeFinal = edit(box, "Ed_FeeFinal", 15, true);
    Ed_Explan = edit(box, "Ed_Explan", 100);
    Ed_TS4NewOrEdit = edit(box, "Ed_TS4NewOrEdit");
    Ed_TS4NewOrEdit->hide();
    // Both boxes are read-only, so the product changes only through the picker; the event filter
    // turns keys and clicks on them into pickProduct().
    for (QLineEdit *e : {Ed_Shakh, Ed_Name}) {
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::ActionsContextMenu);
        addGoodsActions(e, [this] { return wholeIn(Ed_IdStuff); }, true);
    }

    auto *product = new QHBoxLayout;
    product->addWidget(Ed_Shakh, 1);
    product->addWidget(Ed_Name, 3);
    form->addRow(u"شناسه :"_s, Ed_IDMainWork);
    form->addRow(u"تاريخ :"_s, MaskDate);
    if (m_storePerRow) {
        // This combo and m_rowStore exist only when m_storePerRow is set, so each use of either
        // must stay behind that flag.
        RzCombo_DefaultStoreKeyNumNew = new QComboBox(box);
        RzCombo_DefaultStoreKeyNumNew->setObjectName(u"RzCombo_DefaultStoreKeyNumNew"_s);
        form->addRow(u"انبار :"_s, RzCombo_DefaultStoreKeyNumNew);
    }
    form->addRow(m_profile.productCaption, product);
    form->addRow(u"شرح کالا"_s, Ed_DescStuff);
    form->addRow(u"زمان سنجی ساخت (ثانیه)"_s, Ed_CostTime);
    form->addRow(u"بهای تمام شده:"_s, Ed_FeeFinal);
    form->addRow(u"توضیح:"_s, Ed_Explan);
    return box;
}

// The last two buttons are hidden and left out of the row, yet stay connected, so triggering them
// from code still reloads or appends a row. Cancel and Exit both name Esc; setEntering() enables
// just one of them at a time, which matches what keyPressEvent() does with the key.
QWidget *DefinitionMaterialFormBase::buildButtons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    Bit_New = button(bar, "Bit_New", u"جديد F4"_s);
    Bit_Edit = button(bar, "Bit_Edit", u"ويرايش F2"_s);
    Bit_Save = button(bar, "Bit_Save", u"ذخیره F5"_s);
    Bit_Cancel = button(bar, "Bit_Cancel", u"انصراف Esc"_s);
    Bit_Print = button(bar, "Bit_Print", u"چاپ F11"_s);
    Bit_MaterialCopy = button(bar, "Bit_MaterialCopy", u"کپی از فرمول"_s);
    Bit_Exit = button(bar, "Bit_Exit", u"بستن Esc"_s);
    Bit_Config = button(bar, "Bit_Config", QString());
    Bit_AddNullRow = button(bar, "Bit_AddNullRow", QString());
    Bit_Config->hide();
    Bit_AddNullRow->hide();
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Save, Bit_Cancel, Bit_Print, Bit_MaterialCopy, Bit_Exit})
        row->addWidget(b);
    connect(Bit_New, &QPushButton::clicked, this, &DefinitionMaterialFormBase::newBill);
    connect(Bit_Edit, &QPushButton::clicked, this, &DefinitionMaterialFormBase::editBill);
    connect(Bit_Save, &QPushButton::clicked, this, &DefinitionMaterialFormBase::save);
    connect(Bit_Cancel, &QPushButton::clicked, this, &DefinitionMaterialFormBase::cancel);
    connect(Bit_Print, &QPushButton::clicked, this, &DefinitionMaterialFormBase::print);
    connect(Bit_MaterialCopy, &QPushButton::clicked, this, &DefinitionMaterialFormBase::copyFromBill);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Config, &QPushButton::clicked, this, &DefinitionMaterialFormBase::reload);
    connect(Bit_AddNullRow, &QPushButton::clicked, this, &DefinitionMaterialFormBase::appendEmptyRow);
    return bar;
}

// Builds the column list afresh and hands it over whole. The part of a title before the bar is the
// group heading taken from the profile, so columns of one group have to stay next to each other.
void DefinitionMaterialFormBase::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> columns;
    const auto add = [&columns](const QString &field, const QString &title, int width, bool readOnly,
                                F footer = F::None, const QString &format = QString()) {
        GridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.ReadOnly = readOnly;
        c.FooterKind = footer;
        c.DisplayFormat = format;
        if (!format.isEmpty())
            c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The index is the position at the time of adding: with a store per row StoreName takes 0
        // and Shakhes 1, without it Shakhes takes 0. Code elsewhere therefore addresses columns by
        // field name.
        c.Index = int(columns.size());
        columns << c;
    };
    const QString goods = m_profile.rowGroup + u"|"_s;
    const QString unit = m_profile.unitGroup + u"|"_s;
    if (m_storePerRow)
        add(u"StoreName"_s, goods + u"انبار"_s, 110, true);
    add(u"Shakhes"_s, goods + u"شاخص"_s, 80, true, F::Count);
    add(u"StuffDesc"_s, goods + u"نام"_s, 240, false);
    add(u"ValueUnit01"_s, unit + u"مقدار"_s, 80, false, F::Sum);
    add(u"NameUnit01"_s, unit + u"نام"_s, 80, true);
    add(u"Fee"_s, u"بهای میانگین"_s, 110, false, F::None, u"###,"_s);
    add(u"Fee4Row"_s, u"بهای کل"_s, 130, true, F::Sum, u"###,"_s);
    DBGrid_Work->setGridColumns(columns);
    DBGrid_Work->setFooterVisible(true);
}

// The goods item's edit, a new goods item and its kardex, from a menu or
// with Ctrl keys on the control. The header's goods shows its kardex over
// the fiscal period up to today, as the hub's header keys do; a row's
// without dates.
void DefinitionMaterialFormBase::addGoodsActions(QWidget *on, const std::function<qint64()> &goods, bool overPeriod)
{
    // When overPeriod is set but the context has no showForm hook, the call falls back to route;
    // with neither hook nothing opens.
    GoodsToolsMenu::attach(on, goods, {m_s.editGoods, [this, overPeriod](quint32 id) {
                               if (overPeriod && m_s.ctx && m_s.ctx->showForm)
                                   m_s.ctx->showForm(kKardexCode, u"کاردکس کالا"_s, id);
                               else if (m_s.route)
                                   m_s.route(kKardexCode, u"کاردکس کالا"_s, id);
                           }});
}

// ------------------------------------------------------------------ states

void DefinitionMaterialFormBase::setEntering(bool entering)
{
    // The flag gates saving, closing and the function keys, so it has to change together with the
    // buttons. Focus is set last because a disabled widget cannot take it: the date box and
    // Bit_New are each enabled only in their own state.
    m_entering = entering;
    Panel_Work->setEnabled(entering);
    Bit_Save->setEnabled(entering);
    Bit_Cancel->setEnabled(entering);
    Bit_MaterialCopy->setEnabled(entering);
    Bit_New->setEnabled(!entering);
    Bit_Edit->setEnabled(!entering);
    Bit_Print->setEnabled(!entering);
    Bit_Exit->setEnabled(!entering);
    (entering ? static_cast<QWidget *>(MaskDate) : Bit_New)->setFocus();
}

// Runs on each show event. Whoever opens the form for an edit must have put the id in
// Ed_IDMainWork and the mode in Ed_TS4NewOrEdit before showing it. The services' ctx is
// dereferenced at once, so it must be set by then.
void DefinitionMaterialFormBase::prepare()
{
    const DocumentEngineContext &ctx = *m_s.ctx;
    MaskDate->setText(ctx.app.Tarikh_Main);
    // The combos are filled only while empty, otherwise showing the form again would list each
    // store twice.
    if (m_storePerRow && m_s.stores && RzCombo_DefaultStoreKeyNumNew->count() == 0) {
        const qint64 made = m_s.madeGoodsStore ? m_s.madeGoodsStore() : 0;
        for (const auto &[key, name] : m_s.stores()) {
            RzCombo_DefaultStoreKeyNumNew->addItem(name, key);
            m_rowStore->addItem(name, key);
            // The entry just added is the last one, hence count() - 1. If no key matches the
            // made-goods store, the combo stays on its first entry.
            if (key == made)
                RzCombo_DefaultStoreKeyNumNew->setCurrentIndex(RzCombo_DefaultStoreKeyNumNew->count() - 1);
        }
    }
    bool ok = false;
    const int mode = Ed_TS4NewOrEdit->text().trimmed().toInt(&ok);
    // An empty or unreadable mode counts as new, as does 1. Mode 2 with id 57 opens analysis 57;
    // mode 2 with id 0 falls into the branch below and is treated as new.
    m_newBill = !ok || mode == 1;
    m_idMain = m_newBill ? 0 : wholeIn(Ed_IDMainWork);
    if (m_newBill || m_idMain <= 0) {
        m_newBill = true;
        m_idMain = 0;
        Ed_IDMainWork->setText(u"0"_s);
        // Nothing is loaded here: the form waits in its viewing state until the user starts a new
        // analysis with F4.
        setEntering(false);
        return;
    }
    reload();
    setEntering(true);
}

// Flags, id and date are set before reload(), which reads all three: with id 0 it sends the date
// to the procedure and skips the stored header. The empty row comes last, since reload() replaces
// the rows, and gridKey() does nothing in a table without rows.
void DefinitionMaterialFormBase::newBill()
{
    m_newBill = true;
    m_idMain = 0;
    MaskDate->setText(m_s.ctx->app.Tarikh_Main);
    reload();
    setEntering(true);
    appendEmptyRow();
}

void DefinitionMaterialFormBase::editBill()
{
    // Works on the id in the box, so after a save the analysis just stored can be edited straight
    // away. Without a mayEdit hook editing is allowed.
    const qint64 shown = wholeIn(Ed_IDMainWork);
    if (shown <= 0 || (m_s.mayEdit && !m_s.mayEdit()))
        return;
    m_idMain = shown;
    m_newBill = false;
    reload();
    setEntering(true);
}

void DefinitionMaterialFormBase::cancel()
{
    if (!ask(u"انصراف از ذخیره"_s))
        return;
    // Entry has to end before close() below, or closeEvent() would ask the same question a second
    // time.
    setEntering(false);
    // Opened from the list for an edit: the list shows the analysis as stored
    // and this form goes.
    if (Ed_TS4NewOrEdit->text().trimmed() == u"2"_s && m_s.refreshList && m_s.refreshList())
        close();
}

void DefinitionMaterialFormBase::closeEvent(QCloseEvent *event)
{
    // The question comes up only during entry with rows in the table; a refusal ignores the event
    // and keeps the form open with its state unchanged.
    if (m_entering && !m_rows.IsEmpty() && !ask(u"انصراف از ذخیره"_s)) {
        event->ignore();
        return;
    }
    m_entering = false;
    QWidget::closeEvent(event);
}

void DefinitionMaterialFormBase::showEvent(QShowEvent *event)
{
    // prepare() resets the date, the mode and possibly the rows, so each show starts from what the
    // hidden boxes say.
    QWidget::showEvent(event);
    prepare();
}

// ------------------------------------------------------------------ rows

// The bill's rows as stored, and in edit mode its header.
void DefinitionMaterialFormBase::reload()
{
    // The header is cleared first, so a stored header that cannot be found leaves blanks and not
    // the previous product. MaskDate is left alone because a new bill sends its date to the call
    // below.
    Ed_FeeFinal->setText(u"0"_s);
    Ed_CostTime->setText(u"0"_s);
    for (QLineEdit *e : {Ed_Shakh, Ed_Name, Ed_IdStuff, Ed_DescStuff, Ed_Explan, Ed_PaperNum})
        e->clear();
    if (m_newBill)
        Ed_IDMainWork->setText(u"0"_s);
    try {
        // The date goes along only when the id is 0; a stored analysis is asked for by id with an
        // empty date.
        m_rows.load(m_s.ctx->caller.call(
            u"AC_ConfigRowMaterial4Stuff"_s,
            {{u"@IdMain_In"_s, m_idMain},
             {u"@DocDate_In"_s, m_idMain != 0 ? QString() : MaskDate->text()},
             {u"@ID4Type_AVG"_s, 1},
             {u"@YearsID_In"_s, int(m_s.ctx->app.YearsID)}}));
    } catch (const std::exception &e) {
        if (m_s.ctx->prompts.reportError)
            m_s.ctx->prompts.reportError(&e, false, QString(), u"TForm_DefinitionMaterial.Bit_Config"_s);
        // After the error report the table still needs its fields, because the roll-up and the
        // grid go on using it.
        m_rows.load(DataSet(BillOfMaterialRows::fieldNames()));
    }
    if (!m_newBill)
        fillHeader();
    BillOfMaterialRows(m_rows).rollUp();
    showCost();
}

// Asks for the header by id and by the profile's kind. An empty answer leaves the boxes as
// reload() cleared them.
void DefinitionMaterialFormBase::fillHeader()
{
    DataSet head = m_s.ctx->caller.call(
        u"AV_MainMaterial4Stuff"_s,
        {{u"@IDMain_In"_s, m_idMain}, {u"@IDStuff_In"_s, 0}, {u"@DocDate01"_s, QString()},
         {u"@DocDate02"_s, QString()}, {u"@IDInput_In"_s, m_profile.kind},
         {u"@YearsID_In"_s, int(m_s.ctx->app.YearsID)}, {u"@TS4AvgFee_In"_s, 0}});
    if (head.IsEmpty())
        return;
    head.First();
    Ed_IDMainWork->setText(QString::number(m_idMain));
    MaskDate->setText(head.value(u"DocDate"_s).toString());
    Ed_IdStuff->setText(head.value(u"Id_Stuff"_s).toString());
    Ed_Shakh->setText(head.value(u"Shakhes"_s).toString());
    Ed_Name->setText(head.value(u"NameStuff"_s).toString());
    Ed_DescStuff->setText(head.value(u"StuffDesc"_s).toString());
    Ed_Explan->setText(head.value(u"Explanation"_s).toString());
    Ed_CostTime->setText(head.value(u"CostTime"_s).toString());
}

// The cost box is not bound to the table, so code that changes quantities, prices or the set of
// rows has to call this afterwards, or the old total stays in view.
void DefinitionMaterialFormBase::showCost()
{
    Ed_FeeFinal->setText(BillOfMaterialRows::costBoxText(BillOfMaterialRows(m_rows).sumOfRows()));
}

// Chooses the store for the next row: the one remembered from the last completed row, else the
// first in the combo, else 0. With 7 remembered and 4 first in the list the result is 7; before
// any row is completed it is 4.
qint64 DefinitionMaterialFormBase::rowStore() const
{
    if (!m_storePerRow)
        return 0;
    if (m_nextRowStore > 0)
        return m_nextRowStore;
    return m_rowStore->count() > 0 ? m_rowStore->itemData(0).toLongLong() : 0;
}

void DefinitionMaterialFormBase::appendEmptyRow()
{
    // The name must follow the same choice as rowStore(), or the new row would show one store and
    // hold the key of another; hence the same fallback to the first entry.
    QString name = m_nextRowStoreName;
    if (m_storePerRow && m_nextRowStore <= 0 && m_rowStore->count() > 0)
        name = m_rowStore->itemText(0);
    BillOfMaterialRows(m_rows).appendEmptyRow(rowStore(), m_storePerRow ? name : QString());
}

// The twin's row store: another store empties the row's goods.
void DefinitionMaterialFormBase::useStoreOfRow()
{
    if (m_rows.IsEmpty())
        return;
    const qint64 key = m_rowStore->currentData().toLongLong();
    // Choosing the store the row already has changes nothing, so its goods, quantity and price
    // survive.
    if (key == MemoryTable::wholeNumberOf(m_rows.value(u"IDStore"_s)))
        return;
    m_rows.setValue(u"IDStore"_s, key);
    m_rows.setValue(u"StoreName"_s, m_rowStore->currentText());
    m_rows.setValue(u"Id_Stuff"_s, qint64(0));
    m_rows.setValue(u"NameUnit01"_s, QString());
    m_rows.setValue(u"Shakhes"_s, qint64(0));
    m_rows.setValue(u"ValueUnit01"_s, 0.0);
    m_rows.setValue(u"Fee"_s, qint64(0));
    m_rows.setValue(u"FeeAVG"_s, qint64(0));
    m_rows.Post();
    BillOfMaterialRows(m_rows).computeRow();
    showCost();
}

// Opens the goods picker for the current row. keyText is the character that was typed to open it,
// if there was one. A cancelled picker leaves the row as it was and only puts the cursor back on
// the code cell.
void DefinitionMaterialFormBase::pickComponent(const QString &keyText)
{
    if (!m_s.pickGoods || m_rows.IsEmpty())
        return;
    // The row's own store comes first and rowStore() fills in when it has none; without a store
    // per row both are 0.
    const qint64 store = m_storePerRow ? MemoryTable::wholeNumberOf(m_rows.value(u"IDStore"_s)) : 0;
    const QString date = m_profile.pricesAsOfDate ? MaskDate->text() : QString();
    const auto picked = m_s.pickGoods(this, date, store > 0 ? store : rowStore(), keyText, m_storePerRow);
    if (!picked) {
        DBGrid_Work->setCurrentField(u"Shakhes"_s);
        return;
    }
    BillOfMaterialRows::PickedGoods goods = *picked;
    // The twin keeps the row's own store; a part carries no store at all.
    if (m_storePerRow)
        goods.storeKey = MemoryTable::wholeNumberOf(m_rows.value(u"IDStore"_s));
    else if (m_profile.kind == ProductionCodes::kPartsAnalysis)
        goods.storeKey = 0;
    // The picked goods go in only after the store key is settled above, since takePicked()
    // receives both together.
    BillOfMaterialRows(m_rows).takePicked(goods);
    showCost();
    DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
    DBGrid_Work->setFocus();
}

// Unlike pickComponent(), this sends the document date whatever the profile says, and falls back
// to store 1: a header combo on key 3 asks for store 3, while the form without that combo asks for
// store 1.
void DefinitionMaterialFormBase::pickProduct(const QString &keyText)
{
    if (!m_entering || !m_s.pickGoods)
        return;
    const qint64 store = m_storePerRow ? RzCombo_DefaultStoreKeyNumNew->currentData().toLongLong() : 0;
    const auto picked = m_s.pickGoods(this, MaskDate->text(), store > 0 ? store : 1, keyText, m_storePerRow);
    if (!picked)
        return;
    Ed_IdStuff->setText(QString::number(picked->id));
    Ed_Shakh->setText(QString::number(picked->shakhes));
    Ed_Name->setText(picked->name);
    // The description typed for the previous product is dropped in the form with a store per row;
    // the plain form keeps it.
    if (m_storePerRow)
        Ed_DescStuff->clear();
    DBGrid_Work->setFocus();
}

// Row completion: a complete row moves on (a new empty row after the last).
void DefinitionMaterialFormBase::completeRow()
{
    BillOfMaterialRows rules(m_rows);
    if (!rules.currentComplete()) {
        tell(u"داده ستون ها را وارد نمایید"_s);
        return;
    }
    if (m_storePerRow) {
        // Remembered before a row is added, because appendEmptyRow() takes its store from these
        // two members; this is how a new row inherits the store of the one before.
        m_nextRowStore = MemoryTable::wholeNumberOf(m_rows.value(u"IDStore"_s));
        m_nextRowStoreName = m_rows.value(u"StoreName"_s).toString();
    }
    // RecNo() counts from 1, so on row 3 of 3 a new row is appended, while on row 2 of 3 the
    // cursor just moves to row 3.
    if (m_rows.RecNo() == m_rows.RecordCount())
        appendEmptyRow();
    else
        m_rows.Next();
    DBGrid_Work->setCurrentField(m_storePerRow ? u"StoreName"_s : u"Shakhes"_s);
}

// Moves the entry on by one step: a row without goods opens the picker, the code, name and store
// cells lead to the quantity, and the cells after that compute the row and complete it. It reads
// the current row, so gridKey() rules out an empty table first.
void DefinitionMaterialFormBase::enterInGrid()
{
    const QString field = DBGrid_Work->currentFieldName();
    const qint64 goods = MemoryTable::wholeNumberOf(m_rows.value(u"Id_Stuff"_s));
    if (goods <= 0) {
        pickComponent();
        return;
    }
    if (field == u"Shakhes"_s || field == u"StuffDesc"_s || field == u"StoreName"_s) {
        DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
        return;
    }
    // Only exactly zero holds the cursor here; a quantity of -2 goes on to computeRow(), whereas
    // downInGrid() stops at it.
    if (field == u"ValueUnit01"_s && MemoryTable::realNumberOf(m_rows.value(u"ValueUnit01"_s)) == 0)
        return;
    if (BillOfMaterialRows(m_rows).computeRow())
        completeRow();
    showCost();
}

// The result tells gridKey() whether the key is used up: false lets the grid make its own move to
// the left, true keeps it from doing so.
bool DefinitionMaterialFormBase::leftInGrid(const QString &field)
{
    switch (BillOfMaterialRows(m_rows).leftFrom(field, m_storePerRow)) {
    case BillOfMaterialRows::LeftMove::Go: return false;
    case BillOfMaterialRows::LeftMove::Stay: return true;
    case BillOfMaterialRows::LeftMove::Pick: pickComponent(); return true;
    }
    return false;
}

// Up recomputes the row; from the first row the plain form goes back to the
// product's code.
bool DefinitionMaterialFormBase::upInGrid()
{
    DBGrid_Work->postEditor();
    BillOfMaterialRows(m_rows).computeRow();
    showCost();
    // False leaves the move to the previous row to the grid. True is returned only once the focus
    // has gone to the header, where the grid must not act on the key as well.
    if (m_storePerRow || m_rows.RecNo() > 1)
        return false;
    Ed_Shakh->setFocus();
    return true;
}

// Down never leaves an unfinished row: no goods opens the picker, no
// quantity puts the quantity cell in edit mode, else the row completes.
void DefinitionMaterialFormBase::downInGrid()
{
    DBGrid_Work->postEditor();
    if (MemoryTable::wholeNumberOf(m_rows.value(u"Id_Stuff"_s)) <= 0) {
        pickComponent();
        return;
    }
    if (MemoryTable::realNumberOf(m_rows.value(u"ValueUnit01"_s)) <= 0) {
        DBGrid_Work->editField(u"ValueUnit01"_s);
        return;
    }
    // The row is computed before completeRow(), which may move to another row; afterwards
    // computeRow() would work on that one instead.
    BillOfMaterialRows(m_rows).computeRow();
    completeRow();
    showCost();
}

// Returns true when the key is used up and must not reach the grid. With no rows it passes
// everything on, because the handlers below read the current row.
bool DefinitionMaterialFormBase::gridKey(QKeyEvent *key)
{
    if (m_rows.IsEmpty())
        return false;
    const QString field = DBGrid_Work->currentFieldName();
    BillOfMaterialRows rules(m_rows);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterInGrid();
        return true;
    // Only the code cell turns the row into free text; in other cells F2 stays with the grid.
    case Qt::Key_F2:
        if (field != u"Shakhes"_s)
            return false;
        rules.makeFreeText();
        DBGrid_Work->setCurrentField(u"StuffDesc"_s);
        return true;
    case Qt::Key_F8:
        if (rules.deleteCurrent())
            showCost();
        return true;
    // Swallowed so the grid cannot act on Insert itself; new rows are meant to come from
    // appendEmptyRow(), which gives them their store.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Left:
        return leftInGrid(field);
    case Qt::Key_Up:
        return upInGrid();
    case Qt::Key_Down:
        downInGrid();
        return true;
    // Acts only in the price cell of a row whose price may be edited; otherwise the key goes on to
    // the grid.
    case Qt::Key_Plus:
        if (field != u"Fee"_s || !rules.priceEditable())
            return false;
        rules.setTypedPrice(BillOfMaterialRows::priceTimesThousand(MemoryTable::wholeNumberOf(m_rows.value(u"Fee"_s))));
        showCost();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (field != u"Shakhes"_s)
            return false;
        pickComponent();
        return true;
    default:
        break;
    }
    // Qt's key codes from Key_0 to Key_Z cover the digits, the Latin letters and a few signs in
    // between. The text goes along so the first character is not lost: typing 5 opens the picker
    // with "5".
    if (field == u"Shakhes"_s && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_Z && !key->text().isEmpty()) {
        pickComponent(key->text());
        return true;
    }
    return false;
}

bool DefinitionMaterialFormBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys with a modifier bypass gridKey(), which leaves Ctrl combinations to the menu
        // actions.
        if (watched == DBGrid_Work && key->modifiers() == Qt::NoModifier && gridKey(key))
            return true;
        if ((watched == Ed_Shakh || watched == Ed_Name) && !key->text().isEmpty()
            && key->key() != Qt::Key_Tab) {
            // Enter opens the picker with no search text, since its own text is a control
            // character. Function keys carry no text and so pass through to keyPressEvent(), and
            // Tab is excluded so the focus can still leave the box.
            pickProduct(key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? QString() : key->text());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == DBGrid_Work) {
        pickComponent();
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Shakh || watched == Ed_Name)
               && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The press is not used up, so the line edit still handles it after the picker returns.
        pickProduct();
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child left unhandled; what gridKey() uses up never gets here.
// Combinations with Shift go straight to the base class.
void DefinitionMaterialFormBase::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // The first Esc during entry cancels it after a question, and the next one closes the
        // form.
        m_entering ? cancel() : void(close());
        return;
    case Qt::Key_F2:
        if (!m_entering)
            editBill();
        return;
    case Qt::Key_F4:
        if (!m_entering)
            newBill();
        return;
    case Qt::Key_F5:
        if (m_entering)
            save();
        return;
    case Qt::Key_F11:
        // Needs no check of its own, because print() refuses while an entry is open.
        print();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// ------------------------------------------------------------------ commands

BillOfMaterialHeader DefinitionMaterialFormBase::header() const
{
    // Takes a snapshot of the boxes for BillOfMaterialSave. A product id of 0 means none was
    // chosen, which save() turns away beforehand, and an empty or unreadable time becomes 0.
    BillOfMaterialHeader h;
    h.newBill = m_newBill;
    h.idMain = m_idMain;
    h.date = MaskDate->text();
    h.productId = wholeIn(Ed_IdStuff);
    h.productDesc = Ed_DescStuff->text();
    h.explanation = Ed_Explan->text().trimmed();
    bool ok = false;
    h.costTime = Ed_CostTime->text().trimmed().toInt(&ok);
    if (!ok)
        h.costTime = 0;
    return h;
}

// Returns true only when the analysis was stored. Each false leaves the entry open, but rows
// dropped along the way stay dropped.
bool DefinitionMaterialFormBase::save()
{
    if (!m_entering)
        return false;
    DocumentEngineContext &ctx = *m_s.ctx;
    if (ctx.dateCheck && !ctx.dateCheck(MaskDate->text()))
        return false;
    // Trimmed before the check further down, so an explanation of spaces alone counts as empty
    // there.
    Ed_Explan->setText(Ed_Explan->text().trimmed());
    BillOfMaterialRows rules(m_rows);
    if (m_profile.rowCheckAtSave) {
        rules.dropUnfilled();
    } else {
        // A bill left without complete rows stops here with no message. The parts form goes on
        // instead and leaves the verdict on its rows to rowsPass().
        rules.dropIncomplete();
        if (m_rows.IsEmpty())
            return false;
    }
    // Runs after the rows were dropped, so the total covers only those that will be stored.
    rules.rollUp();
    showCost();
    if (wholeIn(Ed_IdStuff) <= 0) {
        tell(m_profile.missingProduct);
        Ed_Shakh->setFocus();
        return false;
    }
    // Placed after the product check, so a missing product is reported before the rows are looked
    // at.
    if (m_profile.rowCheckAtSave && !BillOfMaterialSave(ctx, m_profile.kind).rowsPass(m_idMain, m_rows)) {
        DBGrid_Work->setFocus();
        return false;
    }
    // From the grid the first F5 goes to the explanation; the next one saves.
    if (DBGrid_Work->hasFocus() && Ed_Explan->text().isEmpty()) {
        // If an explanation is already there, or the focus is outside the grid, the first F5 saves
        // at once.
        Ed_Explan->setFocus();
        return false;
    }
    BillOfMaterialHeader h = header();
    if (BillOfMaterialSave(ctx, m_profile.kind).save(h, m_rows) != BillOfMaterialSave::Outcome::Saved)
        return false;
    // The id is read back from the header, since a new bill went in with 0. Both members must be
    // set before reload(), which would otherwise reset the id box to 0 and skip the stored header.
    m_idMain = h.idMain;
    m_newBill = false;
    Ed_IDMainWork->setText(QString::number(m_idMain));
    reload();
    setEntering(false);
    return true;
}

// Adds the rows of another analysis to those already in the grid; the header, with its product and
// date, stays as typed. A picker result of 0 or less counts as no choice.
void DefinitionMaterialFormBase::copyFromBill()
{
    if (!m_entering || !m_s.pickBill)
        return;
    const qint64 bill = m_s.pickBill(this);
    if (bill <= 0)
        return;
    try {
        const DataSet rows = m_s.ctx->caller.call(
            u"AV_MainRow_Material4Stuff"_s,
            {{u"@IDMain_In"_s, bill}, {u"@IDStuff4Main_In"_s, 0}, {u"@IDStuff4Row_In"_s, 0},
             {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()},
             {u"@ID4_TypeFee"_s, m_s.feeType ? m_s.feeType() : 1},
             {u"@IDInput_In"_s, m_profile.kind}, {u"@YearsID_In"_s, int(m_s.ctx->app.YearsID)}});
        // The flag is true only for the bill kind; a parts form copies its rows with false.
        BillOfMaterialRows(m_rows).appendCopied(rows, m_profile.kind == ProductionCodes::kBillOfMaterial);
    } catch (const std::exception &e) {
        if (m_s.ctx->prompts.reportError)
            m_s.ctx->prompts.reportError(&e, true, QString(), u"Bit_MaterialCopy"_s);
    }
    showCost();
    DBGrid_Work->setFocus();
}

// The hook receives only the id, not the rows on screen, so printing waits until no entry is open
// and a stored id is shown.
void DefinitionMaterialFormBase::print()
{
    if (!m_entering && idShown() > 0 && m_s.printBill)
        m_s.printBill(quint32(idShown()));
}

void DefinitionMaterialFormBase::exportRows()
{
    if (!m_s.exportGrid)
        return;
    // The sheet name joins prefix and code directly: for code 1200 the bill profile gives
    // "MaterialStuff1200" and the parts profile "MaterialStuff_1200".
    m_s.exportGrid(this, DBGrid_Work, m_profile.exportSheet + Ed_Shakh->text(),
                   {m_profile.exportName + Ed_Name->text() + u" -شاخص: "_s + Ed_Shakh->text(),
                    u"تاریخ : "_s + MaskDate->text()});
}

// Gives 0 for an analysis not stored yet, because prepare() and reload() write 0 into the box for
// a new one.
qint64 DefinitionMaterialFormBase::idShown() const
{
    return wholeIn(Ed_IDMainWork);
}

void DefinitionMaterialFormBase::tell(const QString &text)
{
    if (m_s.ctx->prompts.message)
        m_s.ctx->prompts.message(text, kError, kBack, mtError);
}

bool DefinitionMaterialFormBase::ask(const QString &text)
{
    // Without a question hook the answer counts as yes, so cancelling and closing still work. With
    // one, only mrOk is a yes and every other result keeps the entry open.
    if (!m_s.ctx->prompts.question)
        return true;
    return m_s.ctx->prompts.question(text, u"انصراف"_s, u"خیر"_s, u"بله"_s, mtConfirmation, 0) == mrOk;
}
