/*
 * Runs the entry form for made goods: the user fills a header and a grid of rows, and the form
 * stores them together as one production. MadeStuffRows works on the memory table the grid shows,
 * while the form decides which key or column triggers which rule and where the cursor goes next.
 * Key presses arrive through eventFilter, go to gridKey when they come from the grid, and from
 * there reach the pickers or the row steps. A change of quantity, goods or row count is followed
 * by showTotal, which keeps the hidden total edit in step with the rows. On save, MadeStuffSave
 * takes the header and the same table, and its outcome decides whether the form goes idle or stays
 * open for correction.
 */
#include "goods/production/TForm_MadeStuff.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/GoodsToolsMenu.h"
#include "goods/production/MadeStuffSave.h"
#include "goods/production/ProductionWidgets.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryHeaderControls.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

namespace {

// The document kind passed to the base form, the header read and the account lookup; the three
// must agree or the form would work on another kind's data.
constexpr int kProduction = 67002;
// The two group numbers handed to the centre picker. pickCentre treats a group other than this one
// as a project.
constexpr int kCostCentres = 7;
constexpr int kProjects = 6;

// The columns filled from a picked bill. Enter moves from them to the quantity, and a double click
// on them opens the bill picker.
bool isBillField(const QString &field)
{
    return field == u"Id_MainMaterial4Stuff"_s || field == u"Shakhes"_s || field == u"StuffDesc"_s;
}

} // namespace

// buildUi has to run before the panel's minimum size and the idle state are set, because both work
// on widgets it creates.
TForm_MadeStuff::TForm_MadeStuff(MadeStuffFormServices services, QWidget *parent)
    : ProductionEntryForm(std::move(services), kProduction, parent)
{
    setWindowTitle(u"کالای ساخته شده"_s);
    resize(1000, 640);
    buildUi();
    // The work panel is never smaller than 960 × 550; the layouts grow it
    // and the grid with the form.
    Panel_Work->setMinimumSize(960, 550);
    setEntering(false);
}

// ------------------------------------------------------------------ layout

void TForm_MadeStuff::buildUi()
{
    // The builder lambda runs inside buildWorkPanel, so buildHeader can already use Panel_Work as
    // its parent. The grid must exist before the menu and the columns are put on it.
    DBGrid_Work = buildWorkPanel([this] { return buildHeader(); }, m_rows, "DBGrid_Work", u"حذف رديف = F8"_s);
    buildGridMenu();
    // An empty set that carries the field names gives the table its fields before a production has
    // been read.
    m_rows.load(DataSet(MadeStuffRows::fieldNames()));
    setColumns();
}

// Makes the header box. buildHeaderEdits comes first because it creates the date and paper number
// edits that the event filter loop and the top line use.
QWidget *TForm_MadeStuff::buildHeader()
{
    auto *box = new QWidget(Panel_Work);
    auto *form = new QFormLayout(box);
    buildHeaderEdits(box);
    Ed_Shakh = edit(box, "Ed_Shakh", 0, true);
    Ed_Name = edit(box, "Ed_Name", 0, true);
    Ed_DescAcc = edit(box, "Ed_DescAcc", 50);
    // The hidden edits hold state without showing it: the account's id, the code the layout is
    // kept under, and the total of the rows.
    Ed_IdAcc = hiddenEdit(box, "Ed_IdAcc");
    Ed_FormNUpMenu = hiddenEdit(box, "Ed_FormNUpMenu");
    Ed_FeeFinal01 = hiddenEdit(box, "Ed_FeeFinal01");
    for (QLineEdit *e : {Ed_Shakh, Ed_Name, Ed_DescAcc, MaskDate, Ed_PaperNum})
        e->installEventFilter(this);

    form->addRow(headerTopLine(box));
    auto *account = new QHBoxLayout;
    account->addWidget(Ed_Shakh, 1);
    account->addWidget(Ed_Name, 3);
    form->addRow(u"حساب :"_s, account);
    form->addRow(u"شرح :"_s, Ed_DescAcc);
    return box;
}

void TForm_MadeStuff::buildGridMenu()
{
    // With this policy Qt builds the context menu from the grid's own actions, so adding an action
    // to the grid is enough to make it appear there.
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const char *name, const QString &caption, auto slot) {
        auto *a = new QAction(caption, DBGrid_Work);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        DBGrid_Work->addAction(a);
    };
    // Read when a menu entry is used, not when the menu is built, so the goods tools act on the
    // row that is current at that moment.
    const auto goods = [this] { return MemoryTable::wholeNumberOf(m_rows.value(u"Id_Stuff"_s)); };
    action("N_DelRowGrid", u"حذف ردیف F8"_s, [this] {
        MadeStuffRows(m_rows).deleteCurrent();
        showTotal();
    });
    action("N_SelectStuffGrid", u"انتخاب کالا Double Click"_s, [this] { pickBill(); });
    GoodsToolsMenu::attach(DBGrid_Work, goods,
                           {m_s.editGoods,
                            [this](quint32 id) {
                                if (m_s.route)
                                    m_s.route(kKardexCode, u"کاردکس کالا"_s, id);
                            }},
                           {u"N_EditStuffGrid"_s, u"N_CreateStuffGrid"_s, u"N_KardexStuffGrid"_s});
    action("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportRows(); });
}

// Sets the grid's columns. The name and the quantity are the two the user may type in; the others
// are filled by pickers or computed. The field names here are the ones the key handling compares
// with, so a renamed field must change in both places.
void TForm_MadeStuff::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    addColumn(c, u"Id_MainMaterial4Stuff"_s, u"کالای ساخته شده|شناسه آنالیز"_s, 80, true);
    addColumn(c, u"Shakhes"_s, u"کالای ساخته شده|شاخص"_s, 80, true, F::Count);
    addColumn(c, u"StuffDesc"_s, u"کالای ساخته شده|نام"_s, 200, false);
    addColumn(c, u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 80, false, F::Sum);
    addColumn(c, u"NameUnit01"_s, u"واحد جزء|نام"_s, 70, true);
    // The format shows 1234.5 as 1,234.50; passing one also aligns the column to the left.
    addColumn(c, u"Fee"_s, u"بها"_s, 100, true, F::None, u"#,##0.00"_s);
    addColumn(c, u"Fee4Row"_s, u"بهای کل"_s, 120, true, F::Sum, u"#,##0.00"_s);
    addColumn(c, u"CodeCostCentral"_s, u"مرکز هزینه|شماره"_s, 70, true);
    addColumn(c, u"NameCostCentral"_s, u"مرکز هزینه|نام"_s, 110, true);
    addColumn(c, u"CodeProjectCentral"_s, u"پروژه|شماره"_s, 70, true);
    addColumn(c, u"NameProjectCentral"_s, u"پروژه|نام"_s, 110, true);
    DBGrid_Work->setGridColumns(c);
    DBGrid_Work->setFooterVisible(true);
}

void TForm_MadeStuff::startRows()
{
    MadeStuffRows(m_rows).appendEmptyRow();
}

// ------------------------------------------------------------------ rows

// The production's rows as stored, and when editing its header.
void TForm_MadeStuff::reload()
{
    // Cleared before reading, so a header that is not found cannot leave the previous production's
    // values on screen.
    for (QLineEdit *e : {Ed_PaperNum, Ed_Shakh, Ed_Name, Ed_DescAcc, Ed_Explan, Ed_IdAcc})
        e->clear();
    if (m_new) {
        Ed_IDMainWork->setText(u"0"_s);
        m_voucherId = 0;
    }
    DocumentEngineContext &ctx = *m_s.ctx;
    try {
        m_rows.load(ctx.caller.call(
            u"AC_ConfigRowMadeStuff"_s,
            {{u"@IdMain_In"_s, m_idMain},
             {u"@IdMainMaterial4Stuff_In"_s, 0},
             {u"@DocDate_In"_s, m_idMain != 0 ? QString() : MaskDate->text()},
             {u"@ID4Type_AVG"_s, ctx.goodsFeeType ? ctx.goodsFeeType() : 1},
             {u"@YearsID_In"_s, int(ctx.app.YearsID)}}));
    } catch (const std::exception &e) {
        // After a failed read the grid gets an empty table with its fields, and the rest of the
        // reload still runs.
        if (ctx.prompts.reportError)
            ctx.prompts.reportError(&e, false, QString(), u"TForm_MadeStuff.Bit_Config"_s);
        m_rows.load(DataSet(MadeStuffRows::fieldNames()));
    }
    if (!m_new) {
        fillHeader();
        fillAccount();
    }
    // The rows are rolled up before the total is shown, since the total is the sum of what the
    // roll-up leaves in them.
    MadeStuffRows(m_rows).rollUp();
    showTotal();
}

// The header account of the stored production.
void TForm_MadeStuff::fillAccount()
{
    ProductionHeaders headers(*m_s.ctx);
    if (!headers.PRO_Get_1MainMadeStuff(quint32(m_idMain), kProduction, QString(), QString()))
        return;
    // A header without an account has id 0. The id edit then shows 0, but the code and name stay
    // blank instead of showing a zero code.
    const TMainMade1Stuff &h = headers.Main1MadeStuff;
    Ed_IdAcc->setText(QString::number(h.Id_Acc));
    if (h.Id_Acc > 0) {
        Ed_Shakh->setText(QString::number(h.ShakhesAcc));
        Ed_Name->setText(h.NameAcc);
    }
    Ed_DescAcc->setText(h.AccDesc);
}

// Fixed notation with two decimals matters: 1234567.5 becomes 1234567.50, where the default format
// would shorten it to 1.23457e+06.
void TForm_MadeStuff::showTotal()
{
    Ed_FeeFinal01->setText(QString::number(MadeStuffRows(m_rows).sumOfRows(), 'f', 2));
}

// Opens the bill picker with the form's date and the typed text as its starting search, and puts
// the choice into the current row. It needs a row to fill, so an empty table is refused.
// Cancelling leaves the row alone and returns to the code column; a choice moves on to the
// quantity.
void TForm_MadeStuff::pickBill(const QString &keyText)
{
    if (!m_entering || !m_s.pickBill || m_rows.IsEmpty())
        return;
    const auto picked = m_s.pickBill(this, MaskDate->text(), keyText);
    if (!picked) {
        DBGrid_Work->setCurrentField(u"Shakhes"_s);
        return;
    }
    MadeStuffRows(m_rows).takePicked(*picked);
    showTotal();
    DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
    DBGrid_Work->setFocus();
}

// Refuses a row that has no goods or no name yet. A chosen cost centre leads to the project
// column, and a chosen project finishes the row and moves to the next one. Cancelling changes
// nothing, but the focus still returns to the grid.
void TForm_MadeStuff::pickCentre(int group)
{
    if (!m_entering || !m_s.pickCentre || !MadeStuffRows(m_rows).currentHasGoods()
        || m_rows.value(u"StuffDesc"_s).toString().isEmpty())
        return;
    const auto picked = m_s.pickCentre(this, group);
    DBGrid_Work->setFocus();
    if (!picked)
        return;
    MadeStuffRows rules(m_rows);
    if (group == kCostCentres) {
        rules.setCostCentre(*picked);
        DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        return;
    }
    rules.setProject(*picked);
    moveOn();
}

// The next row after a finished one: a new empty row after the last.
void TForm_MadeStuff::moveOn()
{
    // On row 3 of 3 a fourth, empty row is appended; on row 2 of 3 the cursor just goes to row 3.
    if (m_rows.RecNo() == m_rows.RecordCount())
        MadeStuffRows(m_rows).appendEmptyRow();
    else
        m_rows.Next();
    DBGrid_Work->setCurrentField(u"Shakhes"_s);
}

// Closes a row only when computeRow answers true and the row has goods. The total is refreshed
// before those checks, so it is right even when the cursor stays.
void TForm_MadeStuff::finishRow()
{
    MadeStuffRows rules(m_rows);
    const bool quantity = rules.computeRow();
    showTotal();
    if (!quantity)
        return;
    if (!rules.currentHasGoods()) {
        tell(u"داده ستون ها را وارد نمایید"_s);
        return;
    }
    moveOn();
}

// Walks a row from left to right: goods, quantity, cost centre, project, then finishRow. A row
// without goods opens the picker whatever column the cursor is in.
void TForm_MadeStuff::enterInGrid()
{
    if (!MadeStuffRows(m_rows).currentHasGoods()) {
        pickBill();
        return;
    }
    const QString field = DBGrid_Work->currentFieldName();
    if (isBillField(field)) {
        DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
        return;
    }
    if (field == u"ValueUnit01"_s || field == u"NameUnit01"_s || field == u"Fee"_s || field == u"Fee4Row"_s) {
        // The answer of computeRow is not used here, so a missing quantity does not hold the user
        // in this column; finishRow stops the row at its end.
        MadeStuffRows(m_rows).computeRow();
        showTotal();
        DBGrid_Work->setCurrentField(u"CodeCostCentral"_s);
        return;
    }
    if (field == u"CodeCostCentral"_s || field == u"NameCostCentral"_s) {
        DBGrid_Work->setCurrentField(u"CodeProjectCentral"_s);
        return;
    }
    finishRow();
}

// Backspace or Delete on a cost-centre or project column clears a chosen
// one, else opens its picker.
bool TForm_MadeStuff::centreKey(const QString &field)
{
    const bool centre = field == u"CodeCostCentral"_s || field == u"NameCostCentral"_s;
    const bool project = field == u"CodeProjectCentral"_s || field == u"NameProjectCentral"_s;
    if (!centre && !project)
        return false;
    // The id decides, not the shown code or name: above 0 a centre is chosen and gets cleared,
    // otherwise the picker opens.
    const qint64 chosen = MemoryTable::wholeNumberOf(m_rows.value(centre ? u"IdCostCentral"_s : u"IdProjectCentral"_s));
    MadeStuffRows rules(m_rows);
    if (chosen > 0)
        centre ? rules.clearCostCentre() : rules.clearProject();
    else
        pickCentre(centre ? kCostCentres : kProjects);
    return true;
}

// Handles a key pressed in the grid and answers whether it was used up. False lets the key go on
// to the grid, which is how typing in the quantity and name columns still works. An empty table
// takes no keys here.
bool TForm_MadeStuff::gridKey(QKeyEvent *key)
{
    if (m_rows.IsEmpty())
        return false;
    const QString field = DBGrid_Work->currentFieldName();
    MadeStuffRows rules(m_rows);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterInGrid();
        return true;
    case Qt::Key_F2:
        // Outside the first two columns F2 is passed on, so its other uses stay reachable.
        if (field != u"Id_MainMaterial4Stuff"_s && field != u"Shakhes"_s)
            return false;
        rules.makeFreeText();
        DBGrid_Work->setCurrentField(u"StuffDesc"_s);
        return true;
    case Qt::Key_F8:
        rules.deleteCurrent();
        showTotal();
        return true;
    // Swallowed, so the grid never sees the key.
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Down:
        // Down does not simply move: without goods it opens the picker, without a usable quantity
        // it goes to that column, and otherwise it finishes the row as Enter does at the row's
        // end.
        if (!rules.currentHasGoods())
            pickBill();
        else if (!rules.computeRow())
            DBGrid_Work->setCurrentField(u"ValueUnit01"_s);
        else
            finishRow();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (centreKey(field))
            return true;
        // On the id and code columns the key reopens the picker. On the name and quantity it goes
        // to the grid as ordinary editing.
        if (!isBillField(field) || field == u"StuffDesc"_s)
            return false;
        pickBill();
        return true;
    default:
        break;
    }
    // Arrows and function keys carry no printable text and fall through to the grid.
    if (key->text().isEmpty() || !key->text().at(0).isPrint())
        return false;
    // The typed character starts the picker's search. The name column does this only while the row
    // has no goods; afterwards the name can be edited in place.
    if (field == u"Id_MainMaterial4Stuff"_s || field == u"Shakhes"_s
        || (field == u"StuffDesc"_s && !rules.currentHasGoods())) {
        pickBill(key->text());
        return true;
    }
    if (field == u"CodeCostCentral"_s || field == u"NameCostCentral"_s) {
        pickCentre(kCostCentres);
        return true;
    }
    if (field == u"CodeProjectCentral"_s || field == u"NameProjectCentral"_s) {
        pickCentre(kProjects);
        return true;
    }
    return false;
}

// Hands the account edits to the shared lookup, with the date as the field before and the grid as
// the field after.
void TForm_MadeStuff::pickAccount(const QString &keyText)
{
    if (!m_entering)
        return;
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_IdAcc;
    t.Ed_Shak = Ed_Shakh;
    t.Ed_Name = Ed_Name;
    t.Edt_DescAcc = Ed_DescAcc;
    t.PriorObj = MaskDate;
    t.NextObj = DBGrid_Work;
    t.kindCode = kProduction;
    HeaderAccountLookup(*m_s.ctx).PRO_ShowAcc(this, t, 0, 0, {}, keyText);
}

bool TForm_MadeStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A key held with Ctrl, Alt or Shift skips gridKey and stays available as a shortcut.
        if (watched == DBGrid_Work && key->modifiers() == Qt::NoModifier && gridKey(key))
            return true;
        // Enter has text of its own and so gets here too, but it opens the lookup with an empty
        // search. Tab also has text and is excluded, or it could not leave the edit.
        if ((watched == Ed_Shakh || watched == Ed_Name) && !key->text().isEmpty() && key->key() != Qt::Key_Tab) {
            pickAccount(enter ? QString() : key->text());
            return true;
        }
        if (enter && (watched == Ed_PaperNum || watched == Ed_IDMainWork)) {
            MaskDate->setFocus();
            return true;
        }
        if (enter && watched == MaskDate) {
            // Without a date check the date is accepted. A refused date keeps the focus where it
            // is, and Enter is used up either way.
            if (!m_s.ctx->dateCheck || m_s.ctx->dateCheck(MaskDate->text()))
                DBGrid_Work->setFocus();
            return true;
        }
        if (enter && watched == Ed_Explan) {
            save();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == DBGrid_Work) {
        if (isBillField(DBGrid_Work->currentFieldName()))
            pickBill();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs when the focus leaves the grid, so edits made without finishing a row still reach the costs
// and the total.
void TForm_MadeStuff::rowsLeft()
{
    MadeStuffRows(m_rows).rollUp();
    showTotal();
}

// ------------------------------------------------------------------ commands

bool TForm_MadeStuff::save()
{
    if (!m_entering)
        return false;
    DocumentEngineContext &ctx = *m_s.ctx;
    // Writes the id back as a whole number, so an empty edit becomes 0.
    Ed_IdAcc->setText(QString::number(wholeIn(Ed_IdAcc)));
    if (ctx.dateCheck && !ctx.dateCheck(MaskDate->text()))
        return false;
    Ed_Explan->setText(Ed_Explan->text().trimmed());
    // From the grid with no explanation the first F5 goes to the
    // explanation; the next one saves.
    if (DBGrid_Work->hasFocus() && Ed_Explan->text().isEmpty()) {
        Ed_Explan->setFocus();
        return false;
    }
    // The base form fills the shared header fields; the account fields exist on this form and are
    // added here.
    MadeStuffHeader h = header();
    h.accountId = wholeIn(Ed_IdAcc);
    h.accountDesc = Ed_DescAcc->text();
    MadeStuffSave saver(ctx);
    // Outcomes other than Saved return before saved() runs, so the form stays in entry with the
    // rows ready to be corrected.
    switch (saver.save(h, m_rows)) {
    case MadeStuffSave::Outcome::Saved:
        break;
    case MadeStuffSave::Outcome::NoRows:
        // The bill picker refuses an empty table, so a row is put back for the user to continue
        // on.
        MadeStuffRows(m_rows).appendEmptyRow();
        tell(u"هیچ ردیفی برای ذخیره وارد نشده است"_s);
        return false;
    case MadeStuffSave::Outcome::BadRow:
        // Makes the refused row current, so that the message's "this row" points at it.
        m_rows.setRecNo(saver.badRow());
        tell(u"داده های این ردیف نادرست است"_s);
        return false;
    case MadeStuffSave::Outcome::StoreWithoutAccounts:
        tell(u"حساب کالای ساخته شده یا حساب خرید انبار «%1» تعریف نشده است"_s.arg(saver.storeName())
             + u"\r\r"_s + u"سند مربوطه ذخیره نشد"_s);
        return false;
    case MadeStuffSave::Outcome::Failed:
        return false;
    }
    saved(h);
    setWindowTitle(u"کالاهای ساخته شده"_s);
    return true;
}

void TForm_MadeStuff::exportRows()
{
    // The account code becomes part of the sheet's name; the paper number and the date are the two
    // detail lines.
    if (m_s.exportGrid)
        m_s.exportGrid(this, DBGrid_Work, u"MadeStuff_shakhes"_s + Ed_Shakh->text(),
                       {u"شماره برگه : "_s + Ed_PaperNum->text(), u"تاریخ : "_s + MaskDate->text()});
}

// Kept under the code the opener wrote into Ed_FormNUpMenu, or 1070100.
std::optional<FormSettings> TForm_MadeStuff::keptSettings() const
{
    if (!m_s.env)
        return std::nullopt;
    bool ok = false;
    const int code = Ed_FormNUpMenu->text().trimmed().toInt(&ok);
    // An edit holding 250 gives key 250; empty text, a word, 0 or a negative number falls back to
    // the default code.
    const quint32 key = ok && code > 0 ? quint32(code) : kLayoutCode;
    return FormSettings(*m_s.env, key, int(key));
}
