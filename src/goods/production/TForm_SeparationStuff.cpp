/*
 * Runs the entry window in which a quantity of one goods is split into parts: the header describes
 * the single made row held in m_made, and the grid edits the parts held in m_parts. pickDefinition
 * fills the header and hands the definition's lines to m_rules, which rescales the parts when the
 * quantity box is left. reload reads a stored record or an empty one into both tables; save checks
 * header and parts before passing them to SeparationSave. eventFilter sends grid keys to gridKey
 * and other keys to headerKey. Picking and saving need m_entering to be set.
 */
#include "goods/production/TForm_SeparationStuff.h"

#include "goods/production/ConsumedRows.h"
#include "goods/production/GoodsToolsMenu.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/ProductionWidgets.h"
#include "goods/production/SeparationSave.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/NumberKeyCellDelegate.h"
#include "shared/TAppDetail.h"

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

// The kind set in m_headerKind; the base class receives kParts instead, so the two codes must not
// be swapped.
constexpr int kSeparation = 67022;
constexpr int kParts = 67026;

// A key that opens the definition picker from the header's goods boxes:
// Backspace, Delete to "Z", the numeric pad or F3.
bool opensPicker(const QKeyEvent *key)
{
    // Keys with Ctrl, Alt or Shift are refused, so a shortcut such as Ctrl+C still reaches the
    // box. The keypad flag is not tested, which lets numeric pad digits through.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return false;
    const int k = key->key();
    // Key_0 to Key_Z is one run of Qt key codes that holds the digits, the letters and a few signs
    // between them. The text test drops keys that produce no character to search for.
    return k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3
           || (k >= Qt::Key_0 && k <= Qt::Key_Z && !key->text().isEmpty());
}

} // namespace

TForm_SeparationStuff::TForm_SeparationStuff(MadeStuffFormServices services, QWidget *parent)
    : ProductionEntryForm(std::move(services), kParts, parent)
{
    m_headerKind = kSeparation;
    setObjectName(u"Form_SeparationStuff"_s);
    setWindowTitle(u"کالاهای قطعه شده"_s);
    resize(900, 600);
    buildUi();
    // Called after buildUi, so the form starts out of entry with its widgets in place.
    setEntering(false);
}

// ------------------------------------------------------------------ layout

void TForm_SeparationStuff::buildUi()
{
    // buildHeader goes in as a callback because it parents its box to Panel_Work, which has to
    // exist by then.
    DBGrid_RowSubSeparationStuff = buildWorkPanel([this] { return buildHeader(); }, m_parts,
                                                  "DBGrid_RowSubSeparationStuff", u"حذف رديف کالا = F8"_s);
    // Empty tables with their full field lists let the grid and the value lookups find their
    // fields before the first reload.
    m_made.load(DataSet(MadeStuffRows::fieldNames()));
    m_parts.load(DataSet(ConsumedRows::fieldNames()));
    // A part's quantity takes digits, "/" and "." only.
    DBGrid_RowSubSeparationStuff->setItemDelegate(
        new NumberKeyCellDelegate({u"ValueUnit01"_s}, false, DBGrid_RowSubSeparationStuff));
    setColumns();
    // The menus attach to the header boxes and the grid, so both must have been created.
    buildMenus();
}

QWidget *TForm_SeparationStuff::buildHeader()
{
    auto *box = new QWidget(Panel_Work);
    auto *form = new QFormLayout(box);
    buildHeaderEdits(box);
    Ed_Shakh = edit(box, "Ed_Shakh", 0, true);
    Ed_Id_MainMaterial4Stuff = edit(box, "Ed_Id_MainMaterial4Stuff", 0, true);
    Ed_Name = edit(box, "Ed_Name", 0, true);
    // Up to seven digits, dots or slashes. An empty text passes the validator too, so save and
    // headerKey test for it themselves.
    Ed_ValueUnit01 = edit(box, "Ed_ValueUnit01", 7);
    Ed_ValueUnit01->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9./]{0,7}"_s), Ed_ValueUnit01));
    Ed_NameUnit01 = edit(box, "Ed_NameUnit01", 0, true);
    Ed_IdStuff = hiddenEdit(box, "Ed_IdStuff");
    Ed_DescStuff = hiddenEdit(box, "Ed_DescStuff");
    Ed_FeeFinal = hiddenEdit(box, "Ed_FeeFinal");
    Ed_FeeFinal->setText(u"0"_s);
    // The filter brings the keys of these boxes to headerKey and, for the quantity box, the focus
    // changes that drive m_rules.
    for (QLineEdit *e : {Ed_Shakh, Ed_Id_MainMaterial4Stuff, Ed_Name, Ed_ValueUnit01, Ed_NameUnit01, MaskDate,
                         Ed_PaperNum, Ed_IDMainWork})
        e->installEventFilter(this);

    form->addRow(headerTopLine(box));
    auto *goods = new QHBoxLayout;
    goods->addWidget(new QLabel(u"شاخص"_s, box));
    goods->addWidget(Ed_Shakh, 1);
    goods->addWidget(new QLabel(u"شناسه آنالیز"_s, box));
    goods->addWidget(Ed_Id_MainMaterial4Stuff, 1);
    goods->addWidget(new QLabel(u"نام"_s, box));
    goods->addWidget(Ed_Name, 3);
    form->addRow(u"کالای قطعه شده"_s, goods);
    form->addRow(u"مقدار واحد 1"_s, quantityLine(box, Ed_ValueUnit01, Ed_NameUnit01));
    return box;
}

// The goods id of the current part, or 0 for an empty table, where there is no record to read.
qint64 TForm_SeparationStuff::currentPart() const
{
    return m_parts.IsEmpty() ? qint64(0) : MemoryTable::wholeNumberOf(m_parts.value(u"Id_Stuff"_s));
}

// The goods tools of the separated goods (on its header boxes) and of the
// current part (on the grid): edit, create and the kardex.
void TForm_SeparationStuff::buildMenus()
{
    // The goods id is fetched through callbacks, so a tool works on the goods shown when it is
    // used, not on those present at construction. Without a route the kardex action does nothing.
    const GoodsToolsMenu::Actions actions{m_s.editGoods, [this](quint32 goods) {
                                              if (m_s.route)
                                                  m_s.route(kKardexCode, u"کاردکس کالا"_s, goods);
                                          }};
    for (QLineEdit *box : {Ed_Shakh, Ed_Id_MainMaterial4Stuff, Ed_Name})
        GoodsToolsMenu::attach(box, [this] { return wholeIn(Ed_IdStuff); }, actions);
    GoodsToolsMenu::attach(DBGrid_RowSubSeparationStuff, [this] { return currentPart(); }, actions);
}

void TForm_SeparationStuff::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    addColumn(c, u"Shakhes"_s, u"کالای بدست آمده|شاخص"_s, 80, true, F::Count);
    addColumn(c, u"NameStuff"_s, u"کالای بدست آمده|نام"_s, 260, true);
    addColumn(c, u"ValueUnit01"_s, u"واحد 1 (جزء)کالا|مقدار"_s, 100, false, F::Sum);
    addColumn(c, u"NameUnit01"_s, u"واحد 1 (جزء)کالا|نام"_s, 90, true);
    addColumn(c, u"Fee"_s, u"بها"_s, 100, true, F::None, u"###,"_s);
    addColumn(c, u"Fee4Row"_s, u"بهای کل"_s, 110, true, F::None, u"###,"_s);
    // Indexes 4 and 5 are Fee and Fee4Row, counted from 0 in the order of the addColumn calls. A
    // column inserted before them shifts both numbers.
    c[4].Visible = false;
    c[5].Visible = false;
    DBGrid_RowSubSeparationStuff->setGridColumns(c);
    DBGrid_RowSubSeparationStuff->setFooterVisible(true);
}

// ------------------------------------------------------------------ rows

void TForm_SeparationStuff::reload()
{
    // Shows record m_idMain, or an empty entry when m_new is set. The boxes are cleared first, so
    // nothing of the previous record survives an empty or failed read.
    Ed_FeeFinal->setText(u"0"_s);
    for (QLineEdit *e : {Ed_PaperNum, Ed_Shakh, Ed_Id_MainMaterial4Stuff, Ed_Name, Ed_ValueUnit01, Ed_NameUnit01,
                         Ed_IdStuff, Ed_DescStuff, Ed_Explan})
        e->clear();
    // A new entry asks for record 0, whichever record was shown before.
    if (m_new)
        m_idMain = 0;
    Ed_IDMainWork->setText(QString::number(m_idMain));
    DocumentEngineContext &ctx = *m_s.ctx;
    // Shared by both procedures. A stored record sends an empty date, a new one the date in the
    // header. The made row uses the configured fee type, or 1 if goodsFeeType is not set; the
    // parts use 1.
    const auto params = [this, &ctx](int feeType) {
        return ProcParams{{u"@IdMain_In"_s, m_idMain},
                          {u"@IdMainMaterial4Stuff_In"_s, 0},
                          {u"@DocDate_In"_s, m_idMain != 0 ? QString() : MaskDate->text()},
                          {u"@ID4Type_AVG"_s, feeType},
                          {u"@YearsID_In"_s, int(ctx.app.YearsID)}};
    };
    try {
        m_made.load(ctx.caller.call(u"AC_ConfigRowMadeStuff"_s, params(ctx.goodsFeeType ? ctx.goodsFeeType() : 1)));
        m_parts.load(ctx.caller.call(u"AC_ConfigRowSubMadeStuff"_s, params(1)));
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, false, QString(), u"TForm_SeparationStuff.Bit_Config"_s);
        // Both tables are reset together, so a failure of the second call does not leave a made
        // row beside the parts of another record.
        m_made.load(DataSet(MadeStuffRows::fieldNames()));
        m_parts.load(DataSet(ConsumedRows::fieldNames()));
    }
    // Drops the quantity of the previous record as the scaling base. A new entry or an empty read
    // leaves with 0; a stored record sets its own quantity below.
    m_rules.setBase(0);
    if (m_new || m_made.IsEmpty())
        return;
    fillHeader();
    m_made.First();
    const auto text = [this](const char16_t *field) { return m_made.value(QString::fromUtf16(field)).toString(); };
    Ed_IdStuff->setText(text(u"Id_Stuff"));
    Ed_Shakh->setText(text(u"Shakhes"));
    Ed_Id_MainMaterial4Stuff->setText(text(u"Id_MainMaterial4Stuff"));
    Ed_Name->setText(text(u"StuffDesc"));
    const double quantity = MemoryTable::realNumberOf(m_made.value(u"ValueUnit01"_s));
    // Format 'g' drops trailing zeros: 2.50 shows as 2.5 and 3.0 as 3.
    Ed_ValueUnit01->setText(QString::number(quantity, 'g', 15));
    Ed_NameUnit01->setText(text(u"NameUnit01"));
    // The loaded parts belong to this quantity, so later rescaling starts from it.
    m_rules.setBase(quantity);
}

// Makes a chosen definition the header's goods and loads its parts. Outside entry, or without a
// picker service, it does nothing.
void TForm_SeparationStuff::pickDefinition(const QString &keyText)
{
    if (!m_entering || !m_s.pickBill)
        return;
    const auto picked = m_s.pickBill(this, QString(), keyText);
    // Nothing has been changed yet, so a cancelled pick keeps the earlier choice.
    if (!picked) {
        Ed_Shakh->setFocus();
        return;
    }
    Ed_IdStuff->setText(QString::number(picked->stuff));
    Ed_Shakh->setText(QString::number(picked->shakhes));
    Ed_Id_MainMaterial4Stuff->setText(QString::number(picked->bill));
    Ed_Name->setText(picked->name);
    // A fresh pick starts at quantity 1, the same value written to the made row below.
    Ed_ValueUnit01->setText(u"1"_s);
    Ed_NameUnit01->setText(picked->unitName);
    // A separation has one made row: the first pick appends it and later picks overwrite it, so
    // picking twice does not leave two.
    if (m_made.IsEmpty())
        MadeStuffRows(m_made).appendEmptyRow();
    m_made.First();
    m_made.setValue(u"Id_Main"_s, m_idMain);
    m_made.setValue(u"Id_MainMaterial4Stuff"_s, picked->bill);
    m_made.setValue(u"Id_Stuff"_s, picked->stuff);
    m_made.setValue(u"StuffDesc"_s, picked->name);
    m_made.setValue(u"ValueUnit01"_s, 1.0);
    m_made.setValue(u"Fee"_s, 0.0);
    m_made.Post();
    DocumentEngineContext &ctx = *m_s.ctx;
    try {
        m_rules.takeDefinition(ctx.caller.call(
            u"AV_MainRow_Material4Stuff"_s,
            {{u"@IDMain_In"_s, picked->bill}, {u"@IDStuff4Main_In"_s, 0}, {u"@IDStuff4Row_In"_s, 0},
             {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()},
             {u"@ID4_TypeFee"_s, ctx.goodsFeeType ? ctx.goodsFeeType() : 1}, {u"@IDInput_In"_s, 0},
             {u"@YearsID_In"_s, int(ctx.app.YearsID)}}));
    } catch (const std::exception &e) {
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, true, QString(), u"TForm_SeparationStuff.PRO_View_MadeStuff"_s);
    }
    Ed_ValueUnit01->setFocus();
}

// ------------------------------------------------------------------ save

bool TForm_SeparationStuff::save()
{
    // Returns true after a completed save. False covers refused checks as well as the step that
    // merely moves the focus to the explanation, so it does not always mean an error.
    if (!m_entering)
        return false;
    // F5 from the quantity box: the parts follow it first.
    if (Ed_ValueUnit01->hasFocus())
        m_rules.leaveQuantity(Ed_ValueUnit01->text());
    const QString quantity = Ed_ValueUnit01->text().trimmed();
    if (wholeIn(Ed_IdStuff) <= 0 || quantity.isEmpty() || quantity == u"0"_s)
        return false;
    DocumentEngineContext &ctx = *m_s.ctx;
    if (ctx.dateCheck && !ctx.dateCheck(MaskDate->text()))
        return false;
    // A row still being edited is posted before the check below, so that its typed value counts.
    if (m_parts.state() == MemoryTable::State::Edit || m_parts.state() == MemoryTable::State::Insert)
        m_parts.Post();
    // A result above 0 is the record number of the first part without a quantity. With part 3
    // empty, the grid stands on row 3 when the message appears.
    if (const int row = m_rules.firstUnfilled(); row > 0) {
        m_parts.setRecNo(row);
        if (ctx.prompts.message)
            ctx.prompts.message(u"همه ردیف ها باید مقدار داشته باشند"_s, u"خطا"_s, u"بستن"_s, mtError);
        return false;
    }
    Ed_Explan->setText(Ed_Explan->text().trimmed());
    if (Ed_PaperNum->text().trimmed().isEmpty())
        Ed_PaperNum->setText(u"0"_s);
    // From the grid the first F5 goes to the explanation; the next one saves.
    if (DBGrid_RowSubSeparationStuff->hasFocus() && Ed_Explan->text().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    SeparationHeader h;
    h.isNew = m_new;
    h.idMain = m_idMain;
    h.date = MaskDate->text();
    h.paperNum = Ed_PaperNum->text();
    h.explanation = Ed_Explan->text();
    h.goods = wholeIn(Ed_IdStuff);
    h.definition = wholeIn(Ed_Id_MainMaterial4Stuff);
    h.shakhes = wholeIn(Ed_Shakh);
    h.name = Ed_Name->text();
    h.unitName = Ed_NameUnit01->text();
    h.description = Ed_DescStuff->text();
    h.quantity = SeparationParts::quantityOf(quantity);
    if (SeparationSave(ctx).save(h, m_made, m_parts) != SeparationSave::Outcome::Saved)
        return false;
    if (openedForEditing()) {
        // Entry mode ends before close(), so the closing form no longer counts as being in entry.
        m_entering = false;
        if (m_s.refreshList)
            m_s.refreshList();
        close();
        return true;
    }
    // h.idMain is read back after the save, which gives a new record its number. m_new must be
    // cleared before reload, or reload would set m_idMain to 0 and show an empty entry.
    m_idMain = h.idMain;
    m_new = false;
    Ed_IDMainWork->setText(QString::number(m_idMain));
    reload();
    setEntering(false);
    return true;
}

// ------------------------------------------------------------------ keys

bool TForm_SeparationStuff::headerKey(QObject *watched, QKeyEvent *key)
{
    // True means the key is consumed; false passes it on to the base class filter.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == Ed_Shakh || watched == Ed_Id_MainMaterial4Stuff || watched == Ed_Name) {
        if (opensPicker(key) || (enter && Ed_Shakh->text().trimmed().isEmpty())) {
            // Enter and F3 open the picker without search text; another key passes its character,
            // so typing 5 searches for "5".
            pickDefinition(enter || key->key() == Qt::Key_F3 ? QString() : key->text());
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Up && (watched == MaskDate || watched == Ed_Explan)) {
        if (watched == MaskDate)
            Ed_PaperNum->setFocus();
        else
            DBGrid_RowSubSeparationStuff->setFocus();
        return true;
    }
    if (!enter)
        return false;
    if (watched == Ed_ValueUnit01 || watched == Ed_NameUnit01) {
        // Enter is consumed either way, but a blank or "0" quantity keeps the focus in the box.
        const QString quantity = Ed_ValueUnit01->text().trimmed();
        if (!quantity.isEmpty() && quantity != u"0"_s) {
            DBGrid_RowSubSeparationStuff->setFocus();
            DBGrid_RowSubSeparationStuff->setCurrentField(u"ValueUnit01"_s);
        }
        return true;
    }
    if (watched == MaskDate) {
        if (!m_s.ctx->dateCheck || m_s.ctx->dateCheck(MaskDate->text())) {
            DBGrid_RowSubSeparationStuff->setFocus();
            DBGrid_RowSubSeparationStuff->setCurrentField(u"Shakhes"_s);
        }
        return true;
    }
    if (watched == Ed_PaperNum || watched == Ed_IDMainWork) {
        MaskDate->setFocus();
        return true;
    }
    if (watched == Ed_Explan) {
        save();
        return true;
    }
    return false;
}

bool TForm_SeparationStuff::gridKey(QKeyEvent *key)
{
    if (key->modifiers() != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Records count from 1: with 3 parts, Enter on row 2 moves to row 3, and on row 3 it goes
        // to the explanation.
        if (m_parts.RecNo() >= m_parts.RecordCount())
            Ed_Explan->setFocus();
        else {
            m_parts.Next();
            DBGrid_RowSubSeparationStuff->setCurrentField(u"ValueUnit01"_s);
        }
        return true;
    case Qt::Key_Up:
        if (m_parts.RecNo() > 1)
            m_parts.Prior();
        DBGrid_RowSubSeparationStuff->setCurrentField(u"ValueUnit01"_s);
        return true;
    // Swallowed so that the grid does not act on them; the part rows come from a definition or a
    // stored record.
    case Qt::Key_Down:
    case Qt::Key_Insert:
        return true;
    case Qt::Key_F8:
        if (!m_parts.IsEmpty())
            m_parts.Delete();
        return true;
    default:
        return false;
    }
}

bool TForm_SeparationStuff::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Every watched object other than the grid is handled as a header box.
        if (watched == DBGrid_RowSubSeparationStuff ? gridKey(key) : headerKey(watched, key))
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == Ed_Shakh || watched == Ed_Id_MainMaterial4Stuff || watched == Ed_Name)
            pickDefinition();
        break;
    case QEvent::FocusIn:
        // m_rules gets the quantity text on entry and again on leaving, when the parts follow it.
        if (watched == Ed_ValueUnit01)
            m_rules.enterQuantity(Ed_ValueUnit01->text());
        break;
    case QEvent::FocusOut:
        if (watched == Ed_ValueUnit01)
            m_rules.leaveQuantity(Ed_ValueUnit01->text());
        break;
    default:
        break;
    }
    return ProductionEntryForm::eventFilter(watched, event);
}
