/*
 * Enters a receipt for one made good together with the goods consumed in making it. The made good
 * lives in the header boxes, with its id, description and store key in hidden ones, while the
 * consumed goods live in m_consumed behind the grid. reload() loads the tables and, for a stored
 * receipt, fills the boxes. Key presses arrive through eventFilter(), which hands grid keys to
 * gridKey(), and the row rules are applied through a short-lived ConsumedRows around m_consumed.
 * save() gathers the boxes into a MadeGoodsReceipt and passes it on with both tables.
 */
#include "goods/production/TForm_MadeStuffNoFormol.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/ConsumedRows.h"
#include "goods/production/GoodsToolsMenu.h"
#include "goods/production/MadeStuffNoFormolSave.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/ProductionWidgets.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/ProductionHeaders.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

namespace {

constexpr int kByReceipt = 67006;

} // namespace

TForm_MadeStuffNoFormol::TForm_MadeStuffNoFormol(MadeStuffFormServices services, QWidget *parent)
    : ProductionEntryForm(std::move(services), kByReceipt, parent)
{
    setWindowTitle(u"رسید کالای ساخته شده"_s);
    resize(900, 600);
    buildUi();
    setEntering(false);
}

// ------------------------------------------------------------------ layout

void TForm_MadeStuffNoFormol::buildUi()
{
    // The header goes in as a callable, so buildWorkPanel decides when buildHeader runs;
    // buildHeader needs Panel_Work as the parent of its box.
    DBGrid_RowSubMadeStuff =
        buildWorkPanel([this] { return buildHeader(); }, m_consumed, "DBGrid_RowSubMadeStuff", u"حذف رديف = F8"_s);
    // Must follow the panel: the menu actions belong to the grid, and the goods tools are attached
    // to the header boxes as well.
    buildGridMenu();
    Bit_MaterialCopy = button(Bit_Exit->parentWidget(), "Bit_MaterialCopy", u"کپی فرمول"_s);
    Bit_MaterialCopy->hide();
    // Loading empty data sets gives both tables their field names before the first reload().
    m_made.load(DataSet(MadeStuffRows::fieldNames()));
    m_consumed.load(DataSet(ConsumedRows::fieldNames()));
    setColumns();
}

QWidget *TForm_MadeStuffNoFormol::buildHeader()
{
    auto *box = new QWidget(Panel_Work);
    auto *form = new QFormLayout(box);
    buildHeaderEdits(box);
    Ed_Shakh = edit(box, "Ed_Shakh", 0, true);
    Ed_Name = edit(box, "Ed_Name", 0, true);
    Ed_ValueUnit01 = edit(box, "Ed_ValueUnit01", 10);
    // Allows up to nine digits, then optionally a point or slash and up to four decimals. The
    // slash serves as a decimal sign, so 12/5 is accepted here and save() reads it as 12.5.
    Ed_ValueUnit01->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}([./]\\d{0,4})?"_s), Ed_ValueUnit01));
    Ed_NameUnit01 = edit(box, "Ed_NameUnit01", 0, true);
    Ed_IdStuff = hiddenEdit(box, "Ed_IdStuff");
    Ed_DescStuff = hiddenEdit(box, "Ed_DescStuff");
    Ed_StoreKeyNum = hiddenEdit(box, "Ed_StoreKeyNum");
    for (QLineEdit *e : {Ed_Shakh, Ed_Name, Ed_ValueUnit01, MaskDate, Ed_PaperNum})
        e->installEventFilter(this);

    form->addRow(headerTopLine(box));
    auto *made = new QHBoxLayout;
    made->addWidget(new QLabel(u"شاخص"_s, box));
    made->addWidget(Ed_Shakh, 1);
    made->addWidget(new QLabel(u"نام"_s, box));
    made->addWidget(Ed_Name, 3);
    form->addRow(u"کالای ساخته شده"_s, made);
    form->addRow(u"مقدار واحد 1"_s, quantityLine(box, Ed_ValueUnit01, Ed_NameUnit01));
    return box;
}

void TForm_MadeStuffNoFormol::buildGridMenu()
{
    // With this policy Qt builds the right-click menu from the grid's own actions, in the order
    // they are added below.
    DBGrid_RowSubMadeStuff->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_RowSubMadeStuff);
        connect(a, &QAction::triggered, this, slot);
        DBGrid_RowSubMadeStuff->addAction(a);
    };
    // A free-text row carries a placeholder id that stands for no catalogue good, so the goods
    // tools get 0 for it instead of that id.
    const auto goods = [this] {
        const qint64 id = MemoryTable::wholeNumberOf(m_consumed.value(u"Id_Stuff"_s));
        return id == ProductionCodes::kFreeTextStuff ? qint64(0) : id;
    };
    action(u"حذف ردیف F8"_s, [this] {
        if (ConsumedRows(m_consumed).deleteCurrent())
            showTotal();
    });
    action(u"انتخاب کالا Double Click"_s, [this] { pickConsumed(); });
    GoodsToolsMenu::attach(DBGrid_RowSubMadeStuff, goods, {m_s.editGoods, [this](quint32 id) {
                               if (m_s.route)
                                   m_s.route(kKardexCode, u"کاردکس کالا"_s, id);
                           }});
    action(u"خروجی به اکسل"_s, [this] { exportRows(); });

    // The made good's boxes: its kardex over the fiscal period up to today.
    const GoodsToolsMenu::Actions made{m_s.editGoods, [this](quint32 id) {
                                           if (m_s.ctx && m_s.ctx->showForm)
                                               m_s.ctx->showForm(kKardexCode, u"کاردکس کالا"_s, id);
                                       }};
    // The lambda reads Ed_IdStuff each time it is asked, so the tools follow a later pickMade() or
    // reload() without being attached again.
    for (QWidget *box : {static_cast<QWidget *>(Ed_Shakh), static_cast<QWidget *>(Ed_Name),
                         static_cast<QWidget *>(Ed_ValueUnit01), static_cast<QWidget *>(Ed_NameUnit01)})
        GoodsToolsMenu::attach(box, [this] { return wholeIn(Ed_IdStuff); }, made);
}

void TForm_MadeStuffNoFormol::setColumns()
{
    using F = GridColumn::Footer;
    // gridKey() compares the current column with these field names, so renaming one here without
    // changing it there would break the key handling of that column.
    QList<GridColumn> c;
    addColumn(c, u"Shakhes"_s, u"کالای بکار رفته|شاخص"_s, 80, true, F::Count);
    addColumn(c, u"NameStuff"_s, u"کالای بکار رفته|نام"_s, 240, false);
    addColumn(c, u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 90, false, F::Sum);
    addColumn(c, u"NameUnit01"_s, u"واحد جزء|نام"_s, 80, true);
    addColumn(c, u"Fee"_s, u"بهای میانگین"_s, 120, false, F::None, u"#,##0.00"_s);
    addColumn(c, u"Fee4Row"_s, u"بهای کل"_s, 130, true, F::Sum, u"#,##0.00"_s);
    DBGrid_RowSubMadeStuff->setGridColumns(c);
    DBGrid_RowSubMadeStuff->setFooterVisible(true);
}

// ------------------------------------------------------------------ rows

void TForm_MadeStuffNoFormol::startRows()
{
    ConsumedRows(m_consumed).appendEmptyRow();
}

void TForm_MadeStuffNoFormol::reload()
{
    for (QLineEdit *e : {Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_IdStuff, Ed_DescStuff, Ed_Explan, Ed_NameUnit01})
        e->clear();
    Ed_StoreKeyNum->setText(u"0"_s);
    Ed_ValueUnit01->setText(u"0"_s);
    // A new receipt must not keep the number or voucher of the one shown before it.
    if (m_new) {
        Ed_IDMainWork->setText(u"0"_s);
        m_voucherId = 0;
    }
    DocumentEngineContext &ctx = *m_s.ctx;
    // One parameter list serves both calls, so the made row and the consumed rows are read for the
    // same receipt. The form's date is sent only when m_idMain is 0; a stored receipt sends an
    // empty date and is found by its id.
    const ProcParams params{{u"@IdMain_In"_s, m_idMain},
                            {u"@IdMainMaterial4Stuff_In"_s, 0},
                            {u"@DocDate_In"_s, m_idMain != 0 ? QString() : MaskDate->text()},
                            {u"@ID4Type_AVG"_s, ctx.goodsFeeType ? ctx.goodsFeeType() : 1},
                            {u"@YearsID_In"_s, int(ctx.app.YearsID)}};
    try {
        m_made.load(ctx.caller.call(u"AC_ConfigRowMadeStuff"_s, params));
        m_consumed.load(ctx.caller.call(u"AC_ConfigRowSubMadeStuff"_s, params));
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, false, QString(), u"TForm_MadeStuffNoFormol.Bit_Config"_s);
        // Either call may have failed, perhaps after m_made was already loaded. Resetting both
        // tables avoids showing the made row of one receipt beside the consumed rows of another.
        m_made.load(DataSet(MadeStuffRows::fieldNames()));
        m_consumed.load(DataSet(ConsumedRows::fieldNames()));
    }
    // Comes after the loads because fillMadeGood() takes most of its values from m_made.
    if (!m_new) {
        fillHeader();
        fillMadeGood();
    }
    ConsumedRows(m_consumed).rollUp();
    showTotal();
}

// The made good of a stored receipt, with its store: an edited receipt
// saves again into the same store.
void TForm_MadeStuffNoFormol::fillMadeGood()
{
    // The values come from two places: the header lookup gives the description, the index and the
    // unit name, and m_made gives the id, name, quantity and store key. If the lookup finds
    // nothing, Ed_DescStuff stays empty as reload() left it.
    ProductionHeaders headers(*m_s.ctx);
    if (headers.PRO_Get_1RowMadeStuff(quint32(m_idMain), 67002, QString(), QString()))
        Ed_DescStuff->setText(headers.Main1MadeStuff.AccDesc);
    if (m_made.IsEmpty())
        return;
    m_made.First();
    Ed_IdStuff->setText(m_made.value(u"Id_Stuff"_s).toString());
    Ed_Shakh->setText(QString::number(headers.RowMade1Stuff.shakhes));
    Ed_Name->setText(m_made.value(u"StuffDesc"_s).toString());
    Ed_ValueUnit01->setText(QString::number(MemoryTable::realNumberOf(m_made.value(u"ValueUnit01"_s))));
    Ed_NameUnit01->setText(headers.RowMade1Stuff.NameUnit01);
    Ed_StoreKeyNum->setText(m_made.value(u"StoreKeyNum"_s).toString());
}

void TForm_MadeStuffNoFormol::showTotal()
{
    // Computes nothing itself. It only schedules a repaint of the grid, so it has to be called
    // after a change to the rows for the footer sums to be drawn afresh.
    DBGrid_RowSubMadeStuff->viewport()->update();
}

void TForm_MadeStuffNoFormol::pickConsumed(const QString &keyText)
{
    if (!m_entering || !m_s.pickGoods || m_consumed.IsEmpty())
        return;
    // An empty keyText opens the picker without a search text. A cancelled pick leaves the row
    // untouched and puts the cursor back on the index column, while a successful one moves on to
    // the quantity.
    const auto picked = m_s.pickGoods(this, MaskDate->text(), keyText);
    if (!picked) {
        DBGrid_RowSubMadeStuff->setCurrentField(u"Shakhes"_s);
        return;
    }
    ConsumedRows(m_consumed).takePicked(*picked);
    showTotal();
    DBGrid_RowSubMadeStuff->setCurrentField(u"ValueUnit01"_s);
    DBGrid_RowSubMadeStuff->setFocus();
}

void TForm_MadeStuffNoFormol::pickMade(const QString &keyText)
{
    if (!m_entering || !m_s.pickGoods)
        return;
    const auto picked = m_s.pickGoods(this, MaskDate->text(), keyText);
    if (!picked)
        return;
    Ed_IdStuff->setText(QString::number(picked->id));
    Ed_Shakh->setText(QString::number(picked->shakhes));
    Ed_Name->setText(picked->name);
    // The description is the name cut to 50 characters, while Ed_Name keeps it whole: a name of 60
    // characters gives a description of its first 50. save() passes both on.
    Ed_DescStuff->setText(picked->name.left(50));
    if (picked->storeKey > 0) {
        Ed_StoreKeyNum->setText(QString::number(picked->storeKey));
        Ed_NameUnit01->setText(picked->unitName);
        Ed_ValueUnit01->setFocus();
    }
}

void TForm_MadeStuffNoFormol::finishRow()
{
    ConsumedRows rules(m_consumed);
    // The row is computed before the completeness test, so the grid shows the new cost even when
    // the test then keeps the cursor on the row.
    rules.computeRow();
    showTotal();
    if (!rules.currentComplete()) {
        tell(u"داده ستون ها را وارد نمایید"_s);
        return;
    }
    // RecNo counts from 1, so on row 3 of 3 a new empty row is added, while on row 2 of 3 the
    // cursor just steps to the next.
    if (m_consumed.RecNo() == m_consumed.RecordCount())
        rules.appendEmptyRow();
    else
        m_consumed.Next();
    DBGrid_RowSubMadeStuff->setCurrentField(u"Shakhes"_s);
}

// Returns true when the key has been dealt with and must not reach the grid, false to let the grid
// handle it. The cases below read the current row, so an empty table is turned away first.
bool TForm_MadeStuffNoFormol::gridKey(QKeyEvent *key)
{
    if (m_consumed.IsEmpty())
        return false;
    const QString field = DBGrid_RowSubMadeStuff->currentFieldName();
    const bool goodsColumn = field == u"Shakhes"_s || field == u"NameStuff"_s;
    ConsumedRows rules(m_consumed);
    const bool hasGoods = MemoryTable::wholeNumberOf(m_consumed.value(u"Id_Stuff"_s)) > 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter walks through a row: without a good it opens the picker, on the index or name it
        // goes to the quantity, and from the columns after that it closes the row.
        if (!hasGoods)
            pickConsumed();
        else if (goodsColumn)
            DBGrid_RowSubMadeStuff->setCurrentField(u"ValueUnit01"_s);
        else
            finishRow();
        return true;
    case Qt::Key_Left:
        switch (BillOfMaterialRows::leftMove(m_consumed, field, u"NameStuff"_s, u"Fee4Row"_s)) {
        case BillOfMaterialRows::LeftMove::Go: return false;
        case BillOfMaterialRows::LeftMove::Stay: return true;
        case BillOfMaterialRows::LeftMove::Pick: pickConsumed(); return true;
        }
        // Reached only if leftMove returns something other than the three enumerators; the grid
        // then handles the key.
        return false;
    case Qt::Key_Up:
        // The open editor has to be posted first, otherwise computeRow() would work with the value
        // from before the typing.
        DBGrid_RowSubMadeStuff->postEditor();
        rules.computeRow();
        showTotal();
        // From row 2 onward the grid moves up by itself; from row 1 the focus leaves the grid for
        // the made good's box.
        if (m_consumed.RecNo() > 1)
            return false;
        Ed_Shakh->setFocus();
        return true;
    case Qt::Key_Down:
        DBGrid_RowSubMadeStuff->postEditor();
        // The id is read again instead of using hasGoods, which was taken before the editor was
        // posted. A row that computeRow() refuses opens its quantity for editing.
        if (MemoryTable::wholeNumberOf(m_consumed.value(u"Id_Stuff"_s)) <= 0)
            pickConsumed();
        else if (!rules.computeRow())
            DBGrid_RowSubMadeStuff->editField(u"ValueUnit01"_s);
        else
            finishRow();
        return true;
    case Qt::Key_F2:
        if (field != u"Shakhes"_s)
            return false;
        rules.makeFreeText();
        DBGrid_RowSubMadeStuff->setCurrentField(u"NameStuff"_s);
        return true;
    case Qt::Key_F8:
        if (rules.deleteCurrent())
            showTotal();
        return true;
    // Swallowed so that the grid never sees it; the form adds rows through finishRow() and
    // startRows().
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Plus:
        if (field != u"Fee"_s || !rules.feeEditable())
            return false;
        // The fee loses its fraction before the multiplication: 12.7 is passed on as 12.
        rules.setTypedFee(double(BillOfMaterialRows::priceTimesThousand(
            qint64(MemoryTable::realNumberOf(m_consumed.value(u"Fee"_s))))));
        showTotal();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // On the index column these keys open the picker rather than erase, since an index is
        // chosen with its good and not edited by itself.
        if (field != u"Shakhes"_s)
            return false;
        pickConsumed();
        return true;
    default:
        break;
    }
    // Only keys that carry text are swallowed, so a digit is blocked while the arrow keys still
    // move the cursor.
    if (field == u"Fee"_s && !rules.feeEditable())
        return !key->text().isEmpty();   // a catalogue good's cost is its average
    // The first typed character starts the search in the picker. Keys such as Escape carry text
    // too, but it is not printable, so they pass on to the grid.
    if (field == u"Shakhes"_s && !key->text().isEmpty() && key->text().at(0).isPrint()) {
        pickConsumed(key->text());
        return true;
    }
    return false;
}

bool TForm_MadeStuffNoFormol::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == DBGrid_RowSubMadeStuff && key->modifiers() == Qt::NoModifier && gridKey(key))
            return true;
        // These boxes are filled from the picker and not typed into. The text of Enter is a
        // carriage return, so it is replaced by an empty search text, and Tab is let through to
        // move the focus.
        if ((watched == Ed_Shakh || watched == Ed_Name) && !key->text().isEmpty() && key->key() != Qt::Key_Tab) {
            pickMade(enter ? QString() : key->text());
            return true;
        }
        // Enter leads through the form in order: paper number, date, made good, quantity, grid,
        // explanation and then the save.
        if (enter && watched == Ed_PaperNum) {
            MaskDate->setFocus();
            return true;
        }
        if (enter && watched == MaskDate) {
            // A refused date keeps the focus in the box; without a date check any date goes on to
            // the picker. The key is consumed either way.
            if (!m_s.ctx->dateCheck || m_s.ctx->dateCheck(MaskDate->text()))
                pickMade();
            return true;
        }
        if (enter && watched == Ed_ValueUnit01) {
            // The 0 that reload() puts in the box counts as not yet entered and keeps the focus
            // here.
            if (Ed_ValueUnit01->text().trimmed() != u"0"_s)
                DBGrid_RowSubMadeStuff->setFocus();
            return true;
        }
        if (enter && watched == Ed_Explan) {
            save();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == DBGrid_RowSubMadeStuff) {
        pickConsumed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_MadeStuffNoFormol::rowsLeft()
{
    ConsumedRows(m_consumed).rollUp();
    showTotal();
}

// ------------------------------------------------------------------ commands

bool TForm_MadeStuffNoFormol::save()
{
    if (!m_entering)
        return false;
    DocumentEngineContext &ctx = *m_s.ctx;
    if (ctx.dateCheck && !ctx.dateCheck(MaskDate->text()))
        return false;
    // Trimmed before the emptiness test below, so an explanation of spaces alone counts as empty.
    Ed_Explan->setText(Ed_Explan->text().trimmed());
    MadeGoodsReceipt made;
    made.stuff = wholeIn(Ed_IdStuff);
    made.name = Ed_Name->text();
    made.description = Ed_DescStuff->text();
    made.storeKey = wholeIn(Ed_StoreKeyNum);
    made.quantity = Ed_ValueUnit01->text().trimmed().replace(u'/', u'.').toDouble();
    // A save called from the grid stops once at an empty explanation to offer the box. The focus
    // has then left the grid, so the next save goes through even if the explanation stays empty.
    if (DBGrid_RowSubMadeStuff->hasFocus() && Ed_Explan->text().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    MadeStuffHeader h = header();
    if (MadeStuffNoFormolSave(ctx).save(h, made, m_made, m_consumed) != MadeStuffNoFormolSave::Outcome::Saved) {
        // pickConsumed() and gridKey() need a current row, so a save that fails with the table
        // empty puts one back for the user to continue.
        if (m_consumed.IsEmpty())
            startRows();
        return false;
    }
    saved(h);
    return true;
}

void TForm_MadeStuffNoFormol::exportRows()
{
    if (m_s.exportGrid)
        m_s.exportGrid(this, DBGrid_RowSubMadeStuff, u"MaterialStuff"_s + Ed_Shakh->text(),
                       {u"نام کالا : "_s + Ed_Name->text() + u" -شاخص: "_s + Ed_Shakh->text(),
                        u"تاریخ : "_s + MaskDate->text()});
}
